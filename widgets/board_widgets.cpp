/*
 * Places every board widget through applyElement, which maps the element's design rectangle with
 * placeScaled and then matches its visibility. Each scale-aware widget keeps its own m_factor, set
 * through setScaleFactor, and redraws only when that factor changes. PictureBox draws its pixmap
 * sized in device pixels. BoardLabel rebuilds its font and shown text in refresh whenever the
 * caption, factor, floor or size changes. PictureArea keeps a canvas image that is marked dirty
 * and rebuilt at the next paint or canvas() call. BoardButton paints its whole face from one base
 * colour, and the apply helpers pair placement with the caption.
 */
#include "widgets/board_widgets.h"

#include "widgets/artwork.h"
#include "widgets/board_font.h"
#include "widgets/picture_crop.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

void applyElement(QWidget *w, const Element &e)
{
    placeScaled(w, QRectF(e.Left, e.Top, e.Width, e.Height));
    // setVisible is called only when the state differs. The test is relative to the parent, so a
    // board that is not shown yet still compares by the widget's own flag.
    if (w->isVisibleTo(w->parentWidget()) != e.Visible)
        w->setVisible(e.Visible);
}

// ---- PictureBox ----

PictureBox::PictureBox(QWidget *parent, const QPixmap &picture, bool stretch)
    : QWidget(parent), m_picture(picture), m_stretch(stretch)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    // An equal cache key means the same pixmap data, so assigning the same picture again skips the
    // repaint.
    if (picture.cacheKey() == m_picture.cacheKey())
        return;
    m_picture = picture;
    update();
}

void PictureBox::setScaleFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    update();
    // The picture for the new size is made ahead, so a panel that slides in
    // later does not wait for it.
    QTimer::singleShot(0, this, [this] { drawnPicture(); });
}

QPixmap PictureBox::drawnPicture() const
{
    if (m_picture.isNull())
        return {};
    // Stretched pictures take the widget's size; otherwise the natural size times the factor, so a
    // 100 x 40 picture at factor 1.5 is drawn 150 x 60.
    const QSizeF drawn = m_stretch ? QSizeF(size()) : QSizeF(m_picture.size()) * m_factor;
    const qreal dpr = devicePixelRatioF();
    // The size is rounded to device pixels, so 150 x 60 at ratio 2 asks for 300 x 120. The ratio
    // set on the result makes it paint back at 150 x 60 logical pixels.
    const QSize device(int(std::lround(drawn.width() * dpr)), int(std::lround(drawn.height() * dpr)));
    QPixmap pix = picturePixmapAt(m_picture, device);
    pix.setDevicePixelRatio(dpr);
    return pix;
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_background.isValid())
        p.fillRect(rect(), m_background);
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, drawnPicture());
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    // Only whether this press was the left button is kept, so a later press of another button
    // clears it.
    m_leftDown = e->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    // A click needs the left button both pressed and released here, with the pointer still inside
    // the box. Releasing outside cancels the click.
    const bool click = e->button() == Qt::LeftButton && m_leftDown
                       && rect().contains(e->position().toPoint());
    m_leftDown = false;
    if (click)
        emit clicked();
}

// ---- BoardLabel ----

BoardLabel::BoardLabel(QWidget *parent, const layout::TextStyle &style, bool wrap) : QLabel(parent), m_style(style)
{
    // Mouse events pass through to whatever lies beneath. Plain text format shows captions
    // literally, with no markup.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setWordWrap(wrap);
    setFont(boardFont(style.face, style.points, style.bold));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgb(style.colour));
    setPalette(pal);
    // Any alignment other than Left or Right is centred.
    Qt::Alignment h = style.align == layout::Align::Left    ? Qt::AlignLeft
                      : style.align == layout::Align::Right ? Qt::AlignRight
                                                            : Qt::AlignHCenter;
    setAlignment(h | Qt::AlignTop);
}

void BoardLabel::setCaption(const QString &caption)
{
    QString shown = caption;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The second test also refreshes when the label's text and the caption differ in emptiness,
    // for example after the label's text was cleared directly while m_caption kept the same value.
    if (m_caption != shown || text().isEmpty() != shown.isEmpty()) {
        m_caption = shown;
        refresh();
    }
}

void BoardLabel::setScaleFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    refresh();
}

void BoardLabel::fitDownTo(double floorPoints)
{
    // Always refreshes, even when the floor is unchanged.
    m_floor = floorPoints;
    refresh();
}

void BoardLabel::resizeEvent(QResizeEvent *e)
{
    // Fitting and shrinking both depend on the width, so every resize recomputes them.
    QLabel::resizeEvent(e);
    refresh();
}

