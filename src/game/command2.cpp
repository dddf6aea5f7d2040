/*
 * If pichiscore_Visible is set, records finished_score_ (as "Anonymous" when the cleaned name is
 * empty); then clears both flags and resets the field.
 */
#include "game/game.hpp"

namespace zorbatrix {

void Game::Command2_Click() {
  if (pichiscore_Visible) {
    const std::string name = clean_name(Text1);
    List1.add_entry(finished_score_, name.empty() ? "Anonymous" : name);
    putpunten();
    savepunten();
  }
  Picture3_Visible = false;
  pichiscore_Visible = false;
  reset_field();
}

}  // namespace zorbatrix
