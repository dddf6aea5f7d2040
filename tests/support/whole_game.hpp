#pragma once

// A whole game played by mouse in the real window: a new game, then two
// clicks on a ball with an equal neighbour until the game is over.
#include <QString>
#include <QTest>

#include "commands/command.hpp"
#include "shell/views/controls.hpp"
#include "shell/windows/main_window.hpp"
#include "support/group_probe.hpp"

namespace zorbatrix::testing {

// False when a board ran past its 132 balls' worth of moves or offered no group.
inline bool play_to_the_end(MainWindow& window) {
  window.run(Command::NewGame);
  for (int moves = 0; !window.game().game_over_shown(); ++moves) {
    const int index = ball_with_a_group(window.game());
    if (moves > 132 || index == 0) return false;
    auto* ball = window.findChild<BallSprite*>(QString("pcred(%1)").arg(index));
    QTest::mouseClick(ball, Qt::LeftButton, {}, ball->rect().center());
    QTest::mouseClick(ball, Qt::LeftButton, {}, ball->rect().center());
  }
  return true;
}

}  // namespace zorbatrix::testing
