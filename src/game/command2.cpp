#include "common/lenient_number.hpp"
#include "game/game.hpp"

namespace zorbatrix {

void Game::Command2_Click() {
  if (pichiscore_Visible) {
    const bool blank = Text1.find_first_not_of(' ') == std::string::npos;
    List1.add_entry(static_cast<long long>(val(lblscore)), blank ? "Anonymous" : Text1);
    putpunten();
  }
  Picture3_Visible = false;
  pichiscore_Visible = false;
  reset_field();
}

}  // namespace zorbatrix
