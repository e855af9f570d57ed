// Benchmark of joining from devices (not a test): the group board with six
// teams, joining on at 127.0.0.1, and 40 devices in a child process (6 with a
// team, 34 watching). For answers sent in turn: the time from the answer's
// sending to the board's verdict and to the last of the 40 devices updated
// (one monotonic clock for both processes; sending includes the loopback
// hop, so these bound the times from the answer's arrival), median and 99th
// percentile; the board's resident memory with 40 devices against none.
//   domisol_bench_join [ROUNDS]
//   domisol_bench_join --devices N PORT CODE   (the child)
#include "bench/resident_memory.h"
#include "core/shared_state.h"
#include "data/datafiles.h"
#include "screens/frm_main2.h"
#include "screens/join_panel.h"
#include "tests/manual_clock.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QWebSocket>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

// True when the library's name appears in this process's memory map, meaning it is loaded now;
// false also when /proc/self/maps cannot be opened.
bool mapped(const char *library)
{
    QFile f(QStringLiteral("/proc/self/maps"));
    return f.open(QIODevice::ReadOnly) && f.readAll().contains(library);
}

// Nearest-rank percentile, rounding the rank to the closest index. With 200 values, p = 0.99 gives
// 0.99 × 199 + 0.5 = 197.51, so index 197; p = 0.5 gives index 100. An empty list gives 0. The
// vector is taken by value, so sorting leaves the caller's list as it was.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// A cue player that plays nothing, handed to the board so the rounds run without sound.
struct Silent : CuePlayer {
    void Play_Cue(const QString &) override {}
};

// ---- the child: 40 devices ----

int devices(int n, quint16 port, const QString &code)
{
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(port);
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    // Counts the state messages each device has had; readiness needs every count above zero.
    std::vector<int> states(std::size_t(n), 0);  // states received
    std::vector<std::int64_t> updated(std::size_t(n), 0);  // when each saw the newest verdict
    // -1 while no answer is awaited; otherwise the number of answers sent so far, set when the
    // parent asks for one.
    int round = -1;   // the tile-and-count key of the verdict awaited
    int verdicts = 0; // verdicts seen so far, from the history's length
    std::int64_t sent = 0;
    bool ready = false;
    // Each line is flushed at once, because stdout is a pipe to the parent, whose readLine waits
    // for whole lines.
    auto out = [](const QByteArray &line) {
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
        std::fflush(stdout);
    };
    for (int i = 0; i < n; ++i) {
        auto ws = std::make_unique<QWebSocket>(origin);
        QWebSocket *raw = ws.get();
        // Every device introduces itself with the room code; only the first six join a team (teams
        // 0 to 5), and the other 34 only watch.
        QObject::connect(raw, &QWebSocket::connected, [raw, i, code] {
            raw->sendTextMessage(QStringLiteral(R"({"type":"hello","code":"%1"})").arg(code));
            if (i < 6)
                raw->sendTextMessage(QStringLiteral(R"({"type":"join","team":%1})").arg(i));
        });
        // Captures by reference are sound because the locals of devices() outlive the event loop
        // that runs these handlers.
        QObject::connect(raw, &QWebSocket::textMessageReceived, [&, i](const QString &m) {
            const QJsonObject o = QJsonDocument::fromJson(m.toUtf8()).object();
            if (o.value(QLatin1String("type")).toString() != QLatin1String("state"))
                return;
            ++states[std::size_t(i)];
            // "ready" is printed once, after the last device has received its first state.
            if (!ready && std::all_of(states.begin(), states.end(), [](int s) { return s > 0; })) {
                ready = true;
                out("ready\n");
            }
            // Only the first judged state after an answer is stamped. A zero slot means that
            // device has not yet seen the verdict, since the slots are cleared before each answer.
            if (round >= 0 && o.value(QLatin1String("judged")).toBool() && !updated[std::size_t(i)])
                updated[std::size_t(i)] = nowNs();
            // Once all n slots are stamped, the sending time and the latest arrival go to the
            // parent. Setting round back to -1 keeps later states from reporting the same answer
            // twice.
            if (round >= 0 && std::all_of(updated.begin(), updated.end(), [](std::int64_t t) { return t > 0; })) {
                const std::int64_t last = *std::max_element(updated.begin(), updated.end());
                out(QByteArray("round ") + QByteArray::number(sent) + ' ' + QByteArray::number(last) + '\n');
                round = -1;
            }
        });
        ws->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
        sockets.push_back(std::move(ws));
    }
    // A notifier on standard input wakes the event loop when the parent writes, so the sockets
    // keep being served between commands.
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        // End of input or "quit" ends the child.
        if (!std::getline(std::cin, line) || line == "quit") {
            QCoreApplication::quit();
            return;
        }
        // Skips the seven characters of "answer " to read the team number: "answer 3" gives 3.
        const int team = std::atoi(line.c_str() + 7);  // "answer T"
        // The slots are cleared and the time taken just before sending, so every stamp that
        // follows belongs to this answer.
        std::fill(updated.begin(), updated.end(), 0);
        round = ++verdicts;
        sent = nowNs();
        // Socket index equals team number, because socket i joined team i.
        sockets[std::size_t(team)]->sendTextMessage(QStringLiteral(R"({"type":"answer","text":"모르겠어요"})"));
    });
    return QCoreApplication::exec();
}

}  // namespace

