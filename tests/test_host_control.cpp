// The host in control, on virtual time: undo of every kind of verdict, the
// overrule, start over, pause, mute, the quit question and the host's keys.
#include "tests/two_fixture.h"
#include "tests/game_state.h"

#include <QtTest>

namespace {

// Formats an element as visibility, position, size, caption and picture in one string, so
// whole-board snapshots compare as string lists and a mismatch prints the fields that differ.
QString element(const Element &e)
{
    // The last arg call fills %6 and %7 together in a single pass, so a caption that itself
    // contains a percent marker is not substituted again by the picture.
    return QStringLiteral("%1 %2,%3 %4x%5 [%6] {%7}")
        .arg(e.Visible)
        .arg(e.Left)
        .arg(e.Top)
        .arg(e.Width)
        .arg(e.Height)
        .arg(e.Caption, e.Picture);
}

// Everything a verdict and its chain may change, the clock aside.
QStringList verdictState(const Board &b, const Shared &s)
{
    // Board-level snapshot: for each of the nine cells, its three tile elements and its question
    // row, then the shared overlays, the current answer, the current cell, the play state and
    // every team's score and rewarded lines.
    QStringList out;
    for (int i = 0; i < 9; ++i) {
        out << element(b.Cubix[i]) << element(b.Cubix_Icon[i]) << element(b.Cubix_Number[i]);
        // The cell's whole row of strings is joined with '|' into one entry, so a change in any
        // field of the row, such as the stored answer at index 1 or the result at index 3 that
        // other tests read as "no" or "1", shows up as a mismatch.
        out << QStringList(b.Cell_QA[i].begin(), b.Cell_QA[i].end()).join('|');
    }
    for (const Element *e : {&b.Pic_Quiz, &b.Label9, &b.Label8, &b.Text1, &b.Pic_Right, &b.Pic_Wrong,
                             &b.Pic_Bingo, &b.Pic_Score})
        out << element(*e);
    // The clock is left out on purpose: the undo test advances virtual time between snapshots, so
    // a remaining-seconds field would differ even when the undo is exact.
    out << b.Cur_Answer << QString::number(b.Cur_Cell) << playState(b);
    for (const game::Team &t : b.game().teams)
        out << QString::number(t.score) << QString::number(t.linesRewarded);
    (void)s;
    return out;
}

QStringList verdictState(const OneTeamBoard &b, const Shared &s)
{
    // The cast to Board selects the base overload; without it the call would resolve to this same
    // OneTeamBoard overload and recurse. Label1 and Label6 are appended; Label6 carries the score
    // caption that the time-up test reads.
    return verdictState(static_cast<const Board &>(b), s) << element(b.Label1) << element(b.Label6);
}

QStringList verdictState(const TeamBoard &b, const Shared &s)
{
    // The two-team snapshot extends the base one with the four team score labels, the selection
    // images, both Team_Score values and Cur_Team, so an undo must also restore whose turn it is.
    QStringList out = verdictState(static_cast<const Board &>(b), s);
    for (int i = 0; i < 4; ++i)
        out << element(b.Label_Team_Score[i]);
    out << element(b.SELECT_IMG) << element(b.Pic_Sel) << QString::number(b.Team_Score[0])
        << QString::number(b.Team_Score[1]) << QString::number(b.Cur_Team);
    return out;
}

// Cells won before the verdict under test, and the verdict: "4R" cell 4 right,
// "4w" wrong. Turns alternate from team 0 on the two-team board.
struct UndoRow {
    QString before;
    QString verdict;
};

}  // namespace

class TestHostControl : public QObject {
    Q_OBJECT
private slots:
    void undoRestoresTheStateBeforeTheVerdict_data();
    void undoRestoresTheStateBeforeTheVerdict();
    void undoGoesBackToTheGameStartOnly();
    void undoInTheHalfSecondCompletesTheVerdictFirst();
    void undoAfterTimeUpKeepsTheGameOver();
    void wrongThenUndoThenOverruleGivesTheTile();
    void overruleWinsABlankStoredAnswer();
    void startOverAsksFirst();
    void pauseStopsTheClockAndRefusesTiles();
    void muteSilencesTheCues();
    void quitAsksWhileAGameRuns();
    void presenterStepsThroughAGame();
    void escapeClosesWhatIsOpen();
    void startAfterARevealDealsAfresh();
    void finalPanelNamesTheWinner_data();
    void finalPanelNamesTheWinner();
};

