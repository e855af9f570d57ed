/*
 * Holds one game (m_game) and the screen elements that show it; each element is a plain record of
 * visibility, caption, picture and geometry. Handlers open an Event on the board, change m_game
 * through the game:: functions, then set elements or start engine timers that carry a chain
 * forward. Timer2 slides the question panel open. Timer3 ends a verdict, checks lines and starts
 * Timer5, which covers played cells again. Timer4 hides the bingo picture. Choosing a game goes
 * GBox_MouseDown, dealGame, Set_Game, then Set_Img, Clear_Used_Flag, Set_Cubix and Set_QA, while
 * render() copies m_game's state into the captions.
 */
#include "board/board.h"

#include "board/names.h"
#include "board/random_source.h"
#include "core/shared_state.h"
#include "data/datafiles.h"
#include "data/quiz_line.h"

#include <algorithm>
#include <cmath>

// The eight lines of three cells each, shared with the game rules.
const std::array<std::array<int, 3>, 8> &Board::kLines = game::kLines;

namespace {
// Timer_Note stops itself on its first tick and hides Label_Note, so each note shows once for this
// long.
constexpr int kNoteMs = 1500;

// Leaves the target alone when it already holds the value, so render, run after each event, does
// not reassign captions that already match.
void setIfChanged(QString &target, const QString &value)
{
    if (target != value)
        target = value;
}
constexpr int kClockSaveSeconds = 10;  // a running clock is kept this often
}  // namespace

Board::Board(Shared &s, const BoardPorts &ports, int timer1Ms, const game::Rules &rules, int teamCount)
    : Timer1("Timer1", timer1Ms, [this] { Event e(*this); Timer1_Tick(); }),
      Timer2("Timer2", layout::kTimer2Ms, [this] { Event e(*this); Timer2_Tick(); }),
      Timer3("Timer3", layout::kTimer3Ms, [this] { Event e(*this); Timer3_Tick(); }),
      Timer4("Timer4", layout::kTimer4Ms, [this] { Event e(*this); Timer4_Tick(); }),
      Timer5("Timer5", layout::kTimer5Ms, [this] { Event e(*this); Timer5_Tick(); }),
      Timer_Note("Timer_Note", kNoteMs, [this] {
          Event e(*this);
          Timer_Note.stop();
          Label_Note.Visible = false;
      }),
      m_s(s),
      m_ports(ports)
{
    // One driver steps all six timers, so a clock that is advanced by hand drives the whole board.
    for (EngineTimer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer_Note})
        t->setDriver(ports.clock);
    // With no random source given, the board owns one and points the port at it; m_ownRandom keeps
    // it alive as long as the board.
    if (!m_ports.random) {
        m_ownRandom = std::make_unique<ClockMixedRandom>();
        m_ports.random = m_ownRandom.get();
    }
    m_game.rules = rules;
    m_game.teams = game::makeTeams(teamCount);

    using namespace layout;
    for (int i = 0; i < 10; ++i) {
        GBox[i] = Element::at(layout::GBox[i]);
        // Around the painted ball, a ring's width clear of it.
        const double side = 2 * (layout::ballRadius() + 7);
        // The mark is a square centred on the ball; with a radius of 20 the side is 54 and the
        // left edge sits 27 left of the ball's centre.
        Ball_Mark[i] = Element{false, layout::ballCentreX(i) - side / 2, layout::ballCentreY() - side / 2, side, side,
                               QString(), QString()};
    }
    Command5 = Element::at(layout::Command5);
    Command1 = Element::at(layout::Command1);
    Command2 = Element::at(layout::Command2);
    Img_SRC = Element::at(layout::Img_SRC);
    Label2 = Element::at(layout::Label2, false, QStringLiteral("Label2"));
    Image1 = Element::at(layout::Image1, false);
    Label4 = Element::at(layout::Label4, false, QStringLiteral("0"));
    for (int i = 0; i < 9; ++i) {
        Cubix[i] = Element::at(layout::Cubix[i]);
        Cubix[i].Picture = QStringLiteral("Cubix_IMG");
        Cover_Cubix[i] = Element::at({layout::Cover_Cubix.left, layout::Cover_Cubix.top,
                                      layout::Cover_Cubix.width, layout::Cover_Cubix.height});
        // Only the first cell's number has a layout of its own; the other eight share one.
        Cubix_Number[i] = Element::at(i == 0 ? layout::Cubix_Number0 : layout::Cubix_Number, true,
                                      QString::number(i + 1));
        Cubix_Icon[i] = Element::at(layout::Cubix_Icon);
    }
    Cubix_IMG = Element::at(layout::Cubix_IMG, false);
    Label9 = Element::at(layout::Label9, true, QStringLiteral("1번 문제"));
    Pic_Right = Element::at(layout::Pic_Right, false);
    Pic_Wrong = Element::at(layout::Pic_Wrong, false);
    Pic_Bingo = Element::at(layout::Pic_Bingo, false);
    Pic_Score = Element::at(layout::Pic_Score, false);
    Label5 = Element::at(layout::Label5);
    Label_StartOver = Element::at(layout::Label_StartOver, false, QStringLiteral("처음부터"));
    Label_Home = Element::at(layout::Label_Home, true, QStringLiteral("처음 화면"));
    Label_Pause = Element::at(layout::Label_Pause, false, QStringLiteral("일시정지"));
    Label_Mute = Element::at(layout::Label_Mute, false, QStringLiteral("소리 꺼짐"));
    Pic_Help = Element::at(layout::Pic_Help, false);
    Label_Help = Element::at(layout::Label_Help);
    Pic_Ask = Element::at(layout::Pic_Ask, false);
    Label_Ask = Element::at(layout::Label_Ask);
    Label_Ask_Yes = Element::at(layout::Label_Ask_Yes, true, QStringLiteral("예"));
    Label_Ask_No = Element::at(layout::Label_Ask_No, true, QStringLiteral("아니요"));
    Label_Note = Element::at(layout::Label_Note, false);
}

