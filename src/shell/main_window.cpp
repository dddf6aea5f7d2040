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

#include "common/backdrop_pieces.hpp"
#include "common/choices.hpp"
#include "common/version.hpp"
#include "game/captions.hpp"
#include "game/news.hpp"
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
#include "shell/pictures.hpp"
#include "shell/settings.hpp"
#include "shell/symbol_texts.hpp"
#include "shell/translations.hpp"
#include "shell/twips.hpp"
#include "sound/sound_loader.hpp"

namespace zorbatrix {

namespace {

constexpr int kClientWidth = 10935;  // twips: 729 pixels
constexpr int kClientHeight = 9045;  // twips: 603 pixels
const QColor kPanelLilac(0xC0, 0xC0, 0xFF);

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
    cues_ = [this](const std::string& snd) { sound_->play(snd); };
  }
  if (!links_) {
    own_links_ = std::make_unique<DesktopLinkOpener>();
    links_ = own_links_.get();
  }
  setObjectName("Form1");
  fix_frame(*this, QSize(px(kClientWidth), px(kClientHeight)));
  setFont(default_font());
  setWindowIcon(pictures::icon());
  setMouseTracking(true);
  QCoreApplication::instance()->installEventFilter(this);
  build_controls();
  accessibility::expose(this);
  accessibility::name_after(Text1, Label5_0);
  accessibility::announce_when_shown(Picture3, Label4);
  announcer_ = new Announcer(this);
  setAccessibleDescription(
      tr("F2 deals a new game, the arrow keys move over the balls, Space clicks one, F10 opens the menu.") + u' ' +
      translations::text(Phrase{symbol_texts::key_help}));
  keys_ = new Keyboard(*this);
  save_retry_ = new QTimer(this);
  connect(save_retry_, &QTimer::timeout, this, [this] { retry_save(); });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { save_at_the_end(); });
  Form_Load();
}

MainWindow::~MainWindow() { delete Form2.data(); }

