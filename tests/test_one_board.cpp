// The one-team engine on virtual time: clock, limits, questions, verdicts,
// bingo lines, the end of a game, the shuffle and the picture.
#include "tests/board_fixture.h"
#include "tests/game_state.h"

#include <QtTest>

#include <map>

// Checks the one-team quiz board on virtual time by driving an OneTeamBoard through an OneFixture
// that supplies a clock advanced in milliseconds, a log of played sound cues, a replaceable random
// source and a picture loader. Each slot builds a fresh fixture, gets a board from create(),
// make(), started() or startedWithLimit(), calls the board's click, mouse and key handlers, and
// moves the clock so the board's timers fire. It then compares visibility, captions, game state,
// score and cue lists. Each *_data slot adds the rows that its partner slot reads with QFETCH. The
// fixture helpers play and judge open a cell and give a verdict, and play also lets the verdict's
// timed steps finish.
class TestOneBoard : public QObject {
    Q_OBJECT
private slots:
    void loadChoosesGameOne();
    void clockButtonsDuringAGame_data();
    void clockButtonsDuringAGame();
    void timeUpWithAQuestionOpen();
    void verdictBeforeTheAnswerIsRefusedWithANote_data();
    void verdictBeforeTheAnswerIsRefusedWithANote();
    void revealAsksWhileTilesAreUnplayed();
    void dealtAndPlayedBallsAreMarked();
    void countdownEndsAtTheTickAfterZero();
    void limitButtons_data();
    void limitButtons();
    void guards_data();
    void guards();
    void openingACell();
    void answerLosesOnlyOuterSpaces_data();
    void answerLosesOnlyOuterSpaces();
    void slideWidensFromTheMiddle();
    void clickOnAnotherCellRestartsTheSlide();
    void verdictChain_data();
    void verdictChain();
    void judgingNeedsTheAnswerShown();
    void oneVerdictPerQuestion_data();
    void oneVerdictPerQuestion();
    void twoLinesAtOnceGiveOneBingo();
    void wrongCentreBlocksItsLines();
    void endAfterTheNinthJudgment_data();
    void endAfterTheNinthJudgment();
    void startAfterTimeUpDealsAfresh();
    void answerShownWhenTimeRunsOutIsNotCarriedOver();
    void bonusAfterTimeUpReachesTheFinalPanel();
    void closingThePictures();
    void scoreIncreasePast32767IsSkipped_data();
    void scoreIncreasePast32767IsSkipped();
    void coverReturnsForEveryPlayedCell();
    void shuffleIsAPermutation();
    void shuffleRedrawsUsedLines();
    void shuffleOfBrokenLines();
    void shuffleIsUniformWithinOneClockTick();
    void pictureLoadsOrKeepsThePrevious();
    void revealDrawsOutlinedCaption();
    void layoutStepPlacesTheGrid();
};

void TestOneBoard::loadChoosesGameOne()
{
    OneFixture f;
    // create() exposes the game state before Set_Init runs, so a stored limit of 90 can be
    // planted; the check below shows that loading puts it back to 60.
    f.create().game().clock.limit = 90;
    OneTeamBoard &b = *f.board;
    b.Set_Init();
    b.layoutStep();
    QCOMPARE(f.board->game().clock.limit, 60);
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QCOMPARE(f.board->game().gameNo, 0);
    // Loading plays only the cue that a game-box choice plays, and no start cue, so the board
    // rests in the end state until a start.
    QCOMPARE(f.cues.played, QStringList{"box.wav"});
    QCOMPARE(b.Label3.Caption, QStringLiteral("60초"));
    QCOMPARE(b.Img_SRC.Picture, QStringLiteral("/game/img/p0.jpg"));
    QCOMPARE(b.Picture_Caption, QStringLiteral("caption 0"));
    // All nine tiles start covered, numbered index + 1 (1 to 9), with no verdict icon.
    for (int i = 0; i < 9; ++i) {
        QVERIFY(b.Cubix[i].Visible);
        QVERIFY(b.Cubix_Number[i].Visible);
        QCOMPARE(b.Cubix_Number[i].Caption, QString::number(i + 1));
        QVERIFY(!b.Cubix_Icon[i].Visible);
    }
    // Every panel, overlay and extra caption starts hidden.
    for (const Element *e : {&b.Pic_Quiz, &b.Pic_Right, &b.Pic_Wrong, &b.Pic_Bingo, &b.Pic_Score,
                             &b.Image1, &b.Cubix_IMG, &b.Img_Win, &b.Img_Lose, &b.Label2, &b.Label4})
        QVERIFY(!e->Visible);
}

void TestOneBoard::countdownEndsAtTheTickAfterZero()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    QVERIFY(b.Timer1.running());
    // 999 ms is one short of the first one-second tick, so the caption still shows the full limit.
    f.clock.advance(999);
    QCOMPARE(b.Label3.Caption, QStringLiteral("60초"));
    f.clock.advance(1);
    QCOMPARE(b.Label3.Caption, QStringLiteral("59초"));
    // 59 more ticks bring the caption to 0. That makes 60 ticks with one timer cue each, and the
    // game is still in play at zero.
    f.clock.advance(59000);
    QCOMPARE(b.Label3.Caption, QStringLiteral("0초"));
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    QVERIFY(!b.Pic_Score.Visible);
    QCOMPARE(f.cues.count("timer.wav"), 60);

    b.Cover_Cubix_Click(3);  // a question open at the end is abandoned
    f.clock.advance(1000);   // 61st tick
    QCOMPARE(f.cues.played.last(), QStringLiteral("end.wav"));
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QVERIFY(b.Pic_Score.Visible);
    QVERIFY(!b.Pic_Quiz.Visible);
    QVERIFY(!b.Timer1.running());
    // The final panel's score caption copies the running score caption.
    QCOMPARE(b.Label6.Caption, b.Label1.Caption);
    // With the countdown timer stopped, five more seconds add neither a tick cue nor a second end
    // cue.
    f.clock.advance(5000);
    QCOMPARE(f.cues.count("end.wav"), 1);
    QCOMPARE(f.cues.count("timer.wav"), 60);
}

