/*
 * Builds and drives the widgets that both board windows share, copying the engine's element state
 * onto them. The constructor supplies a default cue player, random source and clock for any the
 * caller leaves null. The derived window then calls attach() with its engine, then
 * createSharedElements(), then creates its own elements, then calls finishStacking(). Clicks on
 * the widgets go to the engine's matching handlers, and each Board::changed signal runs sync(),
 * which applies every shared element and then syncBoard(). Keys, rescaling, painting the frame and
 * background, and closing all defer to the engine, which decides what happens.
 */
#include "screens/board_view.h"

#include "board/game_keeper.h"
#include "board/random_source.h"
#include "core/settings.h"
#include "core/shared_state.h"
#include "widgets/artwork.h"
#include "widgets/board_font.h"
#include "widgets/board_widgets.h"
#include "widgets/click_area.h"
#include "widgets/cue_player.h"
#include "widgets/full_screen_button.h"
#include "widgets/host_keys.h"
#include "widgets/layout_qt.h"
#include "widgets/quit_checks.h"
#include "widgets/team_widgets.h"
#include "widgets/window_util.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {
// Filled around the board wherever the window's shape differs from the design's, in paintEvent.
const QColor kFrame(0x1A, 0x1A, 0x1A);

// Rounds a logical size times the device pixel ratio to whole device pixels: 300.4 x 200 at ratio
// 1.5 gives 451 x 300, since 450.6 rounds up.
QSize devicePixels(QSizeF logical, qreal dpr)
{
    return QSize(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr)));
}
}  // namespace

// An empty set name leaves the title unchanged; otherwise the name follows after " - ".
QString titleWithSet(const QString &title, const Shared &s)
{
    return s.Set_Name.isEmpty() ? title : title + QStringLiteral(" - ") + s.Set_Name;
}

// Each null port is replaced: cues by a player over the app directory, random by a clock-mixed
// generator, the clock by this window's own QTimer driver. So ports() hands the engine non-null
// ports.
BoardView::BoardView(Shared &s, std::unique_ptr<CuePlayer> cues, std::unique_ptr<RandomSource> random,
                     TimerDriver *clock, Art background, Art quizPanel)
    : ScaledWindow(QSize(layout::kClientWidth, layout::kClientHeight)),
      m_s(s),
      m_cues(cues ? std::move(cues) : std::make_unique<QtCuePlayer>(s.App_Dir)),
      m_pictures(toQSize(layout::Img_SRC)),
      m_random(random ? std::move(random) : std::make_unique<ClockMixedRandom>()),
      m_clock(clock ? clock : &m_qtClock),
      m_background(background),
      m_quizPanel(quizPanel)
{
    // paintEvent covers every pixel with the frame strips and the background, so Qt need not clear
    // the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);  // keys between questions come here
}

BoardView::~BoardView() = default;

// BoardViewOf calls this while constructing its engine member, after this base and all its members
// are built.
BoardPorts BoardView::ports()
{
    return BoardPorts{m_cues.get(), &m_pictures, &m_text, m_random.get(), m_clock};
}

void BoardView::attach(Board *board)
{
    // The click handlers connected in createSharedElements dereference m_engine without a check,
    // so attach must come first, as BoardViewOf does.
    m_engine = board;
    connect(board, &Board::changed, this, &BoardView::sync);
    // The game's own question first (in the board), then the program-wide
    // ones (the editor's unsaved changes): any of them may keep the board open.
    connect(board, &Board::quitConfirmed, this, &BoardView::quitIfAllAgree);
    connect(board, &Board::homeConfirmed, this, &BoardView::homeIfAllAgree);
    connect(board, &Board::pictureDrawn, this, [this] {
        // A picture still being decoded shows as a blank under the tiles,
        // never as the previous game's picture.
        if (m_pictures.pending()) {
            QImage blank(Img_SRC->size(), QImage::Format_RGB32);
            blank.fill(Qt::white);
            Img_SRC->drawPicture(blank);
        } else {
            Img_SRC->drawPicture(m_pictures.current());
        }
        // Redrawing the picture wipes the captions, so the next sync() draws the whole caption
        // script again from its first entry.
        m_drawnScript = 0;
    });
    m_pictures.setReadyHandler([this] {
        // The decoded picture, with the captions drawn over it so far.
        Img_SRC->drawPicture(m_pictures.current());
        m_drawnScript = 0;
        // sync() draws the captions again over the fresh picture and brings the other widgets in
        // line.
        sync();
    });
}

