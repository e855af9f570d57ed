// The group board: three to six teams on the team board's engine. The count
// between games, the picker by keys, the marks of won tiles, the ranking; and
// a four-team game played from the start screen by the keyboard alone.
#include "screens/frm_main2.h"
#include "screens/splash.h"
#include "tests/game_state.h"
#include "tests/two_fixture.h"
#include "tests/window_fixture.h"
#include "widgets/hangul_line_edit.h"
#include "widgets/team_widgets.h"

#include <QApplication>
#include <QtTest>

namespace {

// The group board: the team board's fixture with n teams, and a whole turn played.
struct Groups : TwoFixture {
    explicit Groups(int teams) : TwoFixture(teams) {}
    // The team whose turn it is answers tile i, and the chain runs.
    void play(int i, bool right)
    {
        open(i);
        board->answer(board->game().turn, right ? board->game().tiles[i].answer : QStringLiteral("틀림"));
        clock.advance(2500);
    }
};

}  // namespace

class TestGroupBoard : public QObject {
    Q_OBJECT
private slots:
    void countBetweenGames_data();
    void countBetweenGames();
    void pickerByKeys_data();
    void pickerByKeys();
    void wonTileShowsTheTeamsHeartAndNumber();
    void rankingAndTies_data();
    void rankingAndTies();
    void answersOnlyOnTheTeamsTurn();
    void fourTeamGameByKeyboardAlone();
};

void TestGroupBoard::countBetweenGames_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");  // + and -
    QTest::addColumn<int>("count");
    QTest::newRow("four, one more") << 4 << "+" << 5;
    QTest::newRow("up to six and no further") << 4 << "++++" << 6;
    QTest::newRow("down to three and no further") << 4 << "---" << 3;
    QTest::newRow("a count out of range is brought in") << 9 << "" << 6;
}

void TestGroupBoard::countBetweenGames()
{
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(int, count);
    Groups f(start);
    QSignalSpy changed(&f.b(), &TeamBoard::teamCountChanged);
    for (QChar k : keys)
        f.b().hostKey(k == '+' ? HostKey::More : HostKey::Fewer);
    QCOMPARE(f.b().teamCount(), count);
    for (int t = 0; t < game::kMaxTeams; ++t)
        QCOMPARE(f.b().Group_Row[t].Visible, t < count);
    QCOMPARE(f.b().Group_Count.Caption, QStringLiteral("%1모둠").arg(count));
    if (!changed.isEmpty())
        QCOMPARE(changed.last().at(0).toInt(), count);
    // Not during a game.
    f.b().Command5_Click();
    QVERIFY(!f.b().hostKey(HostKey::More));
    f.b().Group_Fewer_Click();
    QCOMPARE(f.b().teamCount(), count);
    QVERIFY(!f.b().Group_More.Visible && !f.b().Group_Fewer.Visible);
}

void TestGroupBoard::pickerByKeys_data()
{
    QTest::addColumn<QString>("keys");  // digits, t: Tab, l: Left, e: Enter, x: Esc
    QTest::addColumn<int>("turn");      // -1: no team chosen
    QTest::addColumn<bool>("running");
    QTest::newRow("its number") << "3" << 2 << true;
    QTest::newRow("a number past the teams does nothing") << "7" << -1 << true;
    QTest::newRow("Tab twice, then Enter") << "tte" << 1 << true;
    QTest::newRow("Left from the start wraps to the last") << "le" << 4 << true;
    QTest::newRow("Enter before a choice does nothing") << "e" << -1 << true;
    QTest::newRow("Esc closes the picker: no game begins") << "x" << -1 << false;
}

void TestGroupBoard::pickerByKeys()
{
    QFETCH(QString, keys);
    QFETCH(int, turn);
    QFETCH(bool, running);
    Groups f(5);
    f.b().Command5_Click();
    QVERIFY(f.b().Pic_Sel.Visible);
    for (QChar k : keys) {
        if (k.isDigit())
            f.b().hostKey(HostKey::Tile, k.digitValue());
        else
            f.b().hostKey(k == 't' ? HostKey::NextChoice : k == 'l' ? HostKey::PrevChoice
                          : k == 'e'                     ? HostKey::Confirm
                                                         : HostKey::Escape);
    }
    QCOMPARE(f.b().Pic_Sel.Visible, turn < 0 && running);
    QCOMPARE(f.b().game().running, running);
    QVERIFY(!f.b().Pic_Quiz.Visible);  // a digit chose a team, never a tile
    if (turn >= 0)
        QCOMPARE(f.b().game().turn, turn);
}

void TestGroupBoard::wonTileShowsTheTeamsHeartAndNumber()
{
    Groups f(6);
    f.b().Command5_Click();
    f.b().hostKey(HostKey::Tile, 5);  // the fifth team begins
    f.play(0, true);
    QCOMPARE(f.b().Cubix_Icon[0].Picture, QStringLiteral("Team(4)"));
    QVERIFY(f.b().Cubix_Icon[0].Visible && !f.b().Cubix_Number[0].Visible);
    QCOMPARE(f.b().Cell_QA[0][3], QStringLiteral("4"));
    QCOMPARE(f.b().Group_Score[4].Caption, QStringLiteral("30"));
    QCOMPARE(f.b().game().turn, 5);  // the sixth team next, then the first
    QCOMPARE(f.b().Group_Row[5].Caption, QStringLiteral("turn"));
    f.play(1, false);
    QCOMPARE(f.b().game().turn, 0);
    QCOMPARE(f.b().Cubix_Number[1].Visible, true);  // a miss leaves it to play again
}

