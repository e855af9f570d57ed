/*
 * Runs the team boards on top of the shared Board engine: the constructor lays out both the
 * two-team elements and all kMaxTeams group rows, and the second argument to Element::at follows
 * m_groups, so each board starts with its own set showing. renderBoard copies the game state into
 * captions and pictures, and refreshes a caption only when its value changed or it is empty. On
 * the group board, renderGroups also decides each row's visibility. The flow is: startGame opens
 * the team picker, Label_Sel_Team_Click starts play and Timer1, answer judges typed text, and
 * afterCheckBingo passes the turn. Host keys reach the picker or the board through boardKey,
 * depending on m_game.picking.
 */
#include "team/team_board.h"

#include "core/shared_state.h"
#include "team/answer_check.h"

#include <algorithm>

const game::Rules TeamBoard::kRules{30, 100, false};

// A teamCount of 2 or less always makes the two-team board with exactly 2 teams (0 gives 2, and
// m_groups stays false). Above 2, the count is clamped to the group board's range, so a request
// above the maximum gets the maximum, and m_groups is taken from the raw count.
TeamBoard::TeamBoard(Shared &s, const BoardPorts &ports, int teamCount)
    : Board(s, ports, layout::two::kTimer1Ms, kRules,
            teamCount <= 2 ? 2 : std::clamp(teamCount, layout::group::kMinTeams, layout::group::kMaxTeams)),
      m_groups(teamCount > 2)
{
    namespace two = layout::two;
    namespace group = layout::group;
    Label3 = Element::at(two::Label3, false, QStringLiteral("60초"));
    Time_Up = Element::at(two::Time_Up, false, QStringLiteral("▲"));
    Command4 = Element::at(two::Command4, false, QStringLiteral("▼"));
    Pic_Bingo = Element::at(two::Pic_Bingo, false);
    for (int t = 0; t < 2; ++t) {
        Img_Win[t] = Element::at(two::Img_Win[t], false);
        Img_Win[t].Picture = markStore(t);
    }
    Shape1 = Element::at(two::Shape1, !m_groups);
    Shape2 = Element::at(two::Shape2, !m_groups);
    for (int i = 0; i < 4; ++i) {
        Img_Team[i] = Element::at(two::Img_Team[i], !m_groups);
        // Img_Team 0 and 3 carry team 0's mark and 1 and 2 carry team 1's, because 2 and 3 are the
        // copies on Pic_Score.
        Img_Team[i].Picture = markStore(i == 0 || i == 3 ? 0 : 1);
        Label_Team_Score[i] = Element::at(two::Label_Team_Score[i], !m_groups, QStringLiteral("0"));
    }
    Pic_Quiz = Element::at(two::Pic_Quiz, false);
    Label8 = Element::at(two::Label8, true, QStringLiteral("문제"));
    Label1 = Element::at(two::Label1, true, QStringLiteral("아래에 정답을 입력하세요"));
    Text1 = Element::at(two::Text1);
    Command3 = Element::at(two::Command3);
    SELECT_IMG = Element::at(two::SELECT_IMG);
    SELECT_IMG.Picture = markStore(1);
    Label7 = Element::at(two::Label7);
    Label10 = Element::at(two::Label10);
    Pic_Score = Element::at(two::Pic_Score, false);
    Pic_Sel = Element::at(m_groups ? group::Pic_Sel : two::Pic_Sel, false);
    Label14 = Element::at(m_groups ? group::Title : two::Label14, true, QStringLiteral("시작할 팀을 선택하세요"));
    Image4 = Element::at(two::Image4, !m_groups);
    Image4.Picture = markStore(0);
    Image5 = Element::at(two::Image5, !m_groups);
    Image5.Picture = markStore(1);
    Shape3 = Element::at(two::Shape3, !m_groups);
    Shape4 = Element::at(two::Shape4, !m_groups);
    for (int t = 0; t < 2; ++t)
        Label_Sel_Team[t] = Element::at(two::Label_Sel_Team[t], !m_groups);
    Label_Mode = Element::at(two::Label_Mode, true, QStringLiteral("한"));
    Label_Overrule = Element::at(two::Label_Overrule, true, QStringLiteral("✓"));
    Label_Winner = Element::at(m_groups ? group::Winner : two::Label_Winner);

    // The group rows are built on the two-team board too, but they start hidden there, and
    // renderGroups only runs on the group board.
    for (int t = 0; t < game::kMaxTeams; ++t) {
        Group_Row[t] = Element::at(group::row(t), false);
        Group_Heart[t] = Element::at(group::heart(t), false);
        Group_Heart[t].Picture = markStore(t);
        Group_Name[t] = Element::at(group::name(t), false,
                                    QString::fromUtf8(game::teamLook(t, game::kMaxTeams).name));
        Group_Score[t] = Element::at(group::score(t), false, QStringLiteral("0"));
        Group_Pick[t] = Element::at(group::pick(t), false);
        Group_Pick_Heart[t] = Element::at(group::pickHeart(t), false);
        Group_Pick_Heart[t].Picture = Group_Heart[t].Picture;
        // This reads Group_Name[t].Caption, so it has to come after that element is built. For
        // team 0 it gives "1. " followed by the team's name.
        Group_Pick_Name[t] = Element::at(group::pickName(t), false,
                                         QStringLiteral("%1. %2").arg(t + 1).arg(Group_Name[t].Caption));
        Group_Rank[t] = Element::at(group::rank(t), false);
        Group_Rank_Heart[t] = Element::at(group::rankHeart(t), false);
        Group_Rank_Text[t] = Element::at(group::rankText(t), false);
    }
    Group_CountBox = Element::at(group::CountBox, m_groups);
    Group_Count = Element::at(group::Count, m_groups);
    Group_More = Element::at(group::More, m_groups, QStringLiteral("▲"));
    Group_Fewer = Element::at(group::Fewer, m_groups, QStringLiteral("▼"));
}

