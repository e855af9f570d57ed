/*
 * Connects the transport's connection events to the room's rules and the host's game, and keeps
 * every listening page on the latest state. Each incoming message is parsed, checked against the
 * room, and answered on its own connection. State changes are broadcast through gameChanged, which
 * sends only when the state bytes differ. seatsMayHaveChanged empties the cached state first so
 * that a broadcast always follows.
 */
#include "network/session.h"

namespace net {

Session::Session(Host &host, Transport &transport, Room &room, std::function<std::int64_t()> nowMs)
    : m_host(host), m_transport(transport), m_room(room), m_now(std::move(nowMs))
{
}

bool Session::opened(int conn, const QString &address)
{
    const Room::Admit admit = m_room.open(conn, address, m_now());
    if (admit == Room::Admit::Ok)
        return true;
    // The refusal is sent before the drop, so the page can show why it was turned away.
    m_transport.send(conn, refusedMessage(admit == Room::Admit::Full ? Reason::Full : Reason::LockedOut));
    m_transport.drop(conn);
    return false;
}

void Session::closed(int conn)
{
    // Read before close, which clears the connection's team.
    const bool seated = m_room.teamOf(conn) >= 0;
    m_room.close(conn);
    m_listening.removeAll(conn);
    if (seated)
        seatsMayHaveChanged();
}

void Session::received(int conn, const QByteArray &message)
{
    const std::optional<ClientMessage> m = parseClient(message);
    if (!m) {
        m_transport.drop(conn);
        return;
    }
    switch (m->kind) {
    case ClientMessage::Hello: {
        // The team is read before hello, since reclaiming a seat can change it.
        const int before = m_room.teamOf(conn);
        const Room::Hello hello = m_room.hello(conn, m->code, m->seat, m_now());
        if (hello == Room::Hello::WrongCode || hello == Room::Hello::LockedOut) {
            m_transport.send(conn, refusedMessage(hello == Room::Hello::WrongCode ? Reason::WrongCode
                                                                                  : Reason::LockedOut));
            if (hello == Room::Hello::LockedOut)
                m_transport.drop(conn);
            return;
        }
        if (hello == Room::Hello::Seated) {
            const int team = m_room.teamOf(conn);
            m_transport.send(conn, joinedMessage(team, m_room.seatOf(team)));
        }
        // Kept out of the listeners while the broadcast runs, this page receives the state once,
        // through the explicit send below.
        m_listening.removeAll(conn);
        if (before != m_room.teamOf(conn) || hello == Room::Hello::Seated)
            seatsMayHaveChanged();
        else
            gameChanged();
        // The others are up to date: now this page gets the state too.
        m_listening.append(conn);
        m_transport.send(conn, m_lastState);
        return;
    }
    case ClientMessage::Join: {
        const Room::Join join = m_room.join(conn, m->team);
        if (join != Room::Join::Ok) {
            m_transport.send(conn, refusedMessage(join == Room::Join::NotHello     ? Reason::NotJoined
                                                  : join == Room::Join::NoSuchTeam ? Reason::NoSuchTeam
                                                                                   : Reason::TeamTaken));
            return;
        }
        m_transport.send(conn, joinedMessage(m->team, m_room.seatOf(m->team)));
        seatsMayHaveChanged();
        return;
    }
    case ClientMessage::Answer: {
        const int team = m_room.teamOf(conn);
        if (team < 0) {
            m_transport.send(conn, refusedMessage(Reason::NotJoined));
            return;
        }
        // Counted in QString units, checked here because the parser does not limit answer length.
        if (m->text.size() > kMaxAnswerChars) {
            m_transport.send(conn, refusedMessage(Reason::TooLong));
            return;
        }
        const Host::Outcome outcome = m_host.answer(team, m->text);
        if (outcome.refusal != game::Refusal::None) {
            m_transport.send(conn, refusedMessage(reasonOf(outcome.refusal)));
            return;
        }
        const game::Game &g = m_host.game();
        // The score is read after the host has judged the answer, so it already includes this
        // verdict.
        m_transport.send(conn, verdictMessage(outcome.right, team < int(g.teams.size()) ? g.teams[team].score : 0));
        gameChanged();
        return;
    }
    }
}

void Session::gameChanged()
{
    const game::Game &g = m_host.game();
    // A changed team count frees the seats past it. The nested seatsMayHaveChanged then broadcasts
    // with matching counts, so the outer call finds the state unchanged and returns.
    if (int(g.teams.size()) != m_room.teamCount()) {
        for (int conn : m_room.setTeamCount(int(g.teams.size())))
            m_transport.send(conn, refusedMessage(Reason::Freed));
        m_lastState.clear();
        seatsMayHaveChanged();
    }
    const QByteArray state = stateMessage(g, m_room.devices());
    // Equal bytes mean no page would see a difference.
    if (state == m_lastState)
        return;
    m_lastState = state;
    for (int conn : std::as_const(m_listening))
        m_transport.send(conn, state);
}

void Session::freeSeat(int team)
{
    const int conn = m_room.freeSeat(team);
    if (conn >= 0)
        m_transport.send(conn, refusedMessage(Reason::Freed));
    seatsMayHaveChanged();
}

void Session::seatsMayHaveChanged()
{
    // Every page sees which teams have a device.
    m_lastState.clear();
    gameChanged();
    if (seatsChanged)
        seatsChanged();
}

}  // namespace net