void BoardLabel::refresh()
{
    // The style's points times the factor: 20 points at 1.5 gives 30.
    const QFont design = boardFont(m_style.face, m_style.points * m_factor, m_style.bold);
    QFont f = design;
    QString shown = m_caption;
    // Fitting runs only once a floor is set and the label has a width. A zero-width label keeps
    // the design font and the full caption.
    if (m_floor > 0 && width() > 0) {
        // A pixel of slack: the label's own line breaking must find the same lines.
        const FitBox box{QSizeF(width() - 1, height()), wordWrap(), m_style.points, m_floor};
        // fitText picks points in design units, measured through the factor. The font is then
        // rebuilt at those points times the factor, and the caption is replaced by the fitted
        // lines.
        const FittedText fitted = fitText(m_caption, box, boardLineMeasure(m_style.face, m_factor));
        m_fit = fitted.fit;
        f = boardFont(m_style.face, fitted.points * m_factor, m_style.bold);
        shown = fitted.joined();
    } else if (!wordWrap() && width() > 0) {
        // For unwrapped, unfitted text the pixel size shrinks by width over needed. A 30 px font
        // needing 120 px in a 90 px label becomes 30 * 90 / 120 = 22 px (integer division), never
        // below 1.
        const int needed = QFontMetrics(design).horizontalAdvance(m_caption);
        if (needed > width())
            f.setPixelSize(qMax(1, design.pixelSize() * width() / needed));
    }
    // Font and text are set only when they differ, so a refresh that finds nothing new leaves the
    // label untouched.
    if (font() != f)
        setFont(f);
    if (text() != shown)
        setText(shown);
}

void applyLabel(BoardLabel *w, const Element &e)
{
    applyElement(w, e);
    // Placed first, so the caption's refresh already sees the new width.
    w->setCaption(e.Caption);
}

// ---- PictureArea ----

PictureArea::PictureArea(QWidget *parent, QSize designSize) : QWidget(parent), m_designSize(designSize)
{
    // paintEvent draws the whole canvas over the area, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only marks the canvas dirty; no image exists until the first paint or canvas() call.
    render();
}

void PictureArea::drawPicture(const QImage &picture)
{
    // A null image is ignored, and the old picture and its captions stay.
    if (picture.isNull())
        return;
    m_picture = picture;
    m_script.clear();
    render();
}

void PictureArea::drawScript(const ScriptDraw &d)
{
    m_script.push_back(d);
    // When the canvas is current, the caption is painted straight onto it. The canvas carries its
    // device pixel ratio, so this painter works in logical pixels. When the canvas is dirty,
    // renderNow replays every entry of m_script, this one included.
    if (!m_dirty) {
        QPainter p(&m_canvas);
        paintScript(p, d);
    }
    update();
}

void PictureArea::setScaleFactor(double factor)
{
    // Also re-renders when the screen's pixel ratio changed at the same factor.
    if (factor == m_factor && m_canvas.devicePixelRatio() == devicePixelRatioF())
        return;
    m_factor = factor;
    render();
}

void PictureArea::render()
{
    // Rendered when next painted: a picture chosen under the covering tiles
    // costs nothing until it shows.
    m_dirty = true;
    update();
}

const QImage &PictureArea::canvas()
{
    // Forces the render, so callers get a current image even before any paint.
    if (m_dirty)
        renderNow();
    return m_canvas;
}

void PictureArea::renderNow()
{
    m_dirty = false;
    const qreal dpr = devicePixelRatioF();
    // A 640 x 480 design at factor 1.5 is 960 x 720 logical; at ratio 2 the image is 1920 x 1440.
    const QSizeF logical = QSizeF(m_designSize) * m_factor;
    QImage img(QSize(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))),
               QImage::Format_RGB32);
    // White wherever no picture covers.
    img.fill(Qt::white);
    {
        QPainter p(&img);
        if (!m_picture.isNull()) {
            // Device pixels: the loader decodes the picture for them.
            if (m_picture.size() == img.size()) {
                p.drawImage(0, 0, m_picture);
            } else {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                // Any other size draws the centred crop region of the picture, scaled to fill the
                // whole image.
                p.drawImage(img.rect(), m_picture, centredCrop(m_picture.size(), img.size()));
            }
        }
        // The picture was drawn in device pixels. Scaling afterwards lets paintScript place
        // captions in logical pixels, like the dpr-carrying canvas in drawScript.
        p.scale(dpr, dpr);
        for (const ScriptDraw &d : m_script)
            paintScript(p, d);
    }
    m_canvas = std::move(img);
    // The ratio is set only after painting, so the image shows at its logical size.
    m_canvas.setDevicePixelRatio(dpr);
}