// The result is a reference to a function-level static, so callers may keep it after the call
// returns.
const QString &TeamBoard::markStore(int team) const
{
    static const QString teamMarks[game::kMaxTeams] = {
        QStringLiteral("Team(0)"), QStringLiteral("Team(1)"), QStringLiteral("Team(2)"),
        QStringLiteral("Team(3)"), QStringLiteral("Team(4)"), QStringLiteral("Team(5)")};
    // The index is clamped, so a stray team number still names a store: -1 gives "Team(0)" and 9
    // gives "Team(5)".
    if (m_groups)
        return teamMarks[std::clamp(team, 0, game::kMaxTeams - 1)];
    static const QString red = QStringLiteral("Img_Win(0)"), green = QStringLiteral("Img_Win(1)");
    // Every team number other than 1 gets the red store, negative numbers included.
    return team == 1 ? green : red;
}

const QString &TeamBoard::markOf(const game::Tile &tile) const
{
    return markStore(tile.team);
}

const QString &TeamBoard::statusOf(const game::Tile &tile) const
{
    // This is a static because the function returns a reference: a tile that is not won shows
    // cell::NotWon, and a won tile shows its team's number text.
    static const QString notWon(cell::NotWon);
    return tile.state == game::TileState::Won ? numberText(tile.team) : notWon;
}

// ---- the game shown ----

