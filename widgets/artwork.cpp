/*
 * Supplies the board's artwork from Qt resources. A catalogue maps each Art to its resource path,
 * its design size and the extension of its @2x and @3x variants. artPixmap loads each picture once
 * into a process-wide cache keyed by the Art. picturePixmapAt recognises those cached pixmaps by
 * their cache key and, when one is drawn larger, starts from the sharpest fitting variant before
 * scaling to the exact device size. The file also builds the hand cursor once from a .cur resource
 * and names the example images by index.
 */
#include "widgets/artwork.h"

#include "layout/layout.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>

#include <algorithm>
#include <optional>

namespace {

// One catalogue row. Width and height are the design size, which is also the size of the grey
// image used when the file fails to load.
struct ArtEntry {
    const char *path;
    int width, height;
    const char *scaledExt = nullptr;  // the @2x and @3x variants' extension; none without
};

ArtEntry entry(Art art)
{
    switch (art) {
    case Art::Splash: return {":/art/splash.jpg", 640, 480, "jpg"};
    case Art::SetPanel:
        return {":/art/set_panel.jpg", layout::splash::SetPanel.width, layout::splash::SetPanel.height, "jpg"};
    case Art::OneBackground: return {":/art/one_background.jpg", 1024, 768, "jpg"};
    case Art::TwoBackground: return {":/art/two_background.jpg", 1024, 768, "jpg"};
    case Art::OneQuiz: return {":/art/one_quiz.jpg", 640, 520, "jpg"};
    case Art::TwoQuiz: return {":/art/two_quiz.jpg", 640, 480, "jpg"};
    case Art::Picker: return {":/art/picker.jpg", 475, 199, "jpg"};
    case Art::Bingo: return {":/art/bingo.jpg", 500, 500, "jpg"};
    case Art::Score: return {":/art/score.jpg", 520, 520, "jpg"};
    case Art::Right: return {":/art/right.png", 300, 300, "png"};
    case Art::Wrong: return {":/art/wrong.png", 300, 300, "png"};
    // Without scaledExt the tile only ever comes from its base file, so picturePixmapAt scales
    // that file directly.
    case Art::Tile: return {":/art/tile.bmp", 241, 192};
    case Art::TileSource: return {":/art/tile_source.bmp", 244, 194, "png"};
    case Art::HeartPink: return {":/art/heart_pink.gif", 100, 100, "png"};
    case Art::HeartGreen: return {":/art/heart_green.gif", 100, 100, "png"};
    case Art::Cross: return {":/art/cross.gif", 100, 100, "png"};
    }
    // Reached only for a value outside the listed cases, which gets a 1 x 1 size.
    return {"", 1, 1};
}

bool exampleIsBitmap(int index)
{
    return index >= 0 && index < kExampleCount && kExamples[index].bitmap;
}

}  // namespace

QString artResourcePath(Art art)
{
    return QString::fromLatin1(entry(art).path);
}

QSize artSize(Art art)
{
    const ArtEntry e = entry(art);
    return QSize(e.width, e.height);
}

QImage artImage(Art art)
{
    QImage img(artResourcePath(art));
    // A missing or unreadable resource yields a light grey image of catalogue size, so layout
    // still gets the expected dimensions.
    if (img.isNull()) {
        img = QImage(artSize(art), QImage::Format_RGB32);
        img.fill(Qt::lightGray);
    }
    return img;
}

namespace {

QHash<int, QPixmap> &pixmapCache()
{
    // Keyed by int(art), filled lazily by artPixmap and never emptied.
    static QHash<int, QPixmap> cache;
    return cache;
}

// The artwork whose cached pixmap p is, if it is one.
std::optional<Art> artOf(const QPixmap &p)
{
    // Linear search over at most one entry per Art. Copies of a QPixmap share its cacheKey, so a
    // pixmap returned by artPixmap is still recognised after being passed around.
    const QHash<int, QPixmap> &cache = pixmapCache();
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->cacheKey() == p.cacheKey())
            return Art(it.key());
    return std::nullopt;
}

// The variant rendered at n times the catalogue size (n 1 to 3).
QImage artVariant(Art art, int n)
{
    const ArtEntry e = entry(art);
    if (n <= 1 || !e.scaledExt)
        return artImage(art);
    QString path = QString::fromLatin1(e.path);
    path.truncate(path.lastIndexOf(QLatin1Char('.')));
    QImage img(QStringLiteral("%1@%2x.%3").arg(path).arg(n).arg(QLatin1String(e.scaledExt)));
    return img.isNull() ? artImage(art) : img;
}

}  // namespace

