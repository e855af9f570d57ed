/*
 * Scales design coordinates to window pixels. fitDesignScale picks one uniform factor and a
 * centring origin for a window, and map and designRect apply them. placeScaled positions each
 * widget through its nearest BoardSurface ancestor, then scales its text either through
 * ScaledWidget or by rescaling the widget's stored design font.
 */
#include "widgets/board_scale.h"

#include "layout/layout.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

QRect BoardScale::map(const QRectF &d) const
{
    // Edges are rounded rather than sizes, so rectangles that share a design edge still meet
    // exactly. At factor 1.5, a rect from x 1 to x 2 maps to pixels 2 to 3.
    const int left = int(std::lround(d.left() * factor));
    const int top = int(std::lround(d.top() * factor));
    const int right = int(std::lround((d.left() + d.width()) * factor));
    const int bottom = int(std::lround((d.top() + d.height()) * factor));
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

QRect BoardScale::boardRect() const
{
    return designRect(QSize(layout::kClientWidth, layout::kClientHeight));
}

QRect BoardScale::designRect(QSize design) const
{
    return map(QRectF(QPointF(0, 0), QSizeF(design))).translated(origin);
}

BoardScale fitBoardScale(QSize window)
{
    return fitDesignScale(window, QSize(layout::kClientWidth, layout::kClientHeight));
}

BoardScale fitDesignScale(QSize window, QSize design)
{
    BoardScale s;
    if (window.width() <= 0 || window.height() <= 0 || design.isEmpty())
        return s;
    // The smaller ratio keeps the whole design visible. A 2048 x 1000 window over a 1024 x 768
    // design gives a factor of about 1.302, a drawn area of 1333 x 1000, and an origin of (357,
    // 0).
    s.factor = std::min(double(window.width()) / design.width(), double(window.height()) / design.height());
    const QRect drawn = s.map(QRectF(QPointF(0, 0), QSizeF(design)));
    s.origin = QPoint((window.width() - drawn.width()) / 2, (window.height() - drawn.height()) / 2);
    return s;
}

const BoardSurface *surfaceOf(const QWidget *w)
{
    // The walk stops at the top-level window, so a surface in another window is never used.
    for (; w; w = w->parentWidget()) {
        if (auto *s = dynamic_cast<const BoardSurface *>(w))
            return s;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

double scaleFactorOf(const QWidget *w)
{
    const BoardSurface *s = surfaceOf(w);
    return s ? s->boardScale().factor : 1.0;
}

void scaleDesignFont(QWidget *w, double factor)
{
    static const char *kDesignFont = "domisolDesignFont";
    QVariant stored = w->property(kDesignFont);
    // The first real scaling stores the current font as the design font. Later calls scale from
    // that stored font, so repeated resizes don't compound.
    if (!stored.isValid()) {
        if (factor == 1.0)
            return;  // nothing to scale yet; the font may still be set
        stored = QVariant::fromValue(w->font());
        w->setProperty(kDesignFont, stored);
    }
    QFont f = stored.value<QFont>();
    // Pixel sizes are rounded and kept at least 1: 16 px at factor 0.75 gives 12 px.
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * factor))));
    else
        f.setPointSizeF(f.pointSizeF() * factor);
    if (w->font() != f)
        w->setFont(f);
}

void placeScaled(QWidget *w, const QRectF &design)
{
    const BoardSurface *surface = surfaceOf(w->parentWidget());
    const BoardScale scale = surface ? surface->boardScale() : BoardScale{};
    QRect r = scale.map(design);
    // Only direct children of the surface get its origin, because deeper widgets sit inside
    // parents that are already placed.
    if (surface && w->parentWidget() == surface)
        r.translate(scale.origin);
    if (auto *scaled = dynamic_cast<ScaledWidget *>(w))
        scaled->setScaleFactor(scale.factor);
    else
        scaleDesignFont(w, scale.factor);
    // Geometry is set only on change, which avoids needless move and resize events.
    if (w->geometry() != r)
        w->setGeometry(r);
}