void TeamBoard::renderBoard()
{
    const game::Game &g = m_game;
    Cur_Team = std::int16_t(g.turn);
    // Only teams 0 and 1 fill Team_Score and Team_Lines; any slot at or above teamCount() is
    // zeroed.
    for (int t = 0; t < 2; ++t) {
        const std::int16_t score = t < teamCount() ? g.teams[t].score : 0;
        Team_Lines[t] = std::int16_t(t < teamCount() ? game::linesOf(g, t) : 0);
        if (score != Team_Score[t] || Label_Team_Score[t].Caption.isEmpty()) {
            Team_Score[t] = score;
            Label_Team_Score[t].Caption = QString::number(score);
        }
    }
    // These two lines mirror the scores onto the copies on Pic_Score: slot 3 belongs to team 0 and
    // slot 2 to team 1.
    Label_Team_Score[3].Caption = Label_Team_Score[0].Caption;
    Label_Team_Score[2].Caption = Label_Team_Score[1].Caption;
    // The panel heart follows the turn only while a question is open, so the picture stays
    // unchanged between questions.
    if (g.open >= 0)
        SELECT_IMG.Picture = markStore(g.turn);
    Pic_Sel.Visible = g.picking;
    if (Text1.Caption != g.typed)
        Text1.Caption = g.typed;
    Label_Overrule.Visible = questionAwaitsVerdict();
    // The winner text is worked out only while the final panel is on screen.
    if (Pic_Score.Visible)
        renderWinner();
    if (m_groups)
        renderGroups();
}

void TeamBoard::renderWinner()
{
    const game::Game &g = m_game;
    const std::vector<int> order = game::ranking(g);
    const int top = game::leaders(g);
    if (!m_groups) {
        // On the two-team board, a ranking led by team 0 means red won, and any other leader means
        // green won. A count of leaders above one means a draw.
        Label_Winner.Caption = top > 1 ? QStringLiteral("비겼어요!")
                               : order.front() == 0 ? QStringLiteral("빨간 팀 승리!")
                                                    : QStringLiteral("초록 팀 승리!");
    } else if (top > 1) {
        // For a tie, the first top entries of the ranking are the tied leaders, and their names
        // are joined with commas.
        QStringList names;
        for (int k = 0; k < top; ++k)
            names << g.teams[order[k]].name;
        Label_Winner.Caption = names.join(QStringLiteral(", ")) + QStringLiteral(" 공동 1등!");
    } else {
        Label_Winner.Caption = g.teams[order.front()].name + QStringLiteral(" 승리!");
    }
}

void TeamBoard::renderGroups()
{
    const game::Game &g = m_game;
    const int n = teamCount();
    // The ranking is built only while Pic_Score is visible. Otherwise it stays empty, and it is
    // never indexed, because the loop continues before reaching order[t].
    const std::vector<int> order = Pic_Score.Visible ? game::ranking(g) : std::vector<int>();
    for (int t = 0; t < game::kMaxTeams; ++t) {
        const bool in = t < n;
        Group_Row[t].Visible = in;
        Group_Heart[t].Visible = in;
        Group_Name[t].Visible = in;
        Group_Score[t].Visible = in;
        Group_Pick[t].Visible = in;
        Group_Pick_Heart[t].Visible = in;
        Group_Pick_Name[t].Visible = in;
        // The focus caption is set even on hidden rows, so a stale focus can't linger on a row
        // that later becomes visible.
        Group_Pick[t].Caption = t == m_pickFocus ? QStringLiteral("focus") : QString();
        Group_Rank[t].Visible = in;
        Group_Rank_Heart[t].Visible = in;
        Group_Rank_Text[t].Visible = in;
        if (!in)
            continue;
        // A row is marked as the turn only while play runs and no team is being picked.
        Group_Row[t].Caption = t == g.turn && g.running && !g.picking ? QStringLiteral("turn") : QString();
        if (Group_Score[t].Caption.isEmpty() || g.teams[t].score != m_shownScores[t]) {
            m_shownScores[t] = g.teams[t].score;
            Group_Score[t].Caption = QString::number(g.teams[t].score);
        }
        if (!Pic_Score.Visible)
            continue;  // the ranking shows on the final panel alone
        const int team = order[t];
        // This is competition ranking: the place rises once for each earlier-ranked team with a
        // strictly higher score. For scores 200, 200, 100 the places are 1, 1 and 3.
        int place = 1;
        while (place <= t && g.teams[order[place - 1]].score > g.teams[team].score)
            ++place;
        Group_Rank_Text[t].Caption =
            QStringLiteral("%1등  %2  %3점").arg(place).arg(g.teams[team].name).arg(g.teams[team].score);
        Group_Rank[t].Caption = place == 1 ? QStringLiteral("first") : QString();
        Group_Rank_Heart[t].Picture = markStore(team);
    }
    if (Group_Count.Caption.isEmpty() || teamCount() != m_shownCount) {
        Group_Count.Caption = QStringLiteral("%1모둠").arg(n);
        m_shownCount = n;
    }
    // Team count changes are offered only between games, and only while the count can still move
    // in that direction.
    Group_More.Visible = !g.running && n < layout::group::kMaxTeams;
    Group_Fewer.Visible = !g.running && n > layout::group::kMinTeams;
}

