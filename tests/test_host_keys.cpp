// The host's keys on both board windows: the key table by key code, physical
// key and Korean jamo; a one-team game played with a presenter remote's keys
// alone; a two-team game with the keyboard alone apart from the team picker;
// the answer box between questions and at each new question.
#include "screens/frm_main1.h"
#include "screens/frm_main2.h"
#include "tests/window_fixture.h"
#include "tests/game_state.h"
#include "widgets/hangul_line_edit.h"
#include "widgets/host_keys.h"
#include "widgets/quit_checks.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sends a press and a release of key to w through QTest, so the widget's own key handling runs as
// it would for a real key; mods defaults to none.
void press(QWidget *w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(w, key, mods);
}

}  // namespace

// keyTable checks hostKeyOf on built key events; every other slot drives a shown board window
// whose timers run on BoardWindow's manual clock, so panels open and close only when the test
// advances that clock.
class TestHostKeys : public QObject {
    Q_OBJECT
private slots:
    void keyTable_data();
    void keyTable();
    void oneTeamGameByPresenterKeysOnly();
    void twoTeamGameByKeyboardAlone();
    void keysBetweenQuestionsNeverReachTheAnswerBox();
    void everyQuestionStartsInHangul();
    void quitAsksWhileAGameRuns();
    void homeAsksThenLeavesForTheStart();
};

void TestHostKeys::keyTable_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    // scan is the native scan code given to the event; rows with 0 carry no physical key, so only
    // the key code, modifiers and text are left to decide them.
    QTest::addColumn<int>("scan");
    QTest::addColumn<QString>("text");
    // The numeric value of the expected HostKey, compared as an int against the key field of the
    // result.
    QTest::addColumn<int>("host");  // -1: not a host key
    // The 1-based tile number expected with HostKey::Tile; other rows leave it 0, and keyTable
    // compares it for them too.
    QTest::addColumn<int>("tile");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, pad = Qt::KeypadModifier;
    // Adds one named data row; tile defaults to 0 for the rows that are not tiles.
    const auto row = [](const char *name, int key, int mods, int scan, const QString &text, int host, int tile = 0) {
        QTest::newRow(name) << key << mods << scan << text << host << tile;
    };
    const int Tile = int(HostKey::Tile);
    row("F5", Qt::Key_F5, none, 0, "", int(HostKey::Start));
    row("top-row 7", Qt::Key_7, none, 0, "7", Tile, 7);
    row("keypad 3", Qt::Key_3, pad, 0, "3", Tile, 3);
    // Without Num Lock the keypad sends navigation codes, and only the KeypadModifier tells them
    // apart: PageUp with it gives tile 9, while plain PageUp further down gives Back.
    row("keypad 9 without Num Lock", Qt::Key_PageUp, pad, 0, "", Tile, 9);
    // Key_Home with the KeypadModifier must give tile 7, whereas the same key code with no
    // modifier on the next row gives Home.
    row("keypad 7 without Num Lock is a tile", Qt::Key_Home, pad, 0, "", Tile, 7);
    row("Home", Qt::Key_Home, none, 0, "", int(HostKey::Home));
    // The key code and text name an accented letter, yet scan code 11 must still give tile 2, so
    // the physical key decides on a layout that shifts the digits.
    row("top-row 2 on a layout that shifts digits", Qt::Key_Eacute, none, 11, "é", Tile, 2);
    row("Space", Qt::Key_Space, none, 0, " ", int(HostKey::Answer));
    row("O", Qt::Key_O, none, 32, "o", int(HostKey::Right));
    // The capital letter that Caps Lock produces must give the same result as the lower-case
    // letter on the row above.
    row("O with Caps Lock", Qt::Key_O, none, 32, "O", int(HostKey::Right));
    row("O typed as the jamo of the Korean layout", 0x3150, none, 0, "ㅐ", int(HostKey::Right));
    // The character is Cyrillic, but scan code 32 is the same one the plain O rows use, and it
    // must still give Right.
    row("O on another layout, by its physical key", 0x0449, none, 32, "щ", int(HostKey::Right));
    row("X as the jamo", 0x314c, none, 0, "ㅌ", int(HostKey::Wrong));
    row("PageDown", Qt::Key_PageDown, none, 0, "", int(HostKey::Next));
    row("PageUp", Qt::Key_PageUp, none, 0, "", int(HostKey::Back));
    row("Ctrl+Z", Qt::Key_Z, ctrl, 52, "", int(HostKey::Undo));
    // The key code differs from the row above, but scan 52 with Control must still give Undo.
    row("Ctrl+Z on another layout", 0x044f, ctrl, 52, "", int(HostKey::Undo));
    row("P", Qt::Key_P, none, 33, "p", int(HostKey::Pause));
    row("M as the jamo", 0x3161, none, 0, "ㅡ", int(HostKey::Mute));
    row("Esc", Qt::Key_Escape, none, 0, "", int(HostKey::Escape));
    row("F1", Qt::Key_F1, none, 0, "", int(HostKey::Help));
    // Return with Control is Overrule, while plain Return two rows down is Confirm, so the
    // modifier has to be looked at before the key.
    row("Ctrl+Enter", Qt::Key_Return, ctrl, 0, "", int(HostKey::Overrule));
    row("Ctrl+N", Qt::Key_N, ctrl, 57, "", int(HostKey::StartOver));
    row("Enter", Qt::Key_Return, none, 0, "\r", int(HostKey::Confirm));
    // The rows with host -1 expect no result: a letter with no use, and O held with Alt even
    // though its scan code is the one that gives Right.
    row("a letter of no use", Qt::Key_Q, none, 24, "q", -1);
    row("Alt with O", Qt::Key_O, Qt::AltModifier, 32, "", -1);
}

