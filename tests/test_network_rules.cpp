// The join protocol, the room's rules and the session, without sockets: a
// recording transport and a board of plain game data.
#include "network/join_server.h"
#include "network/session.h"
#include "tests/fake_join_host.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace net;

namespace {

QJsonObject json(const QByteArray &m)
{
    // Text that does not parse, or is not an object, gives an empty object.
    return QJsonDocument::fromJson(m).object();
}

// A transport that performs nothing: it records each send and drop so the tests can read what the
// session would have done on the wire.
struct Recorder : Transport {
    QList<QPair<int, QByteArray>> sent;
    QList<int> dropped;
    void send(int conn, const QByteArray &m) override { sent.append({conn, m}); }
    void drop(int conn) override { dropped.append(conn); }
    // The newest message of kind type sent to conn.
    QJsonObject last(int conn, const QString &type = {}) const
    {
        // Searches newest first. An empty type matches any message. With no match it returns an
        // empty object, whose type and reason then read as empty strings.
        for (auto it = sent.crbegin(); it != sent.crend(); ++it) {
            const QJsonObject o = json(it->second);
            if (it->first == conn && (type.isEmpty() || o.value(QLatin1String("type")).toString() == type))
                return o;
        }
        return {};
    }
    // Counts the messages of one type sent to conn, all through the recording.
    int count(int conn, const QString &type) const
    {
        int n = 0;
        for (const auto &[c, m] : sent)
            n += c == conn && json(m).value(QLatin1String("type")).toString() == type;
        return n;
    }
};

QString counter(int n)
{
    // n as 32 zero-padded hex digits; 1 gives thirty-one zeros then "1". Seat tokens are therefore
    // predictable and 32 long, which the seats test checks.
    return QStringLiteral("%1").arg(n, 32, 16, QLatin1Char('0'));
}

// Member order matters: room and session are built last because their lambdas read tokens and now,
// and the session takes references to host, wire and room.
struct SessionFixture {
    FakeHost host;
    Recorder wire;
    // A fake clock in milliseconds that moves only when a test changes it; the lockout rows rely
    // on this.
    std::int64_t now = 0;
    int tokens = 0;
    // Room code "4821" with 4 teams. Each new seat token is the next counter value.
    Room room{QStringLiteral("4821"), 4, [this](int) { return counter(++tokens); }};
    Session session{host, wire, room, [this] { return now; }};

    void say(int conn, const QByteArray &m) { session.received(conn, m); }
    // conn opens, gives the code and takes team.
    void seat(int conn, int team, const QString &address = QStringLiteral("127.0.0.9"))
    {
        session.opened(conn, address);
        say(conn, R"({"type":"hello","code":"4821"})");
        say(conn, QByteArray(R"({"type":"join","team":)") + QByteArray::number(team) + "}");
    }
};

}  // namespace

class TestNetworkRules : public QObject {
    Q_OBJECT
private slots:
    void parsing_data();
    void parsing();
    void lockout_data();
    void lockout();
    void seats();
    void connectionLimit();
    void answersGoThroughTheBoard_data();
    void answersGoThroughTheBoard();
    void malformedClosesTheConnection();
    void stateNeverCarriesTheAnswer();
    void stateReachesEveryPageOnce();
    void freedSeatAndFewerTeams();
    void address_data();
    void address();
};