// Each board gets five rows: a first verdict, a line-completing verdict either left to finish or
// undone early, a wrong verdict, and the ninth verdict that ends the game.
void TestHostControl::undoRestoresTheStateBeforeTheVerdict_data()
{
    QTest::addColumn<bool>("twoTeams");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("waitForTheChain");
    for (bool two : {false, true}) {
        const char *board = two ? "two-team" : "one-team";
        // Two-team: team 0 plays the even moves, so 0, 4 and 8 come to team 0.
        const QString line = two ? "0R 1w 4R 1w" : "0R 4R";
        // An empty "before" list makes the verdict under test the first of the game.
        QTest::addRow("%s right without a line", board) << two << "" << "4R" << true;
        // One-team "0R 4R" then 8R completes the diagonal 0-4-8; on the two-team board the wrong
        // answers on cell 1 by team 1 keep the turns in step, so 8R is move four and falls to team
        // 0.
        QTest::addRow("%s right completing a line", board) << two << line << "8R" << true;
        // With waitForTheChain false the run advances only 200 ms after the verdict, so the undo
        // lands while the half-second chain that follows it is still pending.
        QTest::addRow("%s right completing a line, undone in its half second", board) << two << line << "8R" << false;
        QTest::addRow("%s wrong", board) << two << "0R" << "5w" << true;
        // Eight right answers clear cells 0 to 7, leaving 8R as the verdict that fills the board
        // and ends the game.
        QTest::addRow("%s the verdict that ends the game", board)
            << two << "0R 1R 2R 3R 4R 5R 6R 7R" << "8R" << true;
    }
}

void TestHostControl::undoRestoresTheStateBeforeTheVerdict()
{
    QFETCH(bool, twoTeams);
    QFETCH(QString, before);
    QFETCH(QString, verdict);
    QFETCH(bool, waitForTheChain);
    // Generic lambda shared by both board types; the third argument plays one earlier move through
    // the fixture's own helper (answer for two teams, judge for one team).
    const auto run = [&](auto &f, auto &b, auto answer) {
        for (const QString &m : before.split(' ', Qt::SkipEmptyParts)) {
            // Each move is written as a cell digit followed by R or w; the 2500 ms pause after it
            // lets that move's follow-up timers finish before the next move starts.
            answer(m.left(1).toInt(), m.endsWith('R'));
            f.clock.advance(2500);
        }
        const int cell = verdict.left(1).toInt();
        b.Cover_Cubix_Click(cell);
        f.clock.advance(300);
        // The branch is chosen at compile time: the one-team board calls Command3_Click, while the
        // two-team board types either the stored answer from Cell_QA[cell][1] or "아니", which is
        // judged wrong.
        if constexpr (std::is_same_v<std::decay_t<decltype(b)>, OneTeamBoard>)
            b.Command3_Click();
        else
            b.setTyped(verdict.endsWith('R') ? b.Cell_QA[cell][1] : QStringLiteral("아니"));
        // Snapshot and undo depth are taken just before the verdict, so the undo must return
        // exactly to this point.
        const QStringList state = verdictState(b, f.s);
        const int depth = b.undoDepth();
        // When hostKey refuses the verdict key, the comma expression calls Command3_Click instead
        // and passes only if that pushed one undo entry.
        QVERIFY(b.hostKey(verdict.endsWith('R') ? HostKey::Right : HostKey::Wrong)
                || (b.Command3_Click(), b.undoDepth() == depth + 1));
        QCOMPARE(b.undoDepth(), depth + 1);
        f.clock.advance(waitForTheChain ? 5000 : 200);
        // Guards against a vacuous pass: the verdict must have changed something before the undo
        // is checked.
        QVERIFY(verdictState(b, f.s) != state);
        QVERIFY(b.hostKey(HostKey::Undo));
        QCOMPARE(verdictState(b, f.s), state);
        QCOMPARE(b.undoDepth(), depth);
        QVERIFY(b.Timer1.running());  // the game runs again
        QVERIFY(!b.Timer3.running() && !b.Timer4.running() && !b.Timer5.running());
        // A further five seconds proves that no timer of the undone chain fires later and alters
        // the restored board.
        f.clock.advance(5000);
        QCOMPARE(verdictState(b, f.s), state);  // nothing of the undone chain follows
    };
    if (twoTeams) {
        TwoFixture f;
        // The two-team board starts with team 0 to move, matching the turn order the data rows
        // assume; the one-team board gets a 600 second limit, so time never runs out during the
        // row.
        TeamBoard &b = f.started(0);
        run(f, b, [&f](int cell, bool right) { f.answer(cell, right); });
    } else {
        OneFixture f;
        OneTeamBoard &b = f.startedWithLimit(600);
        run(f, b, [&f](int cell, bool right) { f.judge(cell, right); });
    }
}

