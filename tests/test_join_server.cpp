// The join server over real sockets on 127.0.0.1, against hostile clients:
// each row attacks a fresh server, then the server must still serve the page
// and seat a fair page, the game must be as it was, and nothing written.
#include "network/join_server.h"
#include "tests/fake_join_host.h"
#include "tests/join_messages.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>

using namespace net;

namespace {

// Upper bound in milliseconds for every wait in this file. Only the flood waits twice this,
// because it has 100 sockets to settle.
constexpr int kWaitMs = 5000;

// A WebSocket page: what it received, and whether it was closed.
struct Page {
    // The lambdas below capture this, so a Page must stay at one address once it is built. That is
    // why the flood keeps its pages behind unique_ptr.
    std::unique_ptr<QWebSocket> ws;
    // Each text message is parsed to a JSON object. Text that does not parse, or is not an object,
    // becomes an empty object, so raw keeps the exact text for checks that parsing would hide.
    QList<QJsonObject> got;
    QList<QString> raw;
    // Both flags only ever go from false to true. A page that was refused before its handshake
    // finished may show closed without ever being open.
    bool open = false, closed = false;

    // The origin string becomes the handshake's Origin header. The no-origin attack passes an
    // empty string here.
    Page(quint16 port, const QString &origin)
        : ws(std::make_unique<QWebSocket>(origin))
    {
        QObject::connect(ws.get(), &QWebSocket::connected, [this] { open = true; });
        QObject::connect(ws.get(), &QWebSocket::disconnected, [this] { closed = true; });
        QObject::connect(ws.get(), &QWebSocket::textMessageReceived, [this](const QString &m) {
            raw.append(m);
            got.append(QJsonDocument::fromJson(m.toUtf8()).object());
        });
        ws->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
    }
    void say(const QByteArray &m) { ws->sendTextMessage(QString::fromUtf8(m)); }
    // Looks through got with hasMessage. An empty reason is passed on as it is.
    bool has(const QString &type, const QString &reason = {}) const { return hasMessage(got, type, reason); }
};

// A raw HTTP request; returns the status code and the body. The server runs
// in this thread: wait in the event loop, never in waitFor...().
QPair<int, QByteArray> get(quint16 port, const QByteArray &requestLine)
{
    // A local socket driven only by the event loop. Blocking waits would starve the server, which
    // runs in this same thread.
    QTcpSocket s;
    QByteArray reply;
    bool done = false;
    QObject::connect(&s, &QTcpSocket::connected, [&] {
        // Written only once connected. The caller's request line gets a Host header and
        // Connection: close. A caller can add its own headers inside requestLine, as the POST row
        // does with Content-Length.
        s.write(requestLine + "\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    });
    // The reply is whole once its head and Content-Length bytes have come.
    QObject::connect(&s, &QTcpSocket::readyRead, [&] {
        reply += s.readAll();
        // Example: for "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", head points at the
        // blank line and five body bytes follow head+4, so done is set.
        const int head = reply.indexOf("\r\n\r\n");
        // The header is searched in a lowercased copy so any casing matches. The 15 skipped below
        // is the length of "content-length:". Requiring at < head keeps a match inside the body
        // from counting.
        const int at = reply.toLower().indexOf("content-length:");
        if (head > 0 && at > 0 && at < head
            && reply.size() - head - 4 >= reply.mid(at + 15, reply.indexOf("\r\n", at) - at - 15).trimmed().toInt())
            done = true;
    });
    // A close or a socket error also ends the wait. This covers replies without Content-Length and
    // connections the server refuses.
    QObject::connect(&s, &QTcpSocket::disconnected, [&] { done = true; });
    QObject::connect(&s, &QTcpSocket::errorOccurred, [&] { done = true; });
    s.connectToHost(QHostAddress::LocalHost, port);
    QDeadlineTimer deadline(kWaitMs);
    // qWait spins the event loop so the server can accept, read and reply. The deadline keeps a
    // silent server from hanging the test.
    while (!done && !deadline.hasExpired())
        QTest::qWait(5);
    // Picks up bytes that arrived after the last readyRead.
    reply += s.readAll();
    // Bytes 9 to 11 of "HTTP/1.1 404 Not Found" are "404". An empty reply gives 0, which matches
    // no expected status.
    const int status = reply.mid(9, 3).toInt();
    return {status, reply.mid(reply.indexOf("\r\n\r\n") + 4)};
}

// The origin a page served by this server would send: its own address and port.
QString origin(quint16 port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}  // namespace

class TestJoinServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void servesThePageOnly_data();
    void servesThePageOnly();
    void hostileClients_data();
    void hostileClients();
    void portTakenGivesTheNext();
    void stoppingClosesEveryConnection();

private:
    std::unique_ptr<JoinServer> start(FakeHost &host, quint16 port = 0);
    // Lives for the whole test object. It is both where the server could write and what
    // hostileClients checks stays empty.
    QTemporaryDir m_scratch;
};

// Runs once before every test. It points the working directory and the home, config, data and
// cache variables at the scratch directory, so any file the server writes lands where it can be
// seen.
void TestJoinServer::initTestCase()
{
    // Whatever the server might write would land here.
    QVERIFY(m_scratch.isValid());
    QDir::setCurrent(m_scratch.path());
    qputenv("HOME", m_scratch.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_scratch.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_scratch.path().toUtf8());
    qputenv("XDG_CACHE_HOME", m_scratch.path().toUtf8());
}

// Port 0 asks for the default, 18765. On failure the error text is logged and a null pointer
// returned, which callers check with QVERIFY.
std::unique_ptr<JoinServer> TestJoinServer::start(FakeHost &host, quint16 port)
{
    QString error;
    // Ports from 18765 on: the program's own 8765 may be in use on this machine.
    std::unique_ptr<JoinServer> server = startJoinServer(
        host, JoinConfig{QStringLiteral("127.0.0.1"), port ? port : quint16(18765)}, &error, DOMISOL_JOIN_MODULE);
    if (!server)
        qWarning() << error;
    return server;
}

// Each row is a raw request line and its expected status. Only the page, its script and its style
// may answer 200; every path escape, encoding trick or other method must get 404.
void TestJoinServer::servesThePageOnly_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::newRow("the page") << QByteArray("GET / HTTP/1.1") << 200;
    QTest::newRow("its script") << QByteArray("GET /app.js HTTP/1.1") << 200;
    QTest::newRow("its style") << QByteArray("GET /style.css HTTP/1.1") << 200;
    QTest::newRow("dot-dot to passwd") << QByteArray("GET /../../etc/passwd HTTP/1.1") << 404;
    QTest::newRow("encoded dot-dot") << QByteArray("GET /%2e%2e/ HTTP/1.1") << 404;
    QTest::newRow("encoded dot-dot to passwd") << QByteArray("GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1") << 404;
    QTest::newRow("through a page file") << QByteArray("GET /app.js/../../../etc/passwd HTTP/1.1") << 404;
    QTest::newRow("absolute path") << QByteArray("GET //etc/passwd HTTP/1.1") << 404;
    QTest::newRow("encoded NUL") << QByteArray("GET /style.css%00.html HTTP/1.1") << 404;
    QTest::newRow("the module's resources by name") << QByteArray("GET /:/join/index.html HTTP/1.1") << 404;
    // get adds the remaining headers. The body is empty, so the POST is complete as sent.
    QTest::newRow("a POST") << QByteArray("POST / HTTP/1.1\r\nContent-Length: 0") << 404;
}

// Each row starts its own server, so one request cannot affect another.
void TestJoinServer::servesThePageOnly()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    FakeHost host;
    std::unique_ptr<JoinServer> server = start(host);
    QVERIFY(server);
    const auto [got, body] = get(server->port(), request);
    QCOMPARE(got, status);
    // "root:" would appear if a system password file leaked into any reply, including a 404 body.
    QVERIFY(!body.contains("root:"));
    // A page file of over 100 bytes shows real content was served, not an empty 200.
    if (status == 200)
        QVERIFY(body.size() > 100);
}

void TestJoinServer::hostileClients_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("five wrong codes lock the address") << "lockout";
    QTest::newRow("a taken team") << "taken";
    QTest::newRow("a message over 4 KiB") << "oversized";
    QTest::newRow("a message that does not parse") << "malformed";
    QTest::newRow("a binary message") << "binary";
    QTest::newRow("100 connections at once") << "flood";
    QTest::newRow("a forged Origin") << "origin";
    QTest::newRow("no Origin") << "no-origin";
    QTest::newRow("an answer out of turn") << "out-of-turn";
    QTest::newRow("an answer over 200 characters") << "long";
    QTest::newRow("markup in an answer") << "markup";
}

