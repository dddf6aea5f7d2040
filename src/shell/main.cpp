#include <QApplication>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/version.hpp"
#include "shell/desktop/command_line.hpp"
#include "shell/desktop/console.hpp"
#include "shell/desktop/session_bus.hpp"
#include "shell/desktop/settings.hpp"
#include "shell/desktop/stop_signals.hpp"
#include "shell/desktop/translations.hpp"
#include "shell/desktop/usage.hpp"
#include "shell/desktop/utf8_locale.hpp"
#include "shell/windows/main_window.hpp"
#include "shell/windows/window_place.hpp"

namespace {

// A word the game does not take ends it before any window, as other
// commands do: a mistyped option is never silently ignored.
constexpr int kRefusedStatus = 2;

// `text` on stdout; false, said on stderr, when it could not all be
// written (a full disk, a closed pipe): that is no success.
bool printed(const std::string& text, const char* what) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "zorbatrix: cannot write the %s: %s\n", what, std::strerror(errno));
    return false;
  }
  return true;
}

// In the desktop's language too: the translations are found beside the
// program. An application object must stand first.
void speak_the_players_language() {
  zorbatrix::translations::use(QLocale::system().uiLanguages(), zorbatrix::translations::program_folders());
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before any application object, the usage's and the refusal's too: Qt
  // would otherwise switch to UTF-8 by itself and say so on every start.
  zorbatrix::use_utf8_characters();
  const zorbatrix::CommandLine asked = zorbatrix::read_command_line(argc, argv);
  if (asked.unknown) {
    const QCoreApplication core(argc, argv);
    speak_the_players_language();
    zorbatrix::console::warn(zorbatrix::usage::refused(*asked.unknown).toStdString());
    return kRefusedStatus;
  }
  if (asked.help) {
    const QCoreApplication core(argc, argv);
    speak_the_players_language();
    return printed(zorbatrix::usage::text().toStdString(), "usage") ? 0 : 1;
  }
  if (asked.version) return printed("zorbatrix " + zorbatrix::version::text() + "\n", "version") ? 0 : 1;
  // Refused before Qt reads it: Qt would read a device or a huge file on
  // and on, and no window would ever come.
  if (const auto unfit = zorbatrix::unfit_file(asked)) {
    zorbatrix::console::warn(*unfit);
    return kRefusedStatus;
  }
  zorbatrix::session_bus::never_start_one();
  zorbatrix::console::asked_for(asked.display, asked.platform);
  zorbatrix::console::begin_start_up();
  QApplication app(argc, argv);
  zorbatrix::console::end_start_up();
  zorbatrix::stop_signals::end_the_game_on_them();
  QApplication::setApplicationName("Zorbatrix");
  QApplication::setDesktopFileName("example.zorba.zorbatrix");
  // The desktop's languages, LANGUAGE first where it is set.
  speak_the_players_language();

  zorbatrix::MainWindow window;
  window.set_symbols(zorbatrix::settings::symbols(asked.symbols));
  zorbatrix::open_on_screen(window, window.size(), zorbatrix::settings::window_shape());
  const int status = QApplication::exec();
  // As the player left it, for the next start.
  zorbatrix::settings::keep_window_shape(zorbatrix::shape_of(window));
  // Every entry is saved or kept by now: the last try runs as the loop ends.
  zorbatrix::stop_signals::end_as_the_signal_says();
  // A sound thread stuck in the sound system (on a helper process that
  // never answers, say) holds locks the exit's clean-up would wait on for
  // ever. Everything is on disk by now: the end skips that clean-up.
  if (!window.end_sound()) {
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