// Three verdicts (two right at 10 points each, one wrong) give 20; three undos take the board back
// to the game start, and a fourth is refused because the stack is empty.
void TestHostControl::undoGoesBackToTheGameStartOnly()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    f.play(0, true);
    f.play(4, true);
    f.play(8, false);
    QCOMPARE(f.board->game().teams[0].score, 20);
    for (int k = 0; k < 3; ++k)
        QVERIFY(b.hostKey(HostKey::Undo));
    QCOMPARE(f.board->game().teams[0].score, 0);
    QVERIFY(b.Pic_Quiz.Visible);  // the first question of the game is open again
    QCOMPARE(b.Label9.Caption, QStringLiteral("1번 문제"));
    QVERIFY(!b.hostKey(HostKey::Undo));
    for (int i = 0; i < 9; ++i)
        QVERIFY(b.Cubix[i].Visible && !b.Cubix_Icon[i].Visible);

    f.play(0, true);  // a verdict of the old game cannot be taken back in a new one
    // Stopping the game and its clock lets GBox_MouseDown switch to another game, which must leave
    // an empty undo stack.
    f.board->game().running = false;
    b.Timer1.stop();
    b.GBox_MouseDown(2, 1);
    QCOMPARE(b.undoDepth(), 0);
    QVERIFY(!b.hostKey(HostKey::Undo));
}

// Undo 100 ms after a right answer, while Timer3 and the right picture are still up, cancels the
// rest of the chain, so no score, no tile and no turn change survive.
void TestHostControl::undoInTheHalfSecondCompletesTheVerdictFirst()
{
    TwoFixture f;
    TeamBoard &b = f.started(0);
    f.answer(3, true);
    f.clock.advance(100);
    QVERIFY(b.Timer3.running() && b.Pic_Right.Visible);
    QVERIFY(b.hostKey(HostKey::Undo));
    QVERIFY(!b.Timer3.running() && !b.Pic_Right.Visible);
    QCOMPARE(b.Team_Score[0], 0);
    QCOMPARE(b.Cur_Team, 0);  // the turn it passed is back too
    QCOMPARE(b.Cell_QA[3][3], QStringLiteral("no"));
    QVERIFY(b.Pic_Quiz.Visible && b.Cubix[3].Visible && b.Cubix_Number[3].Visible);
    QVERIFY(!b.Cubix_Icon[3].Visible);
    f.clock.advance(3000);
    QCOMPARE(b.Cur_Team, 0);  // no turn passes for the undone verdict
}

// With a 30 second limit the game ends after one right answer worth 10; the undo takes back the
// score and its caption but leaves the game over and the clock stopped.
void TestHostControl::undoAfterTimeUpKeepsTheGameOver()
{
    OneFixture f;
    OneTeamBoard &b = f.startedWithLimit(30);
    f.play(0, true);
    f.clock.advance(30000);
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QCOMPARE(b.Label6.Caption, QStringLiteral("10"));
    QVERIFY(b.hostKey(HostKey::Undo));
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QCOMPARE(f.board->game().teams[0].score, 0);
    QCOMPARE(b.Label6.Caption, QStringLiteral("0"));
    QVERIFY(b.Pic_Score.Visible && !b.Pic_Quiz.Visible && !b.Timer1.running());
}

