/*
 * A top-level board surface that opens at its design size and can shrink only to half of it. F11
 * and the corner button both toggle full screen through setFullScreenChosen, which saves the
 * windowed geometry before going full and restores it afterwards. The choice is written to the
 * settings, where showAsRemembered reads it. Show, resize and window-state events each call the
 * subclass's applyScale so the design is laid out again for the new size.
 */
#include "widgets/scaled_window.h"

#include "core/settings.h"
#include "widgets/full_screen_button.h"
#include "widgets/window_util.h"

#include <QEvent>
#include <QShortcut>

ScaledWindow::ScaledWindow(QSize designSize, QWidget *parent)
    : BoardSurface(parent, Qt::Window), m_designSize(designSize), m_fullScreenButton(new FullScreenButton(this))
{
    resize(designSize);
    // A 1280x720 design, for example, can shrink to 640x360 but no smaller.
    setMinimumSize(designSize / 2);
    connect(m_fullScreenButton, &FullScreenButton::clicked, this, [this] { setFullScreenChosen(!isFullScreen()); });
    auto *f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, [this] { setFullScreenChosen(!isFullScreen()); });
}

void ScaledWindow::setFullScreenChosen(bool full)
{
    if (full) {
        // Only a visible, windowed geometry is saved, so a full-screen or never-shown rectangle is
        // not restored later.
        if (isVisible() && !isFullScreen())
            m_windowed = geometry();
        showFullScreen();
    } else {
        showNormal();
        // Back where it was, or at the design size in the middle of the screen.
        if (m_windowed.isValid()) {
            setGeometry(m_windowed);
        } else {
            resize(m_designSize);
            centreOnScreen(this);
        }
    }
    // The setting is written on every switch, in either direction.
    openSettings()->setValue(QString::fromLatin1(settingKeys::kFullScreen), full);
    m_fullScreenButton->update();
}

void ScaledWindow::showAsRemembered()
{
    if (openSettings()->value(QString::fromLatin1(settingKeys::kFullScreen), false).toBool()) {
        showFullScreen();
    } else {
        // Only a hidden window is centred, so a window already on screen keeps its place.
        if (!isVisible())
            centreOnScreen(this);
        show();
    }
}

void ScaledWindow::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    applyScale();
}

void ScaledWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    applyScale();
}

void ScaledWindow::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // A state change such as entering full screen also relays the design out, in case it arrives
    // without a resize.
    if (e->type() == QEvent::WindowStateChange)
        applyScale();
}
