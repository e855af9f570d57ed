// Who may join and as which team: the room code, the seats (one device per
// team, held by a seat token that survives a reload), the lockout of an
// address after five wrong codes, the connection limit. Plain rules over
// connection ids and addresses, with time handed in (milliseconds).
#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace net {

inline constexpr int kMaxConnections = 64;
inline constexpr int kWrongCodesToLock = 5;
inline constexpr std::int64_t kLockMs = 60'000;

class Room {
public:
    // randomHex(n): n random hex digits (the program uses the system's generator).
    Room(QString code, int teamCount, std::function<QString(int)> randomHex);

    const QString &code() const { return m_code; }
    int teamCount() const { return int(m_seats.size()); }

    enum class Admit { Ok, Full, LockedOut };
    // A new connection from address: Ok takes one of the 64 places.
    Admit open(int conn, const QString &address, std::int64_t nowMs);
    void close(int conn);
    int connections() const { return int(m_conns.size()); }

    enum class Hello { Ok, Seated, WrongCode, LockedOut };
    // The room code, and the seat token a page kept: Seated when it holds a
    // seat (the connection takes its team back, an older one loses it).
    Hello hello(int conn, const QString &code, const QString &seat, std::int64_t nowMs);
    enum class Join { Ok, NotHello, NoSuchTeam, Taken };
    Join join(int conn, int team);

    // -1 when conn holds no team.
    int teamOf(int conn) const;
    QString seatOf(int team) const { return team >= 0 && team < teamCount() ? m_seats[team].token : QString(); }
    // The connection on team's seat, or -1 (a seat may be held with its device away).
    int connOf(int team) const;
    bool seatTaken(int team) const { return !seatOf(team).isEmpty(); }
    std::vector<bool> devices() const;  // seats taken
    // The host frees team's seat: the connection on it (returned, or -1) must choose again.
    int freeSeat(int team);
    // Team count changed between games: seats past it are freed; returns
    // the connections that lost theirs.
    std::vector<int> setTeamCount(int count);

private:
    struct Conn {
        QString address;
        bool hello = false;
        int team = -1;
    };
    struct Seat {
        QString token;
        int conn = -1;
    };
    struct Strikes {
        int wrong = 0;
        std::int64_t lockedUntil = 0;
    };
    bool locked(const QString &address, std::int64_t nowMs) const;

    QString m_code;
    std::function<QString(int)> m_randomHex;
    QHash<int, Conn> m_conns;
    std::vector<Seat> m_seats;
    QHash<QString, Strikes> m_strikes;
};

}  // namespace net
