#include "shell/desktop/fonts.hpp"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zorbatrix {

namespace {
constexpr double kPixelsPerPoint = 96.0 / 72.0;
// Arial Black stands tall: its ascent is 1.1 em, where Lato Black's is
// about 0.8 em. The layout's heavy captions were placed for the taller one.
constexpr double kArialBlackAscentEm = 2254.0 / 2048.0;
}  // namespace

QFont classic_font(const char* family, double points, bool bold, bool italic) {
  QFont font;
  if (std::strcmp(family, "Arial Black") == 0) {
    // Lato Black is the heaviest sans-serif face Debian ships; Liberation has none.
    font.setFamilies(QStringList{"Lato", "Liberation Sans", "DejaVu Sans"});
    font.setWeight(QFont::Black);
  } else {
    // Liberation Sans is Arial's metric twin and stands in for MS Sans Serif too.
    font.setFamilies(QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
  }
  font.setItalic(italic);
  font.setPixelSize(static_cast<int>(std::lround(points * kPixelsPerPoint)));
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QFont default_font() { return classic_font("MS Sans Serif", 8.25); }

QFont narrowed(QFont font, int percent) {
  font.setStretch(percent);
  return font;
}

QFont fitted(const QFont& font, const QString& text, int width) {
  // Narrower than this, letters stop reading as letters.
  constexpr int kNarrowest = 50;
  constexpr int kStep = 5;
  QFont narrow = font;
  for (int percent = 100 - kStep; percent >= kNarrowest && QFontMetrics(narrow).horizontalAdvance(text) > width;
       percent -= kStep) {
    narrow.setStretch(percent);
  }
  return narrow;
}

int baseline_drop(const QFont& font) {
  if (font.weight() != QFont::Black) return 0;
  const int classic_ascent = static_cast<int>(std::lround(kArialBlackAscentEm * font.pixelSize()));
  return std::max(0, classic_ascent - QFontMetrics(font).ascent());
}

}  // namespace zorbatrix
