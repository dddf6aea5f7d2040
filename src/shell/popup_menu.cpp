// The pop-up menu: "Game" slides the panel open, the command under the
// pointer lights up, the bare window and field slide it shut.
#include <QCoreApplication>

#include "common/choices.hpp"
#include "shell/about_window.hpp"
#include "shell/controls.hpp"
#include "shell/main_window.hpp"

namespace zorbatrix {

namespace {

constexpr int kMenuItems = 5;
constexpr int kOutsideMenu = 88;   // the index movement outside the menu passes
constexpr int kOpenHeight = 1335;  // twips, the panel fully open
constexpr int kOpenStep = 5;
constexpr int kCloseStep = 215;
const QColor kHighlight(0xC0, 0xC0, 0xFF);
const char* const kMarked = "S";

void let_events_run() { QCoreApplication::processEvents(); }

}  // namespace

void MainWindow::Menu_MouseMove(int Index) {
  bool opened = false;
  for (int i = 0; i < kMenuItems; ++i) {
    Label* item = Menu[i];
    if (i == Index) {
      if (item->Tag == kMarked) continue;
      Menu[0]->set_text_colour(Qt::white);
      Menu[0]->set_opaque_background(Qt::black);
      Menu[0]->Tag = kMarked;
      // Every step lets pending events run, so a movement meanwhile is
      // handled at once, nested; this loop then goes on with its own heights.
      for (int h = popmenu_height_; h <= kOpenHeight; h += kOpenStep) {
        set_popmenu_height(h);
        let_events_run();
      }
      if (Index > 0) item->set_opaque_background(kHighlight);
      item->Tag = kMarked;
      opened = true;
    } else if (item->Tag == kMarked && i > 0 && Index < kMenuItems) {
      item->set_opaque_background(QColor());
      item->Tag.clear();
    }
  }

  if (Index == kOutsideMenu && Menu[0]->text_colour() == QColor(Qt::white)) {
    close_popmenu();
  } else if (opened && !pointer_on_menu()) {
    // The pointer left while the panel slid open: a movement handled during
    // the slide may have shut it already, and the slide then reopened it.
    // A menu the pointer is no longer on must not stay open.
    close_popmenu();
  }
}

void MainWindow::close_popmenu() {
  Menu[0]->set_text_colour(Qt::black);
  Menu[0]->set_opaque_background(QColor());
  for (int h = popmenu_height_; h >= 0; h -= kCloseStep) {
    set_popmenu_height(h);
    let_events_run();
    Menu[0]->Tag.clear();
  }
  set_popmenu_height(0);
}

bool MainWindow::pointer_on_menu() const {
  // Where the pointer has not been seen yet, nothing says it left.
  if (!pointer_) return true;
  return Menu[0]->geometry().contains(*pointer_) || popmenu->geometry().contains(*pointer_);
}

void MainWindow::Menu_Click(int Index) {
  switch (Index) {
    case 0:
      return;
    case 1:
      game_.reset_field();
      show_state();
      break;
    case 2:
      show_about();
      break;
    case 3:
      QCoreApplication::exit(0);
      return;
    case 4:
      links_->open(choices::game_page);
      break;
    default:
      break;
  }
  Menu_MouseMove(kOutsideMenu);
}

}  // namespace zorbatrix