const QString &Board::numberText(int n)
{
    static const QString digits[10] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")};
    // Out-of-range values clamp, so -1 gives "0" and 12 gives "9"; a reference to a static string
    // means render builds no new string for line numbers.
    return digits[std::clamp(n, 0, 9)];
}

void Board::playCue(const char *name)
{
    // Silent when muted or when no cue port is set.
    if (m_ports.cues && !m_muted)
        m_ports.cues->Play_Cue(QString::fromLatin1(name));
}

// ---- the game shown: every element that tells the game's state ----

void Board::render()
{
    // Runs after every event: captions are made anew only when what they
    // show has changed.
    const game::Game &g = m_game;
    // Remain_Sec caches the seconds shown; an empty caption forces the first build.
    if (Remain_Sec != g.clock.left || Label3.Caption.isEmpty()) {
        Remain_Sec = g.clock.left;
        Label3.Caption = QString::number(g.clock.left) + QStringLiteral("초");
    }
    for (int i = 0; i < 9; ++i) {
        const game::Tile &t = g.tiles[i];
        setIfChanged(Cell_QA[i][qa::Question], t.question);
        setIfChanged(Cell_QA[i][qa::Answer], t.answer);
        setIfChanged(Cell_QA[i][qa::Line], numberText(t.line));
        setIfChanged(Cell_QA[i][qa::Status], statusOf(t));
        // Any state other than Covered counts as played and shows its mark; the cover hides once
        // the picture is revealed or the cell is uncovered by a right answer.
        const bool played = t.state != game::TileState::Covered;
        Cubix[i].Visible = !m_revealed && !m_uncovered[i];
        Cubix_Icon[i].Visible = played;
        setIfChanged(Cubix_Icon[i].Picture, played ? markOf(t) : QString());
        Cubix_Number[i].Visible = !played && !(numberHidesWhenOpen() && g.open == i);
    }
    Pic_Quiz.Visible = g.open >= 0;
    if (g.open >= 0) {
        const game::Tile &t = g.tiles[g.open];
        // The heading and question are rebuilt only when the open tile or its question changes;
        // each "<br>" becomes a CR LF line break.
        if (g.open != m_shownOpen || t.question != m_shownQuestion) {
            m_shownOpen = g.open;
            m_shownQuestion = t.question;
            Label9.Caption = QString::number(g.open + 1) + QStringLiteral("번 문제");
            Label8.Caption = QString(t.question).replace(QStringLiteral("<br>"), QStringLiteral("\r\n"));
        }
        if (t.answer != m_shownAnswer) {
            m_shownAnswer = t.answer;
            Cur_Answer = trimSpaces(t.answer);
        }
    }
    static const QString dealt = QStringLiteral("dealt"), played = QStringLiteral("played");
    for (int i = 0; i < 10; ++i) {
        // Balls are marked for the current game and for every game started; the current game's
        // "dealt" wins over "played".
        Ball_Mark[i].Visible = i == g.gameNo || m_playedBalls[i];
        setIfChanged(Ball_Mark[i].Caption, i == g.gameNo ? dealt : played);
    }
    Label_StartOver.Visible = g.running;
    Label_Pause.Visible = g.clock.paused;
    Label_Mute.Visible = m_muted;
    if (Pic_Help.Visible || Label_Help.Caption.isEmpty())
        Label_Help.Caption = helpText();  // the key table as the board now is
    renderBoard();
}