int main(int argc, char **argv)
{
    // Child mode: --devices N PORT CODE.
    if (argc == 5 && QByteArray(argv[1]) == "--devices") {
        QCoreApplication app(argc, argv);
        return devices(std::atoi(argv[2]), quint16(std::atoi(argv[3])), QString::fromLocal8Bit(argv[4]));
    }
    // At least 10 rounds; "5" gives 10, and no argument gives 200.
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    // Scratch settings: joining on 127.0.0.1 only.
    QTemporaryDir config;
    QDir().mkpath(config.path() + QStringLiteral("/domisol"));
    QFile ini(config.path() + QStringLiteral("/domisol/domisol.ini"));
    if (!ini.open(QIODevice::WriteOnly))
        return 1;
    ini.write("[network]\naddress=127.0.0.1\nport=18950\n");
    ini.close();
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);

    Shared &s = shared();
    s.App_Dir = QStringLiteral(DOMISOL_RUN_DIR "/");
    Load_Quiz(s);
    ManualClock clock;
    // The manual clock moves only on advance(), so the board's timed steps happen exactly where
    // the loop advances it; 6 is the team count.
    auto *board = new FrmMain2(s, std::make_unique<Silent>(), nullptr, &clock, 6);
    board->resize(1280, 960);
    board->show();
    QCoreApplication::processEvents();
    TeamBoard &b = board->board();

    // Checked before joining is turned on, so the first row records whether the HTTP server
    // library was already loaded with the board.
    const bool loadedBefore = mapped("libQt6HttpServer");
    const double rssBefore = residentMb();
    board->join()->setModulePath(QStringLiteral(DOMISOL_JOIN_MODULE));
    board->join()->turnOn();
    net::JoinServer *server = board->join()->server();
    if (!server) {
        std::fprintf(stderr, "joining did not start: %s\n", qPrintable(board->join()->error()));
        return 1;
    }
    // Twenty passes of the event loop let the server settle before its memory is read.
    for (int k = 0; k < 20; ++k)
        QCoreApplication::processEvents();
    const double rssNone = residentMb();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The same executable runs as the child, with 40 devices, the server's port and its room code.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--devices"), QStringLiteral("40"), QString::number(server->port()), server->roomCode()});
    // Waits for a whole line in steps of at most 50 ms while handling the board's events, so the
    // board answers the devices meanwhile. It returns an empty line if the child has stopped.
    auto readLine = [&child]() -> QByteArray {
        while (!child.canReadLine()) {
            if (child.state() == QProcess::NotRunning)
                return {};
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
            child.waitForReadyRead(0);
        }
        return child.readLine().trimmed();
    };
    if (readLine() != "ready") {
        std::fprintf(stderr, "the devices did not join\n");
        return 1;
    }
    for (int k = 0; k < 20; ++k)
        QCoreApplication::processEvents();
    const double rss40 = residentMb();

    // Answers in turn, each judged (wrong: the tile stays for the next team).
    std::int64_t verdictAt = 0;
    // Records the first change that shows a judged game. verdictAt is cleared before each answer,
    // so every round gets a fresh time.
    QObject::connect(&b, &Board::changed, [&] {
        if (!verdictAt && b.game().judged)
            verdictAt = nowNs();
    });
    // Opens the game and chooses team 0 before the first round.
    b.Command5_Click();
    b.Label_Sel_Team_Click(0);
    std::vector<double> toVerdict, toAll;
    for (int r = 0; r < rounds; ++r) {
        // A tile is opened only when none is open; after a wrong answer the same tile stays for
        // the next team. The 300 ms let the opening finish.
        if (b.game().open < 0) {
            b.Cover_Cubix_Click(r % 9);
            clock.advance(300);
        }
        QCoreApplication::processEvents();
        verdictAt = 0;
        // The answer comes from the team whose turn it is.
        child.write(QByteArray("answer ") + QByteArray::number(b.game().turn) + '\n');
        const QList<QByteArray> line = readLine().split(' ');
        // A reply must hold "round", the sending time and the last update, and the board must have
        // judged the answer.
        if (line.size() != 3 || !verdictAt) {
            std::fprintf(stderr, "round %d got no verdict\n", r);
            return 1;
        }
        const std::int64_t sent = line[1].toLongLong(), last = line[2].toLongLong();
        // Nanoseconds to milliseconds.
        toVerdict.push_back((verdictAt - sent) / 1e6);
        toAll.push_back((last - sent) / 1e6);
        clock.advance(3000);  // the verdict's chain: the panel closes, the turn passes
        QCoreApplication::processEvents();
    }
    const double rssAfter = residentMb();
    child.write("quit\n");
    // The child is given up to 5 seconds to exit.
    child.waitForFinished(5000);

    struct Row {
        const char *name;
        double value;
        const char *target;
    };
    const Row rows[] = {
        {"join_module_loaded_at_start", loadedBefore ? 1.0 : 0.0, "0 (loaded when joining is turned on)"},
        {"answer_to_verdict_median", percentile(toVerdict, 0.5), "(none)"},
        {"answer_to_verdict_p99", percentile(toVerdict, 0.99), "< 50 ms"},
        {"answer_to_all_40_median", percentile(toAll, 0.5), "(none)"},
        {"answer_to_all_40_p99", percentile(toAll, 0.99), "< 100 ms"},
        {"rss_board_joining_off", rssBefore, "(none)"},
        {"rss_joining_on_no_device", rssNone, "(none)"},
        {"rss_with_40_devices", rss40, "(none)"},
        {"rss_40_devices_minus_none", rss40 - rssNone, "< 10 MB"},
        {"rss_after_rounds_minus_none", rssAfter - rssNone,
         "(none; the board's own panels and history: as much with answers typed at the computer)"},
    };
    // Beside the baseline, when there is one.
    QMap<QByteArray, QByteArray> baseline;
    // Baseline lines read "name | value"; lines starting with '#' are skipped. Without the file,
    // every baseline shows "-".
    QFile base(QStringLiteral(DOMISOL_JOIN_BASELINE));
    if (base.open(QIODevice::ReadOnly))
        for (const QByteArray &l : base.readAll().split('\n'))
            if (!l.startsWith('#') && l.contains('|'))
                baseline.insert(l.split('|')[0].trimmed(), l.split('|')[1].trimmed());
    std::printf("%d answers, 40 devices\n%-30s %10s %10s  %s\n", rounds, "measure", "now", "baseline", "target");
    for (const Row &row : rows)
        std::printf("%-30s %10.2f %10s  %s\n", row.name, row.value, baseline.value(row.name, "-").constData(),
                    row.target);
    delete board;
    return 0;
}