// ---- choosing a game, starting it ----

void TeamBoard::setTeamCount(int count)
{
    const Event e(*this);
    // The two-team board ignores this, and so does a group board during play.
    if (!m_groups || m_game.running)
        return;
    // The clamp keeps an out-of-range request within the group board's limits. If clamping lands
    // on the current count, nothing happens, with no sound and no signal.
    count = std::clamp(count, layout::group::kMinTeams, layout::group::kMaxTeams);
    if (count == teamCount())
        return;
    playCue("Click.wav");
    m_game.teams = game::makeTeams(count);
    // This keeps the turn inside the new team range. For example, turn 5 with a new count of 4
    // becomes turn 3.
    m_game.turn = std::min(m_game.turn, count - 1);
    // A new count is a new game: what the last one left goes.
    Pic_Score.Visible = false;
    // A fresh deal happens only when the current game has already been played.
    if (m_game.played)
        dealGame();
    keepGame();
    emit teamCountChanged(count);
}

void TeamBoard::startGame()
{
    if (m_game.running)
        return;
    dealIfPlayed();
    playCue("start.wav");
    m_game.running = true;
    m_game.picking = true;
    m_pickFocus = -1;
    // Height has to be set before Top, because centring uses it.
    if (m_groups)  // as tall as its rows of teams
        Pic_Sel.Height = layout::group::pickerHeight(teamCount());
    // The picker is centred on Img_SRC. For example, top 100 and height 400 with a picker height
    // of 200 gives a top of 200.
    Pic_Sel.Top = Img_SRC.Top + (Img_SRC.Height - Pic_Sel.Height) / 2;
    Pic_Sel.Left = Img_SRC.Left + (Img_SRC.Width - Pic_Sel.Width) / 2;
}

void TeamBoard::Label_Sel_Team_Click(int i)
{
    const Event e(*this);
    // A second click after a team is chosen is ignored, because picking is already false by then.
    if (i < 0 || i >= teamCount() || !m_game.picking)
        return;
    playCue("send.wav");
    m_game.turn = i;
    m_game.picking = false;
    keepGame();
    // The turn marker runs only during play: a running Timer1 refuses game selection.
    if (m_game.running)
        Timer1.start();
}

// ---- the turn marker ----

double TeamBoard::heartSide(int team) const
{
    return m_groups ? layout::group::heart(team).width : 100;
}

void TeamBoard::Timer1_Tick()
{
    if (!m_game.running)
        return;
    // The clamp keeps a turn that is out of range from indexing past the heart arrays.
    const int cur = std::clamp(m_game.turn, 0, teamCount() - 1);
    const double whole = heartSide(cur);
    const Element &heart = m_groups ? Group_Heart[cur] : Img_Team[cur];
    // Down and back to its own size: a heart never grows past its box or onto its score.
    sizeHeart(cur, heart.Width > whole - 1 ? whole * 0.9 : whole);
    // The other hearts are reset on every tick, so a heart left small on an earlier turn returns
    // to full size.
    for (int t = 0; t < teamCount(); ++t)
        if (t != cur)
            sizeHeart(t, heartSide(t));
}

void TeamBoard::sizeHeart(int team, double side)
{
    // About the heart's centre at design, so it never leans over its score.
    const layout::Rect design = m_groups ? layout::group::heart(team) : layout::two::Img_Team[team];
    Element &heart = m_groups ? Group_Heart[team] : Img_Team[team];
    heart.Width = side;
    heart.Height = side;
    // The heart is centred on its design box. For example, a 100-wide box at left 50 with side 90
    // gives left 55.
    heart.Left = design.left + (design.width - side) / 2;
    heart.Top = design.top + (design.height - side) / 2;
}

