/*
 * Loads pictures by content, shrinking any side over kMaxPictureSide, and produces the bytes to
 * store: loadPicture hands readPictureFile a callback that picks the decode size, jpegBytes
 * flattens and encodes a baseline JPEG, and storedPictureBytes keeps a file's own bytes only when
 * re-encoding would change nothing. jpegFrameKind walks JPEG segments to tell baseline and
 * extended files from others. isReadablePicture checks raw bytes with checkPicture and then a tiny
 * decode.
 */
#include "widgets/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

PictureFile loadPicture(const QString &path)
{
    // The callback gets the picture's size and returns the size to decode at, or an empty QSize
    // when neither side is over the limit; a 4000x3000 photo gives 2048x1536, while a side of
    // exactly 2048 is left alone.
    return readPictureFile(path, [](QSize size) {
        if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
            return size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio);
        return QSize();
    });
}

QByteArray jpegBytes(const QImage &picture, int quality)
{
    if (picture.isNull())
        return {};
    // JPEG has no alpha, so the picture is drawn over an opaque white canvas and transparent
    // pixels come out white.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The painter lives in its own block so it has finished drawing before the writer reads
        // the canvas.
        QPainter p(&flat);
        p.drawImage(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(quality);
    // Baseline output, which is what storedPictureBytes accepts when it later checks frame kinds 0
    // and 1.
    writer.setProgressiveScanWrite(false);
    if (!buffer.open(QIODevice::WriteOnly) || !writer.write(flat))
        return {};
    return bytes;
}

namespace {

// The start-of-frame kind of a JPEG file (0 baseline, 1 extended, 2
// progressive...), walking its segments; -1 when it is not a JPEG.
int jpegFrameKind(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xFF\xD8"))
        return -1;
    qsizetype at = 2;
    // Each step needs four bytes: the 0xFF, the marker and a two-byte length.
    while (at + 4 <= bytes.size()) {
        if (uchar(bytes.at(at)) != 0xFF)
            return -1;
        const uchar marker = uchar(bytes.at(at + 1));
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // Markers in this range are start-of-frame kinds except the three excluded values, so 0xC2
        // returns 2.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker - 0xC0;
        if (marker == 0xD9 || marker == 0xDA)
            return -1;  // the image data or the end before any frame
        // The length is big-endian and counts its own two bytes, so adding 2 skips the marker as
        // well.
        at += 2 + ((uchar(bytes.at(at + 2)) << 8) | uchar(bytes.at(at + 3)));
    }
    return -1;
}

}  // namespace

QByteArray storedPictureBytes(const QString &path, const QImage &loaded)
{
    QFile file(path);
    const QFileInfo info(path);
    // Files over kMaxKeptJpegBytes are never read, and any failure here falls through to
    // re-encoding.
    if (info.isFile() && info.size() <= kMaxKeptJpegBytes && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const int kind = jpegFrameKind(bytes);
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        // The bytes are kept only for a baseline or extended JPEG whose size equals the loaded
        // picture's (so the load did not shrink it) and which needs no orientation turn.
        if ((kind == 0 || kind == 1) && buffer.open(QIODevice::ReadOnly) && reader.size() == loaded.size()
            && reader.transformation() == QImageIOHandler::TransformationNone)
            return bytes;
    }
    return jpegBytes(loaded);
}

bool isReadablePicture(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    const PictureCheck check = checkPicture(&buffer, QString());
    // The check may have moved the read position, so the buffer is rewound before decoding.
    if (!check.ok() || !buffer.seek(0))
        return false;
    // A small decode proves the data reads as a picture without the full cost.
    return !decodePicture(&buffer, check.size.scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))).isNull();
}
