/*
 * Draws and runs the start screen at any window size. applyScale fits the fixed design into the
 * window through the board scale. Each child registered with placeAt is moved again whenever the
 * factor or origin changes: the click areas, the set panel, the resume offer and the foot note.
 * paintEvent fills the dark frame and draws the art clipped to the design; from the second paint
 * on it also draws the set's name. Clicks and keys become the board, set and editor signals, but
 * while the resume offer shows, keys answer it first. The resume panel and the note are made only
 * on first use.
 */
#include "screens/splash.h"

#include "core/settings.h"
#include "widgets/artwork.h"
#include "widgets/board_font.h"
#include "widgets/click_area.h"
#include "widgets/full_screen_button.h"
#include "widgets/layout_qt.h"
#include "widgets/window_util.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace sl = layout::splash;

namespace {
const QColor kFrame(0x1A, 0x1A, 0x1A);
// Design coordinates, centred across the width by equal 70-pixel margins.
const QRect kResumePanel(70, 150, sl::kClientWidth - 140, 170);
// Design coordinates, centred across the width by equal 40-pixel margins.
const QRect kNote(40, 398, sl::kClientWidth - 80, 38);

QSize devicePixels(QSizeF logical, qreal dpr)
{
    // Rounds each side on its own, e.g. 319 x 239 logical at ratio 1.5 gives 479 x 359, with both
    // halves rounded up.
    return QSize(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr)));
}

// A letter key by its code or, with a Korean layout, by the jamo it types.
bool isLetter(const QKeyEvent *e, Qt::Key key, QChar jamo)
{
    return e->key() == key || e->text() == QString(jamo);
}
}  // namespace

QSize frmSplash::designSize()
{
    return QSize(sl::kClientWidth, sl::kClientHeight);
}

frmSplash::frmSplash(QWidget *parent)
    : ScaledWindow(designSize(), parent),
      m_command1(new ClickArea(this)),
      m_command2(new ClickArea(this)),
      m_command3(new ClickArea(this)),
      m_setBar(new ClickArea(this)),
      m_editButton(new ClickArea(this))
{
    setWindowTitle(QStringLiteral("도미솔게임"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Going through placeAt records each design rectangle, so applyScale can move the areas again.
    placeAt(m_command1, toQRect(sl::Command1));
    placeAt(m_command2, toQRect(sl::Command2));
    placeAt(m_command3, toQRect(sl::Command3));
    placeAt(m_setBar, toQRect(sl::SetBar));
    placeAt(m_editButton, toQRect(sl::EditButton));
    // The buttons do not map in order: Command1 opens board 1, Command2 board 0 and Command3 board
    // 2; the keys 1, 2 and 3 follow the same mapping.
    connect(m_command1, &ClickArea::clicked, this, [this] { emit boardChosen(1); });
    connect(m_command2, &ClickArea::clicked, this, [this] { emit boardChosen(0); });
    connect(m_command3, &ClickArea::clicked, this, [this] { emit boardChosen(2); });
    connect(m_setBar, &ClickArea::clicked, this, &frmSplash::setsRequested);
    connect(m_editButton, &ClickArea::clicked, this, &frmSplash::editorRequested);
    m_editButton->setToolTip(QStringLiteral("문제 만들기 (E)"));
    setFocusPolicy(Qt::StrongFocus);
    // Children made later stack above earlier ones, so the corner button is raised again over the
    // click areas.
    fullScreenButton()->raise();  // over the click areas
}

void frmSplash::placeAt(QWidget *w, const QRect &design)
{
    // A widget already placed has its rectangle replaced rather than gaining a second entry, so
    // calling placeAt again simply moves it.
    for (auto &placed : m_placed) {
        if (placed.first == w) {
            placed.second = design;
            placeScaled(w, design);
            return;
        }
    }
    // Entries hold QPointers, so a deleted widget turns null and applyScale skips it.
    m_placed.append({w, design});
    placeScaled(w, design);
}

void frmSplash::applyScale()
{
    const BoardScale scale = fitDesignScale(size(), designSize());
    // Compared before setBoardScale overwrites the old scale.
    const bool moved = scale.factor != boardScale().factor || scale.origin != boardScale().origin;
    setBoardScale(scale);
    // The first argument is the width of the frame strip right of the design, e.g. 100 when a
    // 1000-wide window has the design ending at x 899.
    fullScreenButton()->place(width() - scale.designRect(designSize()).right() - 1, scale.factor);
    // Only a new factor or origin moves children and rebuilds the style sheets, so a resize that
    // keeps the same fit costs little.
    if (!moved)
        return;
    for (const auto &placed : std::as_const(m_placed))
        if (placed.first)
            placeScaled(placed.first, placed.second);
    styleForScale();
    update();
}

void frmSplash::setSetName(const QString &name)
{
    m_setName = name;
    m_setBar->setToolTip(QStringLiteral("퀴즈 세트: %1").arg(name));
    // Only the name's box is repainted, mapped the same way paintEvent maps it.
    update(boardScale().map(QRectF(toQRect(sl::SetName))).translated(boardScale().origin));
}

void frmSplash::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const BoardScale &scale = boardScale();
    const QRect design = scale.designRect(designSize());
    // The plain frame around the design.
    p.fillRect(QRect(0, 0, width(), design.top()), kFrame);
    p.fillRect(QRect(0, design.bottom() + 1, width(), height() - design.bottom() - 1), kFrame);
    p.fillRect(QRect(0, design.top(), design.left(), design.height()), kFrame);
    p.fillRect(QRect(design.right() + 1, design.top(), width() - design.right() - 1, design.height()), kFrame);
    // The picture is 2 pixels larger than the design; its right and lower
    // edges fall outside.
    const qreal dpr = devicePixelRatioF();
    const QRect picture = scale.map(QRectF(0, 0, sl::kPictureWidth, sl::kPictureHeight)).translated(scale.origin);
    QPixmap art = picturePixmapAt(artPixmap(Art::Splash), devicePixels(picture.size(), dpr));
    art.setDevicePixelRatio(dpr);
    // The clip keeps the picture's two extra pixels out of the frame.
    p.setClipRect(design);
    p.drawPixmap(picture.topLeft(), art);
    // m_painted is set once and never cleared, so every later paint draws the name.
    if (!m_painted) {
        // The first paint is the picture alone: the set's name needs a face,
        // and the faces are read once the screen is up (painted()).
        m_painted = true;
        emit painted();
        return;
    }
    const auto &style = sl::SetNameStyle;
    const QRect box = scale.map(QRectF(toQRect(sl::SetName))).translated(scale.origin);
    // Points scale with the factor, e.g. 1.5 times the design size at factor 1.5.
    p.setFont(boardFont(style.face, style.points * scale.factor, style.bold));
    p.setPen(QColor::fromRgb(style.colour));
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(m_setName, Qt::ElideMiddle, box.width()));
}