void TestOneBoard::limitButtons_data()
{
    QTest::addColumn<int>("limit");
    // Each ▲ press is Time_Up_Click, adding 30 s; each ▼ press is Command4_Click, taking 30 s,
    // with a floor of 30 and a top of 32767.
    QTest::addColumn<QString>("presses");  // u: ▲, d: ▼
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("label");    // after the presses
    // 60 + 3 × 30 = 150, and 90 − 30 − 30 = 30.
    QTest::newRow("up three times") << 60 << "uuu" << 150 << "150초";
    QTest::newRow("down to the floor") << 90 << "dd" << 30 << "30초";
    // 30 − 30 and 59 − 30 both fall below the floor, so the limit stays. The caption keeps what
    // make() drew from the default of 60, because the direct write to the limit never refreshed
    // it.
    QTest::newRow("down at 30 changes nothing") << 30 << "d" << 30 << "60초";
    QTest::newRow("down at 59 changes nothing") << 59 << "d" << 59 << "60초";
    // 32760 + 30 would pass 32767 and is refused, yet the caption is rewritten from the unchanged
    // limit. 32737 + 30 lands exactly on 32767 and is taken.
    QTest::newRow("up stops below 32768") << 32760 << "u" << 32760 << "32760초";
    QTest::newRow("up reaches 32767 exactly") << 32737 << "u" << 32767 << "32767초";
}

void TestOneBoard::limitButtons()
{
    QFETCH(int, limit);
    QFETCH(QString, presses);
    QFETCH(int, expected);
    QFETCH(QString, label);
    OneFixture f;
    OneTeamBoard &b = f.make();
    // The limit is written past the buttons, narrowed to std::int16_t; this write alone leaves the
    // caption alone.
    f.board->game().clock.limit = std::int16_t(limit);
    for (QChar c : presses)
        c == 'u' ? b.Time_Up_Click() : b.Command4_Click();
    QCOMPARE(int(f.board->game().clock.limit), expected);
    QCOMPARE(b.Label3.Caption, label);
    // Where a press rewrote the caption, the time left follows the new limit; rows whose caption
    // still shows 60 make no claim on Remain_Sec.
    if (label != "60초")
        QCOMPARE(int(b.Remain_Sec), expected);
}

void TestOneBoard::guards_data()
{
    QTest::addColumn<QString>("action");
    // Each row names an action that the handlers must ignore in the given state.
    QTest::newRow("game box during play") << "box in play";
    QTest::newRow("game box while clock runs at end") << "box with clock";
    QTest::newRow("game box right press") << "box right";
    QTest::newRow("start during play") << "start in play";
    QTest::newRow("reveal during play") << "reveal in play";
    QTest::newRow("cell before start") << "cell at end";
}

// Each action must leave the board as it was: no cue, no change of game.
void TestOneBoard::guards()
{
    QFETCH(QString, action);
    OneFixture f;
    OneTeamBoard &b = f.make();
    // Rows ending in "in play" start a game first; the "cell at end" row keeps the ended state
    // that loading leaves.
    if (action.endsWith("in play"))
        b.Command5_Click();
    if (action == "box with clock") {
        b.Command5_Click();
        // Clearing the running flag while Timer1 keeps going gives a state with a live clock that
        // is not a game in play; a box press must still be refused there.
        f.board->game().running = false;
    }
    // Setup cues such as the start cue are dropped, so any cue after this point comes from the
    // guarded action.
    f.cues.played.clear();
    // A copy of the deal, to detect a redeal by comparison afterwards.
    const auto cells = b.Cell_QA;
    // Box 4 would switch to game 4, so gameNo staying 0 shows the press was ignored; button 2 is
    // the right press and 1 the left.
    if (action.startsWith("box"))
        b.GBox_MouseDown(4, action == "box right" ? 2 : 1);
    else if (action.startsWith("start"))
        b.Command5_Click();
    else if (action.startsWith("reveal"))
        b.Command1_Click();
    else
        b.Cover_Cubix_Click(2);
    QVERIFY2(f.cues.played.isEmpty(), qPrintable(f.cues.played.join(',')));
    QCOMPARE(f.board->game().gameNo, 0);
    QVERIFY(b.Cell_QA == cells);
    QVERIFY(!b.Pic_Quiz.Visible);
    for (const Element &c : b.Cubix)
        QVERIFY(c.Visible);
}

void TestOneBoard::openingACell()
{
    OneFixture f;
    f.s.Quiz_Table[0][5] = QStringLiteral("first<br>second<BR>third;  an answer  ");
    OneTeamBoard &b = f.started();
    // cellOf maps a question line to the tile it was dealt to, since the deal is shuffled.
    const int cell = f.cellOf(5);
    b.Cover_Cubix_Click(cell);
    QCOMPARE(b.Cur_Cell, cell);
    QCOMPARE(b.Label9.Caption, QString::number(cell + 1) + "번 문제");
    // Only the lowercase tag becomes CRLF; the uppercase one stays as written, and the text from
    // ';' onwards is cut off.
    QCOMPARE(b.Label8.Caption, QStringLiteral("first\r\nsecond<BR>third"));
    // The answer loses its outer spaces when the cell opens.
    QCOMPARE(b.Cur_Answer, QStringLiteral("an answer"));
    QVERIFY(b.Pic_Quiz.Visible);
    QVERIFY(!b.Cubix_Number[cell].Visible);
    // The answer box stays empty until Command3_Click shows the answer.
    QVERIFY(b.Text1.Caption.isEmpty());
    b.Command3_Click();
    QCOMPARE(b.Text1.Caption, QStringLiteral("an answer"));
    QCOMPARE(f.cues.played.last(), QStringLiteral("Click.wav"));
}

void TestOneBoard::answerLosesOnlyOuterSpaces_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("answer");  // Cur_Answer, shown by "정답"
    QTest::addColumn<bool>("judged");     // "성공" then takes a verdict
    // Only plain U+0020 spaces are stripped: a leading tab and the full-width U+3000 space
    // survive. An answer made only of spaces becomes empty and cannot be judged.
    QTest::newRow("spaces around, inner kept") << "  노아의 방주 " << "노아의 방주" << true;
    QTest::newRow("tab is not a space") << "\t모세 " << "\t모세" << true;
    QTest::newRow("full-width space is not a space") << "\u3000" << "\u3000" << true;
    QTest::newRow("only spaces: never judged") << "   " << "" << false;
}

void TestOneBoard::answerLosesOnlyOuterSpaces()
{
    QFETCH(QString, stored);
    QFETCH(QString, answer);
    QFETCH(bool, judged);
    OneFixture f;
    // The stored text goes after "question;", so the answer field is exactly the row's string.
    f.s.Quiz_Table[0][3] = QStringLiteral("question;") + stored;
    OneTeamBoard &b = f.started();
    b.Cover_Cubix_Click(f.cellOf(3));
    QCOMPARE(b.Cur_Answer, answer);
    b.Command3_Click();
    QCOMPARE(b.Text1.Caption, answer);
    // Label7_Click gives the success verdict; Timer3 starts and 10 points are added only when the
    // verdict is taken.
    b.Label7_Click();
    QCOMPARE(b.Timer3.running(), judged);
    QCOMPARE(int(f.board->game().teams[0].score), judged ? 10 : 0);
}