// ---- choosing a game ----

void Board::Set_Init()
{
    const Event e(*this);
    // running is cleared first because GBox_MouseDown ignores presses while a game runs.
    m_game.clock.limit = 60;
    m_game.running = false;
    GBox_MouseDown(0, button::Left);
}

void Board::GBox_MouseDown(int i, int mouseButton)
{
    const Event e(*this);
    // Only a left press on balls 0 to 9 deals, and never while Timer1 or a game is running, so a
    // game cannot be swapped mid-play.
    if (mouseButton != button::Left || i < 0 || i > 9)
        return;
    if (Timer1.running() || m_game.running)
        return;
    m_game.gameNo = i;
    dealGame();
}

void Board::dealGame()
{
    playCue("box.wav");
    Pic_Score.Visible = false;  // the last game's result gives way to the new deal
    Set_Game();
}

void Board::dealIfPlayed()
{
    if (m_game.played)
        dealGame();
}

bool Board::GBox_MouseUp(int i, int mouseButton)
{
    const Event e(*this);
    // A right press on a ball records its number as Edit_Game_No and reports the press handled;
    // anything else returns false.
    if (mouseButton != button::Right || i < 0 || i > 9)
        return false;
    m_s.Edit_Game_No = std::int16_t(i);
    return true;
}

void Board::Set_Game()
{
    Set_Img();
    // The flags must be cleared before Set_QA, whose draw loop would never end once all nine were
    // set.
    Clear_Used_Flag();
    Set_Cubix();
    Set_QA();
}

void Board::Clear_Used_Flag()
{
    for (int i = 0; i < 9; ++i)
        Used_Flag[i] = 0;
}

void Board::Set_Img()
{
    // Field 1 of the picture line is the file, field 2 the caption.
    const QString line = m_s.Picture_Table[m_game.gameNo];
    const QString file = lineField(line, 1).value_or(QString());
    const QString path = setDir(m_s) + kPictureFolder + file;
    // Image1 changes only when the load succeeds, so a missing or unreadable file keeps the
    // previous game's picture.
    if (!file.isEmpty() && m_ports.pictures && m_ports.pictures->loadPicture(path))
        Image1.Picture = path;
    // Drawing the held picture covers whatever was drawn before; with none
    // ever loaded the area keeps what it shows.
    if (!Image1.Picture.isEmpty()) {
        Img_SRC.Picture = Image1.Picture;
        Img_SRC_Script.clear();
        emit pictureDrawn();
    }
    // The caption is replaced only when the line has a second field.
    if (const auto caption = lineField(line, 2))
        Picture_Caption = *caption;
}

void Board::Set_QA()
{
    std::array<game::Tile, game::kTiles> tiles;
    for (int i = 0; i < 9; ++i) {
        int r = 0;
        do {
            // Draws until an unused quiz line turns up, so the nine tiles get the game's nine
            // lines in random order; u = 0.5 gives floor(4.5) = 4, and the clamp turns u = 1 into
            // 8, not 9.
            const double u = m_ports.random->reseedAndDraw();
            r = std::clamp(int(std::floor(u * 9)), 0, 8);
        } while (Used_Flag[r] == 1);
        const QString &line = m_s.Quiz_Table[m_game.gameNo][r];
        tiles[i].line = r;
        tiles[i].question = lineField(line, 1).value_or(QString());
        tiles[i].answer = lineField(line, 2).value_or(QString());
        Used_Flag[r] = 1;
    }
    game::deal(m_game, m_game.gameNo, tiles);
}

