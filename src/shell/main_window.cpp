#include "shell/main_window.hpp"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <chrono>
#include <utility>

#include "board/keyboard_cursor.hpp"
#include "common/choices.hpp"
#include "common/version.hpp"
#include "common/window_layout.hpp"
#include "game/captions.hpp"
#include "scores/player_name.hpp"
#include "shell/about_window.hpp"
#include "shell/accessibility.hpp"
#include "shell/announcer.hpp"
#include "shell/console.hpp"
#include "shell/controls.hpp"
#include "shell/fixed_frame.hpp"
#include "shell/fonts.hpp"
#include "shell/game_text.hpp"
#include "shell/keyboard.hpp"
#include "shell/lilac.hpp"
#include "shell/pictures.hpp"
#include "shell/settings.hpp"
#include "shell/symbol_texts.hpp"
#include "shell/translations.hpp"
#include "shell/twips_rect.hpp"
#include "sound/sound_loader.hpp"

namespace zorbatrix {

namespace {

QString upper(const char* text) { return QString(text).toUpper(); }

// A hidden panel that only holds a picture.
Panel* hidden_holder(QWidget* parent, const char* name, QRect rect, Sprite sprite,
                     Panel::Border border = Panel::Border::None) {
  auto* panel = new Panel(parent, name, rect, border);
  panel->set_picture(pictures::sprite(sprite));
  panel->hide();
  return panel;
}

}  // namespace

MainWindow::MainWindow(CuePlayer cues, LinkOpener* links)
    : game_(*this, random_), cues_(std::move(cues)), links_(links) {
  if (!cues_) {
    sound_ = std::make_unique<SoundLoader>();
    cues_ = [this](const std::string& cue) { sound_->play(cue); };
  }
  if (!links_) {
    own_links_ = std::make_unique<DesktopLinkOpener>();
    links_ = own_links_.get();
  }
  setObjectName("Form1");
  fix_frame(*this, QSize(px(kClientSize.width), px(kClientSize.height)));
  setFont(default_font());
  setWindowIcon(pictures::icon());
  setMouseTracking(true);
  QCoreApplication::instance()->installEventFilter(this);
  build_controls();
  accessibility::expose(this);
  accessibility::name_after(name_field, name_prompt);
  accessibility::announce_when_shown(game_over_panel, game_over_title);
  announcer_ = new Announcer(this);
  setAccessibleDescription(
      tr("F2 deals a new game, the arrow keys move over the balls, Space clicks one, F10 opens the menu.") + u' ' +
      translations::text(Phrase{symbol_texts::key_help}));
  keys_ = new Keyboard(*this);
  save_retry_ = new QTimer(this);
  connect(save_retry_, &QTimer::timeout, this, [this] { retry_save(false); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { save_at_the_end(); });
  start_up();
}

MainWindow::~MainWindow() { delete about_window_.data(); }

// Controls are created back to front, so each container stacks them as
// laid out: windowless labels and sprites behind the panels, the last
// created in front.
void MainWindow::build_controls() {
  build_window_items();
  build_field();
  build_colour_map_holder();
  build_popup_menu();
  table_list = new QListWidget(this);
  table_list->setObjectName("List1");
  table_list->setGeometry(twips_rect(7860, 8700, 2655, 255));
  table_list->hide();
  build_game_over_panel();
  bomb_holder = hidden_holder(this, "pcbom", twips_rect(8280, 60, 795, 795), Sprite::Bomb, Panel::Border::Sunken);
  ticker = new QTimer(this);
  ticker->setObjectName("Timer1");
  connect(ticker, &QTimer::timeout, this, [this] { tick(); });
}

// Windowless items of the window itself: the score, the selection's value,
// the high-score columns, "Game" and the sponsor's address.
void MainWindow::build_window_items() {
  ball_template = new BallSprite(this, 0);
  ball_template->setGeometry(twips_rect(7080, 0, kBallSize.width, kBallSize.height));
  ball_template->set_picture(pictures::sprite(Sprite::Red));
  ball_template->hide();

  worth_label = new Label(this, "lblcur", twips_rect(8160, 780, 2355, 435), "",
                          classic_font("MS Sans Serif", 9.75, true), Qt::AlignHCenter, QColor(0x00, 0x00, 0x80));
  score_label = new Label(this, "lblscore", twips_rect(8280, 1140, 2175, 735), "0", classic_font("Arial", 33, true),
                          Qt::AlignRight);
  names_label = new Label(this, "Label1", twips_rect(8520, 5520, 1455, 3195), "", default_font(), Qt::AlignLeft);
  menu_items[0] = new Label(this, "Menu(0)", twips_rect(120, 45, 615, 195), tr("Game"), default_font());
  scores_label = new Label(this, "Label2", twips_rect(9900, 5520, 615, 3195), "", default_font(), Qt::AlignRight);
  ranks_label = new Label(this, "Label3", twips_rect(8220, 5520, 315, 3195), "", default_font(), Qt::AlignRight);
  sponsor_links[0] = new Label(this, "lblreclame(0)", twips_rect(8160, 0, 2655, 375), choices::sponsor_address,
                               classic_font("Arial", 12, true), Qt::AlignRight);
  sponsor_links[0]->setCursor(pictures::link_cursor());
  sponsor_links[0]->on_click = [this] { open_sponsor_address(0); };
}

// The field with its start screen.
void MainWindow::build_field() {
  field_panel = new Panel(this, "picfield", twips_rect(kFieldLeft, kFieldTop, kFieldSize.width, kFieldSize.height));
  field_panel->set_picture(pictures::field());
  field_panel->on_mouse_move = [this] { hover_outside_menu(); };
  title = new Label(field_panel, "Label7", twips_rect(0, 0, 7335, 1215), "Zorbatrix",
                    classic_font("Arial Black", 48, true), Qt::AlignHCenter);
  title->on_mouse_move = [this] { hover_outside_menu(); };
  visit_caption = new Label(field_panel, "Label6", twips_rect(240, 6720, 1515, 255), tr("Please visit :"),
                            classic_font("MS Sans Serif", 9.75, true));
  banner = new Panel(field_panel, "picReclame", twips_rect(240, 6960, 7020, 900));
  banner->set_picture(pictures::banner());
  banner->setCursor(pictures::link_cursor());
  banner->on_click = [this] { open_sponsor_page(); };
  sponsor_links[1] = new Label(banner, "lblreclame(1)", twips_rect(0, 540, 6975, 375), upper(choices::sponsor_address),
                               classic_font("Arial Black", 12, true), Qt::AlignRight, Qt::white);
  sponsor_links[1]->setCursor(Qt::ArrowCursor);  // the banner's hand stops at its address
  sponsor_links[1]->on_click = [this] { open_sponsor_address(1); };
}

// The colour map's hidden place; the map itself is the game's.
void MainWindow::build_colour_map_holder() {
  colour_map_panel = new Panel(
      this, "Picture1", twips_rect(11100, 420, kColourMapWidth * kTwipsPerPixel, kColourMapHeight * kTwipsPerPixel),
      Panel::Border::Sunken);
  colour_map_panel->hide();
}

// The game-over panel with the name entry.
void MainWindow::build_game_over_panel() {
  game_over_panel = new Panel(this, "Picture3", twips_rect(300, 1920, 7515, 3435), Panel::Border::Sunken);
  game_over_panel->set_background(kLilac);
  game_over_panel->on_mouse_move = [this] { hover_outside_menu(); };
  game_over_panel->hide();
  game_over_title = new Label(game_over_panel, "Label4", game_over_panel->in_client(twips_rect(0, -180, 7395, 1455)),
                              tr("Game over!"), classic_font("Arial Black", 54.75, true), Qt::AlignHCenter);
  ok_button = new QPushButton(tr("OK"), game_over_panel);
  ok_button->setObjectName("Command2(0)");
  ok_button->setGeometry(game_over_panel->in_client(twips_rect(3000, 2460, 1815, 495)));
  ok_button->setDefault(true);
  ok_button->setAttribute(Qt::WA_NoMousePropagation);
  ok_button->setMouseTracking(true);
  connect(ok_button, &QPushButton::clicked, this, [this] { confirm_name(); });
  name_entry_panel =
      new Panel(game_over_panel, "pichiscore", game_over_panel->in_client(twips_rect(960, 1320, 6015, 1035)));
  name_entry_panel->set_background(kLilac);
  name_entry_panel->hide();
  //: Shown white on blue; the blank before it keeps the words off the box's edge.
  name_prompt = new Label(name_entry_panel, "Label5(0)", twips_rect(780, 120, 4395, 255),
                          tr(" Please enter your name:"), classic_font("Arial", 9.75, true), Qt::AlignLeft, Qt::white);
  name_prompt->set_opaque_background(QColor(0x00, 0x00, 0xC0));
  name_field = new QLineEdit(name_entry_panel);
  name_field->setObjectName("Text1");
  name_field->setGeometry(twips_rect(780, 360, 4395, 615));
  name_field->setMaxLength(kRules.longest_name);
  name_field->setAlignment(Qt::AlignCenter);
  name_field->setFont(narrowed(classic_font("Arial Black", 15.75), 80));  // 15 wide letters fit
  name_field->setStyleSheet("QLineEdit { background: #FFFFFF; color: #000000; }");
  name_field->setAttribute(Qt::WA_NoMousePropagation);
  connect(name_field, &QLineEdit::returnPressed, ok_button, &QPushButton::click);
}

void MainWindow::start_up() {
  setWindowTitle(QString::fromStdString("Zorbatrix v" + version::text()));
  game_.load_table();
  // Entries that games kept beside the file go into it, and into the table.
  game_.take_in_kept();
  after_save();
  set_menu_height(0);
  show_state();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  pictures::paint_backdrop(painter);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program at once, About window and all.
  event->accept();
  if (about_window_) about_window_->close();
  QCoreApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent*) { hover_outside_menu(); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Leave && watched == this) {
    pointer_ = QPoint(-1, -1);  // off the window
  } else if (type == QEvent::MouseMove) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this)
      pointer_ = widget->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
  }
  return false;  // only watched, never taken
}