void TestOneBoard::slideWidensFromTheMiddle()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    b.Cover_Cubix_Click(0);
    // The question panel opens at width 1 with its top at 80.
    QCOMPARE(b.Pic_Quiz.Top, 80.0);
    // Each 50 ms slide tick adds 128 px and moves Left 64 px, keeping the centre at 405.5 + 0.5 =
    // 406. After five ticks the panel is 641 wide with Left 85.5.
    const double widths[] = {1, 129, 257, 385, 513, 641};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(b.Pic_Quiz.Width, widths[k]);
        QCOMPARE(b.Pic_Quiz.Left, 405.5 - 64 * k);
        f.clock.advance(50);
    }
    QCOMPARE(b.Pic_Quiz.Width, 641.0);  // the sixth tick only stops the slide
    QCOMPARE(b.Pic_Quiz.Left, 85.5);
    QVERIFY(!b.Timer2.running());
}

void TestOneBoard::clickOnAnotherCellRestartsTheSlide()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    b.Cover_Cubix_Click(0);
    // 300 ms is six slide ticks, so the first slide has already stopped before the second click.
    f.clock.advance(300);
    b.Cover_Cubix_Click(8);
    // The new cell restarts the slide at width 1 under its own heading.
    QCOMPARE(b.Pic_Quiz.Width, 1.0);
    QCOMPARE(b.Label9.Caption, QStringLiteral("9번 문제"));
    // The first cell stays fresh and looks it: its number shows again, as on
    // every tile whose question closed without a verdict.
    QVERIFY(b.Cubix_Number[0].Visible);
    // Column 3 of Cell_QA is the verdict status; a question closed without a verdict keeps "no".
    QCOMPARE(b.Cell_QA[0][3], QStringLiteral("no"));
    f.clock.advance(300);
    // Six ticks from the restart bring the panel to full width again.
    QCOMPARE(b.Pic_Quiz.Width, 641.0);
}

void TestOneBoard::verdictChain_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<bool>("bingo");
    // Rows cover a right verdict, a wrong one, and a right one on cell 8 after cells 0 and 4,
    // which completes the diagonal 0-4-8.
    QTest::newRow("right") << true << false;
    QTest::newRow("wrong") << false << false;
    QTest::newRow("right completing a line") << true << true;
}

void TestOneBoard::verdictChain()
{
    QFETCH(bool, right);
    QFETCH(bool, bingo);
    OneFixture f;
    OneTeamBoard &b = f.started();
    if (bingo) {
        f.play(0, true);
        f.play(4, true);
    }
    const int cell = 8;
    const int scoreBefore = f.board->game().teams[0].score;
    // The verdict is at time 0, and the chain steps follow at 0.5 s, 1.5 s and 2.5 s.
    f.judge(cell, right);
    const QString cue = right ? "right.wav" : "bome.wav";
    QCOMPARE(f.cues.played.last(), cue);
    QCOMPARE(b.Cubix[cell].Visible, !right);  // a right answer uncovers the picture
    QVERIFY(b.Cubix_Icon[cell].Visible);
    // The icon takes the win picture for a right verdict and the lose picture for a wrong one.
    QCOMPARE(b.Cubix_Icon[cell].Picture, right ? QStringLiteral("Img_Win") : QStringLiteral("Img_Lose"));
    QCOMPARE(b.Cell_QA[cell][3], right ? QStringLiteral("yes") : QStringLiteral("no"));
    QCOMPARE(int(f.board->game().teams[0].score), scoreBefore + (right ? 10 : 0));
    QCOMPARE(b.Label1.Caption, QString::number(f.board->game().teams[0].score));
    QVERIFY(right ? b.Pic_Right.Visible : b.Pic_Wrong.Visible);

    // One millisecond before the 0.5 s step, the question is still on screen.
    f.clock.advance(499);
    QVERIFY(b.Pic_Quiz.Visible);
    f.clock.advance(1);  // 0.5 s
    // At 0.5 s the question and verdict panels close, the answer box empties, and the line check
    // runs. With a new line, 30 bonus points and one bingo cue follow.
    QVERIFY(!b.Pic_Quiz.Visible && !b.Pic_Right.Visible && !b.Pic_Wrong.Visible);
    QVERIFY(b.Text1.Caption.isEmpty());
    QCOMPARE(b.Pic_Bingo.Visible, bingo);
    QCOMPARE(int(f.board->game().teams[0].score), scoreBefore + (right ? 10 : 0) + (bingo ? 30 : 0));
    QCOMPARE(f.cues.count("bingo.wav"), bingo ? 1 : 0);
    // The bingo panel stays up until 1.5 s.
    f.clock.advance(999);
    QCOMPARE(b.Pic_Bingo.Visible, bingo);
    f.clock.advance(1);  // 1.5 s
    QVERIFY(!b.Pic_Bingo.Visible);
    QCOMPARE(b.Cubix[cell].Visible, !right);
    f.clock.advance(999);
    QCOMPARE(b.Cubix[cell].Visible, !right);
    // The uncovered picture of a right cell shows until 2.5 s.
    f.clock.advance(1);  // 2.5 s: played cells covered again, carrying their marks
    QVERIFY(b.Cubix[cell].Visible);
    QVERIFY(b.Cubix_Icon[cell].Visible);
    // After the 2.5 s step, none of the three timers behind the steps is still running.
    QVERIFY(!b.Timer3.running() && !b.Timer4.running() && !b.Timer5.running());
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    b.Cover_Cubix_Click(cell);  // a played cell does not open again
    QVERIFY(!b.Pic_Quiz.Visible);
}

void TestOneBoard::judgingNeedsTheAnswerShown()
{
    OneFixture f;
    f.s.Quiz_Table[0][2] = QStringLiteral("blank answer;   ");
    OneTeamBoard &b = f.started();
    b.Cover_Cubix_Click(f.cellOf(1));
    f.cues.played.clear();
    b.Label7_Click();
    b.Label10_Click();
    QVERIFY(f.cues.played.isEmpty());
    QVERIFY(!b.Timer3.running());
    QVERIFY(!b.Cubix_Icon[f.cellOf(1)].Visible);

    b.Cover_Cubix_Click(f.cellOf(2));  // an answer of spaces counts as empty
    b.Command3_Click();
    b.Label7_Click();
    QVERIFY(!b.Timer3.running());
    // No verdict was taken on either question, so the score is still 0.
    QCOMPARE(f.board->game().teams[0].score, 0);
}

