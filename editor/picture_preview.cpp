/*
 * Draws the board-shaped preview: a frame whose aspect matches the board's picture area, filled
 * with a crop of the picture or, with no picture, the reason. The widget's height follows its
 * width, so layouts keep that aspect.
 */
#include "editor/picture_preview.h"

#include "editor/editor_layout.h"
#include "layout/layout.h"
#include "widgets/picture_crop.h"

#include <QPainter>

PicturePreview::PicturePreview(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumSize(160, 130);
}

QSize PicturePreview::boardShape()
{
    return QSize(layout::Img_SRC.width, layout::Img_SRC.height);
}

int PicturePreview::heightForWidth(int w) const
{
    // The product comes before the division, so integer truncation loses less than one pixel of
    // height.
    return w * boardShape().height() / boardShape().width();
}

void PicturePreview::setPicture(const QImage &image, const QString &error)
{
    m_image = image;
    m_error = error;
    update();
}

void PicturePreview::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect area = rect().adjusted(2, 2, -2, -2);
    const QSize shape = boardShape().scaled(area.size(), Qt::KeepAspectRatio);
    // The frame is centred horizontally only and stays at the top, so any spare height is left
    // below it.
    area = QRect(area.x() + (area.width() - shape.width()) / 2, area.y(), shape.width(), shape.height());
    p.setPen(QColor::fromRgb(editor_layout::kWhite));
    // The outline sits two pixels outside the picture at the top-left and one pixel beyond it at
    // the bottom-right, inside the 2-pixel margin.
    p.drawRect(area.adjusted(-2, -2, 1, 1));
    if (!m_image.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(area, m_image, centredCrop(m_image.size(), boardShape()));
    } else if (!m_error.isEmpty()) {
        p.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("그림을 보여 줄 수 없습니다.\n") + m_error);
    }
}
