// The start screen: three click areas over the painted buttons open a board;
// the set bar shows the quiz set in use and asks for the set panel;
// "문제 만들기" asks for the editor. Like a board it takes any window size:
// its 638 x 478 design is drawn at the largest scale that fits, centred in a
// dark frame, and F11 (or the corner button) switches full screen.
#pragma once

#include "widgets/scaled_window.h"

#include <QPointer>
#include <QRect>
#include <QVector>

class ClickArea;
class QLabel;
class QPushButton;

class frmSplash : public ScaledWindow {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    // The design's size: the window's size at scale 1.
    static QSize designSize();

    ClickArea *Command1() const { return m_command1; }
    ClickArea *Command2() const { return m_command2; }
    ClickArea *Command3() const { return m_command3; }
    ClickArea *setBar() const { return m_setBar; }
    ClickArea *editButton() const { return m_editButton; }
    // Places w, a child of this window, at its design rectangle now and at
    // every new scale.
    void placeAt(QWidget *w, const QRect &design);
    void setSetName(const QString &name);
    // Offers to continue the game a run left unfinished: "이어서 하기" (Enter)
    // or a plain start (Esc). resumeAnswered(true) for the first.
    void offerResume(const QString &what);
    bool offersResume() const;
    // A line of Korean at the foot of the screen (a saved game dropped, ...),
    // until the next click or key.
    void showNote(const QString &text);
    const QString &setName() const { return m_setName; }

signals:
    // boardKind 1: the one-team board; 0: the two-team board; 2: the group
    // board. By a click on its button or the key 1, 2 or 3.
    void boardChosen(int boardKind);
    // The set bar or the key S.
    void setsRequested();
    // "문제 만들기" or the key E: the editor on the set in use.
    void editorRequested();
    void resumeAnswered(bool resume);
    // The first paint is done: the screen is up. That paint leaves out the
    // set's name; the next one (update() once the fonts are in) draws it.
    void painted();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void applyScale() override;

private:
    void answerResume(bool resume);
    void styleForScale();  // the resume panel's and the note's lines and corners
    ClickArea *m_command1;
    ClickArea *m_command2;
    ClickArea *m_command3;
    ClickArea *m_setBar;
    ClickArea *m_editButton;
    QVector<QPair<QPointer<QWidget>, QRect>> m_placed;
    QWidget *m_resume = nullptr;
    QLabel *m_note = nullptr;
    QString m_setName;
    bool m_painted = false;
};