// Each row attacks a fresh server. The shared checks after the if-chain then require the server to
// still serve the page, seat a fair page, keep the game unchanged (unless the row says it may
// change) and leave the scratch directory empty.
void TestJoinServer::hostileClients()
{
    QFETCH(QString, attack);
    FakeHost host;
    // A copy of the game, compared with the host's game at the end.
    const game::Game before = host.g;
    std::unique_ptr<JoinServer> server = start(host);
    QVERIFY(server);
    const quint16 port = server->port();
    const QString code = server->roomCode();
    const QByteArray hello = R"({"type":"hello","code":")" + code.toLatin1() + "\"}";
    bool gameMayChange = false;
    bool sameAddressLocked = false;

    if (attack == "lockout") {
        Page p(port, origin(port));
        QTRY_VERIFY_WITH_TIMEOUT(p.open, kWaitMs);
        // A code sure to differ from the room's: "1111" when the room code happens to be "0000".
        const QString wrong = code == "0000" ? "1111" : "0000";
        // Five wrong hellos on one connection. Each is refused with wrong-code, then the address
        // is locked and the page closed.
        for (int i = 0; i < 5; ++i)
            p.say(R"({"type":"hello","code":")" + wrong.toLatin1() + "\"}");
        QTRY_VERIFY_WITH_TIMEOUT(p.closed, kWaitMs);
        QVERIFY(p.has("refused", "wrong-code"));
        QVERIFY(p.has("refused", "locked-out"));
        // Even the right code is refused now from this address.
        Page again(port, origin(port));
        QTRY_VERIFY_WITH_TIMEOUT(again.closed, kWaitMs);
        QVERIFY(again.has("refused", "locked-out"));
        QVERIFY(!again.has("state"));
        sameAddressLocked = true;
    } else if (attack == "taken") {
        // Both pages ask for team 0. The second must be refused while the first keeps its seat and
        // stays connected.
        Page a(port, origin(port)), b(port, origin(port));
        QTRY_VERIFY_WITH_TIMEOUT(a.open && b.open, kWaitMs);
        a.say(hello);
        a.say(R"({"type":"join","team":0})");
        QTRY_VERIFY_WITH_TIMEOUT(a.has("joined"), kWaitMs);
        b.say(hello);
        b.say(R"({"type":"join","team":0})");
        QTRY_VERIFY_WITH_TIMEOUT(b.has("refused", "team-taken"), kWaitMs);
        QVERIFY(server->seats()[0].connected);
    } else if (attack == "oversized" || attack == "malformed" || attack == "binary") {
        Page p(port, origin(port));
        QTRY_VERIFY_WITH_TIMEOUT(p.open, kWaitMs);
        p.say(hello);
        p.say(R"({"type":"join","team":1})");
        QTRY_VERIFY_WITH_TIMEOUT(p.has("joined"), kWaitMs);
        // Three ways to break the protocol after a seat is taken. The binary frame holds a
        // well-formed answer, so its close shows the frame kind alone is refused. No verdict may
        // follow.
        if (attack == "oversized")
            p.say(R"({"type":"answer","text":")" + QByteArray(5000, 'a') + "\"}");
        else if (attack == "malformed")
            p.say(R"({"type":"answer","text":)");
        else
            p.ws->sendBinaryMessage(QByteArray(R"({"type":"answer","text":"비밀답4"})"));
        QTRY_VERIFY_WITH_TIMEOUT(p.closed, kWaitMs);
        QVERIFY(!p.has("verdict"));
    } else if (attack == "flood") {
        // Pages are held by pointer because each Page's lambdas capture its address. The vector is
        // filled before any connect handler runs, so the references captured below stay valid.
        std::vector<std::unique_ptr<Page>> pages;
        for (int i = 0; i < 100; ++i)
            pages.push_back(std::make_unique<Page>(port, origin(port)));
        for (auto &p : pages)
            QObject::connect(p->ws.get(), &QWebSocket::connected, [&p, hello] { p->say(hello); });
        // Every page is answered or turned away; never more than 64 at once.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(pages.begin(), pages.end(),
                                             [](auto &p) { return p->has("state") || p->closed; }),
                                 kWaitMs * 2);
        // Served pages are those with a state that are still open.
        const int served = int(std::count_if(pages.begin(), pages.end(),
                                             [](auto &p) { return p->has("state") && !p->closed; }));
        // The limit caps the pages served. The lower bound of half keeps a server that turned
        // every page away from passing.
        QVERIFY2(served <= kMaxConnections, qPrintable(QString::number(served)));
        QVERIFY(served >= kMaxConnections / 2);
        // Closes all 100 pages before the shared checks. The page request below is retried until
        // those connections are gone.
        pages.clear();
    } else if (attack == "origin" || attack == "no-origin") {
        // The hello is sent without waiting for the handshake. Either way the page must be closed
        // without ever receiving a state.
        Page p(port, attack == "origin" ? QStringLiteral("http://evil.example") : QString());
        p.say(hello);
        QTRY_VERIFY_WITH_TIMEOUT(p.closed, kWaitMs);
        QVERIFY(!p.has("state"));
    } else {
        Page p(port, origin(port));
        QTRY_VERIFY_WITH_TIMEOUT(p.open, kWaitMs);
        p.say(hello);
        // As in the network rules tests, team 1 is the one in turn in the fake host's game and
        // team 0 is not. The long and markup rows therefore answer in turn.
        const int team = attack == "out-of-turn" ? 0 : 1;
        p.say(R"({"type":"join","team":)" + QByteArray::number(team) + "}");
        QTRY_VERIFY_WITH_TIMEOUT(p.has("joined"), kWaitMs);
        // 201 Hangul syllables are one character over the 200 limit. The other text is markup that
        // must be judged as plain text.
        const QString text = attack == "long" ? QString(201, QChar(u'가'))
                                              : QStringLiteral("<img src=x onerror=alert(1)><script>1</script>");
        // Built with QJsonDocument so the quotes and angle brackets are escaped correctly in the
        // JSON.
        p.say(QJsonDocument(QJsonObject{{"type", "answer"}, {"text", text}}).toJson(QJsonDocument::Compact));
        if (attack == "markup") {
            // Judged as any text: wrong, and never echoed to the pages.
            QTRY_VERIFY_WITH_TIMEOUT(p.has("verdict"), kWaitMs);
            for (const QJsonObject &o : std::as_const(p.got))
                if (o.value(QLatin1String("type")).toString() == QLatin1String("verdict"))
                    QVERIFY(!o.value(QLatin1String("right")).toBool());
            for (const QString &m : std::as_const(p.raw))
                QVERIFY2(!m.contains("<img"), qPrintable(m));
            // The host received the text unchanged; only the pages never see it echoed.
            QCOMPARE(host.answers.value(0).second, text);
            // A judged answer changes the game, so the before-and-after comparison is skipped for
            // this row.
            gameMayChange = true;
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(p.has("refused", attack == "long" ? "too-long" : "not-its-turn"), kWaitMs);
            // A refused answer keeps the connection open, unlike the protocol breaches above.
            QVERIFY(!p.closed);
        }
    }

    // Still serving (once the closed connections are gone): the page, and a
    // fair page is seated with the game's state.
    QTRY_COMPARE_WITH_TIMEOUT(get(port, "GET / HTTP/1.1").first, 200, kWaitMs);
    if (!sameAddressLocked) {
        Page fair(port, origin(port));
        QTRY_VERIFY_WITH_TIMEOUT(fair.open, kWaitMs);
        fair.say(hello);
        // Team 3 is taken by no attack row, so the fair page's join can only fail if the server
        // has been damaged.
        fair.say(R"({"type":"join","team":3})");
        QTRY_VERIFY_WITH_TIMEOUT(fair.has("joined") && fair.has("state"), kWaitMs);
    }
    if (!gameMayChange) {
        QVERIFY(host.g.teams == before.teams);
        QCOMPARE(host.g.judged, before.judged);
        // An out-of-turn answer still reaches the host, which refuses it, so answers may be
        // non-empty in that row alone.
        QVERIFY(attack == "out-of-turn" || host.answers.isEmpty());
    }
    // Hidden entries count too: nothing at all may be written.
    QVERIFY(QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// Both servers ask for 18800. The second must move on to the next port and build its page URL and
// QR code from that port.
void TestJoinServer::portTakenGivesTheNext()
{
    FakeHost host;
    std::unique_ptr<JoinServer> first = start(host, 18800);
    std::unique_ptr<JoinServer> second = start(host, 18800);
    QVERIFY(first && second);
    QCOMPARE(first->port(), quint16(18800));
    QCOMPARE(second->port(), quint16(18801));
    QVERIFY(second->roomCode().size() == 4);
    // The room code travels after the #.
    QCOMPARE(second->pageUrl(), QStringLiteral("http://127.0.0.1:18801/#") + second->roomCode());
    // 21 modules is the width of the smallest QR symbol.
    QVERIFY(second->qrCode().width >= 21);
}

void TestJoinServer::stoppingClosesEveryConnection()
{
    FakeHost host;
    std::unique_ptr<JoinServer> server = start(host);
    QVERIFY(server);
    const quint16 port = server->port();
    Page p(port, origin(port));
    QTRY_VERIFY_WITH_TIMEOUT(p.open, kWaitMs);
    p.say(R"({"type":"hello","code":")" + server->roomCode().toLatin1() + "\"}");
    QTRY_VERIFY_WITH_TIMEOUT(p.has("state"), kWaitMs);
    // Destroying the server must close the page's open connection and stop listening.
    server.reset();
    QTRY_VERIFY_WITH_TIMEOUT(p.closed, kWaitMs);
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    // A blocking wait is fine here because no server is left in this thread to starve. Failing to
    // connect shows the port was released.
    QVERIFY(!s.waitForConnected(1000));
}

QTEST_GUILESS_MAIN(TestJoinServer)
#include "test_join_server.moc"