// kind is the expected message kind, or -1 when parseClient must refuse. field is the code for a
// hello, the text for an answer, and unchecked otherwise.
void TestNetworkRules::parsing_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("kind");  // -1: refused
    QTest::addColumn<QString>("field");
    QTest::newRow("hello") << QByteArray(R"({"type":"hello","code":"1234"})") << int(ClientMessage::Hello) << "1234";
    // A hello may carry a hex seat token along with the code.
    QTest::newRow("hello with seat") << QByteArray(R"({"type":"hello","code":"1234","seat":"00ff"})")
                                     << int(ClientMessage::Hello) << "1234";
    QTest::newRow("join") << QByteArray(R"({"type":"join","team":3})") << int(ClientMessage::Join) << "";
    QTest::newRow("answer in Hangul") << QByteArray(R"({"type":"answer","text":"한글 답"})")
                                      << int(ClientMessage::Answer) << "한글 답";
    // Markup is no reason to refuse: the text is kept exactly as sent.
    QTest::newRow("answer with markup kept as text")
        << QByteArray(R"({"type":"answer","text":"<img src=x onerror=alert(1)>"})") << int(ClientMessage::Answer)
        << "<img src=x onerror=alert(1)>";
    QTest::newRow("not JSON") << QByteArray("hello") << -1 << "";
    QTest::newRow("truncated") << QByteArray(R"({"type":"answer","text":"ab)") << -1 << "";
    QTest::newRow("array") << QByteArray(R"([{"type":"hello"}])") << -1 << "";
    QTest::newRow("unknown kind") << QByteArray(R"({"type":"score","team":1})") << -1 << "";
    // Fields of the wrong JSON type are refused rather than converted, as are the team given as
    // text and the team of 1.5.
    QTest::newRow("code as number") << QByteArray(R"({"type":"hello","code":1234})") << -1 << "";
    QTest::newRow("seat with markup") << QByteArray(R"({"type":"hello","code":"1","seat":"<b>"})") << -1 << "";
    QTest::newRow("team as text") << QByteArray(R"({"type":"join","team":"1"})") << -1 << "";
    QTest::newRow("team not whole") << QByteArray(R"({"type":"join","team":1.5})") << -1 << "";
    QTest::newRow("answer without text") << QByteArray(R"({"type":"answer"})") << -1 << "";
    // 4096 characters of text plus the surrounding JSON exceed 4 KiB, so the message is refused by
    // size alone.
    QTest::newRow("over 4 KiB") << (QByteArray(R"({"type":"answer","text":")") + QByteArray(4096, 'a') + "\"}")
                                << -1 << "";
}

void TestNetworkRules::parsing()
{
    QFETCH(QByteArray, message);
    QFETCH(int, kind);
    QFETCH(QString, field);
    const std::optional<ClientMessage> m = parseClient(message);
    QCOMPARE(m.has_value(), kind >= 0);
    if (!m)
        return;
    QCOMPARE(int(m->kind), kind);
    if (m->kind == ClientMessage::Hello)
        QCOMPARE(m->code, field);
    if (m->kind == ClientMessage::Answer)
        QCOMPARE(m->text, field);
}

// Each row gives how many wrong codes come first, how long the clock moves on, and the address of
// the fresh connection that then gives the right code.
void TestNetworkRules::lockout_data()
{
    QTest::addColumn<int>("wrong");        // wrong codes first
    QTest::addColumn<qint64>("laterMs");   // then the right one this much later
    QTest::addColumn<QString>("from");     // from this address
    QTest::addColumn<bool>("admitted");
    QTest::newRow("four wrong, then right") << 4 << 0ll << "127.0.0.5" << true;
    QTest::newRow("five wrong lock the address") << 5 << 0ll << "127.0.0.5" << false;
    // 59 999 ms is one millisecond short of the 60-second lock.
    QTest::newRow("still locked at 59 s") << 5 << 59'999ll << "127.0.0.5" << false;
    QTest::newRow("free again after 60 s") << 5 << 60'000ll << "127.0.0.5" << true;
    QTest::newRow("another address is not locked") << 5 << 0ll << "127.0.0.6" << true;
    // After the fifth wrong code the address is locked, and the five tries that follow on reopened
    // connections do not free it a second later.
    QTest::newRow("ten wrong: locked") << 10 << 1000ll << "127.0.0.5" << false;
}

void TestNetworkRules::lockout()
{
    QFETCH(int, wrong);
    QFETCH(qint64, laterMs);
    QFETCH(QString, from);
    QFETCH(bool, admitted);
    SessionFixture f;
    int conn = 1;
    f.session.opened(conn, QStringLiteral("127.0.0.5"));
    for (int i = 0; i < wrong; ++i) {
        // When the locked page has been dropped, the next wrong code comes from a new connection
        // at the same address, as a reloaded page would.
        if (f.wire.dropped.contains(conn))  // a locked page is dropped and comes back
            f.session.opened(++conn, QStringLiteral("127.0.0.5"));
        // The wrong codes run "0000" to "0009" (i=3 gives "0003"), none of them the room's "4821".
        f.say(conn, QByteArray(R"({"type":"hello","code":"000)") + QByteArray::number(i % 10) + "\"}");
    }
    f.now += laterMs;
    const int fresh = 100;
    // A refused open already sends its reply. The right code is sent only when opened reports the
    // connection was taken.
    const bool opened = f.session.opened(fresh, from);
    if (opened)
        f.say(fresh, R"({"type":"hello","code":"4821"})");
    // Whatever was last sent to the fresh connection: a state when admitted, otherwise the
    // locked-out refusal.
    const QJsonObject reply = f.wire.last(fresh);
    QCOMPARE(reply.value(QLatin1String("type")).toString() == QLatin1String("state"), admitted);
    if (!admitted) {
        QCOMPARE(reply.value(QLatin1String("reason")).toString(), QStringLiteral("locked-out"));
        QVERIFY(f.wire.dropped.contains(fresh));
    }
    QVERIFY(f.host.answers.isEmpty());
}

