/*
 * Builds the high-score table's widgets on the main window and refills them from a Game. Three
 * labels show ranks, names and scores side by side, while a hidden list holds every line of the
 * table and is rebuilt only when its count differs from the table's.
 */
#include "shell/table_view.hpp"

#include <QListWidget>

#include "game/captions.hpp"
#include "game/game.hpp"
#include "shell/control_names.hpp"
#include "shell/controls.hpp"
#include "shell/fonts.hpp"
#include "shell/game_text.hpp"
#include "shell/twips_rect.hpp"

namespace zorbatrix {

// Places are given in twips: left 8520 becomes 568 pixels at 15 twips per pixel.
TableView::TableView(QWidget* window)
    : names_(new Label(window, control_name::kTableNames, twips_rect(8520, 5520, 1455, 3195), "", default_font(),
                       Qt::AlignLeft)),
      scores_(new Label(window, control_name::kTableScores, twips_rect(9900, 5520, 615, 3195), "", default_font(),
                        Qt::AlignRight)),
      ranks_(new Label(window, control_name::kTableRanks, twips_rect(8220, 5520, 315, 3195), "", default_font(),
                       Qt::AlignRight)),
      list_(new QListWidget(window)) {
  list_->setObjectName(control_name::kTableList);
  list_->setGeometry(twips_rect(7860, 8700, 2655, 255));
  list_->hide();
}

void TableView::show(const Game& game) {
  ranks_->set_caption(rank_column());
  names_->set_caption(name_column(game.shown_entries()));
  scores_->set_caption(score_column(game.shown_entries()));
  // The table only ever grows while the program runs.
  if (list_->count() == game.table().count()) return;
  // Clearing before re-adding every line keeps old entries from being listed twice.
  list_->clear();
  for (int i = 0; i < game.table().count(); ++i) list_->addItem(latin1(game.table().line(i)));
}

}  // namespace zorbatrix
