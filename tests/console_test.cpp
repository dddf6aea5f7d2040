// What reaches the player's terminal once the game stands: the game's own
// lines, and none of Qt's passing remarks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "shell/desktop/console.hpp"

namespace {

// Everything written to stderr while `write` runs.
std::string stderr_of(const std::function<void()>& write) {
  std::string name = (std::filesystem::temp_directory_path() / "zorbatrix-console-XXXXXX").string();
  const int file = mkstemp(name.data());
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(file, STDERR_FILENO);
  write();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(file);
  std::ifstream in(name);
  std::ostringstream text;
  text << in.rdbuf();
  unlink(name.c_str());
  return text.str();
}

TEST(Console, AfterTheStartOnlyTheGamesOwnLinesReachTheTerminal) {
  zorbatrix::console::begin_start_up();
  zorbatrix::console::end_start_up();
  const std::string printed = stderr_of([] {
    qWarning("Unable to detect a web browser to launch '%s'", "https://example.org");
    qCritical("QSpiApplication::keyEventError %s", "NoReply");
    qInfo("passing");
    qDebug("passing");
    zorbatrix::console::warn("the score could not be saved: why");
  });
  EXPECT_EQ(printed, "zorbatrix: the score could not be saved: why\n");
}

}  // namespace