void TestNetworkRules::seats()
{
    SessionFixture f;
    f.seat(1, 2);
    QCOMPARE(f.wire.last(1, QStringLiteral("joined")).value(QLatin1String("team")).toInt(), 2);
    const QString token = f.wire.last(1, QStringLiteral("joined")).value(QLatin1String("seat")).toString();
    // The first counter value, 32 hex digits long.
    QCOMPARE(token.size(), 32);

    // A second device on the same team is refused.
    f.seat(2, 2);
    QCOMPARE(f.wire.last(2).value(QLatin1String("reason")).toString(), QStringLiteral("team-taken"));
    // -1 means the connection holds no team.
    QCOMPARE(f.room.teamOf(2), -1);

    // The first page reloads: its seat token takes team 2 back, even before
    // its old connection is seen to close.
    f.session.opened(3, QStringLiteral("127.0.0.9"));
    f.say(3, QByteArray(R"({"type":"hello","code":"4821","seat":")") + token.toLatin1() + "\"}");
    QCOMPARE(f.room.teamOf(3), 2);
    // The seat moves to connection 3 right away; the old connection 1 no longer holds it.
    QCOMPARE(f.room.teamOf(1), -1);
    // The late close of the old connection must not free the seat now held by connection 3.
    f.session.closed(1);
    QCOMPARE(f.room.teamOf(3), 2);
    // A true entry means team 2 is held by a device.
    QVERIFY(f.room.devices()[2]);

    // A forged token gets no team; the wrong room code none either.
    f.session.opened(4, QStringLiteral("127.0.0.8"));
    // Well-formed but never issued, so no team is given.
    f.say(4, R"({"type":"hello","code":"4821","seat":"0123456789abcdef0123456789abcdef"})");
    QCOMPARE(f.room.teamOf(4), -1);
    // A valid token with the wrong room code is refused too.
    f.say(4, QByteArray(R"({"type":"hello","code":"1111","seat":")") + token.toLatin1() + "\"}");
    QCOMPARE(f.room.teamOf(4), -1);
    QCOMPARE(f.room.teamOf(3), 2);

    // The seat held while its device is away.
    f.session.closed(3);
    QVERIFY(f.room.devices()[2]);
    QCOMPARE(f.room.connOf(2), -1);
    f.seat(5, 2);
    QCOMPARE(f.wire.last(5).value(QLatin1String("reason")).toString(), QStringLiteral("team-taken"));
}

// Each connection comes from its own address, so only the connection limit is tested.
void TestNetworkRules::connectionLimit()
{
    SessionFixture f;
    for (int c = 0; c < kMaxConnections; ++c)
        QVERIFY(f.session.opened(c, QStringLiteral("10.0.0.%1").arg(c)));
    QVERIFY(!f.session.opened(kMaxConnections, QStringLiteral("127.0.1.1")));
    // The refused connection gets the reason "full".
    QCOMPARE(f.wire.last(kMaxConnections).value(QLatin1String("reason")).toString(), QStringLiteral("full"));
    f.session.closed(0);
    // Closing one connection frees room for another.
    QVERIFY(f.session.opened(kMaxConnections + 1, QStringLiteral("127.0.1.1")));
}

