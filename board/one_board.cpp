/*
 * Runs the one-team game: Timer1 counts a single clock down, the host opens tiles, shows each
 * answer and then gives its verdict, and the game ends when the clock runs out or every tile is
 * played. A verdict is refused with a note until the answer is shown, so Command3 must come before
 * Label7 or Label10. Host keys arrive through boardKey, and presenterNext picks PageDown's step
 * from what is currently on screen.
 */
#include "board/one_board.h"

#include "core/shared_state.h"
#include "data/quiz_line.h"

const game::Rules OneTeamBoard::kRules{10, 30, true};

namespace {
const QString kShowAnswerFirst = QStringLiteral("먼저 정답을 보여 주세요 (스페이스)");
}  // namespace

OneTeamBoard::OneTeamBoard(Shared &s, const BoardPorts &ports)
    : Board(s, ports, layout::kTimer1Ms, kRules, 1)
{
    using namespace layout::one;
    Label3 = Element::at(layout::one::Label3, true, QStringLiteral("60초"));
    Time_Up = Element::at(layout::one::Time_Up, true, QStringLiteral("▲"));
    Command4 = Element::at(layout::one::Command4, true, QStringLiteral("▼"));
    Label1 = Element::at(layout::one::Label1, true, QStringLiteral("0"));
    Img_Win = Element::at(layout::one::Img_Win, false);
    Img_Lose = Element::at(layout::one::Img_Lose, false);
    Pic_Quiz = Element::at(layout::one::Pic_Quiz, false);
    Label8 = Element::at(layout::one::Label8, true, QStringLiteral("문제"));
    Text1 = Element::at(layout::one::Text1);
    Command3 = Element::at(layout::one::Command3);
    Label7 = Element::at(layout::one::Label7);
    Label10 = Element::at(layout::one::Label10);
    Label6 = Element::at(layout::one::Label6, true, QStringLiteral("0"));
    Label_TimeUp = Element::at(layout::one::Label_TimeUp, false, QStringLiteral("시간이 다 됐어요!"));
}

const QString &OneTeamBoard::markOf(const game::Tile &tile) const
{
    static const QString win = QStringLiteral("Img_Win"), lose = QStringLiteral("Img_Lose");
    return tile.state == game::TileState::Won ? win : lose;
}

const QString &OneTeamBoard::statusOf(const game::Tile &tile) const
{
    static const QString won(cell::Won), notWon(cell::NotWon);
    return tile.state == game::TileState::Won ? won : notWon;
}

void OneTeamBoard::renderBoard()
{
    // An empty Label1 forces the first update even when the score matches m_shownScore; Label6
    // copies Label1 so the final panel shows the same number.
    if (m_game.teams[0].score != m_shownScore || Label1.Caption.isEmpty()) {
        m_shownScore = m_game.teams[0].score;
        Label1.Caption = QString::number(m_shownScore);
        Label6.Caption = Label1.Caption;
    }
    // Text1 holds the answer only once Command3 has shown it, and is assigned only when it
    // differs.
    if (Text1.Caption != (m_game.answerShown ? Cur_Answer : QString()))
        Text1.Caption = m_game.answerShown ? Cur_Answer : QString();
    // The time-up sign stays only on a played game that is no longer running; a fresh or running
    // game clears it.
    if (m_game.running || !m_game.played)
        m_timeUp = false;
    Label_TimeUp.Visible = m_timeUp;
}

void OneTeamBoard::Timer1_Tick()
{
    game::Clock &c = m_game.clock;
    // The check comes before the decrement, so a tick at 1 takes the clock to 0 and only the
    // following tick ends the game.
    if (c.left <= 0) {
        // Ends with the question open: its answer must not open the next one.
        m_timeUp = true;
        endGame();
        return;
    }
    playCue("timer.wav");
    --c.left;
    // Saves at 50, 40, and so on down to 0 seconds left, not on every tick.
    if (c.left % 10 == 0)
        keepGame();
}

void OneTeamBoard::startGame()
{
    if (m_game.running)
        return;
    dealIfPlayed();
    playCue("start.wav");
    m_game.running = true;
    Timer1.start();
}

void OneTeamBoard::Command3_Click()
{
    const Event e(*this);
    playCue("Click.wav");
    if (m_game.open >= 0)
        m_game.answerShown = true;
}