// ---- the pause in the middle of a click ----

void MainWindow::pause(const CueList& cues) {
  for (const char* cue : cues) cues_(cue);
  // Ticks and painting may run; the player's next click waits until this one is done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Input held back just now sits in a queue the event loop does not watch:
  // wake the loop so that it runs as soon as this click is done, instead of
  // waiting for the next event of the window system to come along.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void MainWindow::focus_name_field() {
  name_field->selectAll();
  name_field->setFocus();
}

// ---- events forwarded to the game ----

void MainWindow::click_ball(int index) {
  clicking_ = true;
  const ClickOutcome outcome = game_.click_ball(index);
  clicking_ = false;
  Presentation shown = presentation_of(outcome);
  for (const Presentation& tick : held_ticks_) shown.add(tick);
  held_ticks_.clear();
  if (outcome.kind != ClickOutcome::Kind::Ignored) present(shown);
}

void MainWindow::tick() {
  const TickOutcome tick = game_.tick();
  if (tick.kind == TickOutcome::Kind::Nothing) return;  // the bomb only aged
  // A tick amid a click is shown with the click, once the click is done.
  if (clicking_) {
    held_ticks_.push_back(presentation_of(tick, game_.board()));
  } else {
    present(presentation_of(tick, game_.board()));
  }
}

