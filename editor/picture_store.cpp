/*
 * Builds the example-picture store: a frame of clickable thumbnails in a grid above a close
 * button. A click on a thumbnail is passed on through picked with its index. Thumbnail images are
 * decoded on the store's first show and cached for the rest of the process, so later opens reuse
 * them. setCloseGeometry places the close button, and layOutThumbs then sizes the grid to the
 * space above it; every resize repeats that layout.
 */
#include "editor/picture_store.h"

#include "editor/editor_layout.h"
#include "widgets/artwork.h"
#include "widgets/board_font.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVector>

namespace el = editor_layout;

namespace {

// Thumbnails are decoded at reduced size once per run.
QPixmap thumbnail(int index)
{
    // One slot per example, filled on first request; callers pass indexes below kExampleCount.
    static QVector<QPixmap> cache(kExampleCount);
    QPixmap &pm = cache[index];
    if (pm.isNull()) {
        // Three times the least size: sharp in a store filling a 4K screen too.
        const QSize size(3 * el::kThumbSize, 3 * el::kThumbSize);
        QImageReader reader(exampleResourcePath(index));
        // Decoding straight to the target size avoids loading a full-size image only to shrink it.
        reader.setScaledSize(size);
        QImage img = reader.read();
        if (img.isNull())
            img = exampleImage(index);  // a placeholder, or nothing at all
        if (img.isNull()) {
            // Not built in: an empty grey tile keeps the grid readable.
            img = QImage(size, QImage::Format_RGB32);
            img.fill(QColor(0xE0, 0xE0, 0xE0));
            QPainter p(&img);
            p.setPen(QColor(0xA0, 0xA0, 0xA0));
            p.drawRect(0, 0, size.width() - 1, size.height() - 1);
        }
        // Every source ends up exactly size square, stretched without keeping its aspect, so all
        // tiles match.
        pm = QPixmap::fromImage(img.size() == size
                                    ? img
                                    : img.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return pm;
}

}  // namespace

ExampleThumb::ExampleThumb(int index, QWidget *parent) : QLabel(parent), m_index(index)
{
    // The label stretches its pixmap to whatever geometry layOutThumbs gives it, so the large
    // cached pixmap shrinks to the cell.
    setScaledContents(true);
}

void ExampleThumb::mousePressEvent(QMouseEvent *e)
{
    m_click.press(e);
}

void ExampleThumb::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_click.release(e, rect()))
        emit clicked(m_index);
}

PictureStore::PictureStore(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(el::kWhite));
    setPalette(pal);
    for (int i = 0; i < kExampleCount; ++i) {
        const el::Box b = el::IB_Img(i);
        m_thumbs[i] = new ExampleThumb(i, this);
        // This is only the initial placement from the layout table; layOutThumbs replaces it once
        // the store is resized or the close button is placed.
        m_thumbs[i]->setGeometry(b.x, b.y, b.width, b.height);
        connect(m_thumbs[i], &ExampleThumb::clicked, this, &PictureStore::picked);
    }
    m_close = new QPushButton(QString::fromUtf8(el::kStoreCloseText), this);
    m_close->setAutoDefault(false);
    m_close->setToolTip(QStringLiteral("그림창고 닫기 (Esc)"));
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    // Strong focus lets the store itself take keyboard focus, which keyPressEvent needs in order
    // to see Escape.
    setFocusPolicy(Qt::StrongFocus);
}

void PictureStore::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        e->accept();
        return;
    }
    // Other keys go to the base class so they propagate as usual.
    QFrame::keyPressEvent(e);
}

void PictureStore::setCloseGeometry(const QRect &r)
{
    m_close->setGeometry(r);
    layOutThumbs();
}

// Seven columns by five rows, centred, as large as fits above the 닫기 button.
void PictureStore::layOutThumbs()
{
    const int top = 8;
    // The grid ends 8 pixels above the close button, or above the frame's bottom if the button
    // lies lower.
    const int bottom = qMin(height(), m_close->y()) - 8;
    // Example: width 1000, height 700 and the button at y 640 give bottom 632. If kThumbColumns is
    // 7, the fits are 984 / 7 = 140 and 624 / 5 = 124, so step is 124 unless kThumbSize + 4 is
    // larger.
    const int step = qMax(el::kThumbSize + 4,
                          qMin((width() - 2 * top) / el::kThumbColumns, (bottom - top) / 5));
    // About a ninth of each cell becomes the gap (124 / 11 = 11 px). Half of it shifts each
    // thumbnail right, which splits the gap between left and right.
    const int gap = step / 11;
    // Centres the grid horizontally; the rows start at top.
    const int x0 = (width() - el::kThumbColumns * step) / 2;
    for (int i = 0; i < kExampleCount; ++i)
        m_thumbs[i]->setGeometry(x0 + step * (i % el::kThumbColumns) + gap / 2,
                                 top + step * (i / el::kThumbColumns), step - gap, step - gap);
}

void PictureStore::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    layOutThumbs();
}

void PictureStore::setTitles(const QStringList &titles)
{
    // Extra titles are ignored, and a short list leaves the later thumbnails' tips as they were.
    for (int i = 0; i < kExampleCount && i < titles.size(); ++i)
        m_thumbs[i]->setToolTip(titles.at(i));
}

void PictureStore::showEvent(QShowEvent *e)
{
    // Loaded once per store; the pixmaps come from the shared cache.
    if (!m_thumbsLoaded) {
        m_thumbsLoaded = true;
        for (int i = 0; i < kExampleCount; ++i)
            m_thumbs[i]->setPixmap(thumbnail(i));
    }
    QFrame::showEvent(e);
    setFocus();  // Escape reaches the store
}