void frmSplash::styleForScale()
{
    const double f = boardScale().factor;
    // Rounds a design length to whole pixels, e.g. 4 at factor 1.3 gives 5.
    const auto px = [f](double design) { return int(std::lround(design * f)); };
    if (m_resume) {
        m_resume->setStyleSheet(QStringLiteral(
            "#resumePanel { background: #FFFBEE; border: %1px solid #E08600; border-radius: %2px; }"
            "QLabel { color: #7A3E08; }"
            "QPushButton { background: #FF9A2A; color: white; border: %3px solid #B85200; border-radius: %4px;"
            " padding: %5px %6px; }"
            "QPushButton#plainStart { background: #9A8060; border-color: #6A5030; }")
                                    .arg(px(4)).arg(px(16)).arg(std::max(1, px(2))).arg(px(10)).arg(px(6)).arg(px(18)));
        m_resume->layout()->setContentsMargins(px(20), px(16), px(20), px(16));
        // Each child's font follows the factor as well.
        for (QWidget *child : m_resume->findChildren<QWidget *>())
            scaleDesignFont(child, f);
    }
    if (m_note)
        m_note->setStyleSheet(QStringLiteral("background: #FFFBEE; color: #A02000; border: %1px solid #E08600;"
                                             " border-radius: %2px; padding: %3px;")
                                  .arg(std::max(1, px(2))).arg(px(8)).arg(px(4)));
}

void frmSplash::offerResume(const QString &what)
{
    // Built once; later calls only change the text and show the panel again.
    if (!m_resume) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("resumePanel"));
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
            // The buttons take no focus, so Enter and Esc stay with the window's keyPressEvent.
            b->setFocusPolicy(Qt::NoFocus);
            b->setCursor(Qt::PointingHandCursor);
        }
        connect(yes, &QPushButton::clicked, this, [this] { answerResume(true); });
        connect(no, &QPushButton::clicked, this, [this] { answerResume(false); });
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(yes);
        buttons->addWidget(no);
        auto *box = new QVBoxLayout(panel);
        box->addWidget(text);
        box->addLayout(buttons);
        m_resume = panel;
        placeAt(panel, kResumePanel);
        // Styled now because applyScale restyles only when the scale later changes.
        styleForScale();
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
    // Reached only from the panel's buttons or while offersResume() holds, so m_resume exists.
    m_resume->hide();
    emit resumeAnswered(resume);
}

void frmSplash::showNote(const QString &text)
{
    if (!m_note) {
        m_note = new QLabel(this);
        m_note->setAlignment(Qt::AlignCenter);
        m_note->setWordWrap(true);
        m_note->setFont(boardFont(layout::kDisplayFace, 13));
        // Clicks pass through the note to whatever lies beneath it.
        m_note->setAttribute(Qt::WA_TransparentForMouseEvents);
        placeAt(m_note, kNote);
        styleForScale();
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
    // While the offer shows, every key is taken here: Enter and Return accept it, Esc declines it,
    // and any other key does nothing.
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
    // In a window Esc does nothing; it only leaves full screen.
    case Qt::Key_Escape:
        if (isFullScreen())
            setFullScreenChosen(false);
        return;
    default: break;
    }
    // Keys with Ctrl, Alt or Meta are never commands here, so such shortcuts go on to the base
    // class.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QWidget::keyPressEvent(e);
    if (isLetter(e, Qt::Key_E, QChar(0x3137)))  // ㄷ
        emit editorRequested();
    else if (isLetter(e, Qt::Key_S, QChar(0x3134)))  // ㄴ
        emit setsRequested();
    else
        QWidget::keyPressEvent(e);
}
