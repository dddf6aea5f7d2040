#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/command.hpp"
#include "common/phrase.hpp"
#include "common/random.hpp"
#include "game/game.hpp"
#include "shell/desktop/links.hpp"
#include "words/presentation.hpp"

class QTimer;

namespace zorbatrix {

class AboutWindow;
class Announcer;
class BallSprite;
class FieldView;
class GameOverPanel;
class HowToPlayWindow;
class Keyboard;
class Label;
class LayoutScale;
class Panel;
class PopupMenu;
class SaveMessages;
class ScoreBox;
class SoundLoader;
class StartScreen;
class TableView;

// The main window: puts its views together, hands clicks, keys and ticks to
// the game and presents what each of them did.
class MainWindow : public QWidget {
  Q_OBJECT
 public:
  using CuePlayer = std::function<void(const std::string&)>;

  // Without a cue player the window plays its cues through the sound card;
  // without a link opener it opens links in the desktop's browser.
  explicit MainWindow(CuePlayer cues = {}, LinkOpener* links = nullptr);
  ~MainWindow() override;

  Game& game() { return game_; }

  // What the player does: a click on ball `index` (from 1), a tick of the
  // bomb's timer, OK on the game-over panel, a command from the menu or a key.
  void click_ball(int index);
  void tick();
  void confirm_name();
  void run(Command command);

  // A symbol on every ball, for players who cannot tell the colours apart.
  void set_symbols(bool on);
  bool symbols() const;
  // Full screen, or back to the window as it was before it.
  void set_full_screen(bool on);
  // Draws every picture for the size in effect, as the window does once its
  // size has settled.
  void draw_crisp();

  // Ends the sound before the window goes, waiting for it only a moment;
  // false when it is stuck in the sound system and holds on.
  bool end_sound();

  // Brings every view in line with the game's state.
  void show_state();
  void open_sponsor_page();

  AboutWindow* about_window() const;
  HowToPlayWindow* how_to_play() const;
  FieldView& field() { return *field_; }
  PopupMenu& menu() { return *menu_; }
  const Announcer& announcer() const { return *announcer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The one road from an outcome to the screen: redraw, cues, focus, speech.
  void present(const Presentation& shown);

  // The window's size at scale 1, as laid out.
  static QSize layout_size();
  static constexpr qreal kSmallestScale = 0.25;  // below it nothing reads
  void build_hidden_holders();
  void start_up();
  void show_timer();
  void show_about();
  void show_how_to_play();
  // F3: turns the symbols on or off, keeps the choice for the next start
  // and tells a screen reader.
  void toggle_symbols();
  // Tells a screen reader the sentences of one outcome.
  void tell(const std::vector<Phrase>& said, int later_ms = 0);
  static constexpr int kAfterTheDeal = 2000;  // ms: Orca takes its time over the deal's events
  // A save that found another game holding the lock is tried again from a
  // timer, so the window never waits on it.
  void follow_save(const SaveState& save);
  void retry_save(bool asked);

  SharedRandom random_;
  Game game_;
  CuePlayer cues_;
  std::unique_ptr<SoundLoader> sound_;
  std::unique_ptr<LinkOpener> own_links_;
  LinkOpener* links_;

  // The views, each owning its controls.
  std::unique_ptr<ScoreBox> score_box_;
  std::unique_ptr<TableView> table_;
  std::unique_ptr<FieldView> field_;
  std::unique_ptr<StartScreen> start_screen_;
  std::unique_ptr<GameOverPanel> game_over_;
  std::unique_ptr<SaveMessages> save_messages_;
  LayoutScale* scale_ = nullptr;
  bool was_maximized_ = false;
  PopupMenu* menu_ = nullptr;
  Label* sponsor_address_ = nullptr;
  QTimer* ticker_ = nullptr;
  QTimer* settle_ = nullptr;
  QTimer* save_retry_ = nullptr;
  QPointer<AboutWindow> about_window_;
  QPointer<HowToPlayWindow> how_to_play_;
  Keyboard* keys_ = nullptr;
  Announcer* announcer_ = nullptr;
};

}  // namespace zorbatrix
