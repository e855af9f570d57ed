// One room's conversation with the team pages, without sockets: messages in
// from a transport, rules from the Room, answers to the board through its one
// entry point, the game's state out to every page that gave the room code.
#pragma once

#include "network/protocol.h"
#include "network/room.h"

#include <functional>

namespace net {

// The board as the pages reach it.
class Host {
public:
    virtual ~Host() = default;
    virtual const game::Game &game() const = 0;
    // The board's one entry point for an answer (TeamBoard::answer).
    struct Outcome {
        game::Refusal refusal = game::Refusal::None;
        bool right = false;
    };
    virtual Outcome answer(int team, const QString &text) = 0;
};

// Sends to and drops connections (a WebSocket server, or a test's recorder).
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(int conn, const QByteArray &message) = 0;
    virtual void drop(int conn) = 0;  // closes it; closed() follows
};

class Session {
public:
    Session(Host &host, Transport &transport, Room &room, std::function<std::int64_t()> nowMs);

    // A connection opened: false when it was refused (and dropped).
    bool opened(int conn, const QString &address);
    void received(int conn, const QByteArray &message);
    void closed(int conn);
    // The game may have changed: pages get its state when it did.
    void gameChanged();
    // The host frees a team's seat for another device.
    void freeSeat(int team);
    // Called when the seats or their devices changed (the board's panel).
    std::function<void()> seatsChanged;

    Room &room() { return m_room; }

private:
    void seatsMayHaveChanged();

    Host &m_host;
    Transport &m_transport;
    Room &m_room;
    std::function<std::int64_t()> m_now;
    QByteArray m_lastState;
    QList<int> m_listening;  // connections past the room code, in order
};

}  // namespace net