void TestHostKeys::keyTable()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(int, scan);
    QFETCH(QString, text);
    QFETCH(int, host);
    QFETCH(int, tile);
    // The native virtual key and the native modifiers are both 0, so hostKeyOf has only the key
    // code, the modifiers, the scan code and the text to go on.
    const QKeyEvent e(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), quint32(scan), 0, 0, text);
    const std::optional<HostKeyPress> got = hostKeyOf(e);
    // A result must be present exactly when the row names a host key; rows with -1 stop after this
    // check.
    QCOMPARE(got.has_value(), host >= 0);
    if (!got)
        return;
    QCOMPARE(int(got->key), host);
    QCOMPARE(got->tile, tile);
}

void TestHostKeys::oneTeamGameByPresenterKeysOnly()
{
    BoardWindow<FrmMain1> t(QStringLiteral("question %1;answer %1"));
    QWidget *w = t.w.get();
    press(w, Qt::Key_PageDown);  // 시 작
    QCOMPARE(playState(t.b()), QStringLiteral("play"));
    // Nine rounds, one for each tile, driven only by PageDown and PageUp, the two keys a presenter
    // remote sends.
    for (int i = 0; i < 9; ++i) {
        press(w, Qt::Key_PageDown);  // the next tile
        // 300 ms of the manual clock lets the question panel finish opening before the test checks
        // it.
        t.clock.advance(300);
        QVERIFY(t.w->Pic_Quiz->isVisible());
        QCOMPARE(t.w->Label9->text(), QStringLiteral("%1번 문제").arg(i + 1));
        press(w, Qt::Key_PageDown);  // its answer
        QVERIFY(t.w->Text1->text().startsWith(QStringLiteral("answer")));
        // i % 3 is 0 in rounds 0, 3 and 6, which are judged wrong with PageUp; the other six
        // rounds are judged right with PageDown.
        press(w, i % 3 ? Qt::Key_PageDown : Qt::Key_PageUp);  // 성공, or 실패
        QVERIFY(i % 3 ? t.w->Pic_Right->isVisible() : t.w->Pic_Wrong->isVisible());
        // 2500 ms lets the verdict picture go away; if the verdict completed a line, the bingo
        // panel stays up until PageDown closes it.
        t.clock.advance(2500);
        if (t.w->Pic_Bingo->isVisible())
            press(w, Qt::Key_PageDown);
    }
    t.clock.advance(2500);
    QCOMPARE(playState(t.b()), QStringLiteral("end"));
    QVERIFY(t.w->Pic_Score->isVisible());
    QCOMPARE(t.w->Label6->text(), QString::number(t.b().game().teams[0].score));
    // Six right cells are worth at least 60 at 10 points each on the one-team board, and line
    // bonuses can only add to that.
    QVERIFY(t.b().game().teams[0].score >= 60);
    press(w, Qt::Key_PageDown);  // the score panel closes
    QVERIFY(!t.w->Pic_Score->isVisible());
    press(w, Qt::Key_F5);  // and the game starts afresh
    QCOMPARE(playState(t.b()), QStringLiteral("play"));
    // Label1 shows the score, and F5 sets it back to 0 for the new game.
    QCOMPARE(t.w->Label1->text(), QStringLiteral("0"));
}

