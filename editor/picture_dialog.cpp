/*
 * Shows a non-native Qt file dialog with a fixed-size preview label added to its grid. The preview
 * is redrawn each time the current file changes. choosePictureFile opens the dialog in the folder
 * pictureStartFolder picks from the saved setting, and stores the chosen file's folder back for
 * the next call. A cancel returns an empty path and leaves the setting as it was.
 */
#include "editor/picture_dialog.h"

#include "core/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>

namespace {
const QSize kPreviewSize(220, 180);
const QString kNoPreview = QStringLiteral("미리 보기");
}  // namespace

PictureDialog::PictureDialog(QWidget *parent, const QString &startFolder)
    : QFileDialog(parent, QStringLiteral("열기"), startFolder), m_preview(new QLabel(kNoPreview))
{
    // Must be set before layout() is read below, because only Qt's own dialog has the grid the
    // preview is added to.
    setOption(QFileDialog::DontUseNativeDialog);  // the preview lives in Qt's own dialog
    setOption(QFileDialog::ReadOnly);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    // Cameras name their files in capitals.
    setNameFilter(QStringLiteral("이미지 파일 (*.jpg *.jpeg *.gif *.bmp *.png *.JPG *.JPEG *.GIF *.BMP *.PNG)"));
    m_preview->setFixedSize(kPreviewSize);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setStyleSheet(QStringLiteral("background: white; color: gray;"));
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(m_preview, 0, grid->columnCount(), grid->rowCount(), 1, Qt::AlignTop);
    connect(this, &QFileDialog::currentChanged, this, &PictureDialog::showPreview);
    resize(860, 480);  // room for the file list beside the preview
}

void PictureDialog::showPreview(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (QFileInfo(path).isFile() && size.isValid())
        reader.setScaledSize(size.scaled(kPreviewSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    // A folder, or no path at all, gives a null image and falls back to the text.
    const QImage img = QFileInfo(path).isFile() ? reader.read() : QImage();
    if (img.isNull()) {
        // Clears the pixmap so the previous picture does not stay on screen.
        m_preview->setPixmap({});
        m_preview->setText(kNoPreview);
    } else {
        m_preview->setPixmap(QPixmap::fromImage(img));
    }
}

QString pictureStartFolder(const QString &lastUsed)
{
    if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
        return lastUsed;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString choosePictureFile(QWidget *parent)
{
    const auto settings = openSettings();
    PictureDialog dialog(parent, pictureStartFolder(settings->value(kPictureFolderKey).toString()));
    if (parent) {
        dialog.setFont(parent->window()->font());  // a window does not take its owner's font
        dialog.resize(parent->window()->size() * 0.85);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // Only reached on accept, so a cancel keeps the old folder.
    settings->setValue(kPictureFolderKey, QFileInfo(path).absolutePath());
    return path;
}