void TestOneBoard::oneVerdictPerQuestion_data()
{
    // Clicks come 200 ms apart, all inside the 0.5 s before the first verdict's question closes.
    QTest::addColumn<QString>("clicks");  // r: 성공, w: 실패
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("status");
    // Only the first verdict counts: 10 points for a right one, 0 for a wrong one.
    QTest::newRow("double click on success scores once") << "rr" << 10 << "yes";
    QTest::newRow("failure after success is ignored") << "rw" << 10 << "yes";
    QTest::newRow("success after failure is ignored") << "wr" << 0 << "no";
}

void TestOneBoard::oneVerdictPerQuestion()
{
    QFETCH(QString, clicks);
    QFETCH(int, score);
    QFETCH(QString, status);
    OneFixture f;
    OneTeamBoard &b = f.started();
    b.Cover_Cubix_Click(4);
    b.Command3_Click();
    f.cues.played.clear();
    for (QChar c : clicks) {
        c == 'r' ? b.Label7_Click() : b.Label10_Click();
        f.clock.advance(200);
    }
    // Exactly one verdict cue plays, whichever clicks follow.
    QCOMPARE(f.cues.played.count("right.wav") + f.cues.played.count("bome.wav"), 1);
    QCOMPARE(int(f.board->game().teams[0].score), score);
    QCOMPARE(b.Cell_QA[4][3], status);
    QCOMPARE(b.Cubix_Icon[4].Picture, status == "yes" ? QStringLiteral("Img_Win") : QStringLiteral("Img_Lose"));
    // The right and wrong panels are never shown together.
    QCOMPARE(b.Pic_Wrong.Visible && b.Pic_Right.Visible, false);
    // 2500 ms lets the first chain finish, so a fresh question is judged normally and adds 10.
    f.clock.advance(2500);
    // the next question is judged again
    b.Cover_Cubix_Click(0);
    b.Command3_Click();
    b.Label7_Click();
    QCOMPARE(int(f.board->game().teams[0].score), score + 10);
}

void TestOneBoard::twoLinesAtOnceGiveOneBingo()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    // Four right cells give 40 points and no line, because every line through them also needs cell
    // 0.
    for (int c : {1, 2, 3, 6})
        f.play(c, true);
    QCOMPARE(f.board->game().teams[0].linesRewarded, 0);
    QCOMPARE(f.board->game().teams[0].score, 40);
    // Cell 0 closes the top row 0-1-2 and the left column 0-3-6 together.
    f.judge(0, true);  // top row and left column at once
    f.clock.advance(500);
    // Two lines are counted, but the bonus is paid once: 40 + 10 + 30 = 80, with a single bingo
    // cue.
    QCOMPARE(f.board->game().teams[0].linesRewarded, 2);
    QCOMPARE(f.board->game().teams[0].score, 80);
    QCOMPARE(f.cues.count("bingo.wav"), 1);
    QVERIFY(b.Pic_Bingo.Visible);
    f.clock.advance(2000);
    // Cell 8 adds 10 and no line: 90.
    f.play(8, true);  // no new line
    QCOMPARE(f.board->game().teams[0].score, 90);
    // Cell 4 closes 0-4-8 and 2-4-6 at once; the middle row and column still lack cells 5 and 7.
    // Lines go to 4, and score 90 + 10 + 30 = 130.
    f.play(4, true);  // both diagonals at once
    QCOMPARE(f.board->game().teams[0].linesRewarded, 4);
    QCOMPARE(f.board->game().teams[0].score, 130);
    QCOMPARE(f.cues.count("bingo.wav"), 2);
}

void TestOneBoard::wrongCentreBlocksItsLines()
{
    OneFixture f;
    f.started();
    // A wrong centre blocks the middle row, the middle column and both diagonals.
    f.play(4, false);
    // The four corners give 40 points; every outer line still lacks an edge cell, so none is
    // complete.
    for (int c : {0, 8, 2, 6})
        f.play(c, true);
    QCOMPARE(f.board->game().teams[0].linesRewarded, 0);
    QCOMPARE(f.board->game().teams[0].score, 40);
    // Each edge cell completes one outer line by itself, giving four separate bingos of 30: 40 +
    // 40 + 120 = 200.
    for (int c : {1, 3, 5, 7})
        f.play(c, true);
    QCOMPARE(f.board->game().teams[0].linesRewarded, 4);  // the outer rows and columns; no diagonal
    QCOMPARE(f.board->game().teams[0].score, 80 + 4 * 30);
}

void TestOneBoard::endAfterTheNinthJudgment_data()
{
    QTest::addColumn<bool>("lastCompletesLine");
    QTest::newRow("last answer completes no line") << false;
    QTest::newRow("last answer completes a line") << true;
}

void TestOneBoard::endAfterTheNinthJudgment()
{
    QFETCH(bool, lastCompletesLine);
    OneFixture f;
    OneTeamBoard &b = f.started();
    // cells 0-7; 4 wrong so nothing but the bottom row can complete
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7})
        f.play(c, c != 4);
    QCOMPARE(f.board->game().teams[0].linesRewarded, 2);  // top row, left column
    const int before = f.board->game().teams[0].score;
    // A right verdict on cell 8 closes the bottom row 6-7-8 and the right column 2-5-8 together.
    // That adds 10 plus one bonus of 30, the 40 checked below; a wrong one adds nothing.
    f.judge(8, lastCompletesLine);
    // One millisecond before 1.5 s the game is still in play in both rows.
    f.clock.advance(1499);
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    f.clock.advance(1);  // 1.5 s
    // A ninth verdict that completes a line ends the game at the 1.5 s step; otherwise the end
    // comes at 2.5 s.
    QCOMPARE(playState(*f.board), QString(lastCompletesLine ? "end" : "play"));
    QCOMPARE(f.cues.count("end.wav"), lastCompletesLine ? 1 : 0);
    if (lastCompletesLine) {
        QVERIFY(b.Pic_Score.Visible);
        b.Pic_Score_Click();  // closed in between, it comes back at 2.5 s
    }
    f.clock.advance(1000);  // 2.5 s
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    // With a line, the end cue plays at 1.5 s and again at 2.5 s; without one, only at 2.5 s.
    QCOMPARE(f.cues.count("end.wav"), lastCompletesLine ? 2 : 1);
    QVERIFY(b.Pic_Score.Visible);
    QVERIFY(!b.Timer1.running());
    QCOMPARE(int(f.board->game().teams[0].score), before + (lastCompletesLine ? 40 : 0));
    QCOMPARE(b.Label6.Caption, QString::number(f.board->game().teams[0].score));
    QCOMPARE(b.Label6.Caption, b.Label1.Caption);
    // After the end: the clock no longer ticks; reveal and game choice work again.
    const QString clockLabel = b.Label3.Caption;
    // The countdown timer is stopped, so the time caption stays still.
    f.clock.advance(5000);
    QCOMPARE(b.Label3.Caption, clockLabel);
    // Every tile has been played, so reveal uncovers all tiles at once without asking.
    b.Command1_Click();
    for (const Element &c : b.Cubix)
        QVERIFY(!c.Visible);
    // Choosing game 3 resets the score and its caption to 0.
    b.GBox_MouseDown(3, 1);
    QCOMPARE(f.board->game().gameNo, 3);
    QCOMPARE(f.board->game().teams[0].score, 0);
    QCOMPARE(b.Label1.Caption, QStringLiteral("0"));
}