void Board::Set_Cubix()
{
    // For a 600 x 450 picture, cells are 200 wide and floor(150) + 3 = 153 high, so cell 4 sits at
    // (200, 153) from the picture's corner.
    const double w = Img_SRC.Width / 3;
    const double h = std::floor(Img_SRC.Height / 3) + 3;
    // Every deal covers all cells again.
    m_uncovered.reset();
    m_revealed = false;
    for (int i = 0; i < 9; ++i) {
        Cubix[i].Width = w;
        Cubix[i].Height = h;
        Cubix[i].Picture = QStringLiteral("Cubix_IMG");
        Cover_Cubix[i].Width = w;
        Cover_Cubix[i].Height = h;
        Cubix[i].Left = (i % 3) * w + Img_SRC.Left;
        Cubix[i].Top = (i / 3) * h + Img_SRC.Top;
        Cubix_Number[i].Caption = QString::number(i + 1);
    }
}

void Board::layoutStep()
{
    const Event e(*this);
    for (int i = 0; i < 9; ++i) {
        const layout::Rect g = layout::gboxAtRun(i);
        GBox[i].Width = g.width;
        GBox[i].Top = g.top;
        GBox[i].Left = g.left;
        Cover_Cubix[i].Top = layout::Cover_Cubix.top;
        Cover_Cubix[i].Left = layout::Cover_Cubix.left;
        Cubix_Icon[i].Top = layout::Cubix_Icon.top;
        Cubix_Icon[i].Left = layout::Cubix_Icon.left;
    }
    // Set_Cubix resets the reveal and uncover state, so both are saved and restored around it.
    const bool revealed = m_revealed;
    const auto uncovered = m_uncovered;
    Set_Cubix();
    m_revealed = revealed;
    m_uncovered = uncovered;
    Pic_Bingo.Left = layout::kPicBingoRunLeft;
    Pic_Bingo.Top = layout::kPicBingoRunTop;
    Pic_Score.Left = layout::kPicScoreRunLeft;
    Pic_Score.Top = layout::kPicScoreRunTop;
    Pic_Quiz.Left = layout::kPicQuizRunLeft;
    Pic_Quiz.Top = layout::kPicQuizRunTop;
}

// ---- a question ----

void Board::Cover_Cubix_Click(int i)
{
    const Event e(*this);
    if (!cellOpens(i))
        return;
    Cur_Cell = std::int16_t(i);
    game::openQuestion(m_game, i);
    // The panel starts one pixel wide at the picture's centre; Timer2 widens it.
    Pic_Quiz.Width = 1;
    Pic_Quiz.Left = Img_SRC.Left + Img_SRC.Width / 2;
    Timer2.start();
}

void Board::slideIn()
{
    Timer2.stop();
    Pic_Quiz.Width = 1;
    Pic_Quiz.Left = Img_SRC.Left + Img_SRC.Width / 2;
    // Same steps as Timer2 taken at once: from width 1, five steps reach 641 with the left edge
    // 320 further left, and the panel stays centred.
    while (Pic_Quiz.Width <= 640) {
        Pic_Quiz.Left -= 64;
        Pic_Quiz.Width += 128;
    }
    slideEnded();
}

void Board::Timer2_Tick()
{
    // Five ticks take the width from 1 to 641; the sixth finds it over 640, stops the timer and
    // ends the slide.
    if (Pic_Quiz.Width > 640) {
        Timer2.stop();
        slideEnded();
        return;
    }
    Pic_Quiz.Left -= 64;
    Pic_Quiz.Width += 128;
}

void Board::Set_Script()
{
    // The caption's points start at the default and are then set to whatever size the fit chose.
    Label2Points = kCaptionPoints;
    Label2.Caption = Picture_Caption;
    const FittedText fitted = fitCaption(Picture_Caption, m_ports.text);
    Label2Points = fitted.points;
    // Lines centred across the picture, the last one's lower edge 36 pixels
    // above the bottom; each drawn outlined: black at the eight offsets, then white.
    static const int offsets[8][2] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}, {2, 2}, {-2, -2}, {-2, 2}, {2, -2}};
    Label2.Width = 0;
    Label2.Height = 0;
    const int n = int(fitted.lines.size());
    for (int i = 0; i < n; ++i) {
        const QString &line = fitted.lines[i];
        const QSizeF size = m_ports.text ? m_ports.text->measure(line, layout::kDisplayFace, fitted.points) : QSizeF();
        // Label2 ends as wide as the widest line and as tall as all lines together.
        Label2.Width = std::max(Label2.Width, size.width());
        Label2.Height += size.height();
        const double x = (Img_SRC.Width - size.width()) / 2;
        const double y = Img_SRC.Height - (n - i) * size.height() - 36;
        // Nine script entries per line; the white one comes last so it lies over the black
        // outline.
        for (const auto &o : offsets)
            Img_SRC_Script.push_back({line, x + o[0], y + o[1], fitted.points, 0x000000});
        Img_SRC_Script.push_back({line, x, y, fitted.points, 0xFFFFFF});
    }
}

