// The pop-up menu: "Game" slides the panel open, the command under the
// pointer lights up, the bare window and field slide it shut.
#include <QCoreApplication>

#include "common/choices.hpp"
#include "game/news.hpp"
#include "shell/about_window.hpp"
#include "shell/controls.hpp"
#include "shell/fonts.hpp"
#include "shell/main_window.hpp"
#include "shell/pictures.hpp"
#include "shell/twips.hpp"

namespace zorbatrix {

namespace {

constexpr int kMenuItems = 5;
constexpr int kOpenHeight = 1335;  // twips, the panel fully open
constexpr int kOpenStep = 5;
constexpr int kCloseStep = 215;
const QColor kHighlight(0xC0, 0xC0, 0xFF);
const char* const kMarked = "S";

void let_events_run() { QCoreApplication::processEvents(); }

}  // namespace

void MainWindow::build_popup_menu() {
  popmenu = new Panel(this, "popmenu", twips_rect(80, 240, 2235, kOpenHeight), Panel::Border::Flat);
  popmenu->set_background(palette().color(QPalette::Window));
  popmenu->set_picture(pictures::menu_panel());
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
    Menu[item.index] = new Label(popmenu, qPrintable(QString("Menu(%1)").arg(item.index)),
                                 popmenu->in_client(twips_rect(60, item.top, 2115, 195)), tr(item.text), command_font);
  }
  Line1 = new LineItem(popmenu, "Line1", popmenu->in_client(QPoint(px(60), px(960))),
                       popmenu->in_client(QPoint(px(2160), px(960))), palette().color(QPalette::WindowText));
  Menu[4] = new Label(popmenu, "Menu(4)", popmenu->in_client(twips_rect(60, 660, 2115, 195)),
                      tr("Check for updates..."), command_font);
  for (int i = 0; i < static_cast<int>(Menu.size()); ++i) {
    Menu[i]->on_mouse_move = [this, i] { Menu_MouseMove(i); };
    Menu[i]->on_click = [this, i] { Menu_Click(i); };
  }
}

void MainWindow::set_popmenu_height(int twips) {
  popmenu_height_ = twips;
  popmenu->resize(popmenu->width(), px(twips));
}

// Moving over the bare window, the title, the field or the game-over panel
// slides the menu shut.
void MainWindow::Form_MouseMove() { Menu_MouseMove(kOutsideMenu); }
void MainWindow::Label7_MouseMove() { Menu_MouseMove(kOutsideMenu); }
void MainWindow::picfield_MouseMove() { Menu_MouseMove(kOutsideMenu); }
void MainWindow::Picture3_MouseMove() { Menu_MouseMove(kOutsideMenu); }

void MainWindow::Menu_MouseMove(int Index) {
  bool opened = false;
  for (int i = 0; i < kMenuItems; ++i) {
    Label* item = Menu[i];
    if (i == Index) {
      if (item->Tag == kMarked) continue;
      Menu[0]->set_text_colour(Qt::white);
      Menu[0]->set_opaque_background(Qt::black);
      menu_open_ = true;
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

  // The pointer may also have left while the panel slid open: a movement
  // handled during the slide may have shut it already, and the slide then
  // reopened it. A menu the pointer is no longer on must not stay open.
  const bool moved_off_open_menu = Index == kOutsideMenu && menu_open_;
  if (moved_off_open_menu || (opened && !pointer_on_menu())) close_popmenu();
}

void MainWindow::close_popmenu() {
  Menu[0]->set_text_colour(Qt::black);
  Menu[0]->set_opaque_background(QColor());
  menu_open_ = false;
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
    case 1: {
      const DealOutcome deal = game_.reset_field();
      show_state();
      tell(news_of(deal), kAfterTheDeal);
      break;
    }
    case 2:
      show_about();
      break;
    case 3:
      QCoreApplication::exit(0);
      return;
    case 4:
      open_link(*links_, this, choices::game_page);
      break;
    default:
      break;
  }
  Menu_MouseMove(kOutsideMenu);
}

}  // namespace zorbatrix