// reachesBoard says whether the host receives the answer. An out-of-turn answer reaches it and is
// refused there. No team, or an answer that is too long, is stopped by the session first.
void TestNetworkRules::answersGoThroughTheBoard_data()
{
    QTest::addColumn<int>("team");      // the page's team, -1: none chosen
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reply"); // "right", "wrong" or the refusal's reason
    QTest::addColumn<bool>("reachesBoard");
    QTest::newRow("right, in turn") << 1 << "비밀답4" << "right" << true;
    QTest::newRow("wrong, in turn") << 1 << "몰라요" << "wrong" << true;
    QTest::newRow("out of turn") << 0 << "비밀답4" << "not-its-turn" << true;
    QTest::newRow("no team chosen") << -1 << "비밀답4" << "not-joined" << false;
    QTest::newRow("201 characters") << 1 << QString(201, QChar(u'가')) << "too-long" << false;
    // 200 characters is the longest answer still judged.
    QTest::newRow("200 characters still judged") << 1 << QString(200, QChar(u'가')) << "wrong" << true;
}

void TestNetworkRules::answersGoThroughTheBoard()
{
    QFETCH(int, team);
    QFETCH(QString, text);
    QFETCH(QString, reply);
    QFETCH(bool, reachesBoard);
    SessionFixture f;
    if (team >= 0) {
        f.seat(7, team);
    } else {
        // Gives the code but never joins a team.
        f.session.opened(7, QStringLiteral("127.0.0.9"));
        f.say(7, R"({"type":"hello","code":"4821"})");
    }
    // A watching page on team 3 shows what every other page receives.
    f.seat(8, 3);  // a watching page
    const int statesBefore = f.wire.count(8, QStringLiteral("state"));
    f.say(7, QJsonDocument(QJsonObject{{"type", "answer"}, {"text", text}}).toJson(QJsonDocument::Compact));
    QCOMPARE(f.host.answers.size(), reachesBoard ? 1 : 0);
    const QJsonObject last = f.wire.last(7, reply == "right" || reply == "wrong" ? "verdict" : "refused");
    if (reply == "right" || reply == "wrong") {
        QCOMPARE(last.value(QLatin1String("right")).toBool(), reply == "right");
        // In the fake host a right answer is worth 30 points and a wrong one nothing.
        QCOMPARE(last.value(QLatin1String("score")).toInt(), reply == "right" ? 30 : 0);
        // Every page sees the verdict.
        QCOMPARE(f.wire.count(8, QStringLiteral("state")), statesBefore + 1);
        QVERIFY(f.wire.last(8, QStringLiteral("state")).value(QLatin1String("judged")).toBool());
        // One verdict per question: a second answer is refused.
        f.say(7, R"({"type":"answer","text":"비밀답4"})");
        QCOMPARE(f.wire.last(7).value(QLatin1String("reason")).toString(), QStringLiteral("already-judged"));
    } else {
        QCOMPARE(last.value(QLatin1String("reason")).toString(), reply);
        // Every refusal carries a non-empty text alongside its reason.
        QVERIFY(!last.value(QLatin1String("text")).toString().isEmpty());
        QCOMPARE(f.wire.count(8, QStringLiteral("state")), statesBefore);
        QVERIFY(!f.host.g.judged);
    }
    // No row drops the connection: refusals leave it open.
    QVERIFY(f.wire.dropped.isEmpty());
}

void TestNetworkRules::malformedClosesTheConnection()
{
    SessionFixture f;
    f.seat(1, 1);
    f.say(1, "{not json");
    // Only the offending connection is dropped, and nothing reaches the host.
    QCOMPARE(f.wire.dropped, QList<int>{1});
    QVERIFY(f.host.answers.isEmpty());
}

void TestNetworkRules::stateNeverCarriesTheAnswer()
{
    SessionFixture f;
    f.seat(1, 0);
    // Checks every message sent during the join, not just the last state.
    for (const auto &[conn, m] : f.wire.sent)
        QVERIFY2(!m.contains("비밀답"), m.constData());
    const QJsonObject state = f.wire.last(1, QStringLiteral("state"));
    QCOMPARE(state.value(QLatin1String("question")).toString(), QStringLiteral("문제\n4"));  // <br> as a line break
    QCOMPARE(state.value(QLatin1String("phase")).toString(), QStringLiteral("play"));
    // Between questions no question at all.
    f.host.g.open = -1;
    f.session.gameChanged();
    QVERIFY(!f.wire.last(1, QStringLiteral("state")).contains(QLatin1String("question")));
    // At the end the ranking, best first.
    f.host.g.running = false;
    f.host.g.played = true;
    // Team 2 has the highest score, 130, so it heads the ranking.
    f.host.g.teams[2].score = 130;
    f.host.g.teams[0].score = 30;
    f.session.gameChanged();
    const QJsonObject end = f.wire.last(1, QStringLiteral("state"));
    QCOMPARE(end.value(QLatin1String("phase")).toString(), QStringLiteral("ended"));
    QCOMPARE(end.value(QLatin1String("ranking")).toVariant().toList().value(0).toInt(), 2);
}