FittedText Board::fitCaption(const QString &caption, TextMeasurer *text)
{
    // The box is the picture's width less a margin on each side; without a measurer every size is
    // empty.
    const FitBox box{QSizeF(layout::Img_SRC.width - 2 * kCaptionMargin, kCaptionHeight), true, kCaptionPoints,
                     kCaptionFloorPoints};
    return fitText(caption, box, [text](const QString &t, double points) {
        return text ? text->measure(t, layout::kDisplayFace, points) : QSizeF();
    });
}

// ---- judging and the chain after it ----

bool Board::judge(bool right, const QString &answer, bool overrule)
{
    // Only a question that awaits a verdict can be judged, and a blank or spaces-only answer only
    // when overruled.
    if (!questionAwaitsVerdict() || (!overrule && trimSpaces(answer).isEmpty()))
        return false;
    // The tile is taken before game::judge so the right cell is the one uncovered.
    const int tile = m_game.open;
    if (!game::judge(m_game, right, answer))
        return false;
    keepGame();
    Label_Note.Visible = false;
    // Timer3 starts the verdict chain; the right or wrong picture shows until it ticks.
    Timer3.start();
    if (right) {
        Pic_Right.Visible = true;
        playCue("right.wav");
        m_uncovered[tile] = true;
    } else {
        Pic_Wrong.Visible = true;
        playCue("bome.wav");
    }
    return true;
}

bool Board::rewardNewLines(int team)
{
    // Nothing happens unless game::rewardLines finds lines to reward; Timer4 then hides the bingo
    // picture and runs All_Check.
    if (!game::rewardLines(m_game, team))
        return false;
    Timer4.start();
    Pic_Bingo.Visible = true;
    playCue("bingo.wav");
    return true;
}

void Board::endGame()
{
    playCue("end.wav");
    // Timer1 is stopped before the game ends, and the result is kept before the score picture
    // shows.
    Timer1.stop();
    game::endGame(m_game);
    keepGame();
    beforeFinalScore();
    Pic_Score.Visible = true;
}

void Board::Timer3_Tick()
{
    // The chain after a verdict: close the question, hide the verdict, check lines, then Timer5
    // brings the played cells back covered with their marks.
    Timer3.stop();
    game::closeQuestion(m_game);
    Pic_Right.Visible = false;
    Pic_Wrong.Visible = false;
    Check_Bingo();
    afterCheckBingo();
    Timer5.start();
}

void Board::Timer4_Tick()
{
    Timer4.stop();
    Pic_Bingo.Visible = false;
    All_Check();
}

void Board::Timer5_Tick()
{
    Timer5.stop();
    m_uncovered.reset();  // the played tiles come back with their marks
    All_Check();
}

void Board::Pic_Bingo_Click()
{
    const Event e(*this);
    Pic_Bingo.Visible = false;
}

void Board::Pic_Score_Click()
{
    const Event e(*this);
    Pic_Score.Visible = false;
}

// ---- game controls ----

void Board::Command5_Click()
{
    const Event e(*this);
    startGame();
    // The ball is marked and the game kept only when startGame did start it.
    if (m_game.running) {
        m_playedBalls[m_game.gameNo] = true;
        keepGame();
    }
}

void Board::Command1_Click()
{
    const Event e(*this);
    if (m_game.running || isAsking())
        return;
    // With cells still unplayed the host is asked first; nothing happens while a game runs.
    if (!game::allPlayed(m_game) && !m_revealed) {
        ask(Ask::Reveal, QStringLiteral("아직 풀지 않은 칸이 있습니다.\r\n그림을 모두 보여 줄까요?"));
        return;
    }
    reveal();
}