void TestGroupBoard::rankingAndTies_data()
{
    QTest::addColumn<QString>("wins");   // the team that wins tiles 0 to 8
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("first");  // the first ranking row
    QTest::newRow("one winner by a line")
        << "000112211" << "주황 모둠 승리!" << "1등  주황 모둠  190점";
    QTest::newRow("two share the first place")
        << "010120101" << "주황 모둠, 하늘 모둠 공동 1등!" << "1등  주황 모둠  120점";
}

void TestGroupBoard::rankingAndTies()
{
    QFETCH(QString, wins);
    QFETCH(QString, winner);
    QFETCH(QString, first);
    Groups f(3);
    f.b().Command5_Click();
    f.b().Label_Sel_Team_Click(0);
    for (int i = 0; i < 9; ++i) {
        const int team = wins[i].digitValue();
        while (f.b().game().turn != team)
            f.play(i, false);  // the others miss their turn
        f.play(i, true);
    }
    QCOMPARE(playState(f.b()), QStringLiteral("end"));
    QVERIFY(f.b().Pic_Score.Visible);
    QCOMPARE(f.b().Label_Winner.Caption, winner);
    QCOMPARE(f.b().Group_Rank_Text[0].Caption, first);
    QVERIFY(f.b().Group_Rank_Text[2].Caption.startsWith(QStringLiteral("3등")));
}

void TestGroupBoard::answersOnlyOnTheTeamsTurn()
{
    Groups f(4);
    TeamBoard &b = f.b();
    QCOMPARE(b.answer(0, QStringLiteral("A0-1")).refusal, game::Refusal::NoGame);
    b.Command5_Click();
    QCOMPARE(b.answer(0, QStringLiteral("A0-1")).refusal, game::Refusal::NoGame);  // still asking who begins
    b.Label_Sel_Team_Click(2);
    QCOMPARE(b.answer(2, QStringLiteral("A0-1")).refusal, game::Refusal::NoOpenQuestion);
    b.Cover_Cubix_Click(3);
    QCOMPARE(b.answer(1, b.game().tiles[3].answer).refusal, game::Refusal::NotItsTurn);
    QCOMPARE(b.answer(2, QStringLiteral("   ")).refusal, game::Refusal::Blank);
    const AnswerOutcome right = b.answer(2, b.game().tiles[3].answer);
    QVERIFY(right.judged() && right.right);
    QCOMPARE(b.answer(2, b.game().tiles[3].answer).refusal, game::Refusal::AlreadyJudged);
    QCOMPARE(b.game().teams[2].score, 30);
}

// From the start screen to the ranking with keys only: 3 on the start screen,
// + for a fourth team, F5, the picker's 2, tiles by number, answers typed (one
// wrong, taken back by Ctrl+Z and answered again).
void TestGroupBoard::fourTeamGameByKeyboardAlone()
{
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QSignalSpy chosen(&splash, &frmSplash::boardChosen);
    QTest::keyClick(&splash, Qt::Key_3);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);

    BoardWindow<FrmMain2> t(QStringLiteral("question %1;ab"), 3);
    QCOMPARE(t.w->windowTitle(), QStringLiteral("도미솔게임 - 모둠용"));
    QApplication::setActiveWindow(t.w.get());
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, mods);
    };
    key(Qt::Key_Plus);
    QCOMPARE(t.b().teamCount(), 4);
    QVERIFY(t.w->Group_Row[3]->isVisible());
    key(Qt::Key_F5);
    QVERIFY(t.w->Pic_Sel->isVisible());
    key(Qt::Key_2);
    QVERIFY(!t.w->Pic_Sel->isVisible());
    QCOMPARE(t.b().game().turn, 1);
    for (int i = 0; i < 9; ++i) {
        key(Qt::Key(Qt::Key_1 + i));
        t.clock.advance(300);
        QVERIFY(t.w->Text1->hasFocus());
        QWidget *box = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Space, QStringLiteral(" "), Qt::ShiftModifier);
        if (i == 2) {
            QTest::keyClicks(box, "zz");
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(t.w->Pic_Wrong->isVisible());
            t.clock.advance(2500);
            key(Qt::Key_Z, Qt::ControlModifier);  // taken back: the same team, the same question
            t.clock.advance(300);
            QVERIFY(t.w->Pic_Quiz->isVisible());
            box = QApplication::focusWidget();
            QTest::keyClicks(box, QStringLiteral("\b\b"));
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Space, QStringLiteral(" "), Qt::ShiftModifier);
        }
        QTest::keyClicks(box, "ab");
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY2(t.w->Pic_Right->isVisible(), qPrintable(QStringLiteral("tile %1").arg(i + 1)));
        t.clock.advance(2500);
    }
    t.clock.advance(2500);
    QCOMPARE(playState(t.b()), QStringLiteral("end"));
    QVERIFY(t.w->Pic_Score->isVisible());
    // Tiles 1 to 9 went to teams 2, 3, 4, 1, 2, 3, 4, 1, 2 (the undo kept team 4 on tile 3).
    QList<int> scores;
    for (const game::Team &team : t.b().game().teams)
        scores << team.score;
    QCOMPARE(scores, (QList<int>{60, 190, 60, 60}));
    QCOMPARE(t.w->Label_Winner->text(), QStringLiteral("하늘 모둠 승리!"));
    QCOMPARE(t.w->Group_Rank_Text[0]->text(), QStringLiteral("1등  하늘 모둠  190점"));
    QVERIFY(t.w->Group_Rank_Text[3]->isVisible());
    QVERIFY(t.w->Group_Rank_Text[1]->text().startsWith(QStringLiteral("2등")));
}

QTEST_MAIN(TestGroupBoard)
#include "test_group_board.moc"