void PictureArea::paintScript(QPainter &p, const ScriptDraw &d) const
{
    // Text at the size shown: the font and the place scaled, not the picture.
    const QFont font = boardFont(layout::kDisplayFace, d.Points * m_factor);
    p.setFont(font);
    p.setPen(QColor::fromRgb(d.Colour));
    // drawText takes a baseline; adding the ascent makes d.Y the text's top. Y 10 at factor 2 with
    // a 24 px ascent puts the baseline at 44.
    p.drawText(QPointF(d.X * m_factor, d.Y * m_factor + QFontMetricsF(font).ascent()), d.Text);
}

void PictureArea::paintEvent(QPaintEvent *)
{
    // The deferred render happens here.
    if (m_dirty)
        renderNow();
    QPainter p(this);
    p.drawImage(0, 0, m_canvas);
}

// ---- host controls ----

BoardButton::BoardButton(QWidget *parent, const layout::TextStyle &style, const QColor &base)
    : QPushButton(parent), m_style(style), m_base(base)
{
    // Clicking it leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setFont(boardFont(style.face, style.points, style.bold));
    setCursor(handCursor());
    setAttribute(Qt::WA_Hover);  // lighter under the mouse
}

void BoardButton::setScaleFactor(double factor)
{
    if (factor == m_factor)
        return;
    m_factor = factor;
    setFont(boardFont(m_style.face, m_style.points * factor, m_style.bold));
    update();
}

void BoardButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // A disabled button is a fixed grey. Pressed darkens and takes precedence over hover, which
    // lightens.
    QColor base = isEnabled() ? m_base : QColor(0xA0, 0xA0, 0xA0);
    if (isDown())
        base = base.darker(115);
    else if (underMouse())
        base = base.lighter(110);
    // The face fills the whole widget: the click area is the face.
    const QRectF r = rect();
    // For a 100 x 40 button the radius is min(16.8, 50) = 16.8, so the ends stay round without
    // exceeding half the width.
    const double radius = std::min(r.height() * 0.42, r.width() / 2);
    // Two pixels per unit of factor, at least 1: factor 0.4 gives 1.
    const double rim = std::max(1.0, 2.0 * m_factor);
    p.setBrush(base.darker(160));
    p.drawRoundedRect(r, radius, radius);
    // The body inset by the rim leaves the darker outer ring visible.
    const QRectF body = r.adjusted(rim, rim, -rim, -rim);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.55, base);
    g.setColorAt(1, base.darker(125));
    p.setBrush(g);
    // The inner radius shrinks by the rim and is clamped at zero.
    p.drawRoundedRect(body, std::max(0.0, radius - rim), std::max(0.0, radius - rim));
    if (!isDown()) {
        // Gloss: a pale band over the upper half.
        const QRectF gloss(body.left() + body.height() * 0.3, body.top() + rim / 2,
                           body.width() - body.height() * 0.6, body.height() * 0.42);
        // Buttons no wider than 0.6 of their height get no gloss: a body 30 wide and 50 high gives
        // 30 - 30 = 0.
        if (gloss.width() > 0) {
            QLinearGradient gg(gloss.topLeft(), gloss.bottomLeft());
            gg.setColorAt(0, QColor(255, 255, 255, 190));
            gg.setColorAt(1, QColor(255, 255, 255, 20));
            p.setBrush(gg);
            p.drawRoundedRect(gloss, gloss.height() / 2, gloss.height() / 2);
        }
    }
    // The word in white with a dark outline, a pixel lower while pressed.
    if (text().isEmpty())
        return;
    const QFontMetricsF fm(font());
    // Long words are cut with an ellipsis to fit inside the body.
    const QString word = fm.elidedText(text(), Qt::ElideRight, body.width());
    // Centred by the word's advance. The baseline is set so the midpoint of ascent and descent
    // sits at the body's centre.
    const QPointF at(body.center().x() - fm.horizontalAdvance(word) / 2,
                     body.center().y() + (fm.ascent() - fm.descent()) / 2 + (isDown() ? rim / 2 : 0));
    QPainterPath path;
    path.addText(at, font(), word);
    // The outline width follows the text height, at least 1. The fill after the stroke covers the
    // stroke's inner half.
    p.strokePath(path, QPen(base.darker(190), std::max(1.0, fm.height() / 9), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.fillPath(path, Qt::white);
}

QPushButton *textButton(QWidget *parent, const layout::TextStyle &style, const QColor &base)
{
    return new BoardButton(parent, style, base);
}

// A label on a light background: a sign the host reads at a glance.
BoardLabel *signLabel(QWidget *parent, const layout::TextStyle &style)
{
    auto *label = new BoardLabel(parent, style);
    // Centred whatever the style's alignment says.
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 240));
    label->setPalette(pal);
    return label;
}

void applyButton(QPushButton *w, const Element &e)
{
    applyElement(w, e);
    // The text is set only when it changes.
    if (w->text() != e.Caption)
        w->setText(e.Caption);
}
