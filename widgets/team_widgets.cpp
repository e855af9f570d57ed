/*
 * Paints the team boards' shapes from code at whatever size the widget has. heartPath and textOn
 * feed paintHeart, which both teamHeartPixmap and TeamHeart use, so a pixmap and a widget heart
 * look alike. BallMark draws a ring or a tick, and TeamRow draws a framed panel. Each setter
 * repaints only when its value changes, all three widgets let clicks through, and setScaleFactor
 * just repaints, since every size is taken from the widget's own geometry.
 */
#include "widgets/team_widgets.h"

#include "layout/layout.h"
#include "widgets/board_font.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// A heart in the square r: two lobes and a point.
QPainterPath heartPath(const QRectF &r)
{
    const double w = r.width(), h = r.height(), x = r.left(), y = r.top();
    QPainterPath p;
    // The path starts at the bottom point, runs up the left side to the left lobe, dips to the
    // centre notch at 24% height, crosses the right lobe and closes back at the point; the x
    // values of -0.02 and 1.02 let the sides bulge slightly past r.
    p.moveTo(x + w * 0.5, y + h * 0.92);
    p.cubicTo(x + w * 0.12, y + h * 0.66, x - w * 0.02, y + h * 0.40, x + w * 0.10, y + h * 0.20);
    p.cubicTo(x + w * 0.22, y + h * 0.02, x + w * 0.44, y + h * 0.04, x + w * 0.5, y + h * 0.24);
    p.cubicTo(x + w * 0.56, y + h * 0.04, x + w * 0.78, y + h * 0.02, x + w * 0.90, y + h * 0.20);
    p.cubicTo(x + w * 1.02, y + h * 0.40, x + w * 0.88, y + h * 0.66, x + w * 0.5, y + h * 0.92);
    p.closeSubpath();
    return p;
}

// Dark text on light colours, white on dark ones.
QColor textOn(const QColor &c)
{
    // Weighted brightness: yellow (255,255,0) gives about 226 and gets dark text, while pure red
    // gives about 76 and gets white.
    const double luma = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    return luma > 150 ? QColor(0x20, 0x20, 0x20) : Qt::white;
}

void paintHeart(QPainter &p, const QRectF &r, const QColor &colour, const QString &number)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is shrunk by 1 on each edge so the bulging sides and the outline stay inside
    // it.
    const QPainterPath path = heartPath(r.adjusted(1, 1, -1, -1));
    p.fillPath(path, colour);
    // The outline grows with the heart: a 90-pixel heart gets a 3-pixel line, and anything under
    // 30 pixels gets 1.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, r.width() / 30)));
    p.drawPath(path);
    if (number.isEmpty())
        return;
    QFont f = boardFont(layout::kDisplayFace, 10);
    // The number is about half the heart's height, so a 90-pixel heart gets 41-pixel digits, and
    // it never goes below 6.
    f.setPixelSize(std::max(6, int(r.height() * 0.46)));
    p.setFont(f);
    p.setPen(textOn(colour));
    // The text box is raised by 8% of the height so the number sits in the heart's wide upper part
    // rather than toward the point.
    p.drawText(r.adjusted(0, -r.height() * 0.08, 0, 0), Qt::AlignCenter, number);
}

}  // namespace

QPixmap teamHeartPixmap(const QColor &colour, const QString &number, int side)
{
    QPixmap pm(side, side);
    // A transparent fill keeps the corners around the heart clear.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintHeart(p, QRectF(0, 0, side, side), colour, number);
    return pm;
}

TeamHeart::TeamHeart(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TeamHeart::setTeam(const QColor &colour, const QString &number)
{
    if (colour == m_colour && number == m_number)
        return;
    m_colour = colour;
    m_number = number;
    update();
}

void TeamHeart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The heart uses the largest centred square: a 120x80 widget draws an 80x80 heart starting at
    // x 20.
    const double side = std::min(width(), height());
    paintHeart(p, QRectF((width() - side) / 2, (height() - side) / 2, side, side), m_colour, m_number);
}

BallMark::BallMark(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BallMark::setKind(const QString &kind)
{
    if (kind != m_kind) {
        m_kind = kind;
        update();
    }
}

void BallMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const QRectF ball((width() - side) / 2, (height() - side) / 2, side, side);
    // Any kind other than "dealt", the empty string included, gets the played tick.
    if (m_kind == QLatin1String("dealt")) {
        // A bright ring around the ball, thick enough to see from the back row.
        const double pen = std::max(2.0, side / 14);
        p.setPen(QPen(QColor(0xFF, 0xC4, 0x00), pen));
        p.drawEllipse(ball.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2));
        p.setPen(QPen(QColor(0x80, 0x40, 0x00), std::max(1.0, pen / 3)));
        // A thinner, darker inner ring sits 1.2 pens further in, giving the bright ring an edge
        // against light pictures.
        p.drawEllipse(ball.adjusted(pen * 1.2, pen * 1.2, -pen * 1.2, -pen * 1.2));
        return;
    }
    // Played: a small green tick on a white disc at the ball's lower right.
    const double d = side * 0.34;
    const QRectF disc(ball.right() - d, ball.bottom() - d, d, d);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), std::max(1.0, d / 14)));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    QPainterPath tick;
    // Three points make the tick: down to the short stroke's foot, then up to the right.
    tick.moveTo(disc.left() + d * 0.22, disc.top() + d * 0.52);
    tick.lineTo(disc.left() + d * 0.42, disc.top() + d * 0.72);
    tick.lineTo(disc.left() + d * 0.78, disc.top() + d * 0.30);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x80, 0x3C), std::max(1.5, d / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
}

TeamRow::TeamRow(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TeamRow::setTeam(const QColor &colour, bool highlighted)
{
    if (colour == m_colour && highlighted == m_highlighted)
        return;
    m_colour = colour;
    m_highlighted = highlighted;
    update();
}

void TeamRow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A highlighted frame is twice as thick: a 54-pixel row gets 6 pixels instead of 3, and never
    // less than 1.5.
    const double pen = std::max(1.5, height() / (m_highlighted ? 9.0 : 18.0));
    const QRectF r = QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    QColor fill = m_highlighted ? m_colour.lighter(170) : QColor(0xFF, 0xFF, 0xFF);
    // A dark team colour stays dark even after lightening, so below lightness 200 a fixed pale
    // cream is used instead to keep the panel light.
    if (m_highlighted && fill.lightness() < 200)
        fill = QColor(0xFF, 0xFA, 0xE6);
    p.setBrush(fill);
    p.setPen(QPen(m_colour, pen));
    // The corner radius is a fifth of the height, so the rounding keeps its proportions at any
    // scale.
    p.drawRoundedRect(r, height() / 5.0, height() / 5.0);
}
