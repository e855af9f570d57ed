// A quiz set file handed to the program (a double-click in the file manager
// starts it with the file's path). One copy of the program listens on a local
// socket of its own user ($XDG_RUNTIME_DIR/domisol-sets); a later copy started
// with a file hands the path to it and ends, so the set reaches the window the
// teacher already has open. Nothing else goes over the socket, and it is
// never a network socket.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// The socket's name: a path in the user's runtime folder.
QString setFileSocketName();

// The program's one argument as a local file path: a file:// URL is taken
// as its path, a relative path against the working folder.
QString setFileArgument(const QString &argument);

// Hands path to the copy listening on socketName; true when that copy took it
// (answered "ok"). False at once when none listens.
bool passToRunningCopy(const QString &path, const QString &socketName = setFileSocketName(), int timeoutMs = 5000);

// Listens on socketName and calls onPath with each path a later copy hands
// over. A socket left by a copy that is gone is taken over; a socket another
// running copy listens on is left to it (listening() is then false).
class SetFileListener : public QObject {
public:
    SetFileListener(std::function<void(const QString &)> onPath, QObject *parent,
                    const QString &socketName = setFileSocketName());
    bool listening() const;

private:
    void accept();
    QLocalServer *m_server;
    std::function<void(const QString &)> m_onPath;
};
