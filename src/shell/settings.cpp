#include "shell/settings.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <span>

#include "common/posix_read.hpp"

namespace zorbatrix::settings {

namespace {

constexpr const char* kFolder = "zorbatrix";
constexpr const char* kFile = "settings";
// Far more than the file ever holds: anything longer is not the game's.
constexpr std::size_t kMostBytes = 4096;

constexpr const char* kSymbolsOn = "symbols=on";
constexpr const char* kSymbolsOff = "symbols=off";

// The file's bytes when it is a plain file (or a link to one) of at most
// kMostBytes; a pipe or a device is never waited on.
std::optional<QByteArray> small_plain_file(const QByteArray& name) {
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st = {};
  QByteArray text(static_cast<qsizetype>(kMostBytes + 1), '\0');
  std::optional<std::size_t> got;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    got = read_all(fd, std::as_writable_bytes(std::span(text.data(), static_cast<std::size_t>(text.size()))));
  ::close(fd);
  if (!got || *got > kMostBytes) return std::nullopt;
  text.truncate(static_cast<qsizetype>(*got));
  return text;
}

std::optional<bool> kept_symbols() {
  const auto text = small_plain_file(QFile::encodeName(file_path()));
  if (!text) return std::nullopt;
  std::optional<bool> found;
  for (const QByteArray& line : text->split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed == kSymbolsOn) found = true;
    if (trimmed == kSymbolsOff) found = false;
  }
  return found;
}

// Puts the bytes under `name` by a new file beside it renamed over it: the
// name itself is replaced, never what a link there would point to.
bool replace_plain_file(const QByteArray& name, const QByteArray& bytes) {
  QByteArray temp = name + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0666 & ~mask) == 0 &&
            ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size() && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.constData(), name.constData()) == 0;
  if (!ok) ::unlink(temp.constData());
  return ok;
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
  replace_plain_file(name, QByteArray(on ? kSymbolsOn : kSymbolsOff) + '\n');
}

}  // namespace zorbatrix::settings
