// A join session fed any messages: each input line is "C:message", C the
// connection (a letter), a new letter opening it; "C!" closes it, "C#" frees
// team C's seat. The board never sends a stored answer, seats stay one device
// per team, and no message leaves a connection with a team it was not given.
#include "network/session.h"
#include "tests/fake_join_host.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

namespace {
struct Wire : net::Transport {
    void send(int, const QByteArray &m) override
    {
        if (m.contains("비밀답"))
            std::abort();  // a stored answer reached a page
    }
    void drop(int conn) override { dropped.append(conn); }
    QList<int> dropped;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FakeHost host;
    Wire wire;
    std::int64_t now = 0;
    int tokens = 0;
    net::Room room(QStringLiteral("4821"), 4, [&](int) { return QStringLiteral("%1").arg(++tokens, 32, 16, QLatin1Char('0')); });
    net::Session session(host, wire, room, [&] { return now; });
    QList<int> open;
    const QList<QByteArray> lines = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\n');
    for (const QByteArray &line : lines) {
        if (line.size() < 2)
            continue;
        const int conn = line[0] & 0x0F;
        now += 7000;
        if (line[1] == '!') {
            session.closed(conn);
            open.removeAll(conn);
        } else if (line[1] == '#') {
            session.freeSeat(conn % 5);
        } else {
            if (!open.contains(conn) && session.opened(conn, QStringLiteral("10.0.0.%1").arg(conn % 3)))
                open.append(conn);
            if (open.contains(conn))
                session.received(conn, line.mid(2));
        }
        for (int c : std::as_const(wire.dropped)) {
            session.closed(c);
            open.removeAll(c);
        }
        wire.dropped.clear();
        // One device per team: a team's connection holds that team.
        for (int t = 0; t < room.teamCount(); ++t)
            if (room.connOf(t) >= 0 && room.teamOf(room.connOf(t)) != t)
                std::abort();
    }
    return 0;
}
