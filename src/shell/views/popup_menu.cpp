#include "shell/views/popup_menu.hpp"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/layout_scale.hpp"
#include "shell/views/lilac.hpp"
#include "shell/views/pictures.hpp"
#include "shell/views/twips_rect.hpp"

namespace zorbatrix {

namespace {

constexpr int kOpenHeight = layout::kMenuOpenHeight;  // twips
constexpr int kOpenStep = 5;
constexpr int kCloseStep = 215;
// What a pointer away from the menu passes for the item under it.
constexpr int kOutsideMenu = 88;

QString menu_text(const char* english) { return QCoreApplication::translate("zorbatrix::MainWindow", english); }

}  // namespace

PopupMenu::PopupMenu(QWidget* window, Runner run) : QObject(window), window_(window), run_(std::move(run)) {
  items_[0] = new Label(window, control_name::kMenuTitle, twips_rect(layout::kMenuTitle),
                        QCoreApplication::translate("zorbatrix::MainWindow", "Game"), default_font());
  panel_ = new Panel(window, control_name::kMenuPanel, twips_rect(layout::kMenuPanel), Panel::Border::Flat);
  panel_->set_background(window->palette().color(QPalette::Window));
  panel_->set_picture(pictures::menu_panel);
  const QFont command_font = classic_font("MS Sans Serif", 8.25, true);
  for (int number = 1; number < kMenuItems; ++number) {
    const MenuItem& command = kMenuCommands[number - 1];
    items_[static_cast<std::size_t>(number)] =
        new Label(panel_, qPrintable(control_name::menu_item(number)),
                  panel_->in_client(
                      twips_rect(layout::kMenuItemLeft, command.top, layout::kMenuItemWidth, layout::kMenuItemHeight)),
                  menu_text(command.text), command_font);
    // The separator above "Exit" stacks over it and under the commands after it.
    if (command.command == Command::Exit)
      line_ = new LineItem(panel_, control_name::kMenuLine,
                           panel_->in_client(QPoint(px(layout::kMenuLineLeft), px(layout::kMenuLineTop))),
                           panel_->in_client(QPoint(px(layout::kMenuLineRight), px(layout::kMenuLineTop))),
                           window->palette().color(QPalette::WindowText));
  }
  for (int i = 0; i < kMenuItems; ++i) {
    const Command command = i == 0 ? Command::Game : kMenuCommands[i - 1].command;
    items_[static_cast<std::size_t>(i)]->on_mouse_move = [this, i] { hover(i); };
    items_[static_cast<std::size_t>(i)]->on_click = [this, command] { run_(command); };
  }
  set_height(0);
  // One step of the slide a turn of the event loop: whatever comes in
  // meanwhile, a movement or a tick, runs between two steps, never inside one.
  slider_ = new QTimer(this);
  slider_->setObjectName("menu slide");
  slider_->setInterval(0);
  connect(slider_, &QTimer::timeout, this, [this] { slide_step(); });
  QCoreApplication::instance()->installEventFilter(this);
}

QWidget* PopupMenu::item(Command command) const { return items_[static_cast<std::size_t>(menu_number(command))]; }

bool PopupMenu::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Leave && watched == window_) {
    pointer_ = QPoint(-1, -1);  // off the window
  } else if (type == QEvent::MouseMove) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == window_)
      pointer_ = widget->mapTo(window_, static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  return false;  // only watched, never taken
}

void PopupMenu::set_height(int twips) {
  height_ = twips;
  const QRect open = layout_rect(panel_);
  place(panel_, QRect(open.topLeft(), QSize(open.width(), px(twips))));
}

void PopupMenu::hover(Command item) { hover(menu_number(item)); }

// Moving over the bare window, the title, the field or the game-over panel
// slides the menu shut.
void PopupMenu::hover_outside() { hover(kOutsideMenu); }

void PopupMenu::hover(int index) {
  for (int i = 0; i < kMenuItems; ++i) {
    Label* item = items_[static_cast<std::size_t>(i)];
    if (i == index) {
      if (item->marked) continue;
      items_[0]->set_text_colour(Qt::white);
      items_[0]->set_opaque_background(Qt::black);
      open_ = true;
      items_[0]->marked = true;
      slide(kOpenStep);
      if (index > 0) item->set_opaque_background(kLilac);
      item->marked = true;
    } else if (item->marked && i > 0 && index < kMenuItems) {
      item->set_opaque_background(QColor());
      item->marked = false;
    }
  }
  if (index == kOutsideMenu && open_) close();
}

void PopupMenu::close() {
  items_[0]->set_text_colour(Qt::black);
  items_[0]->set_opaque_background(QColor());
  items_[0]->marked = false;
  open_ = false;
  slide(-kCloseStep);
}

void PopupMenu::slide(int step) {
  step_ = step;
  next_height_ = height_ + step;
  if (!slider_->isActive()) slider_->start();
}

void PopupMenu::slide_step() {
  const bool opening = step_ > 0;
  if (opening ? next_height_ <= kOpenHeight : next_height_ >= 0) {
    set_height(next_height_);
    next_height_ += step_;
    return;
  }
  slider_->stop();
  if (!opening) set_height(0);
  // The pointer may have gone on to a control that leaves the menu alone
  // while the panel slid open: a menu it is no longer on must not stay open.
  if (opening && !pointer_on_menu()) close();
}

bool PopupMenu::pointer_on_menu() const {
  // Where the pointer has not been seen yet, nothing says it left.
  if (!pointer_) return true;
  return items_[0]->geometry().contains(*pointer_) || panel_->geometry().contains(*pointer_);
}

}  // namespace zorbatrix
