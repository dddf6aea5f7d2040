#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/phrase.hpp"
#include "common/random.hpp"
#include "game/game.hpp"
#include "game/outside.hpp"
#include "game/presentation.hpp"
#include "shell/links.hpp"
#include "shell/menu_command.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace zorbatrix {

class AboutWindow;
class Announcer;
class BallSprite;
class Keyboard;
class Label;
class LineItem;
class Panel;
class SoundLoader;

// The main window: lays out every control, forwards clicks and
// ticks to the game and brings its widgets in line with the game's state
// after each of them.
class MainWindow : public QWidget, private Outside {
  Q_OBJECT
 public:
  using CuePlayer = std::function<void(const std::string&)>;

  // Without a cue player the window plays its cues through the sound card;
  // without a link opener it opens links in the desktop's browser.
  explicit MainWindow(CuePlayer cues = {}, LinkOpener* links = nullptr);
  ~MainWindow() override;

  Game& game() { return game_; }

  // Control events, named after their controls.
  void click_ball(int index);
  void tick();
  void confirm_name();
  // The pointer over an item of the menu, or away from it.
  void hover_menu(MenuCommand item);
  void hover_outside_menu();
  void run(MenuCommand command);
  void open_sponsor_page();
  void open_sponsor_address(int index);

  AboutWindow* about_window() const;
  Keyboard& keyboard() { return *keys_; }
  const Announcer& announcer() const { return *announcer_; }

  // Brings every widget in line with the game's state.
  void show_state();

  // A symbol on every ball, for players who cannot tell the colours apart.
  void set_symbols(bool on);
  bool symbols() const { return symbols_; }
  // F3: turns them on or off, keeps the choice for the next start and tells
  // a screen reader.
  void toggle_symbols();

  // What the keyboard steers: the sprite of ball `index` (from 1), the
  // field the balls stand on, and the menu's commands.
  BallSprite* ball_sprite(int index) const;
  QWidget* field() const;
  QWidget* menu_command(MenuCommand item) const;
  // From the moment "Game" turns white until the menu starts to slide shut.
  bool menu_open() const { return menu_open_; }
  // The keys, not the pointer, drive the menu until the pointer moves again.
  void forget_pointer() { pointer_.reset(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Follows the pointer over every control of the window.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Outside
  void pause(const CueList& cues) override;
  // The one road from an outcome to the screen: redraw, cues, focus, speech.
  void present(const Presentation& shown);

  // Selects the whole name field and gives it the keyboard focus, when a
  // click has opened the name entry.
  void focus_name_field();

  // Each builds its controls back to front, in the order build_controls
  // calls them; popup_menu.cpp builds the menu.
  void build_controls();
  void build_window_items();
  void build_field();
  void build_colour_map_holder();
  void build_popup_menu();
  void build_game_over_panel();
  void start_up();
  void show_balls();
  void show_table();
  void show_timer();
  void set_menu_height(int twips);
  void close_menu();
  bool pointer_on_menu() const;
  void hover(int index);
  void show_about();
  // How it stands with the player's entry: not saved yet but kept on disk,
  // not saved, or saved after all. Told once each, and after an `asked`
  // try (OK, Retry) a failure is told again.
  enum class SaveNews { None, Kept, Failed, Saved };
  void tell_how_the_save_went(bool asked);
  void show_save_box(int icon, const char* name, const QString& text, const QString& details);
  // Tells a screen reader the sentences of one outcome; the ticks amid a
  // click are told after the click's own.
  void tell(const std::vector<Phrase>& said, int later_ms = 0);
  static constexpr int kAfterTheDeal = 2000;  // ms: Orca takes its time over the deal's events
  // A save that found another game holding the lock is tried again from a
  // timer, so the window never waits on it. The game's end tries a pending
  // save a last time.
  void after_save();
  void retry_save(bool asked);
  void save_at_the_end();

  SharedRandom random_;
  Game game_;
  CuePlayer cues_;
  std::unique_ptr<SoundLoader> sound_;
  std::unique_ptr<LinkOpener> own_links_;
  LinkOpener* links_;

  QTimer* ticker = nullptr;
  QTimer* save_retry_ = nullptr;
  SaveNews save_news_ = SaveNews::None;  // what the player was last told
  QPointer<QWidget> save_box_;
  Panel* bomb_holder = nullptr;
  Panel* game_over_panel = nullptr;
  Panel* name_entry_panel = nullptr;
  QLineEdit* name_field = nullptr;
  Label* name_prompt = nullptr;
  QPushButton* ok_button = nullptr;
  Label* game_over_title = nullptr;
  QListWidget* table_list = nullptr;
  Panel* menu_panel = nullptr;
  std::array<Label*, 5> menu_items{};
  LineItem* menu_line = nullptr;
  Panel* colour_map_panel = nullptr;
  Panel* field_panel = nullptr;
  Panel* banner = nullptr;
  std::array<Label*, 2> sponsor_links{};
  Label* visit_caption = nullptr;
  Label* title = nullptr;
  Label* ranks_label = nullptr;
  Label* scores_label = nullptr;
  Label* names_label = nullptr;
  Label* score_label = nullptr;
  Label* worth_label = nullptr;
  BallSprite* ball_template = nullptr;
  std::vector<BallSprite*> balls_;  // balls 1 .. N

  int menu_height_ = 0;  // twips
  bool menu_open_ = false;
  std::optional<QPoint> pointer_;  // last seen, in the window's coordinates
  QPointer<AboutWindow> about_window_;
  Keyboard* keys_ = nullptr;
  Announcer* announcer_ = nullptr;
  bool clicking_ = false;
  bool symbols_ = false;
  std::vector<Presentation> held_ticks_;  // ticks amid the click under way
};

}  // namespace zorbatrix
