// A top-level window that draws its design at any size (a BoardSurface): F11
// and the corner button switch full screen, one choice kept in the settings
// for the start screen and the boards; leaving full screen puts the window
// back where it was, or centred at its design size.
#pragma once

#include "widgets/board_scale.h"

#include <QRect>
#include <QSize>

class FullScreenButton;

class ScaledWindow : public BoardSurface {
public:
    explicit ScaledWindow(QSize designSize, QWidget *parent = nullptr);

    FullScreenButton *fullScreenButton() const { return m_fullScreenButton; }
    // Switches between the window and full screen, and remembers the choice.
    void setFullScreenChosen(bool full);
    // Shows the window as the teacher last left it: full screen, or a window
    // (centred when it was hidden).
    void showAsRemembered();

protected:
    // The design laid out anew for the window's size (and the corner button placed).
    virtual void applyScale() = 0;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    QSize m_designSize;
    FullScreenButton *m_fullScreenButton;
    QRect m_windowed;  // the window's place before full screen
};
