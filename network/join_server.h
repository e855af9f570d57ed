// Joining from devices, as the board sees it: a server that serves the team
// page and its WebSocket on the classroom network while it exists. It lives in
// a module loaded when joining is first turned on (Qt HttpServer, Qt
// WebSockets and libqrencode are then not loaded at start-up); destroying it
// closes the port and every connection.
#pragma once

#include "network/session.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace net {

inline constexpr quint16 kDefaultPort = 8765;
inline constexpr int kMorePorts = 10;  // tried after the chosen one when it is taken

struct JoinConfig {
    QString address;  // empty: the computer's own on the classroom network
    quint16 port = kDefaultPort;
};

// A QR code's modules, row by row, width x width, 1 for dark.
struct QrCode {
    int width = 0;
    QByteArray modules;
    bool dark(int x, int y) const { return modules.at(y * width + x) != 0; }
};

struct SeatView {
    bool taken = false;     // a device holds the team's seat
    bool connected = false; // and is connected now
};

class JoinServer {
public:
    virtual ~JoinServer() = default;
    virtual QString address() const = 0;
    virtual quint16 port() const = 0;
    virtual QString roomCode() const = 0;
    // The page's address with the room code after '#' (what the QR code holds).
    virtual QString pageUrl() const = 0;
    virtual QrCode qrCode() const = 0;
    virtual std::vector<SeatView> seats() const = 0;
    virtual void freeSeat(int team) = 0;
    // The board changed: the pages get the new state.
    virtual void gameChanged() = 0;
    // Called when a device joins, leaves or is freed.
    std::function<void()> seatsChanged;
};

// The module beside the program: modules/libdomisol_join.so.
QString joinModulePath();
// Loads the module and starts listening for host: nullptr with *error in
// Korean when the module or every port is unavailable.
std::unique_ptr<JoinServer> startJoinServer(Host &host, const JoinConfig &config, QString *error,
                                            const QString &modulePath = joinModulePath());

// An address of this computer, as the module finds them.
struct AddressCandidate {
    QString ip;  // IPv4, dotted
    bool up = false;
    bool loopback = false;
};
// The address the pages reach: an IPv4 address of an interface that is up,
// not loopback, private ranges (10/8, 172.16/12, 192.168/16) first; empty
// with none.
QString chooseAddress(const std::vector<AddressCandidate> &candidates);

}  // namespace net
