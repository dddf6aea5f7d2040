#include "shell/windows/main_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "common/choices.hpp"
#include "common/version.hpp"
#include "common/window_layout.hpp"
#include "scores/player_name.hpp"
#include "shell/desktop/announcer.hpp"
#include "shell/desktop/console.hpp"
#include "shell/desktop/control_names.hpp"
#include "shell/desktop/fonts.hpp"
#include "shell/desktop/game_text.hpp"
#include "shell/desktop/settings.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/input/keyboard.hpp"
#include "shell/views/accessibility.hpp"
#include "shell/views/controls.hpp"
#include "shell/views/field_view.hpp"
#include "shell/views/game_over_panel.hpp"
#include "shell/views/layout_scale.hpp"
#include "shell/views/pictures.hpp"
#include "shell/views/popup_menu.hpp"
#include "shell/views/score_box.hpp"
#include "shell/views/start_screen.hpp"
#include "shell/views/symbol_texts.hpp"
#include "shell/views/table_view.hpp"
#include "shell/views/twips_rect.hpp"
#include "shell/windows/about_window.hpp"
#include "shell/windows/how_to_play.hpp"
#include "shell/windows/save_messages.hpp"
#include "sound/sound_loader.hpp"

namespace zorbatrix {

namespace {

// How often a save waiting for another game's lock is tried again.
constexpr int kSaveRetryMilliseconds = 100;
// How long the window's size must stay put before its pictures are drawn
// anew for it.
constexpr int kSettleMilliseconds = 150;

// A hidden panel that only holds a picture.
void hidden_holder(QWidget* parent, const char* name, QRect rect, Sprite sprite) {
  auto* panel = new Panel(parent, name, rect, Panel::Border::Sunken);
  panel->set_picture([sprite](qreal scale) { return pictures::sprite(sprite, scale); });
  panel->hide();
}

// Puts the window's own controls in their stacking order, whatever order
// the views made them in.
void stack(QWidget* window) {
  for (const char* name : control_name::kWindowBackToFront)
    if (auto* control = window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly)) control->raise();
}

}  // namespace

