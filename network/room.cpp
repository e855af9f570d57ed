/*
 * Keeps the joining rules as plain state keyed by connection id: admission against the limit and
 * the lockout, the room-code check, and seats held by tokens. Each connection records its team,
 * and each seat records its token and current connection, and every method keeps these two links
 * matching. The session calls these methods and turns their enum results into messages.
 */
#include "network/room.h"

namespace net {

Room::Room(QString code, int teamCount, std::function<QString(int)> randomHex)
    : m_code(std::move(code)), m_randomHex(std::move(randomHex)), m_seats(std::size_t(std::max(teamCount, 0)))
{
}

bool Room::locked(const QString &address, std::int64_t nowMs) const
{
    const auto it = m_strikes.constFind(address);
    return it != m_strikes.constEnd() && nowMs < it->lockedUntil;
}

Room::Admit Room::open(int conn, const QString &address, std::int64_t nowMs)
{
    if (locked(address, nowMs))
        return Admit::LockedOut;
    if (m_conns.size() >= kMaxConnections)
        return Admit::Full;
    m_conns.insert(conn, Conn{address});
    return Admit::Ok;
}

void Room::close(int conn)
{
    const auto it = m_conns.find(conn);
    if (it == m_conns.end())
        return;
    // Only the connection is cleared and the token stays, so a reloaded page presenting it in
    // hello takes the team back.
    if (it->team >= 0 && m_seats[std::size_t(it->team)].conn == conn)
        m_seats[std::size_t(it->team)].conn = -1;  // the seat stays held for a reload
    m_conns.erase(it);
}

Room::Hello Room::hello(int conn, const QString &code, const QString &seat, std::int64_t nowMs)
{
    const auto it = m_conns.find(conn);
    if (it == m_conns.end())
        return Hello::WrongCode;
    if (locked(it->address, nowMs))
        return Hello::LockedOut;
    if (code != m_code) {
        Strikes &s = m_strikes[it->address];
        // The fifth wrong code resets the count and locks the address for kLockMs. At nowMs 1000
        // it is locked until 61000, and open and hello refuse it until then.
        if (++s.wrong >= kWrongCodesToLock) {
            s.wrong = 0;
            s.lockedUntil = nowMs + kLockMs;
            return Hello::LockedOut;
        }
        return Hello::WrongCode;
    }
    // A correct code forgives earlier wrong ones.
    m_strikes.remove(it->address);
    it->hello = true;
    if (seat.isEmpty())
        return Hello::Ok;
    for (int t = 0; t < teamCount(); ++t) {
        Seat &s = m_seats[std::size_t(t)];
        if (s.token != seat)
            continue;
        // The seat's older connection stays open but loses its team.
        if (s.conn >= 0 && s.conn != conn)
            m_conns[s.conn].team = -1;  // the same page again: its older connection loses the seat
        if (it->team >= 0 && it->team != t)
            m_seats[std::size_t(it->team)].conn = -1;
        s.conn = conn;
        it->team = t;
        return Hello::Seated;
    }
    return Hello::Ok;
}

Room::Join Room::join(int conn, int team)
{
    const auto it = m_conns.find(conn);
    if (it == m_conns.end() || !it->hello)
        return Join::NotHello;
    if (team < 0 || team >= teamCount())
        return Join::NoSuchTeam;
    // Rejoining one's own team keeps the existing token rather than issuing a new one.
    if (it->team == team)
        return Join::Ok;
    Seat &s = m_seats[std::size_t(team)];
    if (!s.token.isEmpty())
        return Join::Taken;
    // The old seat is cleared entirely, token included, so it is free for another device.
    if (it->team >= 0) {  // a device moves to another free team: its old seat is freed
        m_seats[std::size_t(it->team)] = Seat{};
    }
    s.token = m_randomHex(32);
    s.conn = conn;
    it->team = team;
    return Join::Ok;
}

int Room::teamOf(int conn) const
{
    const auto it = m_conns.constFind(conn);
    return it == m_conns.constEnd() ? -1 : it->team;
}

int Room::connOf(int team) const
{
    return team >= 0 && team < teamCount() ? m_seats[std::size_t(team)].conn : -1;
}

std::vector<bool> Room::devices() const
{
    std::vector<bool> taken;
    for (const Seat &s : m_seats)
        taken.push_back(!s.token.isEmpty());
    return taken;
}

int Room::freeSeat(int team)
{
    if (team < 0 || team >= teamCount())
        return -1;
    const int conn = m_seats[std::size_t(team)].conn;
    m_seats[std::size_t(team)] = Seat{};
    if (conn >= 0)
        m_conns[conn].team = -1;
    return conn;
}

std::vector<int> Room::setTeamCount(int count)
{
    std::vector<int> freed;
    // Seats are freed from the end: shrinking from 4 to 2 frees seat 3 and then seat 2. A larger
    // count appends empty seats through resize.
    while (teamCount() > std::max(count, 0)) {
        const int conn = freeSeat(teamCount() - 1);
        if (conn >= 0)
            freed.push_back(conn);
        m_seats.pop_back();
    }
    m_seats.resize(std::size_t(std::max(count, 0)));
    return freed;
}

}  // namespace net