void TestNetworkRules::stateReachesEveryPageOnce()
{
    SessionFixture f;
    f.seat(1, 0);
    // Connection 2 never gives the room code, so it must never receive a state.
    f.session.opened(2, QStringLiteral("127.0.0.3"));  // no room code yet
    const int before = f.wire.count(1, QStringLiteral("state"));
    // An unchanged game sends no state, so pages are not flooded with repeats.
    f.session.gameChanged();  // nothing new: nothing sent
    QCOMPARE(f.wire.count(1, QStringLiteral("state")), before);
    f.host.g.turn = 2;
    f.session.gameChanged();
    QCOMPARE(f.wire.count(1, QStringLiteral("state")), before + 1);
    QCOMPARE(f.wire.count(2, QStringLiteral("state")), 0);
}

void TestNetworkRules::freedSeatAndFewerTeams()
{
    SessionFixture f;
    int seatsChanged = 0;
    f.session.seatsChanged = [&] { ++seatsChanged; };
    f.seat(1, 1);
    f.seat(2, 3);
    // At least one notification per seat taken; the exact count is left open.
    QVERIFY(seatsChanged >= 2);
    f.session.freeSeat(1);
    QCOMPARE(f.wire.last(1, QStringLiteral("refused")).value(QLatin1String("reason")).toString(), QStringLiteral("freed"));
    f.seat(9, 1);  // another device takes the freed team
    QCOMPARE(f.room.teamOf(9), 1);
    // Connection 1 lost its team when the seat was freed, so its answer is refused as not-joined.
    f.say(1, R"({"type":"answer","text":"비밀답4"})");
    QCOMPARE(f.wire.last(1).value(QLatin1String("reason")).toString(), QStringLiteral("not-joined"));
    // The host plays with three teams now: team 3's device must choose again.
    f.host.g.teams.pop_back();
    f.session.gameChanged();
    QCOMPARE(f.wire.last(2, QStringLiteral("refused")).value(QLatin1String("reason")).toString(),
             QStringLiteral("freed"));
    QCOMPARE(f.room.teamCount(), 3);
    QCOMPARE(f.room.teamOf(9), 1);
}

// The addresses below are data for the choice alone: nothing connects to them.
void TestNetworkRules::address_data()
{
    // Each entry is an address, optionally followed by "down" or "loopback".
    QTest::addColumn<QStringList>("ips");  // "ip", "ip down", "ip loopback"
    QTest::addColumn<QString>("chosen");
    QTest::newRow("private first") << QStringList{"203.0.113.7", "192.168.0.12"} << "192.168.0.12";
    QTest::newRow("10/8") << QStringList{"10.1.2.3"} << "10.1.2.3";
    QTest::newRow("172.16/12, not 172.32") << QStringList{"172.32.0.1", "172.20.0.5"} << "172.20.0.5";
    QTest::newRow("public when alone") << QStringList{"203.0.113.7"} << "203.0.113.7";
    QTest::newRow("down is skipped") << QStringList{"192.168.0.12 down", "10.0.0.2"} << "10.0.0.2";
    QTest::newRow("loopback never") << QStringList{"127.0.0.1 loopback", "127.0.1.1"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestNetworkRules::address()
{
    QFETCH(QStringList, ips);
    QFETCH(QString, chosen);
    std::vector<AddressCandidate> candidates;
    for (const QString &entry : ips) {
        const QStringList parts = entry.split(' ');
        // Fields are the address, whether the interface is up, and whether it is loopback.
        candidates.push_back({parts[0], !parts.contains("down"), parts.contains("loopback")});
    }
    QCOMPARE(chooseAddress(candidates), chosen);
}

QTEST_GUILESS_MAIN(TestNetworkRules)
#include "test_network_rules.moc"
