// Draws all of the game's artwork as PNG files, once at 1x and once at 2x
// ("<name>@2x.png"), so the repository holds code instead of binary pictures.
// Every picture is painted in logical (1x) coordinates; the 2x pass only
// scales the painter, so the high-density files are real renders, not upscales.
// The desktop's icon theme gets its own tree, hicolor/<size>/apps/<application id>.*
// For each translation given, the backdrop is drawn again in that language
// and its words are cut out into backdrop_words_<language> (common/backdrop_words.hpp);
// backdrop_<language>.png shows the whole of it.
//
// Usage: draw_pictures <output folder> [<language>=<file.qm> ...]
//        (run with QT_QPA_PLATFORM=offscreen)

#include "paint_kit.hpp"

#include "common/backdrop_pieces.hpp"
#include "common/backdrop_words.hpp"
#include "common/pixel_file.hpp"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

// The fonts the pictures are drawn with, and the Debian package of each. A
// missing one would be stood in for by whatever the system has, and the
// pictures would come out different without a word: better to stop.
struct NeededFont {
    const char* family;
    const char* package;
};
constexpr NeededFont kNeededFonts[] = {
    {"Lato", "fonts-lato"},
    {"Liberation Sans", "fonts-liberation2"},
};

bool neededFontsPresent()
{
    bool present = true;
    for (const NeededFont& font : kNeededFonts) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(font.family))) {
            std::fprintf(stderr, "draw_pictures: the font \"%s\" is missing; install it (Debian: %s) and build again\n",
                         font.family, font.package);
            present = false;
        }
    }
    return present;
}

// The sizes desktops look for in the hicolor theme.
constexpr int kThemeIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The one picture stored in pieces, and drawn again for each language.
const QLatin1String kBackdrop("backdrop");

std::vector<art::Picture> allPictures()
{
    std::vector<art::Picture> pictures;
    for (auto family : {art::backgroundPictures, art::ballPictures, art::bannerPictures, art::cursorPictures,
                        art::aboutPictures, art::iconPictures}) {
        for (art::Picture& picture : family())
            pictures.push_back(std::move(picture));
    }
    return pictures;
}

QImage render(const art::Picture& picture, int scale)
{
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        p.scale(scale, scale);
        picture.draw(p);
    }
    return picture.opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
}

bool save(const QImage& image, const QString& file)
{
    if (QDir().mkpath(QFileInfo(file).path()) && image.save(file, "PNG"))
        return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(file));
    return false;
}

bool saveText(const QByteArray& text, const QString& file)
{
    QFile out(file);
    if (QDir().mkpath(QFileInfo(file).path()) && out.open(QIODevice::WriteOnly) && out.write(text) == text.size())
        return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(file));
    return false;
}

// The same picture as the window paints it, in the stored format of
// common/pixel_file.hpp; the PNG files are for looking at.
bool savePixels(const QImage& image, const QString& file)
{
    const QImage pixels =
        image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const auto header =
        zorbatrix::pixel_file::encode({quint32(pixels.width()), quint32(pixels.height()), quint32(pixels.format())});
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), qsizetype(header.size()));
    const auto rowBytes = qsizetype(pixels.width()) * qsizetype(zorbatrix::pixel_file::kBytesPerPixel);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    return out.write(bytes) == bytes.size();
}

bool savePicture(const QImage& image, const QString& base)
{
    if (!save(image, base + QStringLiteral(".png")))
        return false;
    if (!savePixels(image, base + QStringLiteral(".pixels"))) {
        std::fprintf(stderr, "draw_pictures: cannot write %s.pixels\n", qPrintable(base));
        return false;
    }
    return true;
}

QString scaledName(const QDir& out, const QString& name, int scale)
{
    return out.filePath(name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)));
}

