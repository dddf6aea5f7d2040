#pragma once

#include <QObject>
#include <QPoint>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>

#include "commands/command.hpp"

class QTimer;

namespace zorbatrix {

struct MenuItem {
  Command command;
  int top;  // twips, within the panel
  const char* text;
};

// The panel's commands, back to front. Each one's control is numbered by its
// place here, from 1: "New game" is Menu(1); Menu(0) is "Game" itself.
inline constexpr MenuItem kMenuCommands[] = {
    {Command::NewGame, 60, QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "New game")},
    {Command::About, 360, QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "Info....")},
    {Command::Exit, 1020, QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "Exit")},
    {Command::CheckForUpdates, 660, QT_TRANSLATE_NOOP("zorbatrix::MainWindow", "Check for updates...")},
};

// "Game" and the commands.
inline constexpr int kMenuItems = 1 + static_cast<int>(std::size(kMenuCommands));

// A command's control number; 0, the number of "Game", for a command the
// menu does not hold.
constexpr int menu_number(Command command) {
  for (std::size_t i = 0; i < std::size(kMenuCommands); ++i)
    if (kMenuCommands[i].command == command) return static_cast<int>(i) + 1;
  return 0;
}

// The commands top to bottom as the panel shows them.
inline constexpr auto kMenuTopToBottom = [] {
  std::array<MenuItem, std::size(kMenuCommands)> items{};
  std::ranges::copy(kMenuCommands, items.begin());
  std::ranges::sort(items, {}, &MenuItem::top);
  std::array<Command, std::size(kMenuCommands)> commands{};
  std::ranges::transform(items, commands.begin(), &MenuItem::command);
  return commands;
}();

class Label;
class LineItem;
class Panel;

// The pop-up menu: the pointer on "Game" slides the panel open, the command
// under the pointer lights up, the bare window and field slide it shut, and
// a click runs the command.
class PopupMenu : public QObject {
 public:
  using Runner = std::function<void(Command)>;

  // "Game" goes on the window, the panel with the commands under it.
  PopupMenu(QWidget* window, Runner run);

  // The pointer over an item, or away from the menu.
  void hover(Command item);
  void hover_outside();
  // From the moment "Game" turns white until the menu starts to slide shut.
  bool open() const { return open_; }
  // The keys, not the pointer, drive the menu until the pointer moves again.
  void forget_pointer() { pointer_.reset(); }
  QWidget* item(Command command) const;

 protected:
  // Follows the pointer over every control of the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void hover(int index);
  void set_height(int twips);
  void close();
  // Starts sliding the panel by `step` twips a turn, open when positive, shut
  // when negative; a slide under way turns where it stands.
  void slide(int step);
  void slide_step();
  bool pointer_on_menu() const;

  QWidget* window_;
  Runner run_;
  Panel* panel_ = nullptr;
  std::array<Label*, kMenuItems> items_{};
  LineItem* line_ = nullptr;
  QTimer* slider_ = nullptr;
  int height_ = 0;  // twips
  int next_height_ = 0;
  int step_ = 0;
  bool open_ = false;
  std::optional<QPoint> pointer_;  // last seen, in the window's coordinates
};

}  // namespace zorbatrix