MainWindow::MainWindow(CuePlayer cues, LinkOpener* links) : game_(random_), cues_(std::move(cues)), links_(links) {
  if (!cues_) {
    sound_ = std::make_unique<SoundLoader>();
    cues_ = [this](const std::string& cue) { sound_->play(cue); };
  }
  if (!links_) {
    own_links_ = std::make_unique<DesktopLinkOpener>();
    links_ = own_links_.get();
  }
  setObjectName(control_name::kWindow);
  // Made first: every control is placed through it.
  scale_ = new LayoutScale(this);
  resize(layout_size());
  setMinimumSize(layout_size() * kSmallestScale);
  setFont(default_font());
  setWindowIcon(pictures::icon());
  setMouseTracking(true);

  menu_ = new PopupMenu(this, [this](Command command) { run(command); });
  const Handler pointer_off_menu = [this] { menu_->hover_outside(); };
  const FieldView::Clicker click = [this](int index) { click_ball(index); };
  const Handler open_sponsor = [this] { open_sponsor_page(); };
  const Handler confirm = [this] { confirm_name(); };
  const GameOverPanel::Speaker say = [this](const QString& sentence) { announcer_->say(sentence); };
  score_box_ = std::make_unique<ScoreBox>(this);
  table_ = std::make_unique<TableView>(this);
  field_ = std::make_unique<FieldView>(this, click, pointer_off_menu);
  start_screen_ = std::make_unique<StartScreen>(field_->panel(), open_sponsor, pointer_off_menu);
  game_over_ = std::make_unique<GameOverPanel>(this, confirm, pointer_off_menu, say);
  sponsor_address_ = new Label(this, control_name::kSponsorAddress, twips_rect(layout::kSponsorAddress),
                               choices::sponsor_address, classic_font("Arial", 12, true), Qt::AlignRight);
  sponsor_address_->setCursor(pictures::link_cursor());
  sponsor_address_->on_click = [this] { open_sponsor_page(); };
  build_hidden_holders();
  stack(this);
  scale_->remember_layout(this);
  settle_ = new QTimer(this);
  settle_->setObjectName("size settles");
  settle_->setSingleShot(true);
  settle_->setInterval(kSettleMilliseconds);
  connect(settle_, &QTimer::timeout, this, [this] { draw_crisp(); });
  ticker_ = new QTimer(this);
  ticker_->setObjectName(control_name::kTicker);
  connect(ticker_, &QTimer::timeout, this, [this] { tick(); });

  accessibility::expose(this);
  announcer_ = new Announcer(this);
  setAccessibleDescription(
      tr("F1 tells how to play. F2 starts a new game, the arrow keys move the cursor over the balls, Space clicks "
         "the ball under it, F10 opens the menu.") +
      u' ' + translations::text(Phrase{symbol_texts::key_help}));
  keys_ = new Keyboard(*this, game_, *field_, *menu_, *game_over_, [this](Command command) { run(command); });
  save_messages_ = std::make_unique<SaveMessages>(this, [this] { retry_save(true); });
  save_retry_ = new QTimer(this);
  connect(save_retry_, &QTimer::timeout, this, [this] { retry_save(false); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { save_messages_->last_try(game_); });
  start_up();
}

MainWindow::~MainWindow() {
  delete about_window_.data();
  delete how_to_play_.data();
}

// Pictures the game keeps at hand, and the colour map's place; never shown.
void MainWindow::build_hidden_holders() {
  auto* ball_template = new BallSprite(this, 0);
  ball_template->setGeometry(
      twips_rect(layout::kBallTemplate.left, layout::kBallTemplate.top, kBallSize.width, kBallSize.height));
  ball_template->hide();
  hidden_holder(this, control_name::kBombHolder, twips_rect(layout::kBombHolder), Sprite::Bomb);
  auto* colour_map = new Panel(this, control_name::kColourMap,
                               twips_rect(layout::kColourMapPlace.left, layout::kColourMapPlace.top,
                                          kColourMapWidth * kTwipsPerPixel, kColourMapHeight * kTwipsPerPixel),
                               Panel::Border::Sunken);
  colour_map->hide();
}

void MainWindow::start_up() {
  setWindowTitle(QString::fromStdString("Zorbatrix v" + version::text()));
  game_.load_table();
  // Entries that games kept beside the file go into it, and into the table.
  // One that cannot go in yet is no news at the start: it stays kept on
  // disk, and a save held up by another game's lock is tried again.
  follow_save(game_.take_in_kept());
  show_state();
}

QSize MainWindow::layout_size() { return {px(kClientSize.width), px(kClientSize.height)}; }

void MainWindow::resizeEvent(QResizeEvent*) {
  if (!scale_->fit(size())) return;
  // Drawing every picture anew takes a while at a large size: while the
  // size keeps changing the pictures stand in stretched.
  pictures::hold_new_drawings(true);
  scale_->place_all(this);
  update();
  settle_->start();
}

void MainWindow::draw_crisp() {
  pictures::hold_new_drawings(false);
  update();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect stage = scale_->stage();
  if (stage != rect()) pictures::paint_surround(painter, event->rect(), width(), stage, scale_->scale());
  if (!stage.topLeft().isNull()) painter.translate(stage.topLeft());
  pictures::paint_backdrop(painter, scale_->scale());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program at once, its other windows and all.
  event->accept();
  if (about_window_) about_window_->close();
  if (how_to_play_) how_to_play_->close();
  QCoreApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent*) { menu_->hover_outside(); }

// ---- what the player does, handed to the game ----

void MainWindow::click_ball(int index) {
  const ClickOutcome outcome = game_.click_ball(index);
  if (outcome.kind != ClickOutcome::Kind::Ignored) present(presentation_of(outcome));
}

void MainWindow::tick() {
  const TickOutcome tick = game_.tick();
  if (tick.kind == TickOutcome::Kind::Nothing) return;  // the bomb only aged
  present(presentation_of(tick, game_.board()));
}

void MainWindow::confirm_name() { present(presentation_of(game_.confirm_name(name_from_field(game_over_->name())))); }

void MainWindow::run(Command command) {
  switch (command) {
    case Command::Game:
      return;
    case Command::NewGame:
      present(presentation_of(game_.deal()));
      break;
    case Command::About:
      show_about();
      break;
    case Command::Exit:
      QCoreApplication::exit(0);
      return;
    case Command::CheckForUpdates:
      open_link(*links_, this, choices::game_page);
      break;
    case Command::ToggleSymbols:
      toggle_symbols();
      return;
    case Command::HowToPlay:
      show_how_to_play();
      return;
    case Command::FullScreen:
      set_full_screen(!isFullScreen());
      return;
    case Command::LeaveFullScreen:
      set_full_screen(false);
      return;
  }
  menu_->hover_outside();
}

// ---- presenting what happened ----

void MainWindow::present(const Presentation& shown) {
  show_state();
  for (const char* cue : shown.cues) cues_(cue);
  if (shown.focus_name_field) game_over_->focus_name_field();
  tell(shown.news, shown.news_after_deal ? kAfterTheDeal : 0);
  if (!shown.save) return;
  save_messages_->tell(*shown.save, shown.save_asked);
  follow_save(*shown.save);
}

bool MainWindow::end_sound() { return !sound_ || sound_->stop(); }

void MainWindow::show_state() {
  score_box_->show(game_);
  table_->show(game_);
  start_screen_->show(game_.start_screen_shown());
  field_->show(game_);
  game_over_->show(game_);
  show_timer();
  if (keys_) keys_->board_changed();
  // A dealt board means cues are near: the first click's cue should not wait
  // for the sound libraries and the device.
  if (sound_ && !game_.start_screen_shown()) sound_->warm_up();
}

void MainWindow::show_timer() {
  const int interval = game_.timer().period_ms;
  if (interval <= 0) {
    ticker_->stop();
  } else if (!ticker_->isActive() || ticker_->interval() != interval) {
    ticker_->start(interval);
  }
}

void MainWindow::tell(const std::vector<Phrase>& said, int later_ms) {
  QString sentence;
  for (const Phrase& s : said) sentence += (sentence.isEmpty() ? "" : " ") + translations::text(s);
  if (!sentence.isEmpty()) announcer_->say(sentence, later_ms);
}

// ---- saving the player's entry ----

void MainWindow::follow_save(const SaveState& save) {
  if (!save.lock_held) {
    save_retry_->stop();
    return;
  }
  if (!save_retry_->isActive()) save_retry_->start(kSaveRetryMilliseconds);
}

void MainWindow::retry_save(bool asked) { present(presentation_of(game_.retry_save(), asked)); }

// ---- symbols, links and the About window ----

void MainWindow::set_symbols(bool on) { field_->set_symbols(on); }

bool MainWindow::symbols() const { return field_->symbols(); }

void MainWindow::toggle_symbols() {
  set_symbols(!symbols());
  settings::keep_symbols(symbols());
  tell({symbols() ? symbol_texts::turned_on : symbol_texts::turned_off});
}

void MainWindow::set_full_screen(bool on) {
  if (on == isFullScreen()) return;
  if (on) {
    was_maximized_ = isMaximized();
    showFullScreen();
  } else if (was_maximized_) {
    showMaximized();
  } else {
    showNormal();
  }
}

void MainWindow::open_sponsor_page() { open_link(*links_, this, choices::sponsor_page); }

AboutWindow* MainWindow::about_window() const { return about_window_.data(); }

HowToPlayWindow* MainWindow::how_to_play() const { return how_to_play_.data(); }

void MainWindow::show_how_to_play() {
  // Made anew each time it was closed: it reads the files' places afresh.
  if (!how_to_play_) {
    how_to_play_ = new HowToPlayWindow();
    const QRect screen = how_to_play_->screen()->availableGeometry();
    how_to_play_->move(screen.center() - how_to_play_->rect().center());
    HowToPlayWindow* help = how_to_play_;
    keys_->serve(*help, [help] { help->close(); });
  }
  how_to_play_->show();
  how_to_play_->raise();
  how_to_play_->activateWindow();
  keys_->expect_keys_in(*how_to_play_);
}

void MainWindow::show_about() {
  // Created on first use, and again after it was closed through its frame.
  if (!about_window_) {
    about_window_ = new AboutWindow(this, *links_);
    const QRect screen = about_window_->screen()->availableGeometry();
    about_window_->move(screen.center() - about_window_->rect().center());
    AboutWindow* about = about_window_;
    const auto put_away = [about] { about->put_away(); };
    keys_->serve(*about, put_away, [about] { return about->press_focused(); });
  }
  about_window_->show();
  about_window_->raise();
  about_window_->activateWindow();
  keys_->expect_keys_in(*about_window_);
}

}  // namespace zorbatrix