// Team 1 answers cell 2 wrongly and the turn passes to team 0; the undo gives the turn and the
// typed text back to team 1, and the overrule then awards the cell and 30 points. After 500 ms the
// turn passes to team 0 again.
void TestHostControl::wrongThenUndoThenOverruleGivesTheTile()
{
    TwoFixture f;
    TeamBoard &b = f.started(1);
    f.open(2);
    f.submit(QStringLiteral("오타"));  // a typo judged wrong
    f.clock.advance(2500);
    QCOMPARE(b.Cur_Team, 0);
    QVERIFY(b.hostKey(HostKey::Undo));
    QCOMPARE(b.Cur_Team, 1);
    QCOMPARE(b.Text1.Caption, QStringLiteral("오타"));  // the typed answer is back in the box
    QVERIFY(b.Label_Overrule.Visible);
    QVERIFY(b.hostKey(HostKey::Overrule));
    QCOMPARE(b.Cell_QA[2][3], QStringLiteral("1"));
    QCOMPARE(b.Team_Score[1], 30);
    QVERIFY(!b.Label_Overrule.Visible);
    QVERIFY(!b.hostKey(HostKey::Overrule));  // one verdict per question
    f.clock.advance(500);
    QCOMPARE(b.Cur_Team, 0);
}

// A blank stored answer makes any typed answer wrong; reopening cell 6 and overruling still wins
// it, and a second overrule on the same question is refused.
void TestHostControl::overruleWinsABlankStoredAnswer()
{
    TwoFixture f;
    TeamBoard &b = f.started(0);
    b.Cell_QA[6][1].clear();
    f.open(6);
    f.submit(QStringLiteral("아무거나"));
    QCOMPARE(b.Cell_QA[6][3], QStringLiteral("no"));
    f.clock.advance(2500);
    f.open(6);
    QVERIFY(b.hostKey(HostKey::Overrule));  // even with an empty box
    QCOMPARE(b.Cell_QA[6][3], QStringLiteral("1"));
    QVERIFY(!b.hostKey(HostKey::Overrule));
}

void TestHostControl::startOverAsksFirst()
{
    TwoFixture f;
    TeamBoard &b = f.started(0);
    f.play(0, true);
    QVERIFY(b.Label_StartOver.Visible);
    QVERIFY(b.hostKey(HostKey::StartOver));
    QVERIFY(b.isAsking() && b.Pic_Ask.Visible);
    QCOMPARE(b.Label_Ask.Caption, QStringLiteral("이 게임을 그만두고\r\n처음부터 다시 할까요?"));
    QVERIFY(!b.hostKey(HostKey::Tile, 5));  // the question is answered first
    QVERIFY(b.hostKey(HostKey::Escape));    // 아니오
    QVERIFY(!b.Pic_Ask.Visible);
    QCOMPARE(b.Team_Score[0], 30);
    QCOMPARE(playState(*f.board), QStringLiteral("play"));

    f.answer(1, true);
    b.Label_StartOver_Click();
    // Cues are cleared so only the start-over sound is recorded.
    f.cues.played.clear();
    QVERIFY(b.hostKey(HostKey::Confirm));  // 예
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QCOMPARE(f.cues.played, QStringList{"box.wav"});
    QCOMPARE(b.Team_Score[0], 0);
    QCOMPARE(b.Team_Score[1], 0);
    QVERIFY(!b.Pic_Quiz.Visible && !b.Pic_Right.Visible && !b.Pic_Ask.Visible && !b.Label_StartOver.Visible);
    for (int i = 0; i < 9; ++i)
        QVERIFY(b.Cubix[i].Visible && !b.Cubix_Icon[i].Visible);
    QVERIFY(!b.Timer1.running() && !b.Timer3.running() && !b.Timer5.running());
    // Five seconds later nothing of the abandoned game has come back, such as the score of the
    // answer given just before.
    f.clock.advance(5000);
    QCOMPARE(b.Team_Score[1], 0);
    b.GBox_MouseDown(5, 1);  // choosing a game works again
    QCOMPARE(f.board->game().gameNo, 5);
}