void TestHostKeys::twoTeamGameByKeyboardAlone()
{
    // Every answer is "ab", so it can be typed right only once the answer box has been switched to
    // Latin.
    BoardWindow<FrmMain2> t(QStringLiteral("question %1;ab"));
    // The window has to be active so that QApplication::focusWidget, which the loop types into, is
    // the board's focused widget.
    QApplication::setActiveWindow(t.w.get());
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    QWidget *w = t.w.get();
    press(w, Qt::Key_F5);
    QVERIFY(t.w->Pic_Sel->isVisible());
    // Image5 chooses the starting team in the picker; this is the only step done with the mouse.
    t.clickAt(t.centreOf(t.w->Image5));  // the picker, by the mouse
    for (int i = 0; i < 9; ++i) {
        // Key_1 + i opens tile i + 1; the key goes to whichever widget has focus, so the board
        // must pass digits on to the tiles from there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + i));
        t.clock.advance(300);
        QVERIFY(t.w->Pic_Quiz->isVisible());
        QVERIFY(t.w->Text1->hasFocus());
        QWidget *box = QApplication::focusWidget();
        if (i == 4) {  // a typo, taken back and overruled
            QTest::keyClicks(box, "ab");  // left in Hangul: ㅁㅠ
            // Enter in the default Hangul mode sends composed jamo, which are not "ab", so the
            // answer is judged wrong.
            press(box, Qt::Key_Return);
            QVERIFY(t.w->Pic_Wrong->isVisible());
            t.clock.advance(2500);
            // Ctrl+Z takes back the wrong verdict and reopens the question; the 300 ms that follow
            // let the panel open before Ctrl+Enter overrules it as right.
            press(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(t.w->Pic_Quiz->isVisible());
            t.clock.advance(300);
            press(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        } else {
            // Shift+Space switches the box to Latin, which Label_Mode then shows as A.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Space, QStringLiteral(" "), Qt::ShiftModifier);
            QCOMPARE(t.w->Label_Mode->text(), QStringLiteral("A"));
            QTest::keyClicks(box, "ab");
            press(box, Qt::Key_Return);
        }
        // Every round ends on the right picture, including the round that was overruled.
        QVERIFY(t.w->Pic_Right->isVisible());
        t.clock.advance(2500);
    }
    t.clock.advance(2500);
    QCOMPARE(playState(t.b()), QStringLiteral("end"));
    QVERIFY(t.w->Pic_Score->isVisible());
    // The green team is named the winner only when team 1 has strictly more points; a tie names
    // the red team.
    QCOMPARE(t.w->Label_Winner->text(), t.b().Team_Score[1] > t.b().Team_Score[0] ? QStringLiteral("초록 팀 승리!")
                                                                                    : QStringLiteral("빨간 팀 승리!"));
    // Escape closes the score panel through whichever widget holds focus.
    press(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!t.w->Pic_Score->isVisible());
}

void TestHostKeys::keysBetweenQuestionsNeverReachTheAnswerBox()
{
    // The answer is in Hangul, so it can be typed in the box's default mode.
    BoardWindow<FrmMain2> t(QStringLiteral("question %1;노아"));
    QApplication::setActiveWindow(t.w.get());
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    press(t.w.get(), Qt::Key_F5);
    t.clickAt(t.centreOf(t.w->Image4));
    // The picker has closed, so the digit goes to the focused widget and opens tile 1.
    press(QApplication::focusWidget(), Qt::Key_1);
    t.clock.advance(300);
    QTest::keyClicks(QApplication::focusWidget(), "shdk");
    press(QApplication::focusWidget(), Qt::Key_Return);
    t.clock.advance(500);  // the panel closes
    // Once the panel closes, focus must have left the answer box.
    QVERIFY(!t.w->Text1->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "dkslek");  // typed between questions
    // A Return pressed between questions must not submit the stray letters either.
    press(QApplication::focusWidget(), Qt::Key_Return);
    t.clock.advance(2000);
    press(QApplication::focusWidget(), Qt::Key_2);
    t.clock.advance(300);
    QVERIFY(t.w->Text1->hasFocus());
    // The next question opens with the box empty and with no jamo still composing from the keys
    // typed between questions.
    QCOMPARE(t.w->Text1->text(), QString());
    QVERIFY(t.w->Text1->composition().isEmpty());
    // After the first question the turn has to be with team 1.
    QCOMPARE(t.b().Cur_Team, 1);
}

void TestHostKeys::everyQuestionStartsInHangul()
{
    // The answer is in Latin letters, so every question has to be switched away from Hangul before
    // it can be answered.
    BoardWindow<FrmMain2> t(QStringLiteral("question %1;Moses"));
    QApplication::setActiveWindow(t.w.get());
    QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
    press(t.w.get(), Qt::Key_F5);
    t.clickAt(t.centreOf(t.w->Image4));
    // Each of the three questions is left in Latin mode, and the next one must still open in
    // Hangul.
    for (int q = 0; q < 3; ++q) {
        press(QApplication::focusWidget(), Qt::Key(Qt::Key_1 + q));
        t.clock.advance(300);
        QVERIFY(t.w->Text1->isHangulMode());
        QCOMPARE(t.w->Label_Mode->text(), QStringLiteral("한"));
        // "gks" composing 한 shows that Hangul mode is really in effect and not only on the label.
        QTest::keyClicks(t.w->Text1, "gks");
        QCOMPARE(t.w->Text1->composition(), QStringLiteral("한"));
        QTest::sendKeyEvent(QTest::Click, t.w->Text1, Qt::Key_Hangul, QString(), Qt::NoModifier);  // to Latin
        QCOMPARE(t.w->Label_Mode->text(), QStringLiteral("A"));
        // Typed in Latin mode, this matches the answer and ends the question before the clock runs
        // on.
        QTest::keyClicks(t.w->Text1, "Moses");
        press(t.w->Text1, Qt::Key_Return);
        t.clock.advance(2500);
    }
}

void TestHostKeys::quitAsksWhileAGameRuns()
{
    BoardWindow<FrmMain1> t(QStringLiteral("question %1;answer"));
    // Counts quitConfirmed, which must fire only after Yes has been clicked.
    QSignalSpy quit(&t.b(), &Board::quitConfirmed);
    press(t.w.get(), Qt::Key_F5);
    // Command2 pressed during a game opens the question panel instead of quitting.
    t.clickAt(t.centreOf(t.w->Command2));
    QVERIFY(t.w->Pic_Ask->isVisible());
    QCOMPARE(t.w->Label_Ask->text(), QStringLiteral("게임이 진행 중입니다.\n그래도 끝낼까요?"));
    QCOMPARE(quit.size(), 0);
    t.clickAt(t.centreOf(t.w->Label_Ask_No));
    QVERIFY(!t.w->Pic_Ask->isVisible());
    // close() returns false because the window refuses to close and shows the same question
    // instead.
    QVERIFY(!t.w->close());  // the close button asks too
    QVERIFY(t.w->Pic_Ask->isVisible());
    t.clickAt(t.centreOf(t.w->Label_Ask_Yes));
    QCOMPARE(quit.size(), 1);
}

// 처음 화면 (or Home) asks while a game runs, then the editor's question (a
// quit check); once all agree the kept game goes and the window closes
// without ending the program.
void TestHostKeys::homeAsksThenLeavesForTheStart()
{
    QTemporaryDir dir;
    // The kept game lives inside the temporary directory, which is removed when dir goes out of
    // scope.
    const QString kept = dir.filePath(QStringLiteral("game.json"));
    BoardWindow<FrmMain1> t(QStringLiteral("question %1;answer"));
    // From here on the board keeps its game at kept; starting with F5 is what writes the file.
    t.w->keepGameAt(kept, game::BoardKind::One);
    QSignalSpy home(t.w.get(), &BoardView::homeRequested);
    QSignalSpy quit(&t.b(), &Board::quitConfirmed);
    // Label_Home is already shown before any game starts.
    QVERIFY(t.w->Label_Home->isVisible());
    press(t.w.get(), Qt::Key_F5);
    QVERIFY(QFileInfo::exists(kept));
    // The Home key takes the same path as a click on Label_Home.
    press(t.w.get(), Qt::Key_Home);
    QVERIFY(t.w->Pic_Ask->isVisible());
    QCOMPARE(t.w->Label_Ask->text(), QStringLiteral("게임이 진행 중입니다.\n그래도 처음 화면으로 갈까요?"));
    t.clickAt(t.centreOf(t.w->Label_Ask_No));
    QCOMPARE(home.size(), 0);
    // No leaves the game running and sends no homeRequested.
    QCOMPARE(playState(t.b()), QStringLiteral("play"));
    // The editor holds changes and the host keeps them open: the board stays.
    QObject owner;
    // Captured by reference, so setting it to true later changes what the check returns; the check
    // is registered under owner.
    bool editorAgrees = false;
    addQuitCheck(&owner, [&editorAgrees] { return editorAgrees; });
    t.clickAt(t.centreOf(t.w->Label_Home));
    t.clickAt(t.centreOf(t.w->Label_Ask_Yes));
    // Yes alone is not enough while a quit check says no: no homeRequested, the window stays shown
    // and the kept file remains.
    QCOMPARE(home.size(), 0);
    QVERIFY(t.w->isVisible());
    QVERIFY(QFileInfo::exists(kept));
    editorAgrees = true;
    t.clickAt(t.centreOf(t.w->Label_Home));
    t.clickAt(t.centreOf(t.w->Label_Ask_Yes));
    // With every check agreeing, homeRequested fires once, and quitConfirmed stays at 0, so the
    // program itself does not end.
    QCOMPARE(home.size(), 1);
    QCOMPARE(quit.size(), 0);
    QVERIFY(!t.w->isVisible());
    // Leaving for the start screen deletes the kept game.
    QVERIFY(!QFileInfo::exists(kept));
}

QTEST_MAIN(TestHostKeys)
#include "test_host_keys.moc"