// Controls are created back to front, so each container stacks them as
// laid out: windowless labels and sprites behind the panels, the last
// created in front.
void MainWindow::build_controls() {
  build_window_items();
  build_field();
  build_picture_holders();
  build_popup_menu();
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->setGeometry(twips_rect(7860, 8700, 2655, 255));
  List1->hide();
  build_game_over_panel();
  pcbom = hidden_holder(this, "pcbom", twips_rect(8280, 60, 795, 795), Sprite::Bomb, Panel::Border::Sunken);
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

// Windowless items of the window itself: the score, the selection's value,
// the high-score columns, "Game" and the sponsor's address.
void MainWindow::build_window_items() {
  pcred_0 = new BallSprite(this, 0);
  pcred_0->setGeometry(twips_rect(7080, 0, kBallSize.Width, kBallSize.Height));
  pcred_0->set_picture(pictures::sprite(Sprite::Red));
  pcred_0->hide();

  lblcur = new Label(this, "lblcur", twips_rect(8160, 780, 2355, 435), "", classic_font("MS Sans Serif", 9.75, true),
                     Qt::AlignHCenter, QColor(0x00, 0x00, 0x80));
  lblscore = new Label(this, "lblscore", twips_rect(8280, 1140, 2175, 735), "0", classic_font("Arial", 33, true),
                       Qt::AlignRight);
  Label1 = new Label(this, "Label1", twips_rect(8520, 5520, 1455, 3195), "", default_font(), Qt::AlignLeft);
  Menu[0] = new Label(this, "Menu(0)", twips_rect(120, 45, 615, 195), tr("Game"), default_font());
  Label2 = new Label(this, "Label2", twips_rect(9900, 5520, 615, 3195), "", default_font(), Qt::AlignRight);
  Label3 = new Label(this, "Label3", twips_rect(8220, 5520, 315, 3195), "", default_font(), Qt::AlignRight);
  lblreclame[0] = new Label(this, "lblreclame(0)", twips_rect(8160, 0, 2655, 375), choices::sponsor_address,
                            classic_font("Arial", 12, true), Qt::AlignRight);
  lblreclame[0]->setCursor(pictures::link_cursor());
  lblreclame[0]->on_click = [this] { lblreclame_Click(0); };
}

// The field with its start screen.
void MainWindow::build_field() {
  picfield = new Panel(this, "picfield",
                       twips_rect(backdrop_pieces::kFieldLeftTwips, backdrop_pieces::kFieldTopTwips, kFieldSize.Width,
                                  kFieldSize.Height));
  picfield->set_picture(pictures::field());
  picfield->on_mouse_move = [this] { picfield_MouseMove(); };
  Label7 = new Label(picfield, "Label7", twips_rect(0, 0, 7335, 1215), "Zorbatrix",
                     classic_font("Arial Black", 48, true), Qt::AlignHCenter);
  Label7->on_mouse_move = [this] { Label7_MouseMove(); };
  Label6 = new Label(picfield, "Label6", twips_rect(240, 6720, 1515, 255), tr("Please visit :"),
                     classic_font("MS Sans Serif", 9.75, true));
  picReclame = new Panel(picfield, "picReclame", twips_rect(240, 6960, 7020, 900));
  picReclame->set_picture(pictures::banner());
  picReclame->setCursor(pictures::link_cursor());
  picReclame->on_click = [this] { picReclame_Click(); };
  lblreclame[1] = new Label(picReclame, "lblreclame(1)", twips_rect(0, 540, 6975, 375), upper(choices::sponsor_address),
                            classic_font("Arial Black", 12, true), Qt::AlignRight, Qt::white);
  lblreclame[1]->setCursor(Qt::ArrowCursor);  // the banner's hand stops at its address
  lblreclame[1]->on_click = [this] { lblreclame_Click(1); };
}

// Hidden holders of the ball pictures and the colour map.
void MainWindow::build_picture_holders() {
  pcgreen_0 = hidden_holder(this, "pcgreen(0)", twips_rect(5700, -60, 615, 615), Sprite::Green);
  pcblue_0 = hidden_holder(this, "pcblue(0)", twips_rect(4740, 0, 495, 615), Sprite::Blue);
  pcyell_0 = hidden_holder(this, "pcyell(0)", twips_rect(3600, -120, 555, 555), Sprite::Yellow);
  Picture1 = new Panel(this, "Picture1",
                       twips_rect(11100, 420, kColourMapWidth * kTwipsPerPixel, kColourMapHeight * kTwipsPerPixel),
                       Panel::Border::Sunken);
  Picture1->hide();
  pcpurp_0 = hidden_holder(this, "pcpurp(0)", twips_rect(3120, -60, 555, 555), Sprite::Purple);
}

// The game-over panel with the name entry.
void MainWindow::build_game_over_panel() {
  Picture3 = new Panel(this, "Picture3", twips_rect(300, 1920, 7515, 3435), Panel::Border::Sunken);
  Picture3->set_background(kPanelLilac);
  Picture3->on_mouse_move = [this] { Picture3_MouseMove(); };
  Picture3->hide();
  Label4 = new Label(Picture3, "Label4", Picture3->in_client(twips_rect(0, -180, 7395, 1455)), tr("Game over!"),
                     classic_font("Arial Black", 54.75, true), Qt::AlignHCenter);
  Command2_0 = new QPushButton(tr("OK"), Picture3);
  Command2_0->setObjectName("Command2(0)");
  Command2_0->setGeometry(Picture3->in_client(twips_rect(3000, 2460, 1815, 495)));
  Command2_0->setDefault(true);
  Command2_0->setAttribute(Qt::WA_NoMousePropagation);
  Command2_0->setMouseTracking(true);
  connect(Command2_0, &QPushButton::clicked, this, [this] { Command2_Click(0); });
  pichiscore = new Panel(Picture3, "pichiscore", Picture3->in_client(twips_rect(960, 1320, 6015, 1035)));
  pichiscore->set_background(kPanelLilac);
  pichiscore->hide();
  //: Shown white on blue; the blank before it keeps the words off the box's edge.
  Label5_0 = new Label(pichiscore, "Label5(0)", twips_rect(780, 120, 4395, 255), tr(" Please enter your name:"),
                       classic_font("Arial", 9.75, true), Qt::AlignLeft, Qt::white);
  Label5_0->set_opaque_background(QColor(0x00, 0x00, 0xC0));
  Text1 = new QLineEdit(pichiscore);
  Text1->setObjectName("Text1");
  Text1->setGeometry(twips_rect(780, 360, 4395, 615));
  Text1->setMaxLength(kNameLength);
  Text1->setAlignment(Qt::AlignCenter);
  Text1->setFont(narrowed(classic_font("Arial Black", 15.75), 80));  // 15 wide letters fit
  Text1->setStyleSheet("QLineEdit { background: #FFFFFF; color: #000000; }");
  Text1->setAttribute(Qt::WA_NoMousePropagation);
  connect(Text1, &QLineEdit::returnPressed, Command2_0, &QPushButton::click);
}

void MainWindow::Form_Load() {
  setWindowTitle(QString::fromStdString("Zorbatrix v" + version::text()));
  game_.gethiscore();
  set_popmenu_height(0);
  show_state();
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  pictures::paint_backdrop(painter);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program at once, About window and all.
  event->accept();
  if (Form2) Form2->close();
  QCoreApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent*) { Form_MouseMove(); }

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

// ---- the game's outside world ----

void MainWindow::playsound(const std::string& snd) { cues_(snd); }

void MainWindow::do_events() {
  // Ticks and painting may run; the player's next click waits until this one is done.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // Input held back just now sits in a queue the event loop does not watch:
  // wake the loop so that it runs as soon as this click is done, instead of
  // waiting for the next event of the window system to come along.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void MainWindow::focus_name_field() {
  Text1->selectAll();
  Text1->setFocus();
}

// ---- events forwarded to the game ----

void MainWindow::pcred_Click(int Index) {
  in_click_ = true;
  const ClickOutcome outcome = game_.pcred_Click(Index);
  in_click_ = false;
  if (outcome.kind == ClickOutcome::Kind::Ignored) return;
  show_state();
  if (outcome.field.name_entry_opened) focus_name_field();
  std::vector<Phrase> said = news_of(outcome);
  said.insert(said.end(), held_news_.begin(), held_news_.end());
  held_news_.clear();
  tell(said);
}

void MainWindow::Timer1_Timer() {
  const TickOutcome tick = game_.Timer1_Timer();
  if (tick.kind == TickOutcome::Kind::Nothing) return;  // the bomb only aged
  show_state();
  const Board& board = game_.board();
  const FieldPlace place = tick.seen ? place_of(board, board.pcred[tick.ball]) : FieldPlace{};
  const std::vector<Phrase> said = news_of(tick, place);
  if (in_click_) {
    held_news_.insert(held_news_.end(), said.begin(), said.end());
  } else {
    tell(said);
  }
}

void MainWindow::Command2_Click(int) {
  const RecordOutcome record = game_.Command2_Click(name_from_field(Text1->text()));
  show_state();
  tell(news_of(record), kAfterTheDeal);
  if (!record.save_failure.empty()) tell_save_failure(record.save_failure);
  after_save();
}

void MainWindow::tell(const std::vector<Phrase>& said, int later_ms) {
  QString sentence;
  for (const Phrase& s : said) sentence += (sentence.isEmpty() ? "" : " ") + translations::text(s);
  if (!sentence.isEmpty()) announcer_->say(sentence, later_ms);
}

namespace {
// How often a save waiting for another game's lock is tried again, and how
// long it waits before the player is told.
constexpr int kSaveRetryMilliseconds = 100;
constexpr int kSaveWaitToldAfterMilliseconds = 5'000;
// The game's end waits this long for another game's lock, then lets the
// entries go with a word on stderr.
constexpr std::chrono::milliseconds kLastSaveWait{1'000};
}  // namespace

void MainWindow::after_save() {
  if (!game_.save_waiting()) {
    save_retry_->stop();
    told_save_waiting_ = false;
    return;
  }
  if (!save_retry_->isActive()) {
    save_waited_.start();
    save_retry_->start(kSaveRetryMilliseconds);
  } else if (!told_save_waiting_ && save_waited_.elapsed() >= kSaveWaitToldAfterMilliseconds) {
    told_save_waiting_ = true;
    tell_save_failure(game_.pending_save().why);
  }
}

void MainWindow::retry_save() {
  const SaveOutcome saved = game_.retry_save();
  show_state();
  if (!saved && !saved.busy) tell_save_failure(saved.why);
  after_save();
}

void MainWindow::save_at_the_end() {
  game_.retry_save(kLastSaveWait);
  if (game_.save_pending()) console::warn("the score could not be saved before the end: " + game_.pending_save().why);
}

// The entry stays in the table, and is saved with the next entry, a retry
// or at the end; the player must know it is not in the file yet.
void MainWindow::tell_save_failure(const std::string& why) {
  console::warn("the score could not be saved: " + why);
  auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), tr("Your score could not be saved."),
                              QMessageBox::Retry | QMessageBox::Ok, this);
  box->setObjectName("SaveFailure");
  box->setInformativeText(QString::fromLocal8Bit(why));
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::finished, this, [this](int button) {
    if (button == QMessageBox::Retry) retry_save();
  });
  box->open();
}

