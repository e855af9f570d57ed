// Joining on the group board's window: off at start, J and the panel's
// controls, the seats as the board lists them, and a device's answer through
// the board's one entry point (a WebSocket on 127.0.0.1 as the device).
#include "screens/frm_main2.h"
#include "screens/join_panel.h"
#include "tests/board_fixture.h"
#include "tests/editor_fixture.h"
#include "tests/join_messages.h"
#include "widgets/click_area.h"
#include "widgets/team_widgets.h"
#include "widgets/hangul_line_edit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

namespace {

// The upper limit for each QTRY wait on a loopback WebSocket round trip.
constexpr int kWaitMs = 5000;

// Tells whether a shared library whose path contains library is mapped into this process, by
// reading the Linux /proc/self/maps file; it returns false if that file cannot be opened.
bool mapped(const char *library)
{
    QFile f(QStringLiteral("/proc/self/maps"));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(library);
}

// A device's page, reduced to its WebSocket.
struct Device {
    // Its origin is set to the page's http address on the server's port.
    QWebSocket ws;
    // Every text message received, parsed as a JSON object, in the order it arrived.
    QList<QJsonObject> got;
    explicit Device(const net::JoinServer &server)
        : ws(QStringLiteral("http://127.0.0.1:%1").arg(server.port()))
    {
        // Both handlers are connected before open is called, so nothing the server sends right
        // after the connection is missed.
        QObject::connect(&ws, &QWebSocket::textMessageReceived,
                         [this](const QString &m) { got.append(QJsonDocument::fromJson(m.toUtf8()).object()); });
        // The room code is copied when the Device is built; on connecting, the device introduces
        // itself with it, and the tests then wait for a state message.
        QObject::connect(&ws, &QWebSocket::connected, [this, code = server.roomCode()] {
            ws.sendTextMessage(QStringLiteral(R"({"type":"hello","code":"%1"})").arg(code));
        });
        ws.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(server.port())));
    }
    // has looks for a message of the given type, and of the reason when one is given; last returns
    // the newest message of that type.
    bool has(const QString &type, const QString &reason = {}) const { return hasMessage(got, type, reason); }
    QJsonObject last(const QString &type) const { return lastMessage(got, type); }
};

// A shown group board window whose game 0 has nine questions, all answered 사과, with the join
// module path set before any key can turn joining on.
struct GroupWindow {
    Shared s;
    ManualClock clock;
    std::unique_ptr<FrmMain2> w;
    // teams defaults to 4; modulePath lets a test point joining at a library that does not exist.
    explicit GroupWindow(const QString &modulePath = QStringLiteral(DOMISOL_JOIN_MODULE), int teams = 4)
    {
        for (int q = 0; q < 9; ++q)
            s.Quiz_Table[0][q] = QStringLiteral("문제 %1;사과").arg(q);
        w = std::make_unique<FrmMain2>(s, std::make_unique<RecordingCues>(), nullptr, &clock, teams);
        w->join()->setModulePath(modulePath);
        w->resize(1024, 768);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Focus goes to the window so that key clicks such as J reach the board's own handler.
        w->setFocus();
    }
    JoinControl &join() { return *w->join(); }
    TeamBoard &b() { return w->board(); }
};

}  // namespace

class TestJoinPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void offAtStartAndJFolds();
    void panelSitsBesideTheBoard();
    void jTypesIntoTheAnswerBox();
    void seatsListedAndFreedByAClick();
    void deviceAnswersThroughTheBoard();
    void missingModuleToldInKorean();
    void twoTeamBoardToo();

private:
    // Kept for the whole test case, because XDG_CONFIG_HOME points into it.
    QTemporaryDir m_config;
};