// Start after an ended game deals that game afresh, as choosing its ball does:
// full time, score 0, fresh tiles (it used to end again at the first tick).
void TestOneBoard::startAfterTimeUpDealsAfresh()
{
    OneFixture f;
    // With a 30 s limit, the game ends on the 31st tick, at 31000 ms.
    OneTeamBoard &b = f.startedWithLimit(30);
    f.play(0, true);
    f.clock.advance(31000);
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QVERIFY(b.Pic_Score.Visible);
    f.cues.played.clear();
    b.Command5_Click();
    // Start after an ended game plays the box cue and then the start cue.
    QCOMPARE(f.cues.played, (QStringList{"box.wav", "start.wav"}));
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    QVERIFY(!b.Pic_Score.Visible);
    QCOMPARE(b.Remain_Sec, 30);
    QCOMPARE(f.board->game().teams[0].score, 0);
    for (int i = 0; i < 9; ++i)
        QVERIFY(b.Cubix[i].Visible && !b.Cubix_Icon[i].Visible && b.Cubix_Number[i].Visible);
    // A full 30 s still leaves the game in play; the next tick ends it, as with any fresh
    // countdown.
    f.clock.advance(30000);
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
    f.clock.advance(1000);
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
}

// Time runs out while the host shows an answer: the question is abandoned, and
// the next game's first question must not open with that answer in its box
// (nor take a verdict before its own answer is shown).
void TestOneBoard::answerShownWhenTimeRunsOutIsNotCarriedOver()
{
    OneFixture f;
    OneTeamBoard &b = f.startedWithLimit(30);
    // 30500 ms is half a second before the 31st tick.
    f.clock.advance(30500);
    b.Cover_Cubix_Click(2);
    b.Command3_Click();
    QCOMPARE(b.Text1.Caption, b.Cur_Answer);
    // The ending tick closes the question and empties the answer box.
    f.clock.advance(500);  // 31st tick: time is up
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    QVERIFY(!b.Pic_Quiz.Visible);
    QVERIFY(b.Text1.Caption.isEmpty());

    // Game 1 is chosen and started, and a new cell opens with an empty answer box; success is
    // refused until its own answer is shown.
    b.GBox_MouseDown(1, 1);
    b.Command5_Click();
    b.Cover_Cubix_Click(6);
    QVERIFY(b.Text1.Caption.isEmpty());
    b.Label7_Click();
    QVERIFY(!b.Timer3.running());
    QCOMPARE(f.board->game().teams[0].score, 0);
}

void TestOneBoard::bonusAfterTimeUpReachesTheFinalPanel()
{
    OneFixture f;
    OneTeamBoard &b = f.startedWithLimit(30);
    f.play(0, true);
    f.play(4, true);
    // The two play calls have already moved the clock 2 × 2500 = 5000 ms, so 25900 more puts the
    // clock at 30900, 100 ms before the ending tick.
    f.clock.advance(31000 - 5000 - 100);  // just before the 31st tick ends the game
    f.judge(8, true);                      // completes 0-4-8; its line count comes after time is up
    f.clock.advance(600);
    QCOMPARE(playState(*f.board), QStringLiteral("end"));
    // The game ended at 31000 ms, and the 0.5 s line check came at 31400 ms. The score is 3 × 10 +
    // 30 = 60, and both the running and final captions show it.
    QCOMPARE(f.board->game().teams[0].score, 60);
    QCOMPARE(b.Label1.Caption, QStringLiteral("60"));
    QCOMPARE(b.Label6.Caption, QStringLiteral("60"));
}

void TestOneBoard::closingThePictures()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    f.play(0, true);
    f.play(4, true);
    f.judge(8, true);
    f.clock.advance(500);
    QVERIFY(b.Pic_Bingo.Visible);
    // Clicking the bingo panel hides it early.
    b.Pic_Bingo_Click();
    QVERIFY(!b.Pic_Bingo.Visible);
    QVERIFY(b.Timer4.running());  // its step still follows
    // 2000 ms takes the chain past its 2.5 s step, after which both timers have stopped.
    f.clock.advance(2000);
    QVERIFY(!b.Timer4.running() && !b.Timer5.running());
}

void TestOneBoard::scoreIncreasePast32767IsSkipped_data()
{
    // Cells 0 and 4 are right before the score is set; the answer on 8 may complete the diagonal.
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("completesLine");
    QTest::addColumn<int>("afterVerdict");
    QTest::addColumn<int>("afterCheck");
    // 32760 + 10 would pass 32767, so the addition is skipped; 32757 + 10 lands on 32767 and is
    // taken.
    QTest::newRow("10 would pass the top") << 32760 << false << 32760 << 32760;
    QTest::newRow("10 reaches the top exactly") << 32757 << false << 32767 << 32767;
    // 32740 + 10 = 32750, and adding the 30 bonus would pass the top, so it is skipped. From
    // 32727, the answer and bonus reach exactly 32727 + 10 + 30 = 32767.
    QTest::newRow("bonus would pass the top") << 32740 << true << 32750 << 32750;
    QTest::newRow("bonus reaches the top exactly") << 32727 << true << 32737 << 32767;
}

