#include "screens/splash.h"

#include "widgets/artwork.h"
#include "widgets/board_font.h"
#include "widgets/click_area.h"
#include "widgets/layout_qt.h"
#include "widgets/window_util.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, fixedWindowFlags(Qt::Window)),
      m_command1(new ClickArea(this)),
      m_command2(new ClickArea(this)),
      m_command3(new ClickArea(this)),
      m_setBar(new ClickArea(this))
{
    setFixedSize(layout::splash::kClientWidth, layout::splash::kClientHeight);
    // No caption text; an empty title would make X11 show the program name.
    setWindowTitle(QStringLiteral(" "));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_command1->setGeometry(toQRect(layout::splash::Command1));
    m_command2->setGeometry(toQRect(layout::splash::Command2));
    connect(m_command1, &ClickArea::clicked, this, [this] { emit boardChosen(1); });
    connect(m_command2, &ClickArea::clicked, this, [this] { emit boardChosen(0); });
    m_command3->setGeometry(toQRect(layout::splash::Command3));
    connect(m_command3, &ClickArea::clicked, this, [this] { emit boardChosen(2); });
    setFocusPolicy(Qt::StrongFocus);
    m_setBar->setGeometry(toQRect(layout::splash::SetBar));
    connect(m_setBar, &ClickArea::clicked, this, &frmSplash::setsRequested);
}

void frmSplash::setSetName(const QString &name)
{
    m_setName = name;
    m_setBar->setToolTip(QStringLiteral("퀴즈 세트: %1").arg(name));
    update(toQRect(layout::splash::SetName));
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, artPixmap(Art::Splash));
    if (!m_painted) {
        // The first paint is the picture alone: the set's name needs a face,
        // and the faces are read once the screen is up (painted()).
        m_painted = true;
        emit painted();
        return;
    }
    const auto &style = layout::splash::SetNameStyle;
    const QRect box = toQRect(layout::splash::SetName);
    p.setFont(boardFont(style.face, style.points, style.bold));
    p.setPen(QColor::fromRgb(style.colour));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_setName, Qt::ElideMiddle, box.width()));
}

void frmSplash::offerResume(const QString &what)
{
    if (!m_resume) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("resumePanel"));
        panel->setStyleSheet(QStringLiteral(
            "#resumePanel { background: #FFFBEE; border: 4px solid #E08600; border-radius: 16px; }"
            "QLabel { color: #7A3E08; }"
            "QPushButton { background: #FF9A2A; color: white; border: 2px solid #B85200; border-radius: 10px;"
            " padding: 6px 18px; }"
            "QPushButton#plainStart { background: #9A8060; border-color: #6A5030; }"));
        auto *text = new QLabel(panel);
        text->setObjectName(QStringLiteral("resumeText"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        text->setFont(boardFont(layout::kDisplayFace, 17));
        auto *yes = new QPushButton(QStringLiteral("이어서 하기 (Enter)"), panel);
        auto *no = new QPushButton(QStringLiteral("새로 시작 (Esc)"), panel);
        no->setObjectName(QStringLiteral("plainStart"));
        for (QPushButton *b : {yes, no}) {
            b->setFont(boardFont(layout::kDisplayFace, 16));
            b->setFocusPolicy(Qt::NoFocus);
            b->setCursor(Qt::PointingHandCursor);
        }
        connect(yes, &QPushButton::clicked, this, [this] { answerResume(true); });
        connect(no, &QPushButton::clicked, this, [this] { answerResume(false); });
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(yes);
        buttons->addWidget(no);
        auto *box = new QVBoxLayout(panel);
        box->setContentsMargins(20, 16, 20, 16);
        box->addWidget(text);
        box->addLayout(buttons);
        panel->setGeometry(70, 150, width() - 140, 170);
        m_resume = panel;
    }
    m_resume->findChild<QLabel *>(QStringLiteral("resumeText"))
        ->setText(QStringLiteral("끝나지 않은 게임이 있습니다.\n%1").arg(what));
    m_resume->show();
    m_resume->raise();
}

bool frmSplash::offersResume() const
{
    return m_resume && m_resume->isVisible();
}

void frmSplash::answerResume(bool resume)
{
    m_resume->hide();
    emit resumeAnswered(resume);
}

void frmSplash::showNote(const QString &text)
{
    if (!m_note) {
        m_note = new QLabel(this);
        m_note->setAlignment(Qt::AlignCenter);
        m_note->setWordWrap(true);
        m_note->setStyleSheet(QStringLiteral("background: #FFFBEE; color: #A02000; border: 2px solid #E08600;"
                                             " border-radius: 8px; padding: 4px;"));
        m_note->setFont(boardFont(layout::kDisplayFace, 13));
        m_note->setGeometry(40, 400, width() - 80, 36);
        m_note->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_note->setText(text);
    m_note->show();
    m_note->raise();
}

void frmSplash::mousePressEvent(QMouseEvent *e)
{
    if (m_note)
        m_note->hide();
    QWidget::mousePressEvent(e);
}

void frmSplash::keyPressEvent(QKeyEvent *e)
{
    if (m_note)
        m_note->hide();
    if (offersResume()) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            answerResume(true);
        else if (e->key() == Qt::Key_Escape)
            answerResume(false);
        return;  // the offer is answered first
    }
    // The keys above the letters or on the keypad: 1, 2, 3 as the buttons.
    switch (e->key()) {
    case Qt::Key_1: emit boardChosen(1); return;
    case Qt::Key_2: emit boardChosen(0); return;
    case Qt::Key_3: emit boardChosen(2); return;
    default: QWidget::keyPressEvent(e);
    }
}
