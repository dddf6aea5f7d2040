/*
 * Builds the worth and score labels on the main window, then refreshes their captions and
 * screen-reader names from a game each time show is called. The constructor gives the worth label
 * no text, so it stays blank until the first show.
 */
#include "shell/views/score_box.hpp"

#include <QCoreApplication>

#include "game/game.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/views/accessibility.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/twips_rect.hpp"
#include "words/captions.hpp"

namespace zorbatrix {

ScoreBox::ScoreBox(QWidget* window)
    : worth_(new Label(window, control_name::kWorth, twips_rect(layout::kWorth), "",
                       classic_font("MS Sans Serif", 9.75, true), Qt::AlignHCenter, QColor(0x00, 0x00, 0x80))),
      score_(new Label(window, control_name::kScore, twips_rect(layout::kScore), "0", classic_font("Arial", 33, true),
                       Qt::AlignRight)) {}

void ScoreBox::show(const Game& game) {
  const QString score = QString::fromStdString(score_caption(game.score()));
  score_->set_caption(score);
  // The selection's value and the bonus flag both go to pending_phrase, which picks the phrase; it
  // is translated here, before it is shown.
  worth_->set_caption(translations::text(pending_phrase(game.selection_value(), game.bonus_message_shown())));
  // Named for a screen reader, which would read a bare number otherwise.
  accessibility::rename(score_, QCoreApplication::translate("zorbatrix::MainWindow", "Score: %1").arg(score));
  // While the bonus message is shown, the screen reader gets the label's caption as it stands
  // instead of the selection value.
  accessibility::rename(
      worth_,
      game.bonus_message_shown()
          ? worth_->text()
          : QCoreApplication::translate("zorbatrix::MainWindow", "Selection worth: %1").arg(game.selection_value()));
}

}  // namespace zorbatrix
