#include "shell/settings.hpp"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace zorbatrix::settings {

namespace {

constexpr const char* kFolder = "zorbatrix";
constexpr const char* kFile = "settings";
// Far more than the file ever holds: anything longer is not the game's.
constexpr qint64 kMostBytes = 4096;

constexpr const char* kSymbolsOn = "symbols=on";
constexpr const char* kSymbolsOff = "symbols=off";

std::optional<bool> kept_symbols() {
  QFile file(file_path());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = file.read(kMostBytes + 1);
  if (text.size() > kMostBytes) return std::nullopt;
  std::optional<bool> found;
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed == kSymbolsOn) found = true;
    if (trimmed == kSymbolsOff) found = false;
  }
  return found;
}

}  // namespace

QString file_path() {
  // Qt follows XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return QDir(config).filePath(QString("%1/%2").arg(kFolder, kFile));
}

bool symbols(std::optional<bool> asked) {
  if (asked) return *asked;
  return kept_symbols().value_or(false);
}

void keep_symbols(bool on) {
  const QString path = file_path();
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(QByteArray(on ? kSymbolsOn : kSymbolsOff) + '\n');
  file.commit();
}

}  // namespace zorbatrix::settings