void TestHostControl::pauseStopsTheClockAndRefusesTiles()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    f.clock.advance(5000);
    QVERIFY(b.hostKey(HostKey::Pause));
    QVERIFY(b.Label_Pause.Visible);
    QCOMPARE(b.Label_Pause.Caption, QStringLiteral("일시정지"));
    f.clock.advance(100000);
    // 55 seconds remain after five seconds of play, and the 100 seconds spent paused take none of
    // them.
    QCOMPARE(b.Remain_Sec, 55);
    b.Cover_Cubix_Click(3);
    QVERIFY(!b.hostKey(HostKey::Tile, 4));
    QVERIFY(!b.Pic_Quiz.Visible);
    b.GBox_MouseDown(4, 1);  // still no game change while paused
    QCOMPARE(f.board->game().gameNo, 0);
    QVERIFY(b.hostKey(HostKey::Pause));
    QVERIFY(!b.Label_Pause.Visible);
    f.clock.advance(1000);
    QCOMPARE(b.Remain_Sec, 54);
    QVERIFY(b.hostKey(HostKey::Tile, 4));
    QVERIFY(b.Pic_Quiz.Visible);
    TwoFixture two;
    two.started(0);
    // The two-team board is started without a clock, so the pause key has nothing to act on there
    // and is refused.
    QVERIFY(!two.b().hostKey(HostKey::Pause));  // no clock to pause there
}

void TestHostControl::muteSilencesTheCues()
{
    OneFixture f;
    OneTeamBoard &b = f.make();
    QVERIFY(!b.Label_Mute.Visible);
    QVERIFY(b.hostKey(HostKey::Mute));
    QVERIFY(b.Label_Mute.Visible && b.isMuted());
    f.cues.played.clear();
    // Command5_Click starts a game, which the quit test also relies on; while muted, neither the
    // start nor the right answer records any cue, yet the 10 points are still counted.
    b.Command5_Click();
    f.play(0, true);
    QVERIFY(f.cues.played.isEmpty());
    QCOMPARE(f.board->game().teams[0].score, 10);
    QVERIFY(b.hostKey(HostKey::Mute));
    QVERIFY(!b.Label_Mute.Visible);
    f.clock.advance(1000);
    // Once sound is back on, the next clock second plays its cue.
    QCOMPARE(f.cues.played, QStringList{"timer.wav"});
}

void TestHostControl::quitAsksWhileAGameRuns()
{
    OneFixture f;
    OneTeamBoard &b = f.make();
    QSignalSpy quit(&b, &Board::quitConfirmed);
    b.Command2_Click();  // no game runs: at once
    QCOMPARE(quit.size(), 1);
    // A caller-given reason opens the question instead of quitting at once; the signal stays at
    // one until the host answers yes.
    b.Command2_Click({QStringLiteral("편집기에 저장하지 않은 내용이 있습니다.")});  // another reason
    QCOMPARE(quit.size(), 1);
    QCOMPARE(b.Label_Ask.Caption,
             QStringLiteral("편집기에 저장하지 않은 내용이 있습니다.\r\n그래도 끝낼까요?"));
    b.Label_Ask_No_Click();
    b.Command5_Click();
    QVERIFY(!b.closeRequested());
    // While a game runs, the question names the running game as the reason to confirm.
    QCOMPARE(b.Label_Ask.Caption, QStringLiteral("게임이 진행 중입니다.\r\n그래도 끝낼까요?"));
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    b.Label_Ask_Yes_Click();
    QCOMPARE(quit.size(), 2);
}

void TestHostControl::presenterStepsThroughAGame()
{
    OneFixture f;
    OneTeamBoard &b = f.make();
    QVERIFY(b.hostKey(HostKey::Next));
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    for (int i = 0; i < 9; ++i) {
        QVERIFY(b.hostKey(HostKey::Next));  // the next unplayed tile
        QCOMPARE(b.Label9.Caption, QStringLiteral("%1번 문제").arg(i + 1));
        // The Back key counts as 실패 only once the answer shows; before that it is refused.
        QVERIFY(!b.hostKey(HostKey::Back));  // 실패 only once the answer shows
        QVERIFY(b.hostKey(HostKey::Next));   // its answer
        QCOMPARE(b.Text1.Caption, b.Cur_Answer);
        if (i == 3) {
            QVERIFY(b.hostKey(HostKey::Back));  // 실패
        } else {
            QVERIFY(b.hostKey(HostKey::Next));  // 성공
        }
        // During the half second after a verdict Next is refused, unless a bingo picture is up for
        // Next to close.
        QVERIFY(!b.hostKey(HostKey::Next) || b.Pic_Bingo.Visible);  // the half second runs
        f.clock.advance(500);
        if (b.Pic_Bingo.Visible)
            QVERIFY(b.hostKey(HostKey::Next));  // closes the bingo picture
    }
    f.clock.advance(2500);
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    // Eight right answers at 10 points each, plus 30 for every bingo cue played; the ninth tile,
    // cell 3, was marked 실패.
    QCOMPARE(f.board->game().teams[0].score, 8 * 10 + 30 * f.cues.count("bingo.wav"));
    QVERIFY(b.Pic_Score.Visible);
    QVERIFY(b.hostKey(HostKey::Next));  // the final score first
    QVERIFY(!b.Pic_Score.Visible);
    QCOMPARE(f.board->game().teams[0].score, 8 * 10 + 30 * f.cues.count("bingo.wav"));
    QVERIFY(b.hostKey(HostKey::Next));  // then 시 작 deals the game afresh
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    QCOMPARE(f.board->game().teams[0].score, 0);
    QVERIFY(!b.Pic_Score.Visible);
}

