#include "shell/desktop/settings.hpp"

#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "common/files.hpp"

namespace zorbatrix::settings {

namespace {

constexpr const char* kFolder = "zorbatrix";
constexpr const char* kFile = "settings";
// Far more than the file ever holds: anything longer is not the game's.
constexpr std::size_t kMostBytes = 4096;

constexpr const char* kSymbols = "symbols";
constexpr const char* kWindowSize = "window";
constexpr const char* kWindowState = "window_state";
constexpr const char* kKeys[] = {kSymbols, kWindowSize, kWindowState};
// The largest window size kept: beyond any screen made yet.
constexpr int kLargestSide = 32768;

// The file's lines, trimmed; none when it is missing or unreadable.
QList<QByteArray> kept_lines() {
  // A plain file or a link to one; a pipe or a device is never waited on.
  const auto text = read_small_file(QFile::encodeName(file_path()).toStdString(), kMostBytes);
  QList<QByteArray> lines;
  if (!text) return lines;
  for (const QByteArray& line : QByteArray::fromStdString(*text).split('\n'))
    if (!line.trimmed().isEmpty()) lines.push_back(line.trimmed());
  return lines;
}

// The last value the file gives `key`, as in "key=value".
std::optional<QByteArray> kept(const char* key) {
  const QByteArray start = QByteArray(key) + '=';
  std::optional<QByteArray> found;
  for (const QByteArray& line : kept_lines())
    if (line.startsWith(start)) found = line.mid(start.size()).trimmed();
  return found;
}

// Sets `key` to each value given, keeping every other line as it was.
void keep(std::initializer_list<std::pair<const char*, QByteArray>> values) {
  const QString path = file_path();
  const QByteArray name = QFile::encodeName(path);
  // A link (the player's own, to a file elsewhere), a pipe or a device is
  // left alone: the choice holds for this run only, as when the write fails.
  struct stat st = {};
  if (::lstat(name.constData(), &st) == 0 && !S_ISREG(st.st_mode)) return;
  if (!QDir().mkpath(QFileInfo(path).path())) return;
  // The game's other choices stay as they were; whatever else the file held
  // is not the game's and goes.
  QByteArray text;
  for (const QByteArray& line : kept_lines()) {
    const QByteArray key = line.left(line.indexOf('='));
    const bool known = std::any_of(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return key == k; });
    const bool replaced =
        std::any_of(values.begin(), values.end(), [&](const auto& value) { return key == value.first; });
    if (known && !replaced) text += line + '\n';
  }
  for (const auto& [key, value] : values) text += QByteArray(key) + '=' + value + '\n';
  replace_file(name.toStdString(), text.toStdString(), ".", new_file_mode());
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
  // The last word that means something wins.
  std::optional<bool> found;
  for (const QByteArray& line : kept_lines()) {
    if (line == "symbols=on") found = true;
    if (line == "symbols=off") found = false;
  }
  return found.value_or(false);
}

void keep_symbols(bool on) { keep({{kSymbols, on ? "on" : "off"}}); }

std::optional<WindowShape> window_shape() {
  const auto size = kept(kWindowSize);
  if (!size) return std::nullopt;
  const QList<QByteArray> sides = size->split('x');
  bool wide = false, high = false;
  const int width = sides.size() == 2 ? sides[0].toInt(&wide) : 0;
  const int height = sides.size() == 2 ? sides[1].toInt(&high) : 0;
  if (!wide || !high || width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
  WindowShape shape{QSize(width, height)};
  const QByteArray state = kept(kWindowState).value_or("normal");
  if (state == "maximized") shape.state = WindowShape::State::Maximized;
  if (state == "full_screen") shape.state = WindowShape::State::FullScreen;
  return shape;
}

void keep_window_shape(const WindowShape& shape) {
  const char* state = shape.state == WindowShape::State::Maximized    ? "maximized"
                      : shape.state == WindowShape::State::FullScreen ? "full_screen"
                                                                      : "normal";
  keep({{kWindowSize, QByteArray::number(shape.size.width()) + 'x' + QByteArray::number(shape.size.height())},
        {kWindowState, state}});
}

}  // namespace zorbatrix::settings