void TestJoinPanel::initTestCase()
{
    // Scratch settings: the pages' address is loopback.
    QVERIFY(m_config.isValid());
    // Set before any window is built, so every board reads these settings: a loopback address and
    // port 18830.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    QDir().mkpath(m_config.path() + QStringLiteral("/domisol"));
    QFile ini(m_config.path() + QStringLiteral("/domisol/domisol.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[network]\naddress=127.0.0.1\nport=18830\n");
}

void TestJoinPanel::offAtStartAndJFolds()
{
    GroupWindow g;
    QVERIFY(!g.join().isOn());
    QVERIFY(g.join().panel()->isHidden());
    QVERIFY(!g.join().button()->isHidden());
    QVERIFY(!mapped("libQt6HttpServer"));  // nothing loaded before joining is turned on

    QTest::keyClick(g.w.get(), Qt::Key_J);
    QVERIFY(g.join().isOn());
    // Turning joining on is what loads the HTTP server library into the process.
    QVERIFY(mapped("libQt6HttpServer"));
    QVERIFY(!g.join().panel()->isHidden());
    const QString code = g.join().server()->roomCode();
    QCOMPARE(g.join().codeLabel()->text(), code);
    // The port is only required to be 18830 or above.
    QVERIFY(g.join().server()->port() >= 18830);

    QTest::keyClick(g.w.get(), Qt::Key_J);  // folded to the sign, still on
    QVERIFY(g.join().isOn());
    QVERIFY(g.join().panel()->isHidden());
    QVERIFY(!g.join().sign()->isHidden());
    QVERIFY(g.join().sign()->text().contains(code));
    // A third J opens the panel again from the folded sign.
    QTest::keyClick(g.w.get(), Qt::Key_J);
    QVERIFY(!g.join().panel()->isHidden());

    // The panel's own control turns it off; on again, a new room code.
    QPushButton *off = nullptr;
    // The off button is found among the panel's buttons by its label text.
    for (QPushButton *b : g.join().panel()->findChildren<QPushButton *>())
        if (b->text() == QStringLiteral("참여 끄기"))
            off = b;
    QVERIFY(off);
    off->click();
    QVERIFY(!g.join().isOn());
    QVERIFY(g.join().panel()->isHidden() && g.join().sign()->isHidden());
    // The join button outside the panel turns joining on again and opens the panel.
    g.join().button()->click();
    QVERIFY(g.join().isOn());
    QVERIFY(!g.join().panel()->isHidden());
}

void TestJoinPanel::panelSitsBesideTheBoard()
{
    GroupWindow g;
    const struct {
        QSize window;
    } sizes[] = {{{1920, 1080}}, {{1024, 768}}, {{1280, 1024}}};
    for (const auto &row : sizes) {
        g.w->resize(row.window);
        QTRY_COMPARE(g.w->size(), row.window);
        const QRect whole = g.w->boardScale().boardRect();
        // With the panel closed, the board takes the rectangle that fitBoardScale gives for this
        // window size.
        QCOMPARE(whole, fitBoardScale(row.window).boardRect());

        QTest::keyClick(g.w.get(), Qt::Key_J);
        QVERIFY(!g.join().panel()->isHidden());
        const QRect panel = g.join().panel()->geometry();
        const QRect board = g.w->boardScale().boardRect();
        // The comparison is strict, so the board and the panel share no column of pixels.
        QVERIFY2(board.right() < panel.left(), qPrintable(QStringLiteral("board %1 .. %2, panel from %3")
                                                               .arg(board.left()).arg(board.right()).arg(panel.left())));
        // As large as fits beside it.
        QVERIFY(board.height() == row.window.height() || board.width() >= panel.left() - 2 * panel.top() - 2);
        // The team rows and the host's buttons are in sight, and a click reaches them.
        QList<QWidget *> shown{g.w->Command5, g.w->Command1, g.w->Command4, g.w->Cover_Cubix[2]};
        // One group row for each of the default four teams.
        for (int t = 0; t < 4; ++t)
            shown.append(g.w->Group_Row[t]);
        for (QWidget *w : std::as_const(shown)) {
            // Each widget's rectangle in window coordinates, so it can be compared with the board
            // and the panel.
            const QRect at(w->mapTo(g.w.get(), QPoint(0, 0)), w->size());
            QVERIFY(board.contains(at));
            QVERIFY(!at.intersects(panel));
        }
        // childAt at Command5's centre must be Command5 itself, so the panel does not cover it.
        QCOMPARE(g.w->childAt(centreOf(g.w->Command5)), g.w->Command5);

        QTest::keyClick(g.w.get(), Qt::Key_J);  // folded: the whole board again
        QCOMPARE(g.w->boardScale().boardRect(), whole);
        QTest::keyClick(g.w.get(), Qt::Key_J);
        // Reopening the panel shrinks the board again; turnOff then gives back the whole
        // rectangle.
        QVERIFY(g.w->boardScale().boardRect() != whole);
        g.join().turnOff();
        QCOMPARE(g.w->boardScale().boardRect(), whole);
    }

    // A game played by clicks with the panel open.
    g.w->resize(1920, 1080);
    // QTRY waits because a shown window may take its new size only after events are processed.
    QTRY_COMPARE(g.w->size(), QSize(1920, 1080));
    g.join().turnOn();
    g.b().Command5_Click();
    g.b().Label_Sel_Team_Click(0);
    // The tile is clicked by position, so the click has to land on it even with the board shrunk;
    // Cur_Cell then becomes 6.
    clickAt(g.w.get(), centreOf(g.w->Cover_Cubix[6]));
    QCOMPARE(g.b().Cur_Cell, 6);
}

void TestJoinPanel::jTypesIntoTheAnswerBox()
{
    GroupWindow g;
    g.b().Command5_Click();
    g.b().Label_Sel_Team_Click(0);
    g.b().Cover_Cubix_Click(0);
    g.clock.advance(300);
    // Lets the queued focus change run before the test waits for the answer box to have focus.
    QCoreApplication::processEvents();
    QTRY_VERIFY(g.w->Text1->hasFocus());
    // Latin mode makes J type the letter j rather than a jamo.
    g.w->Text1->setHangulMode(false);
    QTest::keyClick(g.w->Text1, Qt::Key_J);
    // J typed into the answer box never toggles joining.
    QVERIFY(!g.join().isOn());
    QCOMPARE(g.w->Text1->text(), QStringLiteral("j"));
}

void TestJoinPanel::seatsListedAndFreedByAClick()
{
    GroupWindow g;
    g.join().turnOn();
    QVERIFY(g.join().isOn());
    // One free button for each of the four teams, all hidden while no device holds a seat.
    QCOMPARE(g.join().freeButtons().size(), 4);
    for (QPushButton *b : g.join().freeButtons())
        QVERIFY(b->isHidden());  // no device yet

    Device d(*g.join().server());
    QTRY_VERIFY_WITH_TIMEOUT(d.has("state"), kWaitMs);
    // Asks for seat 2; the free button with the same index should then appear.
    d.ws.sendTextMessage(QStringLiteral(R"({"type":"join","team":2})"));
    QTRY_VERIFY_WITH_TIMEOUT(d.has("joined"), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!g.join().freeButtons().value(2)->isHidden(), kWaitMs);
    QVERIFY(g.join().server()->seats()[2].connected);

    // Freeing the seat with its button refuses the device with the reason "freed" and hides the
    // button again.
    g.join().freeButtons().value(2)->click();
    QTRY_VERIFY_WITH_TIMEOUT(d.has("refused", "freed"), kWaitMs);
    QVERIFY(!g.join().server()->seats()[2].taken);
    QTRY_VERIFY_WITH_TIMEOUT(g.join().freeButtons().value(2)->isHidden(), kWaitMs);

    // Closing the board closes every connection.
    g.w.reset();
    // Destroying the window closes the device's connection.
    QTRY_VERIFY_WITH_TIMEOUT(d.ws.state() == QAbstractSocket::UnconnectedState, kWaitMs);
}

void TestJoinPanel::deviceAnswersThroughTheBoard()
{
    GroupWindow g;
    g.join().turnOn();
    // red takes team 0 and other takes team 1.
    Device red(*g.join().server()), other(*g.join().server());
    QTRY_VERIFY_WITH_TIMEOUT(red.has("state") && other.has("state"), kWaitMs);
    red.ws.sendTextMessage(QStringLiteral(R"({"type":"join","team":0})"));
    other.ws.sendTextMessage(QStringLiteral(R"({"type":"join","team":1})"));
    QTRY_VERIFY_WITH_TIMEOUT(red.has("joined") && other.has("joined"), kWaitMs);

    g.b().Command5_Click();
    g.b().Label_Sel_Team_Click(0);
    // Team 0 begins and opens the tile at index 4, which the state message reports as tile 5.
    g.b().Cover_Cubix_Click(4);
    g.clock.advance(300);
    QTRY_VERIFY_WITH_TIMEOUT(other.last("state").value(QLatin1String("tile")).toInt() == 5, kWaitMs);
    // Until the verdict, the state message must not carry the answer.
    QVERIFY(!other.last("state").contains(QLatin1String("answer")));

    // Out of turn: refused by the board, nothing changes.
    other.ws.sendTextMessage(QStringLiteral(R"({"type":"answer","text":"사과"})"));
    // It is team 0's turn, so team 1's answer is refused with the reason "not-its-turn".
    QTRY_VERIFY_WITH_TIMEOUT(other.has("refused", "not-its-turn"), kWaitMs);
    QVERIFY(!g.b().game().judged);

    // In turn, in Hangul: the board judges it, shows it, and every device sees the verdict.
    red.ws.sendTextMessage(QStringLiteral(R"({"type":"answer","text":"사과"})"));
    // red holds team 0, whose turn it is, so its answer is judged and the verdict is sent back to
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(red.has("verdict"), kWaitMs);
    QVERIFY(red.last("verdict").value(QLatin1String("right")).toBool());
    QVERIFY(g.b().game().judged);
    QCOMPARE(g.b().game().history.back().answer, QStringLiteral("사과"));
    // The right answer gives team 0 30 points.
    QCOMPARE(g.b().game().teams[0].score, 30);
    QTRY_VERIFY_WITH_TIMEOUT(other.last("state").value(QLatin1String("judged")).toBool(), kWaitMs);

    // The host's undo reaches the devices too.
    QTest::keyClick(g.w.get(), Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z on the window takes the points back, and the next state message shows the question as
    // no longer judged.
    QCOMPARE(g.b().game().teams[0].score, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!other.last("state").value(QLatin1String("judged")).toBool(), kWaitMs);
}

void TestJoinPanel::missingModuleToldInKorean()
{
    // A module path that cannot be loaded.
    GroupWindow g(QStringLiteral("/nonexistent/libdomisol_join.so"));
    QTest::keyClick(g.w.get(), Qt::Key_J);
    QVERIFY(!g.join().isOn());
    QVERIFY(!g.join().panel()->isHidden());  // it says why
    // error() carries the Korean message saying the module cannot be loaded.
    QVERIFY(g.join().error().contains(QStringLiteral("불러올 수 없습니다")));
    // The next J hides the error panel again.
    QTest::keyClick(g.w.get(), Qt::Key_J);
    QVERIFY(g.join().panel()->isHidden());
}

void TestJoinPanel::twoTeamBoardToo()
{
    // Two teams: the free buttons and the state's list of teams both follow the board's team
    // count.
    GroupWindow g(QStringLiteral(DOMISOL_JOIN_MODULE), 2);
    QTest::keyClick(g.w.get(), Qt::Key_J);
    QVERIFY(g.join().isOn());
    QCOMPARE(g.join().freeButtons().size(), 2);
    Device d(*g.join().server());
    QTRY_VERIFY_WITH_TIMEOUT(d.has("state"), kWaitMs);
    const QJsonArray teams = d.last("state").value(QLatin1String("teams")).toArray();
    QCOMPARE(teams.size(), 2);
    // The first team in the state message is named 빨간 팀, the same name the red-team winner text
    // uses.
    QCOMPARE(teams[0].toObject().value(QLatin1String("name")).toString(), QStringLiteral("빨간 팀"));
}

QTEST_MAIN(TestJoinPanel)
#include "test_join_panel.moc"