QPixmap artPixmap(Art art)
{
    QHash<int, QPixmap> &cache = pixmapCache();
    auto it = cache.find(int(art));
    if (it == cache.end())
        it = cache.insert(int(art), QPixmap::fromImage(artImage(art)));
    return *it;
}

QPixmap picturePixmapAt(const QPixmap &picture, QSize deviceSize)
{
    // There is nothing to resize for a null picture, an empty target, or a picture already at
    // device size.
    if (picture.isNull() || deviceSize.isEmpty() || picture.size() == deviceSize)
        return picture;
    static QHash<QString, QPixmap> sized;
    const QString key = QStringLiteral("%1 %2 %3").arg(picture.cacheKey()).arg(deviceSize.width()).arg(deviceSize.height());
    if (const auto it = sized.constFind(key); it != sized.constEnd())
        return *it;
    // Once the cache holds more than 96 entries, the whole cache is dropped rather than evicting
    // single entries.
    if (sized.size() > 96)
        sized.clear();
    QImage source;
    if (const std::optional<Art> art = artOf(picture)) {
        // The smallest variant at least as large as drawn, else the largest;
        // stretched by a few per cent (a tile of the grid) it stays itself.
        const double ratio = std::max(double(deviceSize.width()) / picture.width(),
                                      double(deviceSize.height()) / picture.height());
        // For example, a 241 x 192 tile drawn at 250 x 199 gives a ratio of about 1.037, so n = 1.
        // At 482 x 384 the ratio is 2.0, so n = 2. Any ratio above 2 takes @3x.
        const int n = ratio <= 1.05 ? 1 : ratio <= 2.0 ? 2 : 3;
        source = artVariant(*art, n);
    } else {
        source = picture.toImage();
    }
    // The chosen source is stretched to the exact device size, ignoring aspect ratio, so the
    // result fills the target rectangle.
    QPixmap out = QPixmap::fromImage(source.size() == deviceSize
                                         ? source
                                         : source.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    sized.insert(key, out);
    return out;
}

// The hot spot of a .cur file: little-endian 16-bit values at offsets 10 and
// 12 of its first directory entry (Qt reads the picture but not these).
static QPoint curHotSpot(const QByteArray &file)
{
    // A file that is too short or fails this header check gets the hot spot from the layout
    // tables.
    if (file.size() < 14 || file[2] != 2 || file[3] != 0)
        return QPoint(layout::kHandHotX, layout::kHandHotY);
    // Reads two bytes little-endian: bytes 0x10 then 0x01 give 0x110, which is 272.
    auto at = [&file](int i) { return int(uchar(file[i])) | int(uchar(file[i + 1])) << 8; };
    return QPoint(at(10), at(12));
}

QCursor handCursor()
{
    // Built on the first call only; every later call returns the same cursor.
    static const QCursor cursor = [] {
        QFile f(QStringLiteral(":/art/hand.cur"));
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        // The ICO reader takes a .cur only when asked for by name: with
        // detection on, Qt would first load every image plugin to probe it.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "ico");
        reader.setAutoDetectImageFormat(false);
        const QImage img = reader.read();
        // If the resource cannot be decoded, the system pointing-hand shape is used, with its own
        // hot spot.
        if (img.isNull())
            return QCursor(Qt::PointingHandCursor);
        const QPoint hot = curHotSpot(bytes);
        return QCursor(QPixmap::fromImage(img), hot.x(), hot.y());
    }();
    return cursor;
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/art/icon.ico"));
}

QString exampleResourcePath(int index)
{
    // The index is zero-padded to two digits: 7 becomes ":/examples/07.jpg", or .bmp when
    // kExamples[7] is a bitmap. An out-of-range index gets .jpg.
    return QStringLiteral(":/examples/%1.%2")
        .arg(index, 2, 10, QLatin1Char('0'))
        .arg(exampleIsBitmap(index) ? QStringLiteral("bmp") : QStringLiteral("jpg"));
}

QImage exampleImage(int index)
{
    // Out-of-range indices return a null image without loading anything.
    if (index < 0 || index >= kExampleCount)
        return {};
    return QImage(exampleResourcePath(index));
}