void TestOneBoard::scoreIncreasePast32767IsSkipped()
{
    QFETCH(int, before);
    QFETCH(bool, completesLine);
    QFETCH(int, afterVerdict);
    QFETCH(int, afterCheck);
    OneFixture f;
    OneTeamBoard &b = f.started();
    f.play(0, true);
    f.play(4, true);
    // The score is set after the two plays, so their points do not matter.
    f.board->game().teams[0].score = std::int16_t(before);
    // Cell 5 closes no line with 0 and 4 right; cell 8 closes 0-4-8.
    f.judge(completesLine ? 8 : 5, true);
    QCOMPARE(int(f.board->game().teams[0].score), afterVerdict);
    QCOMPARE(b.Label1.Caption, QString::number(afterVerdict));
    f.clock.advance(500);
    QCOMPARE(f.cues.count("bingo.wav"), completesLine ? 1 : 0);  // the line still counts
    QCOMPARE(int(f.board->game().teams[0].score), afterCheck);
    QCOMPARE(b.Label1.Caption, QString::number(afterCheck));
    // A skipped bonus still counts its line.
    QCOMPARE(int(f.board->game().teams[0].linesRewarded), completesLine ? 1 : 0);
}

// A second verdict before the first chain has ended: the first chain's 2.5 s
// step covers every played cell again, the later one too.
void TestOneBoard::coverReturnsForEveryPlayedCell()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    f.judge(0, true);
    f.clock.advance(700);
    // The second verdict comes 700 ms after the first, and both pictures are uncovered.
    f.judge(5, true);
    QVERIFY(!b.Cubix[0].Visible && !b.Cubix[5].Visible);
    // 700 + 1799 ms is one millisecond short of the first chain's 2.5 s step.
    f.clock.advance(1799);
    QVERIFY(!b.Cubix[0].Visible);
    f.clock.advance(1);  // 2.5 s after the first verdict
    QVERIFY(b.Cubix[0].Visible);
    // Cell 5 is covered again 1.8 s after its own verdict, with its icon kept.
    QVERIFY(b.Cubix[5].Visible);
    QVERIFY(b.Cubix_Icon[5].Visible);
    f.clock.advance(3000);
    QVERIFY(b.Cubix[0].Visible && b.Cubix[5].Visible);
    // Two right answers with no shared line give 20 points.
    QCOMPARE(int(f.board->game().teams[0].score), 20);
    QCOMPARE(playState(*f.board), QStringLiteral("play"));
}

void TestOneBoard::shuffleIsAPermutation()
{
    OneFixture f;
    // Slot 9 of Used_Flag is planted with 7 to show the deal touches only slots 0 to 8.
    f.create().Used_Flag[9] = 7;
    OneTeamBoard &b = *f.board;
    b.Set_Init();
    for (int round = 0; round < 20; ++round) {
        // round % 10 walks through games 0 to 9 twice.
        b.GBox_MouseDown(round % 10, 1);
        QSet<QString> lines;
        for (int i = 0; i < 9; ++i) {
            // Column 2 holds the dealt line number, and columns 0 and 1 carry that line's question
            // and answer in the fixture's "Q<game>-<line>" and "A<game>-<line>" form.
            const int q = b.Cell_QA[i][2].toInt();
            lines.insert(b.Cell_QA[i][2]);
            QCOMPARE(b.Cell_QA[i][0], QStringLiteral("Q%1-%2").arg(round % 10).arg(q));
            QCOMPARE(b.Cell_QA[i][1], QStringLiteral("A%1-%2").arg(round % 10).arg(q));
            QCOMPARE(b.Cell_QA[i][3], QStringLiteral("no"));
            QCOMPARE(f.board->Used_Flag[i], 1);
        }
        // The nine cells hold nine different lines.
        QCOMPARE(lines.size(), 9);
        QCOMPARE(f.board->Used_Flag[9], 7);
        // Row 9 of Cell_QA stays empty after every deal.
        for (int c = 0; c < 4; ++c)
            QVERIFY(b.Cell_QA[9][c].isEmpty());
    }
}

void TestOneBoard::shuffleRedrawsUsedLines()
{
    OneFixture f;
    auto *scripted = new ScriptedRandom;
    // 0.999 → 8; then 8 again (used, redrawn), 0.0 → 0; then 7 x line 0 (used) ...
    scripted->draws = {0.999, 0.95, 0.0, 0.0, 0.0, 0.5, 0.12, 0.25, 0.35, 0.6, 0.7, 0.8};
    f.random.reset(scripted);
    OneTeamBoard &b = f.make();
    QStringList order;
    for (int i = 0; i < 9; ++i)
        order << b.Cell_QA[i][2];
    QCOMPARE(order, QStringList({"8", "0", "4", "1", "2", "3", "5", "6", "7"}));
    QCOMPARE(scripted->calls, 12);
}

void TestOneBoard::shuffleOfBrokenLines()
{
    OneFixture f;
    // Game 0's table is emptied, so any line not set below has no text at all.
    f.s.Quiz_Table[0] = {};
    f.s.Quiz_Table[0][0] = QStringLiteral("no separator here");
    f.s.Quiz_Table[0][1] = QStringLiteral("q;a;extra;more");
    f.s.Quiz_Table[0][2] = QStringLiteral(" spaced <br> ; kept ");
    OneTeamBoard &b = f.make();
    const std::map<int, std::pair<QString, QString>> expected = {
        {0, {"no separator here", ""}}, {1, {"q", "a"}}, {2, {" spaced <br> ", " kept "}}, {5, {"", ""}}};
    // Dealt at load, then again over the full texts of another game: a missing
    // field must leave its column empty, not keep what the cell held before.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            // Choosing game 1 and then game 0 deals line texts over cells already holding other
            // texts.
            b.GBox_MouseDown(1, 1);
            b.GBox_MouseDown(0, 1);
        }
        for (const auto &[q, qa] : expected) {
            const int cell = f.cellOf(q);
            // A non-negative cell means the line was dealt.
            QVERIFY(cell >= 0);
            QCOMPARE(b.Cell_QA[cell][0], qa.first);
            QCOMPARE(b.Cell_QA[cell][1], qa.second);
            QCOMPARE(b.Cell_QA[cell][3], QStringLiteral("no"));
        }
    }
}

// A frozen clock stands for many choices within one tick: the deal must still
// be a fresh uniform permutation each time.
void TestOneBoard::shuffleIsUniformWithinOneClockTick()
{
    OneFixture f;
    // The random source is mixed with a clock value frozen at 42, so every deal happens within one
    // clock tick.
    f.random = std::make_unique<ClockMixedRandom>([] { return std::uint64_t(42); });
    OneTeamBoard &b = f.make();
    const int rounds = 1800;
    int counts[9][9] = {};
    QSet<QString> deals;
    for (int round = 0; round < rounds; ++round) {
        b.GBox_MouseDown(0, 1);
        QString deal;
        for (int i = 0; i < 9; ++i) {
            ++counts[i][b.Cell_QA[i][2].toInt()];
            deal += b.Cell_QA[i][2];
        }
        deals.insert(deal);
    }
    // With 9! = 362880 possible deals, over 95 % of 1800 deals, that is more than 1710, must be
    // distinct.
    QVERIFY2(deals.size() > rounds * 95 / 100, qPrintable(QString::number(deals.size())));
    // Every line lands in every cell about 200 times (bounds well beyond 5 sigma).
    for (auto &row : counts)
        for (int n : row)
            QVERIFY2(n > 130 && n < 270, qPrintable(QString::number(n)));
}