void TeamBoard::stopPulse()
{
    // The timer is stopped before the hearts are resized, so no later tick shrinks one again.
    Timer1.stop();
    for (int t = 0; t < teamCount(); ++t)
        sizeHeart(t, heartSide(t));
}

void TeamBoard::afterReveal()
{
    stopPulse();
}

// ---- a question ----

void TeamBoard::slideEnded()
{
    emit answerBoxReady();
}

void TeamBoard::setTyped(const QString &text)
{
    const Event e(*this);
    if (m_game.open >= 0 && !m_game.judged)
        m_game.typed = text;
}

AnswerOutcome TeamBoard::answer(int team, const QString &text)
{
    const Event e(*this);
    using game::Refusal;
    // The checks run in a fixed order, and the first failure is the one reported. A wrong team
    // while no question is open gets NotItsTurn.
    if (!m_game.running || m_game.picking)
        return {Refusal::NoGame};
    if (team != m_game.turn)
        return {Refusal::NotItsTurn};
    if (m_game.open < 0)
        return {Refusal::NoOpenQuestion};
    if (m_game.judged)
        return {Refusal::AlreadyJudged};
    const AnswerVerdict verdict = judgeTypedAnswer(Cur_Answer, text);
    // Blank is the outcome both when the judge ignores the text and when giveVerdict refuses it.
    if (verdict == AnswerVerdict::Ignored)
        return {Refusal::Blank};
    const bool right = verdict == AnswerVerdict::Right;
    if (!giveVerdict(right, text, false))
        return {Refusal::Blank};
    return {Refusal::None, right};
}

void TeamBoard::Command3_Click()
{
    const Event e(*this);
    if (m_game.open < 0)
        return;
    // The outcome is dropped here, since a refusal leaves nothing to show for the box.
    answer(m_game.turn, m_game.typed);
}

void TeamBoard::Label_Overrule_Click()
{
    const Event e(*this);
    // The overrule needs a running game with the question still waiting for a verdict.
    if (!questionAwaitsVerdict() || !m_game.running)
        return;
    giveVerdict(true, m_game.typed, true);
}

bool TeamBoard::giveVerdict(bool right, const QString &answer, bool overrule)
{
    // judge() refuses a second verdict until the panel has closed.
    return judge(right, answer, overrule);
}

void TeamBoard::setAnswerMode(bool hangul)
{
    const Event e(*this);
    Label_Mode.Caption = hangul ? QStringLiteral("한") : QStringLiteral("A");
}

// ---- after the verdict ----

void TeamBoard::Check_Bingo()
{
    // New lines are credited to the team whose turn it is, clamped into range.
    rewardNewLines(std::clamp(m_game.turn, 0, teamCount() - 1));
}

void TeamBoard::afterCheckBingo()
{
    // The heart of the team that just played stands whole at once.
    const int cur = std::clamp(m_game.turn, 0, teamCount() - 1);
    // The current team's heart is restored before passTurn, because after that call m_game.turn
    // names the next team.
    sizeHeart(cur, heartSide(cur));
    game::passTurn(m_game);
    keepGame();
}

void TeamBoard::beforeFinalScore()
{
    stopPulse();
}

void TeamBoard::All_Check()
{
    if (!game::allPlayed(m_game))
        return;
    if (Timer3.running()) {
        // The last verdict's panel-closing step will not run: close what it would
        // have, and count its lines, so a line it completed still scores.
        Timer3.stop();
        Pic_Right.Visible = false;
        Pic_Wrong.Visible = false;
        game::closeQuestion(m_game);
        Check_Bingo();
    }
    endGame();
}

// ---- the host in control ----