void MainWindow::confirm_name() { present(presentation_of(game_.confirm_name(name_from_field(name_field->text())))); }

void MainWindow::present(const Presentation& shown) {
  show_state();
  for (const char* cue : shown.cues) cues_(cue);
  if (shown.focus_name_field) focus_name_field();
  tell(shown.news, shown.news_after_deal ? kAfterTheDeal : 0);
  if (shown.save == Presentation::Save::None) return;
  if (shown.save != Presentation::Save::Tried) tell_how_the_save_went(shown.save == Presentation::Save::Asked);
  after_save();
}

void MainWindow::tell(const std::vector<Phrase>& said, int later_ms) {
  QString sentence;
  for (const Phrase& s : said) sentence += (sentence.isEmpty() ? "" : " ") + translations::text(s);
  if (!sentence.isEmpty()) announcer_->say(sentence, later_ms);
}

namespace {
// How often a save waiting for another game's lock is tried again.
constexpr int kSaveRetryMilliseconds = 100;
// The game's end waits this long for another game's lock when an entry
// could not be kept on disk, then lets it go with a word on stderr.
constexpr std::chrono::milliseconds kLastSaveWait{1'000};

// Each kept file's name, for a line on stderr.
std::string kept_names(const UnsavedEntries& unsaved) {
  std::string names;
  for (const std::string& name : unsaved.kept_names()) names += (names.empty() ? "" : ", ") + name;
  return names;
}
}  // namespace

void MainWindow::after_save() {
  if (!game_.save_waiting()) {
    save_retry_->stop();
    return;
  }
  if (!save_retry_->isActive()) save_retry_->start(kSaveRetryMilliseconds);
}

void MainWindow::retry_save(bool asked) { present(presentation_of(game_.retry_save(), asked)); }

// The player hears how it stands with their entry at once, and again each
// time that changes; a message that is no longer true goes.
void MainWindow::tell_how_the_save_went(bool asked) {
  const UnsavedEntries& unsaved = game_.unsaved();
  SaveNews news = SaveNews::None;
  if (game_.save_pending() && unsaved.players()) {
    news = game_.pending_save().busy && unsaved.all_kept() ? SaveNews::Kept : SaveNews::Failed;
  } else if (save_news_ != SaveNews::None) {
    news = SaveNews::Saved;
  }
  if (news == save_news_ && !(asked && news == SaveNews::Failed)) return;
  // Hidden, not closed: a box with Retry and OK takes no close.
  if (save_box_) {
    save_box_->hide();
    save_box_->deleteLater();
  }
  save_news_ = news == SaveNews::Saved ? SaveNews::None : news;
  switch (news) {
    case SaveNews::None:
      return;
    case SaveNews::Kept:
      console::warn("another game holds the scores; the score is kept in " + kept_names(unsaved) +
                    " and will be saved when it lets go");
      show_save_box(QMessageBox::Information, "SaveKept",
                    tr("Another game is saving its scores: yours is kept and will be saved as soon as it is done."),
                    {});
      return;
    case SaveNews::Failed: {
      const std::string why = game_.pending_save().why;
      console::warn("the score could not be saved: " + why);
      QString details = QString::fromLocal8Bit(why);
      if (unsaved.all_kept()) {
        details += "\n\n" +
                   tr("It is kept beside the high-score file and will be saved with the next save that gets through.");
      } else {
        console::warn(unsaved.kept_failure());
      }
      show_save_box(QMessageBox::Warning, "SaveFailure", tr("Your score could not be saved."), details);
      return;
    }
    case SaveNews::Saved:
      console::warn("the score is saved now");
      show_save_box(QMessageBox::Information, "SaveDone", tr("Your score is saved."), {});
      return;
  }
}

// The box leaves the window free: the player may play on, or quit, with it open.
void MainWindow::show_save_box(int icon, const char* name, const QString& text, const QString& details) {
  const bool can_retry = qstrcmp(name, "SaveFailure") == 0;
  auto* box = new QMessageBox(static_cast<QMessageBox::Icon>(icon), windowTitle(), text,
                              can_retry ? QMessageBox::Retry | QMessageBox::Ok : QMessageBox::Ok, this);
  box->setObjectName(name);
  if (!details.isEmpty()) box->setInformativeText(details);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  if (can_retry)
    connect(box, &QMessageBox::finished, this, [this](int button) {
      if (button == QMessageBox::Retry) retry_save(true);
    });
  save_box_ = box;
  box->show();
}

void MainWindow::save_at_the_end() {
  if (!game_.save_pending()) return;
  const UnsavedEntries& unsaved = game_.unsaved();
  // Entries kept on disk wait there for the next game: the end need not
  // wait for a lock another game holds.
  const bool kept = unsaved.all_kept();
  game_.retry_save(kept ? std::chrono::milliseconds{0} : kLastSaveWait);
  if (!game_.save_pending() || unsaved.empty()) return;
  if (kept) {
    console::warn("the score is kept in " + kept_names(unsaved) +
                  " and goes into the high-score file with the next save");
  } else {
    console::warn("the score could not be saved before the end: " + game_.pending_save().why);
  }
}

void MainWindow::open_sponsor_page() { open_link(*links_, this, choices::sponsor_page); }

void MainWindow::open_sponsor_address(int) { open_sponsor_page(); }

// ---- bringing the widgets in line with the game ----

void MainWindow::show_state() {
  score_label->set_caption(score_caption(game_.score()));
  worth_label->set_caption(translations::text(pending_phrase(game_.selection_value(), game_.bonus_message_shown())));
  ranks_label->set_caption(rank_column());
  names_label->set_caption(name_column(game_.shown_entries()));
  scores_label->set_caption(score_column(game_.shown_entries()));
  for (QWidget* start_screen :
       {static_cast<QWidget*>(title), static_cast<QWidget*>(visit_caption), static_cast<QWidget*>(banner)}) {
    start_screen->setVisible(game_.start_screen_shown());
  }
  show_table();
  show_balls();
  name_entry_panel->setVisible(game_.name_entry_shown());
  if (game_.game_over_shown() && game_over_panel->isHidden()) {
    game_over_panel->show();
    game_over_panel->raise();
  } else if (!game_.game_over_shown()) {
    game_over_panel->hide();
  }
  show_timer();
  if (keys_) keys_->board_changed();
  // A dealt board means cues are near: the first click's cue should not wait
  // for the sound libraries and the device.
  if (sound_ && !game_.start_screen_shown()) sound_->warm_up();
}

void MainWindow::show_table() {
  // The table only ever grows while the program runs.
  if (table_list->count() == game_.table().count()) return;
  table_list->clear();
  for (int i = 0; i < game_.table().count(); ++i) table_list->addItem(latin1(game_.table().line(i)));
}

void MainWindow::show_balls() {
  const auto& dealt = game_.board().balls;
  const std::size_t balls = dealt.size() - 1;
  while (balls_.size() > balls) {
    delete balls_.back();
    balls_.pop_back();
  }
  while (balls_.size() < balls) {
    const int index = static_cast<int>(balls_.size()) + 1;
    auto* sprite = new BallSprite(field_panel, index);
    sprite->on_click = [this, index] { click_ball(index); };
    balls_.push_back(sprite);
  }
  for (std::size_t i = 0; i < balls; ++i) {
    const Ball& ball = dealt[i + 1];
    BallSprite* sprite = balls_[i];
    // Only a ball that really moved is moved, so only it is repainted.
    const QRect place(px(ball.left), px(ball.top), px(ball.width), px(ball.height));
    if (sprite->geometry() != place) sprite->setGeometry(place);
    sprite->set_sprite(ball.sprite);
    if (ball.visible) sprite->set_place(place_of(game_.board(), ball));
    sprite->set_framed(ball.framed);
    sprite->set_symbols(symbols_);
    if (sprite->isHidden() == ball.visible) sprite->setVisible(ball.visible);
  }
}

void MainWindow::set_symbols(bool on) {
  symbols_ = on;
  show_balls();
}

void MainWindow::toggle_symbols() {
  set_symbols(!symbols_);
  settings::keep_symbols(symbols_);
  tell({symbols_ ? symbol_texts::turned_on : symbol_texts::turned_off});
}

void MainWindow::show_timer() {
  const int interval = game_.timer().period_ms;
  if (interval <= 0) {
    ticker->stop();
  } else if (!ticker->isActive() || ticker->interval() != interval) {
    ticker->start(interval);
  }
}

AboutWindow* MainWindow::about_window() const { return about_window_.data(); }

BallSprite* MainWindow::ball_sprite(int index) const {
  return index >= 1 && index <= static_cast<int>(balls_.size()) ? balls_[static_cast<std::size_t>(index) - 1] : nullptr;
}

QWidget* MainWindow::field() const { return field_panel; }

QWidget* MainWindow::menu_command(MenuCommand item) const { return menu_items[static_cast<std::size_t>(item)]; }

void MainWindow::show_about() {
  // Created on first use, and again after it was closed through its frame.
  if (!about_window_) {
    about_window_ = new AboutWindow(this, *links_);
    const QRect screen = about_window_->screen()->availableGeometry();
    about_window_->move(screen.center() - about_window_->rect().center());
  }
  about_window_->show();
  about_window_->raise();
  about_window_->activateWindow();
}

}  // namespace zorbatrix
