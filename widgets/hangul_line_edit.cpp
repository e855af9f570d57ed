#include "widgets/hangul_line_edit.h"

#include <QPainter>

HangulLineEdit::HangulLineEdit(QWidget *parent) : QLineEdit(parent), m_entry(new HangulEntry(this))
{
    // A font's own underline lies under the baseline, where a box no taller
    // than its text cuts it off: the box draws it, inside itself.
    m_entry->setFormatUnderline(false);
    connect(m_entry, &HangulEntry::hangulModeChanged, this, &HangulLineEdit::hangulModeChanged);
    connect(this, &QLineEdit::textChanged, m_entry, &HangulEntry::textChanged);
}

void HangulLineEdit::paintEvent(QPaintEvent *e)
{
    QLineEdit::paintEvent(e);
    const QString composing = composition();
    if (composing.isEmpty())
        return;
    // The cursor stands at the end of the syllable being composed.
    const QRect cursor = cursorRect();
    const QFontMetrics fm = fontMetrics();
    const int thickness = qMax(1, fm.lineWidth());
    const int end = cursor.center().x();
    const int start = end - fm.horizontalAdvance(composing);
    const int y = qMin(cursor.top() + fm.ascent() + fm.underlinePos(), rect().bottom() - thickness);
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Text), thickness));
    p.drawLine(start, y, end, y);
}