void BoardView::createSharedElements()
{
    Img_SRC = new PictureArea(this, toQSize(layout::Img_SRC));
    // Nine cells share indices with the engine's arrays: a tile picture holding its number and
    // mark, with the click cover created last so it lies in front.
    for (int i = 0; i < 9; ++i) {
        Cubix[i] = new PictureBox(this, artPixmap(Art::TileSource), true);
        Cubix[i]->setAttribute(Qt::WA_OpaquePaintEvent);  // the picture area under it need not paint
        Cubix_Number[i] = new BoardLabel(Cubix[i], layout::Cubix_NumberStyle);
        Cubix_Icon[i] = new PictureBox(Cubix[i]);
        Cubix_Icon[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        Cover_Cubix[i] = new ClickArea(Cubix[i]);  // in front of the number and the mark
        connect(Cover_Cubix[i], &ClickArea::clicked, this, [this, i] { m_engine->Cover_Cubix_Click(i); });
    }
    // Ten games, each with a ball mark and a click area whose press and release reach the engine
    // separately.
    for (int i = 0; i < 10; ++i) {
        Ball_Mark[i] = new BallMark(this);
        GBox[i] = new ClickArea(this);
        connect(GBox[i], &ClickArea::pressed, this, [this, i](int button) { m_engine->GBox_MouseDown(i, button); });
        connect(GBox[i], &ClickArea::released, this, [this, i](int button) {
            // The engine decides whether this release asks for the editor. The wait cursor stays
            // up only while the emit runs, covering any directly connected slots.
            if (!m_engine->GBox_MouseUp(i, button))
                return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            emit editRequested(i);
            QApplication::restoreOverrideCursor();
        });
    }
    Command5 = new ClickArea(this);
    Command1 = new ClickArea(this);
    Command2 = new ClickArea(this);
    connect(Command5, &ClickArea::clicked, this, [this] { m_engine->Command5_Click(); });
    connect(Command1, &ClickArea::clicked, this, [this] { m_engine->Command1_Click(); });
    connect(Command2, &ClickArea::clicked, this, [this] { m_engine->Command2_Click(); });

    Label3 = new BoardLabel(this, layout::one::Label3Style);
    Time_Up = new QPushButton(QStringLiteral("▲"), this);
    Command4 = new QPushButton(QStringLiteral("▼"), this);
    // Clicking them leaves the focus where it was, so host keys keep reaching the board.
    for (QPushButton *button : {Time_Up, Command4})
        button->setFocusPolicy(Qt::NoFocus);
    connect(Time_Up, &QPushButton::clicked, this, [this] { m_engine->Time_Up_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { m_engine->Command4_Click(); });

    Pic_Quiz = new PictureBox(this, artPixmap(m_quizPanel));
    Pic_Quiz->setCursor(handCursor());
    Label9 = new BoardLabel(Pic_Quiz, layout::Label9Style);
    Label8 = new BoardLabel(Pic_Quiz, layout::Label8Style, true);
    Label8->fitDownTo(kQuestionFloorPoints);
    Command3 = new ClickArea(Pic_Quiz);
    Label_Note = new BoardLabel(Pic_Quiz, layout::NoteStyle);
    Pic_Right = new PictureBox(Pic_Quiz, artPixmap(Art::Right));
    Pic_Wrong = new PictureBox(Pic_Quiz, artPixmap(Art::Wrong));
    for (PictureBox *verdict : {Pic_Right, Pic_Wrong})
        verdict->setCursor(Qt::ArrowCursor);  // not the panel's hand

    Pic_Bingo = new PictureBox(this, artPixmap(Art::Bingo));
    connect(Pic_Bingo, &PictureBox::clicked, this, [this] { m_engine->Pic_Bingo_Click(); });
    Pic_Score = new PictureBox(this, artPixmap(Art::Score));
    connect(Pic_Score, &PictureBox::clicked, this, [this] { m_engine->Pic_Score_Click(); });
    // Lies inside the score panel and calls the same handler, so a click on either counts as a
    // click on the panel.
    Label5 = new ClickArea(Pic_Score);
    connect(Label5, &ClickArea::clicked, this, [this] { m_engine->Pic_Score_Click(); });

    // Host controls and signs.
    Label_StartOver = textButton(this, layout::SmallButtonStyle, QColor(0xD8, 0x40, 0x40));
    connect(Label_StartOver, &QPushButton::clicked, this, [this] { m_engine->Label_StartOver_Click(); });
    Label_Home = textButton(this, layout::SmallButtonStyle, QColor(0x2C, 0x9C, 0xE0));
    connect(Label_Home, &QPushButton::clicked, this, [this] { m_engine->Label_Home_Click(); });
    Label_Pause = signLabel(this, layout::PauseStyle);
    Label_Mute = signLabel(this, layout::SignStyle);
    Pic_Help = new PictureBox(this);
    Pic_Help->setBackground(QColor(255, 255, 240));
    connect(Pic_Help, &PictureBox::clicked, this, [this] { m_engine->Pic_Help_Click(); });
    Label_Help = new BoardLabel(Pic_Help, layout::HelpStyle, true);
    Pic_Ask = new PictureBox(this);
    Pic_Ask->setBackground(QColor(255, 255, 240));
    Label_Ask = new BoardLabel(Pic_Ask, layout::AskStyle, true);
    Label_Ask_Yes = textButton(Pic_Ask, layout::ButtonStyle);
    Label_Ask_No = textButton(Pic_Ask, layout::ButtonStyle, QColor(0x9A, 0x80, 0x60));
    connect(Label_Ask_Yes, &QPushButton::clicked, this, [this] { m_engine->Label_Ask_Yes_Click(); });
    connect(Label_Ask_No, &QPushButton::clicked, this, [this] { m_engine->Label_Ask_No_Click(); });
}

// Each raise() puts a widget above its siblings, so later calls end in front. Pic_Ask, raised
// last, is frontmost among the window children raised here. The derived window's elements must
// already exist, or they would be created in front of these panels.
void BoardView::finishStacking()
{
    // Windowed buttons in front of the clock label; verdict pictures over the
    // panel's children, the wrong one in front; panels over the cells.
    Time_Up->raise();
    Command4->raise();
    Pic_Right->raise();
    Pic_Wrong->raise();
    Label5->raise();
    Pic_Quiz->raise();
    Pic_Bingo->raise();
    Pic_Score->raise();
    for (QWidget *top : std::initializer_list<QWidget *>{Label_Home, Label_StartOver, Label_Pause, Label_Mute, Pic_Help, Pic_Ask})
        top->raise();
}

void BoardView::sync()
{
    // Before attach() there is no state to copy.
    if (!m_engine)
        return;
    Board &b = *m_engine;
    applyElement(Img_SRC, b.Img_SRC);
    // Only captions added since the last call are drawn: with 3 drawn and 5 in the script, entries
    // 3 and 4 are drawn and m_drawnScript ends at 5.
    for (; m_drawnScript < b.Img_SRC_Script.size(); ++m_drawnScript)
        Img_SRC->drawScript(b.Img_SRC_Script[m_drawnScript]);

    for (int i = 0; i < 9; ++i) {
        applyElement(Cubix[i], b.Cubix[i]);
        applyLabel(Cubix_Number[i], b.Cubix_Number[i]);
        applyElement(Cubix_Icon[i], b.Cubix_Icon[i]);
        // The engine names a mark store by its Picture string; the derived window turns that name
        // into a pixmap.
        Cubix_Icon[i]->setPicture(markPicture(b.Cubix_Icon[i].Picture));
        applyElement(Cover_Cubix[i], b.Cover_Cubix[i]);
    }
    for (int i = 0; i < 10; ++i) {
        applyElement(GBox[i], b.GBox[i]);
        applyElement(Ball_Mark[i], b.Ball_Mark[i]);
        // The engine's Caption field for a ball mark selects the mark's kind.
        Ball_Mark[i]->setKind(b.Ball_Mark[i].Caption);
    }
    applyElement(Command5, b.Command5);
    applyElement(Command1, b.Command1);
    applyElement(Command2, b.Command2);
    applyLabel(Label3, b.Label3);
    applyElement(Time_Up, b.Time_Up);
    applyElement(Command4, b.Command4);

    applyElement(Pic_Quiz, b.Pic_Quiz);
    applyLabel(Label9, b.Label9);
    applyLabel(Label8, b.Label8);
    applyElement(Command3, b.Command3);
    applyLabel(Label_Note, b.Label_Note);
    applyElement(Pic_Right, b.Pic_Right);
    applyElement(Pic_Wrong, b.Pic_Wrong);
    applyElement(Pic_Bingo, b.Pic_Bingo);
    applyElement(Pic_Score, b.Pic_Score);
    applyElement(Label5, b.Label5);
    applyButton(Label_StartOver, b.Label_StartOver);
    applyButton(Label_Home, b.Label_Home);
    applyLabel(Label_Pause, b.Label_Pause);
    applyLabel(Label_Mute, b.Label_Mute);
    applyElement(Pic_Help, b.Pic_Help);
    applyLabel(Label_Help, b.Label_Help);
    applyElement(Pic_Ask, b.Pic_Ask);
    applyLabel(Label_Ask, b.Label_Ask);
    applyButton(Label_Ask_Yes, b.Label_Ask_Yes);
    applyButton(Label_Ask_No, b.Label_Ask_No);
    // The derived window's own elements are applied after the shared ones.
    syncBoard();
}

void BoardView::watchKeysOf(QWidget *child)
{
    child->installEventFilter(this);
}

bool BoardView::hostKeyPressed(QKeyEvent *e, bool fromAnswerBox)
{
    // Returns true, meaning the key is consumed, for every host key, even one the engine did
    // nothing with. Keys that are not host keys return false and go on as usual.
    const std::optional<HostKeyPress> press = hostKeyOf(*e);
    if (!press)
        return false;
    // In the answer box, a key that types stays with the box unless m_engine->isAsking() holds.
    if (fromAnswerBox && typesIntoAnswerBox(press->key) && !m_engine->isAsking())
        return false;
    // Esc closes what is open first; with nothing open it leaves full screen,
    // but not the Esc right after one that closed something: a second press
    // meant for a panel never drops the board out of full screen.
    const bool handled = m_engine->hostKey(press->key, press->tile);
    // Esc closes a panel: handled, so m_escClosed becomes true. The next Esc finds nothing open:
    // not handled, but escAfterClosing keeps full screen, and m_escClosed turns false. A third Esc
    // leaves full screen.
    const bool escAfterClosing = m_escClosed;
    m_escClosed = press->key == HostKey::Escape && handled;
    if (!handled && press->key == HostKey::Escape && isFullScreen() && !escAfterClosing)
        setFullScreenChosen(false);
    return true;
}

void BoardView::keyPressEvent(QKeyEvent *e)
{
    // Without an engine, or for a key that is not a host key, QWidget's default handling ignores
    // the key so it can go on to the parent.
    if (m_engine && hostKeyPressed(e, false))
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

bool BoardView::eventFilter(QObject *watched, QEvent *e)
{
    // Installed on children by watchKeysOf. Returning true for a consumed host key keeps it from
    // the child.
    if (e->type() == QEvent::KeyPress && m_engine)
        return hostKeyPressed(static_cast<QKeyEvent *>(e), true);
    return QWidget::eventFilter(watched, e);
}

void BoardView::showEvent(QShowEvent *e)
{
    // The engine's layoutStep runs once, on the first show after attach(); later shows skip it.
    if (!m_laidOut && m_engine) {
        m_laidOut = true;
        m_engine->layoutStep();
    }
    ScaledWindow::showEvent(e);  // and the design at the window's size
}

void BoardView::setReservedRight(int pixels)
{
    // Negative widths count as zero; an unchanged value returns before anything is rescaled.
    pixels = std::max(0, pixels);
    if (pixels == m_reservedRight)
        return;
    m_reservedRight = pixels;
    applyScale();
}

void BoardView::applyScale()
{
    // At least one pixel of width is passed, even when the reserved strip covers the whole window.
    const BoardScale scale = fitBoardScale(QSize(std::max(1, width() - m_reservedRight), height()));
    const bool moved = scale.factor != boardScale().factor || scale.origin != boardScale().origin;
    setBoardScale(scale);
    // Beside a side panel it shows only under the mouse, like over the board.
    fullScreenButton()->place(width() - m_reservedRight - scale.boardRect().right() - 1, scale.factor);
    // Before createSharedElements() there is no picture area to size.
    if (!Img_SRC)
        return;
    // The game picture is read again for the size it is now drawn at.
    const QSize drawn = devicePixels(QSizeF(toQSize(layout::Img_SRC)) * scale.factor, devicePixelRatioF());
    m_pictures.setDrawnSize(drawn);  // redrawn by the ready handler
    // Only a changed factor or origin makes sync() apply every element again at the new scale.
    if (moved) {
        sync();
        // Captions already drawn are kept by the picture area and redrawn at the new size.
        update();
    }
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect board = boardScale().boardRect();
    // The plain frame around the board.
    p.fillRect(QRect(0, 0, width(), board.top()), kFrame);
    // Window height 800 with the board's bottom at 699 fills from row 700 for 100 rows.
    p.fillRect(QRect(0, board.bottom() + 1, width(), height() - board.bottom() - 1), kFrame);
    p.fillRect(QRect(0, board.top(), board.left(), board.height()), kFrame);
    p.fillRect(QRect(board.right() + 1, board.top(), width() - board.right() - 1, board.height()), kFrame);
    const qreal dpr = devicePixelRatioF();
    // The background is scaled to the board's size in device pixels, then tagged with the ratio so
    // that it draws at the board's logical size.
    QPixmap background = picturePixmapAt(artPixmap(m_background), devicePixels(board.size(), dpr));
    background.setDevicePixelRatio(dpr);
    p.drawPixmap(board.topLeft(), background);
}

void BoardView::closeEvent(QCloseEvent *e)
{
    // Set by quitIfAllAgree or homeIfAllAgree, so the close they cause goes through.
    if (m_quitting) {
        e->accept();
        return;
    }
    // The board asks first while a game runs; quitIfAllAgree() ends the program.
    e->ignore();
    // The engine decides; with false nothing more happens here. The engine's quitConfirmed signal
    // also reaches quitIfAllAgree.
    if (m_engine && m_engine->closeRequested())
        quitIfAllAgree();
}

void BoardView::keepGameAt(const QString &path, game::BoardKind kind)
{
    // Only the first call after attach() creates a keeper; later calls keep the first path and
    // kind.
    if (m_engine && !m_keeper)
        m_keeper = new GameKeeper(*m_engine, kind, m_s, path);
}

void BoardView::resumeGame(const game::Game &saved)
{
    if (m_engine)
        m_engine->resume(saved);
}

void BoardView::quitIfAllAgree()
{
    // mayQuit() asks the program-wide questions; any refusal leaves the board open and the kept
    // game in place.
    if (!mayQuit())
        return;
    if (m_keeper)
        m_keeper->forget();
    // Set before quitting, so closeEvent accepts the window closes that follow.
    m_quitting = true;
    QCoreApplication::quit();
}

void BoardView::homeIfAllAgree()
{
    if (!mayQuit())
        return;
    if (m_keeper)
        m_keeper->forget();
    // Lets the close() below pass closeEvent. homeRequested is emitted before the window closes
    // and, with WA_DeleteOnClose from createBoardWindow, is deleted.
    m_quitting = true;
    emit homeRequested();  // the start screen shows first: the program goes on
    close();
}