void TestOneBoard::pictureLoadsOrKeepsThePrevious()
{
    OneFixture f;
    f.s.Picture_Table[2] = QStringLiteral("missing.jpg;new caption");
    f.s.Picture_Table[3] = QStringLiteral("p3.jpg");
    OneTeamBoard &b = f.make();
    b.Command1_Click();
    // Confirming the reveal fills Img_SRC_Script with the caption's drawing steps.
    b.Label_Ask_Yes_Click();
    QVERIFY(!b.Img_SRC_Script.isEmpty());
    // The loader is asked for "/game/img/missing.jpg", but the file cannot be read.
    b.GBox_MouseDown(2, 1);  // missing file: previous picture drawn again, caption wiped
    QCOMPARE(b.Img_SRC.Picture, QStringLiteral("/game/img/p0.jpg"));
    QVERIFY(b.Img_SRC_Script.isEmpty());
    QCOMPARE(b.Picture_Caption, QStringLiteral("new caption"));
    QCOMPARE(f.pictures.asked.last(), QStringLiteral("/game/img/missing.jpg"));
    b.GBox_MouseDown(3, 1);  // no caption field: caption kept
    QCOMPARE(b.Img_SRC.Picture, QStringLiteral("/game/img/p3.jpg"));
    QCOMPARE(b.Picture_Caption, QStringLiteral("new caption"));

    OneFixture none;  // no picture ever loads: the area keeps what it shows
    // With no readable file, Img_SRC never gets a picture.
    none.pictures.readable.clear();
    OneTeamBoard &n = none.make();
    QVERIFY(n.Img_SRC.Picture.isEmpty());
    n.Command1_Click();
    n.Label_Ask_Yes_Click();
    n.GBox_MouseDown(1, 1);
    // No load replaced the area, so the nine drawing steps from the reveal are still there.
    QCOMPARE(n.Img_SRC_Script.size(), 9);
}

void TestOneBoard::revealDrawsOutlinedCaption()
{
    OneFixture f;
    f.s.Picture_Table[0] = QStringLiteral("p0.jpg;abc");
    OneTeamBoard &b = f.make();
    b.Command1_Click();
    b.Label_Ask_Yes_Click();
    // Confirming the reveal plays the applause cue.
    QCOMPARE(f.cues.played.last(), QStringLiteral("applous.WAV"));
    QCOMPARE(b.Label2.Caption, QStringLiteral("abc"));
    QCOMPARE(b.Label2Points, 24.0);
    // 30 x 30 text: x = (743 - 30) / 2, y = 589 - 30 - 36
    const double x = 356.5, y = 523;
    // Eight black copies are offset by 2 px around the point, and the last, white copy lies on it,
    // so the caption shows outlined.
    const double expected[9][2] = {{x - 2, y}, {x + 2, y}, {x, y - 2}, {x, y + 2}, {x + 2, y + 2},
                                   {x - 2, y - 2}, {x - 2, y + 2}, {x + 2, y - 2}, {x, y}};
    QCOMPARE(b.Img_SRC_Script.size(), 9);
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(b.Img_SRC_Script[k].X, expected[k][0]);
        QCOMPARE(b.Img_SRC_Script[k].Y, expected[k][1]);
        QCOMPARE(b.Img_SRC_Script[k].Colour, k < 8 ? 0x000000u : 0xFFFFFFu);
        QCOMPARE(b.Img_SRC_Script[k].Points, 24.0);
    }
}

void TestOneBoard::layoutStepPlacesTheGrid()
{
    OneFixture f;
    OneTeamBoard &b = f.started();
    f.play(2, true);
    // The grid starts at (34, 40), with columns 743 / 3 px wide and rows 199 px apart.
    const double lefts[] = {34, 34 + 743.0 / 3, 34 + 2 * 743.0 / 3};
    const double tops[] = {40, 239, 438};
    // The tiles are placed anew, and cell 2 keeps its icon and "yes" status.
    b.layoutStep();  // during a game too: the tiles placed anew, the game's marks kept
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(b.Cubix[i].Left, lefts[i % 3]);
        QCOMPARE(b.Cubix[i].Top, tops[i / 3]);
        QCOMPARE(b.Cubix[i].Width, 743.0 / 3);
        QCOMPARE(b.Cubix[i].Height, 199.0);
        QCOMPARE(b.Cover_Cubix[i].Width, 743.0 / 3);
        // Each cover sits 4 px in and 6 px down inside its tile.
        QCOMPARE(b.Cover_Cubix[i].Left, 4.0);
        QCOMPARE(b.Cover_Cubix[i].Top, 6.0);
        QVERIFY(b.Cubix[i].Visible);
        QCOMPARE(b.Cubix_Number[i].Visible, i != 2);
        QCOMPARE(b.Cubix_Icon[i].Visible, i == 2);
    }
    QCOMPARE(b.Cell_QA[2][3], QStringLiteral("yes"));
    for (int i = 0; i < 9; ++i)
        QCOMPARE(b.GBox[i].Left, 100.0 * i + 8);
    QCOMPARE(b.GBox[9].Left, 912.0);
    QCOMPARE(b.Pic_Score.Left, 140.0);
    QCOMPARE(b.Pic_Bingo.Top, 70.0);

    // Boxes 0-8 take width 100 at top 670; box 9 keeps its design place and size.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(b.GBox[i].Width, i < 9 ? 100.0 : 80.0);
        QCOMPARE(b.GBox[i].Top, i < 9 ? 670.0 : 652.0);
    }
    for (int i = 0; i < 9; ++i)
        QCOMPARE(QPointF(b.Cubix_Icon[i].Left, b.Cubix_Icon[i].Top), QPointF(70, 46));
    const struct {
        const Element &panel;
        QPointF place;
    } panels[] = {{b.Pic_Bingo, {160, 70}}, {b.Pic_Score, {140, 60}}, {b.Pic_Quiz, {80, 80}}};
    for (const auto &p : panels)
        QCOMPARE(QPointF(p.panel.Left, p.panel.Top), p.place);
}