void Board::reveal()
{
    Timer1.stop();
    playCue("applous.WAV");
    m_revealed = true;
    Set_Script();
    afterReveal();
    m_game.played = true;
    // With the history cleared, Undo returns false after a reveal.
    m_game.history.clear();  // the whole picture has been seen
}

void Board::Time_Up_Click()
{
    const Event e(*this);
    game::Clock &c = m_game.clock;
    // While running, 30 seconds are added to the time left; otherwise the limit grows by 30 and
    // the clock is reset to it.
    if (m_game.running) {
        addInt16(c.left, 30);
        keepGame();
        return;
    }
    addInt16(c.limit, 30);
    c.left = c.limit;
}

void Board::setClockLimit(int seconds)
{
    const Event e(*this);
    game::Clock &c = m_game.clock;
    // Only multiples of 30 from 30 to 32760 are taken, and only between games: 90 is set, 100 is
    // ignored.
    if (m_game.running || seconds < 30 || seconds > 32760 || seconds % 30 != 0)
        return;
    c.limit = std::int16_t(seconds);
    c.left = c.limit;
}

void Board::setMuted(bool muted)
{
    const Event e(*this);
    m_muted = muted;
}

void Board::Command4_Click()
{
    const Event e(*this);
    game::Clock &c = m_game.clock;
    if (m_game.running) {
        // At least a second stays: the clock ends the game, not the button.
        c.left = std::int16_t(std::max(1, c.left - 30));
        keepGame();
        return;
    }
    // Idle, the limit falls by 30 only from 60 up: 60 becomes 30, and 30 stays.
    if (c.limit <= 59)
        return;
    c.limit = std::int16_t(c.limit - 30);
    c.left = c.limit;
}

// ---- the host in control ----

void Board::note(const QString &text)
{
    Label_Note.Caption = text;
    Label_Note.Visible = true;
    // Stopping first restarts the full 1500 ms for each new note.
    Timer_Note.stop();
    Timer_Note.start();
}

bool Board::hostKey(HostKey key, int tile)
{
    const Event e(*this);
    if (isAsking()) {
        // While a question is asked, only Confirm and Escape do anything: they answer yes and no.
        if (key == HostKey::Confirm || key == HostKey::Escape) {
            key == HostKey::Confirm ? Label_Ask_Yes_Click() : Label_Ask_No_Click();
            return true;
        }
        return false;
    }
    // Tile keys are 1 to 9.
    if (key == HostKey::Tile && (tile < 1 || tile > 9))
        return false;
    // Keys every board shares are tried before this board's own.
    return commonKey(key, tile) || boardKey(key, tile);
}

bool Board::commonKey(HostKey key, int tile)
{
    switch (key) {
    case HostKey::Start:
        if (m_game.running)
            return false;
        Command5_Click();
        return true;
    case HostKey::Undo:
        return Undo();
    case HostKey::Mute:
        m_muted = !m_muted;
        return true;
    case HostKey::Help:
        Pic_Help.Visible = !Pic_Help.Visible;
        return true;
    case HostKey::Escape:
        // Escape closes the top-most panel: help, then bingo, then score; with none shown it is
        // not handled.
        if (Pic_Help.Visible)
            Pic_Help.Visible = false;
        else if (Pic_Bingo.Visible)
            Pic_Bingo_Click();
        else if (Pic_Score.Visible)
            Pic_Score_Click();
        else
            return false;
        return true;
    case HostKey::StartOver:
        if (!m_game.running)
            return false;
        Label_StartOver_Click();
        return true;
    case HostKey::Home:
        Label_Home_Click();
        return true;
    default:
        (void)tile;
        return false;
    }
}

bool Board::cellOpens(int i) const
{
    return game::tileOpens(m_game, i) && !isAsking();
}

void Board::setPaused(bool paused)
{
    m_game.clock.paused = paused;
    keepGame();
    // Unpausing restarts Timer1 only for a running game.
    if (paused)
        Timer1.stop();
    else if (m_game.running)
        Timer1.start();
}

void Board::Pic_Help_Click()
{
    const Event e(*this);
    Pic_Help.Visible = false;
}

