// The join server over Qt HttpServer and Qt WebSockets, built as a module of
// its own that the board loads when joining is first turned on. It serves the
// team page from its resources (nothing else: every other path is 404 and
// nothing is read from the disk), upgrades the page's WebSocket, and hands
// every message to the Session. Nothing is logged or written.
#include "network/join_server.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <qrencode.h>

#include <map>

namespace {

// Builds n decimal digits from the system generator. Used for the four-digit room code.
QString randomDigits(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(u'0' + int(QRandomGenerator::system()->bounded(10)));
    return s;
}

// Builds n lowercase hex characters. It is handed to Room as its generator.
QString randomHex(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QLatin1Char("0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
    return s;
}

// Gathers every IPv4 address of every interface, with its up-and-running and loopback flags, and
// leaves the choice to net::chooseAddress. IPv6 entries are skipped.
QString ownAddress()
{
    std::vector<net::AddressCandidate> candidates;
    for (const QNetworkInterface &i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        for (const QNetworkAddressEntry &e : i.addressEntries()) {
            if (e.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            candidates.push_back({e.ip().toString(), flags.testFlag(QNetworkInterface::IsUp)
                                                         && flags.testFlag(QNetworkInterface::IsRunning),
                                  flags.testFlag(QNetworkInterface::IsLoopBack)});
        }
    }
    return net::chooseAddress(candidates);
}

// Takes at most kMaxConnections sockets at a time (page requests and
// WebSockets alike); the rest are closed at once. Each socket is routed on
// its request head: a WebSocket upgrade to the WebSocket server, the rest to
// the HTTP server. (Qt HttpServer 6.4.2 does not recognise the upgrade of a
// request it parses itself: it answers it as a plain GET.)
class RoutingTcpServer : public QTcpServer {
public:
    // route is called once per accepted socket, with true when its request head asks for a
    // WebSocket upgrade.
    RoutingTcpServer(QObject *parent, std::function<void(QTcpSocket *, bool)> route)
        : QTcpServer(parent), m_route(std::move(route))
    {
    }
    ~RoutingTcpServer() override { closeAll(); }
    // Entries become null once their socket has been deleted after disconnecting, and those are
    // skipped.
    void closeAll()
    {
        for (const QPointer<QTcpSocket> &s : std::as_const(m_sockets))
            if (s)
                s->abort();
        m_sockets.clear();
    }

protected:
    void incomingConnection(qintptr handle) override
    {
        // Dead entries are pruned before counting, so the cap counts live sockets only.
        m_sockets.removeIf([](const QPointer<QTcpSocket> &s) {
            return !s || s->state() == QAbstractSocket::UnconnectedState;
        });
        // Even a socket over the cap is wrapped, so that abort closes its descriptor.
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
        if (m_sockets.size() >= net::kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        m_sockets.append(socket);
        // Deleting on disconnect nulls the socket's QPointer in m_sockets.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The readyRead handler and the timeout share this connection. Resetting it to empty tells
        // the timer that the head arrived.
        auto waiting = std::make_shared<QMetaObject::Connection>();
        *waiting = connect(socket, &QTcpSocket::readyRead, this, [this, socket, waiting] {
            constexpr int kMaxHead = 8192;
            // peek leaves the bytes in the socket, so the HTTP or WebSocket server can still parse
            // the whole request afterwards.
            const QByteArray head = socket->peek(kMaxHead);
            const int end = head.indexOf("\r\n\r\n");
            if (end < 0 && head.size() < kMaxHead)
                return;  // the head is still coming
            disconnect(*waiting);
            *waiting = {};
            // 8192 bytes without a blank line means an oversized head, and the socket is aborted.
            if (end < 0) {
                socket->abort();
                return;
            }
            // The head is lowercased so "Upgrade: WebSocket" matches, with or without a space
            // after the colon. The leading CRLF restricts matching to header lines, not the
            // request line.
            const QByteArray lower = head.left(end).toLower();
            m_route(socket, lower.contains("\r\nupgrade: websocket") || lower.contains("\r\nupgrade:websocket"));
        });
        // A connection that holds its place without sending its request is closed.
        QTimer::singleShot(kHeadMs, socket, [socket, waiting] {
            if (*waiting)
                socket->abort();
        });
    }

private:
    static constexpr int kHeadMs = 10'000;
    std::function<void(QTcpSocket *, bool)> m_route;
    QList<QPointer<QTcpSocket>> m_sockets;
};

// Hands sockets to the HTTP server, which takes them from a QTcpServer.
class SocketFeeder : public QTcpServer {
public:
    using QTcpServer::QTcpServer;
    // Queues the socket and emits newConnection, so the bound HTTP server takes it. readyRead is
    // raised again because the bytes were only peeked and will not signal anew.
    void feed(QTcpSocket *socket)
    {
        quiet([this, socket] {  // the HTTP server takes it now
            addPendingConnection(socket);
            emit newConnection();
        });
        emit socket->readyRead();  // its request is waiting already
    }
    // Calls f with Qt's warnings muted: the feeder never listens, and the
    // HTTP server warns about that when it binds it and takes a socket.
    template <class F>
    static void quiet(F f)
    {
        // The message handler is process-wide, so every message during f is dropped. The previous
        // handler is restored afterwards.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        f();
        qInstallMessageHandler(previous);
    }
};

// One object serves as the HTTP server, the JoinServer the board sees, and the Transport the
// Session writes through. Members are initialised in declaration order, so m_room exists before
// m_session takes it.
class WebJoinServer : public QAbstractHttpServer, public net::JoinServer, public net::Transport {
public:
    // The team count is taken from the host's game at creation. The Session's clock is m_clock's
    // elapsed milliseconds, and the clock starts in the body.
    WebJoinServer(net::Host &host, QString address)
        : m_address(std::move(address)), m_room(randomDigits(4), int(host.game().teams.size()), randomHex),
          m_session(host, *this, m_room, [this] { return m_clock.elapsed(); }),
          m_webSockets(QStringLiteral("domisol"), QWebSocketServer::NonSecureMode)
    {
        m_feeder = new SocketFeeder(this);
        SocketFeeder::quiet([this] { bind(m_feeder); });
        m_clock.start();
        // Forwards the Session's seat changes to this server's seatsChanged hook, only when one is
        // set.
        m_session.seatsChanged = [this] {
            if (seatsChanged)
                seatsChanged();
        };
        m_webSockets.setMaxPendingConnections(net::kMaxConnections);
        connect(&m_webSockets, &QWebSocketServer::newConnection, this, &WebJoinServer::takeWebSockets);
    }
    // Sockets are disconnected from this object first, so their disconnected handlers do not touch
    // m_sockets or m_session during destruction.
    ~WebJoinServer() override
    {
        for (auto &[id, socket] : m_sockets) {
            socket->disconnect(this);
            socket->abort();
            socket->deleteLater();
        }
        m_sockets.clear();
        if (m_tcp)
            m_tcp->closeAll();
    }

    // Tries ports from first up to first + kMorePorts, never above 65535, and keeps the first one
    // that binds. p is an int, so the sum cannot wrap. The QR code is made only then, because the
    // page URL needs the port.
    bool listenFrom(quint16 first, QString *error)
    {
        const QHostAddress host(m_address);
        for (int p = first; p <= first + net::kMorePorts && p <= 65535; ++p) {
            auto *tcp = new RoutingTcpServer(this, [this](QTcpSocket *socket, bool upgrade) {
                if (upgrade)
                    m_webSockets.handleConnection(socket);
                else
                    m_feeder->feed(socket);
            });
            if (tcp->listen(host, quint16(p))) {
                m_tcp = tcp;
                m_port = quint16(p);
                makeQrCode();
                return true;
            }
            delete tcp;
        }
        *error = QStringLiteral("%1 주소의 %2~%3번 포트를 열 수 없습니다.")
                     .arg(m_address).arg(first).arg(first + net::kMorePorts);
        return false;
    }

    QString address() const override { return m_address; }
    quint16 port() const override { return m_port; }
    QString roomCode() const override { return m_room.code(); }
    // The room code travels in the fragment after "#".
    QString pageUrl() const override { return origin() + QStringLiteral("/#") + m_room.code(); }
    net::QrCode qrCode() const override { return m_qr; }
    // One entry per team: whether its seat is taken, and whether a live connection holds it.
    std::vector<net::SeatView> seats() const override
    {
        std::vector<net::SeatView> seats;
        for (int t = 0; t < m_room.teamCount(); ++t)
            seats.push_back({m_room.seatTaken(t), m_room.connOf(t) >= 0});
        return seats;
    }
    void freeSeat(int team) override { m_session.freeSeat(team); }
    void gameChanged() override { m_session.gameChanged(); }

    // Ids that are unknown or already removed are ignored.
    void send(int conn, const QByteArray &message) override
    {
        const auto it = m_sockets.find(conn);
        if (it != m_sockets.end())
            it->second->sendTextMessage(QString::fromUtf8(message));
    }
    // Removal from m_sockets happens later, in the disconnected handler.
    void drop(int conn) override
    {
        const auto it = m_sockets.find(conn);
        if (it != m_sockets.end())
            it->second->close(QWebSocketProtocol::CloseCodePolicyViolated);
    }

protected:
    // Serves only GET requests for the four listed paths from resources. Any other path or method
    // gets a plain 404 with no-store. The path is compared fully encoded, so a query string is
    // ignored but an encoded variant of a path does not match. Returning true marks the request
    // handled.
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        static const std::map<QString, std::pair<QString, QByteArray>> files = {
            {QStringLiteral("/"), {QStringLiteral(":/join/index.html"), "text/html; charset=utf-8"}},
            {QStringLiteral("/index.html"), {QStringLiteral(":/join/index.html"), "text/html; charset=utf-8"}},
            {QStringLiteral("/app.js"), {QStringLiteral(":/join/app.js"), "text/javascript; charset=utf-8"}},
            {QStringLiteral("/style.css"), {QStringLiteral(":/join/style.css"), "text/css; charset=utf-8"}},
        };
        const auto it = files.find(request.url().path(QUrl::FullyEncoded));
        if (request.method() != QHttpServerRequest::Method::Get || it == files.end()) {
            responder.write(QByteArray("없는 페이지입니다.\n"),
                            {{"Content-Type", "text/plain; charset=utf-8"}, {"Cache-Control", "no-store"}},
                            QHttpServerResponder::StatusCode::NotFound);
            return true;
        }
        QFile file(it->second.first);
        file.open(QIODevice::ReadOnly);
        // Lets the page load scripts, styles and images only from itself, and open WebSockets only
        // to this exact address and port.
        const QByteArray csp = "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
                               "connect-src 'self' ws://" + (m_address + QLatin1Char(':') + QString::number(m_port)).toLatin1()
                               + "; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
        responder.write(file.readAll(),
                        {{"Content-Type", it->second.second},
                         {"Cache-Control", "no-store"},
                         {"X-Content-Type-Options", "nosniff"},
                         {"Referrer-Policy", "no-referrer"},
                         {"Content-Security-Policy", csp}},
                        QHttpServerResponder::StatusCode::Ok);
        return true;
    }
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    // The exact string that a WebSocket's Origin header must equal in takeWebSockets.
    QString origin() const { return QStringLiteral("http://%1:%2").arg(m_address).arg(m_port); }

    // Accepts only sockets whose Origin is this server's page, and caps their message and frame
    // sizes. Ids rise from 1 and are not reused while this server lives. Session::opened is called
    // only after the message and disconnect handlers are connected.
    void takeWebSockets()
    {
        while (m_webSockets.hasPendingConnections()) {
            QWebSocket *socket = m_webSockets.nextPendingConnection();
            if (socket->origin() != origin()) {  // another site's page, or no browser at all
                socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
                socket->deleteLater();
                continue;
            }
            socket->setMaxAllowedIncomingMessageSize(net::kMaxMessageBytes);
            socket->setMaxAllowedIncomingFrameSize(net::kMaxMessageBytes);
            const int id = ++m_lastId;
            m_sockets[id] = socket;
            connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString &text) {
                m_session.received(id, text.toUtf8());
            });
            // Any binary message drops the connection.
            connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id] { drop(id); });
            connect(socket, &QWebSocket::disconnected, this, [this, id] {
                const auto it = m_sockets.find(id);
                if (it == m_sockets.end())
                    return;
                it->second->deleteLater();
                m_sockets.erase(it);
                m_session.closed(id);
            });
            m_session.opened(id, socket->peerAddress().toString());
        }
    }

    // Encodes pageUrl with libqrencode, using the smallest version that fits, error correction M,
    // 8-bit mode and case sensitivity. Only the low bit of each module byte, the dark flag, is
    // kept as 0 or 1. If encoding fails, m_qr is left unchanged.
    void makeQrCode()
    {
        const QByteArray text = pageUrl().toUtf8();
        QRcode *code = QRcode_encodeString(text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
        if (!code)
            return;
        m_qr.width = code->width;
        m_qr.modules.resize(code->width * code->width);
        for (int i = 0; i < code->width * code->width; ++i)
            m_qr.modules[i] = char(code->data[i] & 1);
        QRcode_free(code);
    }

    QString m_address;
    quint16 m_port = 0;
    QElapsedTimer m_clock;
    net::Room m_room;
    net::Session m_session;
    QWebSocketServer m_webSockets;
    SocketFeeder *m_feeder = nullptr;
    RoutingTcpServer *m_tcp = nullptr;
    std::map<int, QWebSocket *> m_sockets;
    int m_lastId = 0;
    net::QrCode m_qr;
};

}  // namespace

// Exported with C linkage, so its symbol name is unmangled. An empty configured address falls back
// to ownAddress, and any non-IPv4 result fails. The server passes to the caller only when
// listening succeeds; otherwise unique_ptr deletes it.
extern "C" Q_DECL_EXPORT net::JoinServer *domisol_new_join_server(net::Host &host, const net::JoinConfig &config,
                                                                  QString *error)
{
    const QString address = config.address.isEmpty() ? ownAddress() : config.address;
    if (QHostAddress(address).protocol() != QAbstractSocket::IPv4Protocol) {
        *error = QStringLiteral("교실 네트워크에 연결되어 있지 않습니다 (IPv4 주소가 없습니다).");
        return nullptr;
    }
    auto server = std::make_unique<WebJoinServer>(host, address);
    if (!server->listenFrom(config.port, error))
        return nullptr;
    return server.release();
}
