// The editor's preview: the part of the game picture the board shows, in the
// board's proportions, or why there is no picture.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class PicturePreview : public QWidget {
public:
    explicit PicturePreview(QWidget *parent);
    // A null image with an error shows the error.
    void setPicture(const QImage &image, const QString &error);
    // The shape of the board's picture area.
    static QSize boardShape();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override { return QSize(320, heightForWidth(320)); }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QImage m_image;
    QString m_error;
};