void MainWindow::picReclame_Click() { open_link(*links_, this, choices::sponsor_page); }

void MainWindow::lblreclame_Click(int) { picReclame_Click(); }

// ---- bringing the widgets in line with the game ----

void MainWindow::show_state() {
  lblscore->set_caption(score_caption(game_.lblscore()));
  lblcur->set_caption(translations::text(pending_phrase(game_.lblcur(), game_.lblcur_bonus_message())));
  Label3->set_caption(rank_column());
  Label1->set_caption(name_column(game_.shown_entries()));
  Label2->set_caption(score_column(game_.shown_entries()));
  for (QWidget* start_screen :
       {static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label6), static_cast<QWidget*>(picReclame)}) {
    start_screen->setVisible(game_.start_screen_Visible());
  }
  show_table();
  show_balls();
  pichiscore->setVisible(game_.pichiscore_Visible());
  if (game_.Picture3_Visible() && Picture3->isHidden()) {
    Picture3->show();
    Picture3->raise();
  } else if (!game_.Picture3_Visible()) {
    Picture3->hide();
  }
  show_timer();
  if (keys_) keys_->board_changed();
  // A dealt board means cues are near: the first click's cue should not wait
  // for the sound libraries and the device.
  if (sound_ && !game_.start_screen_Visible()) sound_->warm_up();
}