void OneTeamBoard::hostVerdict(bool right)
{
    // Nothing happens without an open, unjudged question; one whose answer is not yet shown gets
    // only the note.
    if (!questionAwaitsVerdict())
        return;
    if (!m_game.answerShown) {
        note(kShowAnswerFirst);
        return;
    }
    judge(right, Cur_Answer);
}

void OneTeamBoard::Label7_Click()
{
    const Event e(*this);
    hostVerdict(true);
}

void OneTeamBoard::Label10_Click()
{
    const Event e(*this);
    hostVerdict(false);
}

void OneTeamBoard::Check_Bingo()
{
    rewardNewLines(0);
}

void OneTeamBoard::All_Check()
{
    if (game::allPlayed(m_game))
        endGame();
}

// ---- the host's keys ----

bool OneTeamBoard::boardKey(HostKey key, int tile)
{
    switch (key) {
    case HostKey::Tile:
        if (!cellOpens(tile - 1))
            return false;
        Cover_Cubix_Click(tile - 1);
        return true;
    case HostKey::Answer:
        if (!questionAwaitsVerdict())
            return false;
        Command3_Click();
        return true;
    case HostKey::Right:
    case HostKey::Wrong:
    case HostKey::Back:
        if (!questionAwaitsVerdict())
            return false;
        key == HostKey::Right ? Label7_Click() : Label10_Click();
        // Read after the click: judged is still false when the verdict was refused, so the key
        // reports false.
        return m_game.judged;  // refused (with a note) until the answer shows
    case HostKey::Next:
        return presenterNext();
    case HostKey::Pause:
        if (!m_game.running)
            return false;
        setPaused(!m_game.clock.paused);
        return true;
    default:
        return false;
    }
}

bool OneTeamBoard::presenterNext()
{
    // Pictures first: the final score stays until the host moves on.
    if (Pic_Bingo.Visible) {
        Pic_Bingo_Click();
        return true;
    }
    if (!m_game.running) {
        Pic_Score.Visible ? Pic_Score_Click() : Command5_Click();
        return true;
    }
    if (m_game.open >= 0) {
        if (!questionAwaitsVerdict())
            return false;  // its half second runs
        // One press shows the answer and the next marks it right; a wrong verdict needs X or
        // PageUp.
        if (!m_game.answerShown)
            Command3_Click();
        else
            Label7_Click();
        return true;
    }
    // With no question open, Next opens the lowest-numbered covered tile; if that tile cannot open
    // now, Next does nothing rather than moving on to a later one.
    for (int i = 0; i < 9; ++i) {
        if (m_game.tiles[i].state == game::TileState::Covered) {
            if (!cellOpens(i))
                return false;
            Cover_Cubix_Click(i);
            return true;
        }
    }
    return false;
}

void OneTeamBoard::resumeTimer1()
{
    // A paused clock, an ended game or a Timer1 already running is left as it is, so Timer1 is not
    // started twice.
    if (!m_game.running || m_game.clock.paused || Timer1.running())
        return;
    if (m_game.clock.left <= 0) {
        m_timeUp = true;
        endGame();  // time ran out meanwhile: the game stays over, with the score as it now is
        return;
    }
    Timer1.start();
}

QString OneTeamBoard::helpText() const
{
    return QStringLiteral(
        "F5 — 시 작\r\n"
        "1 ~ 9 — 그 번호의 칸을 엽니다\r\n"
        "스페이스 — 정답을 보여 줍니다\r\n"
        "O / X — 성공 / 실패\r\n"
        "PageDown — 다음 단계: 시작, 다음 칸, 정답, 성공\r\n"
        "PageUp — 정답을 본 뒤 실패\r\n"
        "Ctrl+Z — 마지막 판정을 되돌립니다\r\n"
        "P — 시계를 멈춥니다 / 다시 갑니다\r\n"
        "M — 소리 끄기 / 켜기\r\n"
        "Ctrl+N — 이 게임을 처음부터, Home — 처음 화면 (먼저 묻습니다)\r\n"
        "Esc — 빙고·점수 그림을 닫습니다, 전체 화면에서 나옵니다\r\n"
        "F11 — 전체 화면 / 창\r\n"
        "F1 — 이 도움말을 열고 닫습니다");
}
