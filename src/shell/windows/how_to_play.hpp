#pragma once

#include <QWidget>

class QTextEdit;

namespace zorbatrix {

struct Rules;

// The rules as the window tells them, in the player's language, with the
// numbers of `rules`: the game's own, or another set in a check.
QString rules_html(const Rules& rules);

// The How-to-play window (F1): the rules, the keys, the symbols, where the
// game keeps its files, and its version, licence and credits, in the
// player's language. It leaves the game free: the player may read and play
// at once. A screen reader reads it line by line; Escape puts it away
// (the keyboard's part).
class HowToPlayWindow : public QWidget {
  Q_OBJECT
 public:
  HowToPlayWindow();

  // The whole text as the window shows it, for a check and a screen reader.
  QString text() const;

 private:
  QTextEdit* text_;
};

}  // namespace zorbatrix
