/*
 * Creates the score and worth labels on the given window; each show rewrites both from the game:
 * the score's caption, and the translated phrase for the selection's value and whether the bonus
 * message was shown.
 */
#include "shell/score_box.hpp"

#include "game/captions.hpp"
#include "game/game.hpp"
#include "shell/control_names.hpp"
#include "shell/controls.hpp"
#include "shell/fonts.hpp"
#include "shell/translations.hpp"
#include "shell/twips_rect.hpp"

namespace zorbatrix {

// Both labels are children of the window, placed in twips; the score reads "0" and the worth stays
// empty until show is first called.
ScoreBox::ScoreBox(QWidget* window)
    : worth_(new Label(window, control_name::kWorth, twips_rect(8160, 780, 2355, 435), "",
                       classic_font("MS Sans Serif", 9.75, true), Qt::AlignHCenter, QColor(0x00, 0x00, 0x80))),
      score_(new Label(window, control_name::kScore, twips_rect(8280, 1140, 2175, 735), "0",
                       classic_font("Arial", 33, true), Qt::AlignRight)) {}

void ScoreBox::show(const Game& game) {
  score_->set_caption(score_caption(game.score()));
  worth_->set_caption(translations::text(pending_phrase(game.selection_value(), game.bonus_message_shown())));
}

}  // namespace zorbatrix