bool TeamBoard::pickerKey(HostKey key, int tile)
{
    const int n = teamCount();
    switch (key) {
    case HostKey::Tile:
        // Team keys are 1-based, so key 3 picks team index 2. A key above the team count is
        // refused.
        if (tile < 1 || tile > n)
            return false;
        Label_Sel_Team_Click(tile - 1);
        return true;
    case HostKey::NextChoice:
        // Moving forward wraps around: from -1 or from n - 1 the focus goes to 0.
        m_pickFocus = (m_pickFocus + 1) % n;
        return true;
    case HostKey::PrevChoice:
        // Moving back from no focus or from the first team goes to the last team.
        m_pickFocus = m_pickFocus <= 0 ? n - 1 : m_pickFocus - 1;
        return true;
    case HostKey::Confirm:
        // Confirm does nothing until a focus has been set with Next or Prev.
        if (m_pickFocus < 0)
            return false;
        Label_Sel_Team_Click(m_pickFocus);
        return true;
    case HostKey::Escape:
        // No team chosen: the game has not begun.
        m_game.picking = false;
        m_game.running = false;
        keepGame();
        return true;
    default:
        return false;
    }
}

bool TeamBoard::boardKey(HostKey key, int tile)
{
    // While the picker is open, every key goes to the picker, and tile keys choose teams rather
    // than cells.
    if (m_game.picking)
        return pickerKey(key, tile);
    switch (key) {
    case HostKey::Tile:
        // Tile key 1 opens cell 0. Tile keys are refused while a question is open or when the cell
        // can't open.
        if (m_game.open >= 0 || !cellOpens(tile - 1))
            return false;
        Cover_Cubix_Click(tile - 1);
        return true;
    case HostKey::Overrule:
        if (!questionAwaitsVerdict())
            return false;
        Label_Overrule_Click();
        return true;
    case HostKey::More:
    case HostKey::Fewer:
        if (!m_groups || m_game.running)
            return false;
        setTeamCount(teamCount() + (key == HostKey::More ? 1 : -1));
        return true;
    default:
        return false;
    }
}

void TeamBoard::resumeTimer1()
{
    // The marker resumes only while a turn is under way, not while teams are being picked.
    if (m_game.running && !m_game.picking)
        Timer1.start();
}

void TeamBoard::gameAbandoned()
{
    stopPulse();
}

QString TeamBoard::helpText() const
{
    QString keys = QStringLiteral("F5 — 시 작\r\n");
    // The line about choosing a team follows the team count on the group board, for example "1 ~
    // 4" with four teams.
    keys += m_groups ? QStringLiteral("1 ~ %1 — 시작할 팀을 고릅니다 (팀을 물을 때)\r\n").arg(teamCount())
                     : QStringLiteral("1, 2 — 시작할 팀을 고릅니다 (팀을 물을 때)\r\n");
    keys += QStringLiteral(
        "1 ~ 9 — 그 번호의 칸을 엽니다 (문제가 열려 있지 않을 때)\r\n"
        "문제가 열려 있으면 글자는 답 칸으로 갑니다. Enter — 답을 냅니다\r\n"
        "한/영 또는 Shift+스페이스 — 한글 / 영문 (답 칸 옆에 한 또는 A)\r\n"
        "Ctrl+Enter — 진행자가 정답으로 인정합니다 (패널의 ✓도 같음)\r\n"
        "Ctrl+Z — 마지막 판정을 되돌립니다\r\n");
    // The team count keys are listed only on the group board, which is the only place they work.
    if (m_groups)
        keys += QStringLiteral("+ / - — 모둠 수 (게임 사이에)\r\n");
    keys += QStringLiteral(
        "M — 소리 끄기 / 켜기 · J — 휴대폰으로 참여 (안내판 접기 / 펴기)\r\n"
        "Ctrl+N — 이 게임을 처음부터, Home — 처음 화면 (먼저 묻습니다)\r\n"
        "Esc — 빙고·점수 그림을 닫습니다, 전체 화면에서 나옵니다\r\n"
        "F11 — 전체 화면 / 창\r\n"
        "F1 — 이 도움말을 열고 닫습니다");
    return keys;
}