bool Board::Undo()
{
    const Event e(*this);
    if (m_game.history.empty() || isAsking())
        return false;
    if (Timer3.running())
        Timer3_Tick();  // the verdict in its half second completes first
    game::undo(m_game);
    keepGame();
    // What the chains pending then have done since: played tiles covered with
    // their marks, verdict and bingo pictures gone.
    for (EngineTimer *t : {&Timer2, &Timer3, &Timer4, &Timer5})
        t->stop();
    m_uncovered.reset();
    Pic_Right.Visible = false;
    Pic_Wrong.Visible = false;
    Pic_Bingo.Visible = false;
    Pic_Score.Visible = false;
    // The open question's panel is put back at full width at once instead of sliding.
    slideIn();
    resumeTimer1();
    return true;
}

void Board::resume(const game::Game &saved)
{
    const Event e(*this);
    for (EngineTimer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5})
        t->stop();
    // The picture is reloaded only when the saved game is another one.
    const bool samePicture = saved.gameNo == m_game.gameNo;
    m_game = saved;
    if (!samePicture)
        Set_Img();
    m_uncovered.reset();
    m_revealed = false;
    m_playedBalls[m_game.gameNo] = true;
    if (m_game.running && m_game.rules.wrongEndsTile)
        m_game.clock.paused = true;  // the class comes back to a stopped clock
    Pic_Right.Visible = Pic_Wrong.Visible = Pic_Bingo.Visible = Pic_Score.Visible = false;
    if (m_game.open >= 0)
        Cur_Cell = std::int16_t(m_game.open);
    if (m_game.judged)
        Timer3_Tick();  // its verdict was kept, its half second not: the chain goes on from there
    else if (m_game.open >= 0)
        slideIn();
    resumeTimer1();
}

void Board::ask(Ask what, const QString &text)
{
    m_ask = what;
    Label_Ask.Caption = text;
    Pic_Ask.Visible = true;
}

void Board::Label_StartOver_Click()
{
    const Event e(*this);
    if (!m_game.running || isAsking())
        return;
    ask(Ask::StartOver, QStringLiteral("이 게임을 그만두고\r\n처음부터 다시 할까요?"));
}

void Board::Label_Ask_Yes_Click()
{
    const Event e(*this);
    // The question is cleared before acting, and each answer acts only if the game is still in the
    // state it was asked about: start over only while running, reveal only while idle.
    const Ask what = m_ask;
    m_ask = Ask::None;
    Pic_Ask.Visible = false;
    if (what == Ask::StartOver && m_game.running)
        abandonGame();
    else if (what == Ask::Reveal && !m_game.running)
        reveal();
    else if (what == Ask::Quit)
        emit quitConfirmed();
    else if (what == Ask::Home)
        emit homeConfirmed();
}

void Board::Label_Ask_No_Click()
{
    const Event e(*this);
    m_ask = Ask::None;
    Pic_Ask.Visible = false;
}

void Board::abandonGame()
{
    for (EngineTimer *t : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5})
        t->stop();
    for (Element *panel : {&Pic_Right, &Pic_Wrong, &Pic_Bingo, &Pic_Score})
        panel->Visible = false;
    game::endGame(m_game);
    // played is cleared after endGame ends the game.
    m_game.played = false;
    keepGame();
    gameAbandoned();
    // The abandoned game is dealt again straight away.
    dealGame();
}

QStringList Board::quitReasons(const QStringList &more) const
{
    QStringList reasons;
    if (m_game.running)
        reasons << QStringLiteral("게임이 진행 중입니다.");
    // A running game comes first among the reasons, then the caller's.
    return reasons + more;
}

void Board::Command2_Click(const QStringList &moreReasons)
{
    const Event e(*this);
    if (closeRequested(moreReasons))
        emit quitConfirmed();
}

void Board::Label_Home_Click(const QStringList &moreReasons)
{
    const Event e(*this);
    if (isAsking())
        return;
    const QStringList reasons = quitReasons(moreReasons);
    // With no reasons the board goes home at once; otherwise the host is asked, with every reason
    // listed.
    if (reasons.isEmpty())
        emit homeConfirmed();
    else
        ask(Ask::Home, reasons.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n그래도 처음 화면으로 갈까요?"));
}

bool Board::closeRequested(const QStringList &moreReasons)
{
    const Event e(*this);
    const QStringList reasons = quitReasons(moreReasons);
    // True means close now; otherwise the host is asked, unless a question is already shown, and
    // the close waits for the answer.
    if (reasons.isEmpty())
        return true;
    if (!isAsking())
        ask(Ask::Quit, reasons.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n그래도 끝낼까요?"));
    return false;
}