// The backdrop as the game stores it: the pieces around the field
// (common/backdrop_pieces.hpp), each in the stored format.
bool saveBackdropPieces(const QImage& backdrop, const QDir& out, int scale)
{
    for (const zorbatrix::backdrop_pieces::Piece& piece : zorbatrix::backdrop_pieces::kPieces) {
        const auto& a = piece.area;
        const QString file = scaledName(out, QLatin1String(piece.name), scale) + QStringLiteral(".pixels");
        if (!savePixels(backdrop.copy(a.x * scale, a.y * scale, a.width * scale, a.height * scale), file)) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

// The backdrop drawn in a language, its words stacked into one picture. A
// word that reaches outside its place would leave a piece of it on the
// English backdrop underneath, so the two must differ nowhere else.
bool saveBackdropWords(const art::Picture& backdrop, const QString& language, const QString& translation,
                       const QDir& out)
{
    namespace words = zorbatrix::backdrop_words;
    QTranslator translator;
    if (!translator.load(translation)) {
        std::fprintf(stderr, "draw_pictures: cannot load the translation %s\n", qPrintable(translation));
        return false;
    }
    for (int scale : {1, 2}) {
        const QImage english = render(backdrop, scale);
        QCoreApplication::installTranslator(&translator);
        const QImage translated = render(backdrop, scale);
        QCoreApplication::removeTranslator(&translator);

        QImage outside = translated.copy();
        QImage englishOutside = english.copy();
        QImage stacked(QSize(words::kStackedWidth, words::kStackedHeight) * scale, translated.format());
        stacked.fill(Qt::black);
        QPainter p(&stacked);
        for (std::size_t i = 0; i < words::kAreas.size(); ++i) {
            const zorbatrix::PixelArea& a = words::kAreas[i];
            const QRect area(a.x * scale, a.y * scale, a.width * scale, a.height * scale);
            p.drawImage(QPoint(0, words::stacked_top(i) * scale), translated, area);
            for (QImage* image : {&outside, &englishOutside}) {
                QPainter blank(image);
                blank.fillRect(area, Qt::black);
            }
        }
        p.end();
        if (outside != englishOutside) {
            std::fprintf(stderr, "draw_pictures: the %s backdrop's words reach outside their places\n",
                         qPrintable(language));
            return false;
        }
        // The whole backdrop in the language, for looking at and for the tests.
        if (!savePicture(stacked, scaledName(out, QStringLiteral("backdrop_words_") + language, scale))
            || !save(translated,
                     scaledName(out, QStringLiteral("backdrop_") + language, scale) + QStringLiteral(".png")))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: draw_pictures <output folder> [<language>=<file.qm> ...]\n");
        return 2;
    }
    if (!neededFontsPresent())
        return 1;
    const QDir out(args.at(1));
    const std::vector<art::Picture> pictures = allPictures();
    for (const art::Picture& picture : pictures) {
        for (int scale : {1, 2}) {
            const QImage image = render(picture, scale);
            const QString base = scaledName(out, picture.name, scale);
            const bool saved = picture.name == kBackdrop
                ? save(image, base + QStringLiteral(".png")) && saveBackdropPieces(image, out, scale)
                : savePicture(image, base);
            if (!saved)
                return 1;
        }
    }
    for (qsizetype i = 2; i < args.size(); ++i) {
        const qsizetype equals = args.at(i).indexOf(u'=');
        const auto backdrop =
            std::find_if(pictures.begin(), pictures.end(), [](const art::Picture& p) { return p.name == kBackdrop; });
        if (equals <= 0 || backdrop == pictures.end()
            || !saveBackdropWords(*backdrop, args.at(i).left(equals), args.at(i).mid(equals + 1), out))
            return 1;
    }
    for (int size : kThemeIconSizes) {
        const QString file = out.filePath(QStringLiteral("hicolor/%1x%1/apps/" ZORBATRIX_APP_ID ".png").arg(size));
        if (!save(render(art::themeIcon(size), 1), file))
            return 1;
    }
    if (!saveText(art::iconSvg(), out.filePath(QStringLiteral("hicolor/scalable/apps/" ZORBATRIX_APP_ID ".svg"))))
        return 1;
    return 0;
}
