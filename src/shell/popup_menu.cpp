// The pop-up menu: "Game" slides the panel open, the command under the
// pointer lights up, the bare window and field slide it shut.
#include <QCoreApplication>

#include "common/choices.hpp"
#include "game/presentation.hpp"
#include "shell/about_window.hpp"
#include "shell/controls.hpp"
#include "shell/fonts.hpp"
#include "shell/lilac.hpp"
#include "shell/main_window.hpp"
#include "shell/pictures.hpp"
#include "shell/twips_rect.hpp"

namespace zorbatrix {

namespace {

constexpr int kOpenHeight = 1335;  // twips, the panel fully open
constexpr int kOpenStep = 5;
constexpr int kCloseStep = 215;
// What a pointer away from the menu passes for the item under it.
constexpr int kOutsideMenu = 88;

void let_events_run() { QCoreApplication::processEvents(); }

}  // namespace

void MainWindow::build_popup_menu() {
  menu_panel = new Panel(this, "popmenu", twips_rect(80, 240, 2235, kOpenHeight), Panel::Border::Flat);
  menu_panel->set_background(palette().color(QPalette::Window));
  menu_panel->set_picture(pictures::menu_panel());
  const QFont command_font = classic_font("MS Sans Serif", 8.25, true);
  struct Item {
    int index;
    int top;
    const char* text;
  };
  // Back to front within the panel, as laid out.
  const Item items[] = {
      {1, 60, QT_TR_NOOP("New game")}, {2, 360, QT_TR_NOOP("Info....")}, {3, 1020, QT_TR_NOOP("Exit")}};
  for (const Item& item : items) {
    menu_items[item.index] =
        new Label(menu_panel, qPrintable(QString("Menu(%1)").arg(item.index)),
                  menu_panel->in_client(twips_rect(60, item.top, 2115, 195)), tr(item.text), command_font);
  }
  menu_line = new LineItem(menu_panel, "Line1", menu_panel->in_client(QPoint(px(60), px(960))),
                           menu_panel->in_client(QPoint(px(2160), px(960))), palette().color(QPalette::WindowText));
  menu_items[4] = new Label(menu_panel, "Menu(4)", menu_panel->in_client(twips_rect(60, 660, 2115, 195)),
                            tr("Check for updates..."), command_font);
  for (int i = 0; i < static_cast<int>(menu_items.size()); ++i) {
    menu_items[i]->on_mouse_move = [this, i] { hover(i); };
    menu_items[i]->on_click = [this, i] { run(static_cast<MenuCommand>(i)); };
  }
}

void MainWindow::set_menu_height(int twips) {
  menu_height_ = twips;
  menu_panel->resize(menu_panel->width(), px(twips));
}

void MainWindow::hover_menu(MenuCommand item) { hover(static_cast<int>(item)); }

// Moving over the bare window, the title, the field or the game-over panel
// slides the menu shut.
void MainWindow::hover_outside_menu() { hover(kOutsideMenu); }

void MainWindow::hover(int index) {
  bool opened = false;
  for (int i = 0; i < kMenuItems; ++i) {
    Label* item = menu_items[i];
    if (i == index) {
      if (item->marked) continue;
      menu_items[0]->set_text_colour(Qt::white);
      menu_items[0]->set_opaque_background(Qt::black);
      menu_open_ = true;
      menu_items[0]->marked = true;
      // Every step lets pending events run, so a movement meanwhile is
      // handled at once, nested; this loop then goes on with its own heights.
      for (int h = menu_height_; h <= kOpenHeight; h += kOpenStep) {
        set_menu_height(h);
        let_events_run();
      }
      if (index > 0) item->set_opaque_background(kLilac);
      item->marked = true;
      opened = true;
    } else if (item->marked && i > 0 && index < kMenuItems) {
      item->set_opaque_background(QColor());
      item->marked = false;
    }
  }

  // The pointer may also have left while the panel slid open: a movement
  // handled during the slide may have shut it already, and the slide then
  // reopened it. A menu the pointer is no longer on must not stay open.
  const bool moved_off_open_menu = index == kOutsideMenu && menu_open_;
  if (moved_off_open_menu || (opened && !pointer_on_menu())) close_menu();
}

void MainWindow::close_menu() {
  menu_items[0]->set_text_colour(Qt::black);
  menu_items[0]->set_opaque_background(QColor());
  menu_open_ = false;
  for (int h = menu_height_; h >= 0; h -= kCloseStep) {
    set_menu_height(h);
    let_events_run();
    menu_items[0]->marked = false;
  }
  set_menu_height(0);
}

bool MainWindow::pointer_on_menu() const {
  // Where the pointer has not been seen yet, nothing says it left.
  if (!pointer_) return true;
  return menu_items[0]->geometry().contains(*pointer_) || menu_panel->geometry().contains(*pointer_);
}

void MainWindow::run(MenuCommand command) {
  switch (command) {
    case MenuCommand::Game:
      return;
    case MenuCommand::NewGame:
      present(presentation_of(game_.deal()));
      break;
    case MenuCommand::About:
      show_about();
      break;
    case MenuCommand::Exit:
      QCoreApplication::exit(0);
      return;
    case MenuCommand::CheckForUpdates:
      open_link(*links_, this, choices::game_page);
      break;
  }
  hover_outside_menu();
}

}  // namespace zorbatrix
