/*
 * Hands a quiz set file's path from a newly started copy of the program to one already running,
 * over a local socket named by setFileSocketName. The new copy turns its argument into an absolute
 * path with setFileArgument, then passToRunningCopy writes it as one UTF-8 line and waits for the
 * kTaken answer. On the other end, SetFileListener reads that line, answers, closes the connection
 * and hands the path to its callback on a later turn of the event loop.
 */
#include "screens/set_file_link.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {
// A peer that sends more than this before its line break is aborted, so a stream without a line
// break cannot grow the buffer without end.
constexpr qint64 kMaxPathBytes = 16 * 1024;  // a path and its line break, at most
const QByteArray kTaken = QByteArrayLiteral("ok\n");
}  // namespace

QString setFileSocketName()
{
    // Qt's runtime location is $XDG_RUNTIME_DIR (else a private folder of its own).
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("domisol-sets"));
}

QString setFileArgument(const QString &argument)
{
    if (argument.isEmpty())
        return {};
    const QUrl url(argument);
    // A string QUrl does not take as a file URL, such as a plain relative or absolute path, is
    // kept as typed; QFileInfo then resolves a relative one against the working folder.
    const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
    return QFileInfo(path).absoluteFilePath();
}

bool passToRunningCopy(const QString &path, const QString &socketName, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    // No listener answering within timeoutMs is read as no running copy, so the caller keeps the
    // file itself.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(path.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    // Reads until the answer's line break arrives or a wait runs out; a peer that closes early
    // leaves a partial answer, which fails the comparison below.
    while (!answer.endsWith('\n') && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer == kTaken;
}

SetFileListener::SetFileListener(std::function<void(const QString &)> onPath, QObject *parent,
                                 const QString &socketName)
    : QObject(parent), m_server(new QLocalServer(this)), m_onPath(std::move(onPath))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only an address already in use is worth probing; any other listen failure leaves the server
    // not listening.
    if (!m_server->listen(socketName) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalSocket probe;
        probe.connectToServer(socketName);
        // A copy that answers within a second keeps the socket, and this listener stays idle.
        if (!probe.waitForConnected(1000)) {
            // Left by a copy that ended without removing it.
            QLocalServer::removeServer(socketName);
            m_server->listen(socketName);
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SetFileListener::accept);
}

bool SetFileListener::listening() const
{
    return m_server->isListening();
}

void SetFileListener::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Data may arrive in pieces, so each readyRead checks for a whole line first; a partial
        // line waits for the next piece.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() > kMaxPathBytes) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            // chopped(1) drops the '\n' that canReadLine guaranteed is there.
            const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
            socket->write(kTaken);
            socket->flush();
            socket->disconnectFromServer();
            // After this handler: the answer may ask the teacher (a dialog's own loop).
            if (!path.isEmpty() && m_onPath)
                QTimer::singleShot(0, this, [this, path] { m_onPath(path); });
        });
    }
}
