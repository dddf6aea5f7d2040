/*
 * Builds the high-score table on the main window. Three drawn label columns show ranks, names and
 * scores, a hidden list holds every line of the table, and a stack of invisible rows is read by a
 * screen reader in place of the columns. show refreshes the columns and the row names from the
 * game's shown entries. It refills the list only when the list's count differs from the table's.
 */
#include "shell/views/table_view.hpp"

#include <QCoreApplication>
#include <QListWidget>

#include "game/game.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/desktop/game_text.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/accessibility.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/twips_rect.hpp"
#include "words/captions.hpp"

namespace zorbatrix {

TableView::TableView(QWidget* window)
    : names_(new Label(window, control_name::kTableNames, twips_rect(layout::kTableNames), "", default_font(),
                       Qt::AlignLeft)),
      scores_(new Label(window, control_name::kTableScores, twips_rect(layout::kTableScores), "", default_font(),
                        Qt::AlignRight)),
      ranks_(new Label(window, control_name::kTableRanks, twips_rect(layout::kTableRanks), "", default_font(),
                       Qt::AlignRight)),
      list_(new QListWidget(window)) {
  list_->setObjectName(control_name::kTableList);
  list_->setGeometry(twips_rect(layout::kTableList));
  list_->hide();
  rows_ = new SpokenItem(window);
  rows_->setObjectName(control_name::kTableRows);
  rows_->setGeometry(twips_rect(layout::kTableRows));
  // The rows only carry spoken names, so letting the mouse pass through keeps them from stealing
  // clicks from the controls beneath.
  rows_->setAttribute(Qt::WA_TransparentForMouseEvents);
  rows_->setAccessibleName(QCoreApplication::translate("zorbatrix::MainWindow", "High scores"));
  accessibility::read_as(rows_, accessibility::ReadAs::List);
  const QRect area = rows_->rect();
  for (int r = 0; r < kRules.ranks_shown; ++r) {
    auto* row = new SpokenItem(rows_);
    row->setObjectName(control_name::table_row(r + 1));
    // The rows split the area by integer division: with a height of 100 and 3 ranks, rows start at
    // 0, 33 and 66, each 33 tall, so the last pixel row stays uncovered.
    row->setGeometry(0, area.height() * r / kRules.ranks_shown, area.width(), area.height() / kRules.ranks_shown);
    accessibility::read_as(row, accessibility::ReadAs::ListItem);
    row_[static_cast<std::size_t>(r)] = row;
  }
  // The columns are drawn for sight only, and the rows above speak for them.
  for (Label* column : {names_, scores_, ranks_}) accessibility::drawn_only(column);
}

void TableView::show(const Game& game) {
  ranks_->set_caption(rank_column());
  names_->set_caption(name_column(game.shown_entries()));
  scores_->set_caption(score_column(game.shown_entries()));
  for (int r = 0; r < kRules.ranks_shown; ++r)
    accessibility::rename(row_[static_cast<std::size_t>(r)],
                          translations::text(table_row(r + 1, game.shown_entries())));
  // The table only ever grows while the program runs.
  if (list_->count() == game.table().count()) return;
  list_->clear();
  for (int i = 0; i < game.table().count(); ++i) list_->addItem(latin1(game.table().line(i)));
}

}  // namespace zorbatrix
