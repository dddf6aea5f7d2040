#include "shell/desktop/settings.hpp"

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/files.hpp"

namespace zorbatrix::settings {

namespace {

constexpr const char* kFolder = "zorbatrix";
constexpr const char* kFile = "settings";
// Far more than the file ever holds: anything longer is not the game's.
constexpr std::size_t kMostBytes = 4096;

constexpr const char* kSymbolsOn = "symbols=on";
constexpr const char* kSymbolsOff = "symbols=off";

std::optional<bool> kept_symbols() {
  // A plain file or a link to one; a pipe or a device is never waited on.
  const auto text = read_small_file(QFile::encodeName(file_path()).toStdString(), kMostBytes);
  if (!text) return std::nullopt;
  std::optional<bool> found;
  for (const QByteArray& line : QByteArray::fromStdString(*text).split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed == kSymbolsOn) found = true;
    if (trimmed == kSymbolsOff) found = false;
  }
  return found;
}

}  // namespace

QString file_path() {
  // The XDG rules: an XDG_CONFIG_HOME that is no absolute path is invalid
  // and ignored. Qt 6.4 would take it from the working folder.
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  const QString home = config.startsWith('/') ? QFile::decodeName(config) : QDir::homePath() + "/.config";
  return QDir(home).filePath(QString("%1/%2").arg(kFolder, kFile));
}

bool symbols(std::optional<bool> asked) {
  if (asked) return *asked;
  return kept_symbols().value_or(false);
}

void keep_symbols(bool on) {
  const QString path = file_path();
  const QByteArray name = QFile::encodeName(path);
  // A link (the player's own, to a file elsewhere), a pipe or a device is
  // left alone: the choice holds for this run only, as when the write fails.
  struct stat st = {};
  if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return;
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  replace_file(name.toStdString(), std::string(on ? kSymbolsOn : kSymbolsOff) + '\n', ".", new_file_mode());
}

}  // namespace zorbatrix::settings