void MainWindow::show_table() {
  // The table only ever grows while the program runs.
  if (List1->count() == game_.List1().count()) return;
  List1->clear();
  for (int i = 0; i < game_.List1().count(); ++i) List1->addItem(latin1(game_.List1().line(i)));
}

void MainWindow::show_balls() {
  const auto& pcred = game_.board().pcred;
  const std::size_t balls = pcred.size() - 1;
  while (balls_.size() > balls) {
    delete balls_.back();
    balls_.pop_back();
  }
  while (balls_.size() < balls) {
    const int index = static_cast<int>(balls_.size()) + 1;
    auto* sprite = new BallSprite(picfield, index);
    sprite->on_click = [this, index] { pcred_Click(index); };
    balls_.push_back(sprite);
  }
  for (std::size_t i = 0; i < balls; ++i) {
    const Ball& ball = pcred[i + 1];
    BallSprite* sprite = balls_[i];
    // Only a ball that really moved is moved, so only it is repainted.
    const QRect place(px(ball.Left), px(ball.Top), px(ball.Width), px(ball.Height));
    if (sprite->geometry() != place) sprite->setGeometry(place);
    sprite->set_sprite(ball.Picture);
    if (ball.Visible) sprite->set_place(place_of(game_.board(), ball));
    sprite->set_framed(ball.BorderStyle == 1);
    sprite->set_symbols(symbols_);
    if (sprite->isHidden() == ball.Visible) sprite->setVisible(ball.Visible);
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
  const int interval = game_.Timer1().Interval;
  if (interval <= 0) {
    Timer1->stop();
  } else if (!Timer1->isActive() || Timer1->interval() != interval) {
    Timer1->start(interval);
  }
}

AboutWindow* MainWindow::about_window() const { return Form2.data(); }

BallSprite* MainWindow::ball_sprite(int index) const {
  return index >= 1 && index <= static_cast<int>(balls_.size()) ? balls_[static_cast<std::size_t>(index) - 1] : nullptr;
}

QWidget* MainWindow::field() const { return picfield; }

QWidget* MainWindow::menu_command(int Index) const { return Menu[static_cast<std::size_t>(Index)]; }

void MainWindow::show_about() {
  // Created on first use, and again after it was closed through its frame.
  if (!Form2) {
    Form2 = new AboutWindow(this, *links_);
    const QRect screen = Form2->screen()->availableGeometry();
    Form2->move(screen.center() - Form2->rect().center());
  }
  Form2->show();
  Form2->raise();
  Form2->activateWindow();
}

}  // namespace zorbatrix