void TestOneBoard::clockButtonsDuringAGame_data()
{
    QTest::addColumn<int>("elapsed");  // seconds run before the press
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("limit");
    // With a 90 s limit: 85 + 30 = 115, and 80 − 30 = 50. 20 − 30 would go below zero, so one
    // second is left.
    QTest::newRow("85 s left, ▲ adds 30 s") << 5 << true << 115 << 90;
    QTest::newRow("80 s left, ▼ takes 30 s") << 10 << false << 50 << 90;
    QTest::newRow("20 s left, ▼ leaves a second") << 70 << false << 1 << 90;
}

// During a game ▲ and ▼ change the time left, not the limit; the clock runs on.
void TestOneBoard::clockButtonsDuringAGame()
{
    QFETCH(int, elapsed);
    QFETCH(bool, up);
    QFETCH(int, left);
    QFETCH(int, limit);
    OneFixture f;
    OneTeamBoard &b = f.startedWithLimit(90);
    // elapsed seconds on the virtual clock, one tick each.
    f.clock.advance(1000 * elapsed);
    up ? b.Time_Up_Click() : b.Command4_Click();
    QCOMPARE(int(b.Remain_Sec), left);
    QCOMPARE(b.Label3.Caption, QStringLiteral("%1초").arg(left));
    QCOMPARE(int(b.game().clock.limit), limit);
    // The countdown keeps running after the press.
    QVERIFY(b.Timer1.running());
}

// The clock ends the game with a question open: the tile looks unplayed (its
// number back, no mark) and the final panel says the time is up.
void TestOneBoard::timeUpWithAQuestionOpen()
{
    OneFixture f;
    OneTeamBoard &b = f.startedWithLimit(30);
    f.play(0, true);
    b.Cover_Cubix_Click(4);
    QVERIFY(!b.Cubix_Number[4].Visible);
    // 31000 ms is the 31st tick, which ends a 30 s game.
    f.clock.advance(31000);
    QCOMPARE(playState(b), QStringLiteral("end"));
    QVERIFY(b.Pic_Score.Visible && !b.Pic_Quiz.Visible);
    QVERIFY(b.Cubix_Number[4].Visible && !b.Cubix_Icon[4].Visible && b.Cubix[4].Visible);
    QVERIFY(b.Label_TimeUp.Visible);
    QCOMPARE(b.Label_TimeUp.Caption, QStringLiteral("시간이 다 됐어요!"));
    // Choosing another game hides the time-up note.
    b.GBox_MouseDown(1, 1);
    QVERIFY(!b.Label_TimeUp.Visible);
    // A game that ends by its ninth verdict says nothing of the time.
    OneFixture g;
    OneTeamBoard &c = g.started();
    for (int i = 0; i < 9; ++i)
        g.play(i, i % 2);
    QVERIFY(c.Pic_Score.Visible && !c.Label_TimeUp.Visible);
}

void TestOneBoard::verdictBeforeTheAnswerIsRefusedWithANote_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("성공 clicked") << "click right";
    QTest::newRow("실패 clicked") << "click wrong";
    QTest::newRow("O") << "key right";
    QTest::newRow("X") << "key wrong";
}

void TestOneBoard::verdictBeforeTheAnswerIsRefusedWithANote()
{
    QFETCH(QString, how);
    OneFixture f;
    OneTeamBoard &b = f.started();
    b.Cover_Cubix_Click(2);
    f.cues.played.clear();
    // One verdict given either by a click handler or by the host's right or wrong key.
    const auto verdict = [&] {
        const bool right = how.endsWith("right");
        if (how.startsWith("click"))
            right ? b.Label7_Click() : b.Label10_Click();
        else
            b.hostKey(right ? HostKey::Right : HostKey::Wrong);
    };
    verdict();
    // undoDepth 0 shows that no verdict was recorded.
    QCOMPARE(b.undoDepth(), 0);
    QVERIFY(f.cues.played.isEmpty());
    QVERIFY(b.Label_Note.Visible);
    // The note mentions the answer button's label.
    QVERIFY(b.Label_Note.Caption.contains(QStringLiteral("정답")));
    // 1500 ms later the note is hidden again.
    f.clock.advance(1500);
    QVERIFY(!b.Label_Note.Visible);  // for a moment only
    b.Command3_Click();
    verdict();
    // Once the answer is shown, the same input is taken as one verdict.
    QCOMPARE(b.undoDepth(), 1);
}

void TestOneBoard::revealAsksWhileTilesAreUnplayed()
{
    OneFixture f;
    OneTeamBoard &b = f.make();
    // Unplayed tiles remain, so reveal asks first.
    b.Command1_Click();
    QVERIFY(b.isAsking() && b.Pic_Ask.Visible);
    QVERIFY(b.Cubix[0].Visible);
    // Refusing leaves every tile covered and plays no applause.
    b.Label_Ask_No_Click();
    for (const Element &c : b.Cubix)
        QVERIFY(c.Visible);
    QVERIFY(!f.cues.played.contains(QStringLiteral("applous.WAV")));
    b.hostKey(HostKey::Help);  // nor while another panel asks: only the ask is answered
    b.hostKey(HostKey::Help);
    b.Command1_Click();
    // The Confirm key answers the open question the way Label_Ask_Yes_Click does, uncovering every
    // tile.
    b.hostKey(HostKey::Confirm);
    for (const Element &c : b.Cubix)
        QVERIFY(!c.Visible);
}

void TestOneBoard::dealtAndPlayedBallsAreMarked()
{
    OneFixture f;
    OneTeamBoard &b = f.make();
    const auto marks = [&b] {
        QString out;
        for (const Element &m : b.Ball_Mark)
            out += !m.Visible ? '.' : m.Caption == QLatin1String("dealt") ? 'D' : 'P';
        return out;
    };
    // Loading deals game 0.
    QCOMPARE(marks(), QStringLiteral("D........."));
    b.GBox_MouseDown(3, 1);  // chosen, not played
    // The dealt mark moves to ball 3, and ball 0 clears because it was never played.
    QCOMPARE(marks(), QStringLiteral("...D......"));
    b.Command5_Click();
    // 61000 ms runs the default 60 s game out, so ball 3 is marked played when game 6 is chosen.
    f.clock.advance(61000);
    b.GBox_MouseDown(6, 1);
    QCOMPARE(marks(), QStringLiteral("...P..D..."));
}

// Runs every private slot under a QCoreApplication, without a GUI; the moc include is needed
// because Q_OBJECT is declared in this .cpp.
QTEST_GUILESS_MAIN(TestOneBoard)
#include "test_one_board.moc"