void TestHostControl::escapeClosesWhatIsOpen()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    QVERIFY(!b.hostKey(HostKey::Escape));
    QVERIFY(b.hostKey(HostKey::Help));
    QVERIFY(b.Pic_Help.Visible);
    QVERIFY(b.Label_Help.Caption.contains(QStringLiteral("PageDown")));
    QVERIFY(b.hostKey(HostKey::Escape));
    QVERIFY(!b.Pic_Help.Visible);
    f.play(0, true);
    f.play(4, true);
    f.judge(8, true);
    f.clock.advance(500);
    QVERIFY(b.Pic_Bingo.Visible);
    QVERIFY(b.hostKey(HostKey::Escape));
    QVERIFY(!b.Pic_Bingo.Visible);
    // Cells 0, 4 and 8 are already played, so these six wrong answers fill the board and bring up
    // the score panel.
    for (int i : {1, 2, 3, 5, 6, 7})
        f.play(i, false);
    QVERIFY(b.Pic_Score.Visible);
    QVERIFY(b.hostKey(HostKey::Escape));
    QVERIFY(!b.Pic_Score.Visible);
}

// The first version's trap: reveal, then start, then a team: every tile
// hidden, no clock, only 종 료 left. Start deals the game afresh instead.
void TestHostControl::startAfterARevealDealsAfresh()
{
    TwoFixture f;
    TeamBoard &b = f.b();
    // Reveals the board and confirms before starting, the sequence that must still deal a playable
    // game.
    b.Command1_Click();
    b.Label_Ask_Yes_Click();
    f.started(1);
    for (int i = 0; i < 9; ++i)
        QVERIFY(b.Cubix[i].Visible && b.Cubix_Number[i].Visible);
    QVERIFY(b.hostKey(HostKey::Tile, 3));
    QVERIFY(b.Pic_Quiz.Visible);
}

void TestHostControl::finalPanelNamesTheWinner_data()
{
    QTest::addColumn<QString>("wins");  // the team that wins each cell 0 to 8
    QTest::addColumn<int>("preset");    // both scores before the game
    QTest::addColumn<QString>("winner");
    QTest::newRow("red: two rows") << "000000111" << 0 << "빨간 팀 승리!";
    QTest::newRow("green: two rows") << "111111000" << 0 << "초록 팀 승리!";
    // Nine cells cannot split evenly; scores held at their limit can.
    QTest::newRow("tie") << "000011111" << 32767 << "비겼어요!";
}

void TestHostControl::finalPanelNamesTheWinner()
{
    QFETCH(QString, wins);
    QFETCH(int, preset);
    QFETCH(QString, winner);
    TwoFixture f;
    TeamBoard &b = f.started(0);
    for (game::Team &team : b.game().teams)
        team.score = std::int16_t(preset);
    for (int i = 0; i < 9; ++i) {
        const int team = wins[i].digitValue();
        // When the cell's winner is not the team to move, the other team first answers it wrongly,
        // which hands the turn over and leaves the cell open.
        if (b.Cur_Team != team)
            f.play(i, false);  // the other team misses its turn
        f.play(i, true);
    }
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QCOMPARE(b.Label_Winner.Caption, winner);
}

// The boards run without a GUI application, on the fixtures' virtual clock.
QTEST_GUILESS_MAIN(TestHostControl)
#include "test_host_control.moc"
