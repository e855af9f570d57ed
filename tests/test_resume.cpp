// A game survives a killed program: a child process plays random games on a
// board that keeps its game, and is killed with SIGKILL at a random moment;
// the file it leaves must be the last state it kept or the one it was
// writing, and a new board resumes exactly that game.
#include "board/game_keeper.h"
#include "tests/two_fixture.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <random>

namespace {

constexpr int kKills = 60;

Shared tables()
{
    Shared s;
    fillGames(s);
    return s;
}

QByteArray hashOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

struct Ports {
    RecordingCues cues;
    FakePictures pictures;
    FixedText text;
    ManualClock clock;
    ClockMixedRandom random;
    BoardPorts ports() { return BoardPorts{&cues, &pictures, &text, &random, &clock}; }
};

std::unique_ptr<Board> makeBoard(Shared &s, Ports &p, game::BoardKind kind, int teams)
{
    std::unique_ptr<Board> b;
    if (kind == game::BoardKind::One)
        b = std::make_unique<OneTeamBoard>(s, p.ports());
    else
        b = std::make_unique<TeamBoard>(s, p.ports(), teams);
    b->Set_Init();
    b->layoutStep();
    return b;
}

// The child: random games for ever, a line before and after every save.
int child(const QString &path, unsigned seed)
{
    Shared s = tables();
    Ports p;
    std::mt19937 rnd(seed);
    const game::BoardKind kind = seed % 3 == 0 ? game::BoardKind::One : game::BoardKind::Group;
    std::unique_ptr<Board> board = makeBoard(s, p, kind, 3 + int(seed % 4));
    // Before the keeper's own handler: what it is about to write.
    QObject::connect(board.get(), &Board::gameChanged, [&] {
        const game::Game &g = board->game();
        const QByteArray next = g.running ? hashOf(game::encodeSavedGame({kind, g}, s)) : QByteArray("none");
        std::printf("next %s\n", next.constData());
        std::fflush(stdout);
    });
    GameKeeper keeper(*board, kind, s, path);
    QObject::connect(&keeper, &GameKeeper::kept, [] {
        std::printf("done\n");
        std::fflush(stdout);
    });
    auto *team = dynamic_cast<TeamBoard *>(board.get());
    auto *one = dynamic_cast<OneTeamBoard *>(board.get());
    for (;;) {
        const unsigned a = rnd();
        switch (a % 8) {
        case 0: board->Command5_Click(); break;
        case 1: team ? team->Label_Sel_Team_Click(int(a >> 8) % team->teamCount()) : one->Command3_Click(); break;
        case 2: board->hostKey(HostKey::Tile, 1 + int(a >> 8) % 9); break;
        case 3:
            if (team)
                (a >> 8) % 3 ? (void)team->answer(team->game().turn, team->Cur_Answer)
                             : (void)team->answer(team->game().turn, QStringLiteral("틀림"));
            else
                (a >> 8) % 3 ? one->Label7_Click() : one->Label10_Click();
            break;
        case 4: board->hostKey(HostKey::Undo); break;
        case 5: p.clock.advance(int(a >> 8) % 3000); break;
        case 6: board->hostKey(HostKey::Pause); break;
        default: board->Pic_Score_Click(); break;
        }
    }
}

}  // namespace

class TestResume : public QObject {
    Q_OBJECT
private slots:
    void killedAtRandomResumesTheLastKeptState();
    void keptWhileAGameRuns();
};

// Kept from the start, and gone after an ended game, a start over and a quit.
void TestResume::keptWhileAGameRuns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("state/domisol/game.json"));
    Shared s = tables();
    Ports p;
    std::unique_ptr<Board> board = makeBoard(s, p, game::BoardKind::Two, 2);
    auto &b = static_cast<TeamBoard &>(*board);
    GameKeeper keeper(b, game::BoardKind::Two, s, path);
    QVERIFY(!QFileInfo::exists(path));
    b.Command5_Click();
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(game::loadSavedGame(path, s).saved->game.picking);
    b.Label_Sel_Team_Click(1);
    QCOMPARE(game::loadSavedGame(path, s).saved->game.turn, 1);
    for (int i = 0; i < 9; ++i) {
        b.Cover_Cubix_Click(i);
        b.answer(b.game().turn, b.game().tiles[i].answer);
        QCOMPARE(game::loadSavedGame(path, s).saved->game.history.size(), std::size_t(i + 1));
        p.clock.advance(2500);
    }
    QVERIFY(!b.game().running);
    QVERIFY(!QFileInfo::exists(path));  // the game ended
    b.Command5_Click();
    QVERIFY(QFileInfo::exists(path));
    b.Label_StartOver_Click();
    b.Label_Ask_Yes_Click();
    QVERIFY(!QFileInfo::exists(path));  // started over
    b.Command5_Click();
    QVERIFY(QFileInfo::exists(path));
    keeper.forget();
    QVERIFY(!QFileInfo::exists(path));  // the host quit
    b.Cover_Cubix_Click(0);
    b.answer(b.game().turn, b.game().tiles[0].answer);
    QVERIFY(!QFileInfo::exists(path));  // nothing kept after, while the window goes
}

void TestResume::killedAtRandomResumesTheLastKeptState()
{
    std::mt19937 rnd(20261213);
    int resumed = 0;
    for (int k = 0; k < kKills; ++k) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("game.json"));
        const unsigned seed = rnd();
        QProcess proc;
        proc.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--child"), path, QString::number(seed)});
        QVERIFY(proc.waitForStarted());
        // Let it keep a random number of states, then kill it where it is.
        const int saves = 1 + int(rnd() % 40);
        int done = 0;
        QByteArray out;
        while (done < saves) {
            QVERIFY2(proc.waitForReadyRead(10000), "the child stopped keeping its game");
            const QByteArray more = proc.readAll();
            done += int(more.count("done\n"));
            out += more;
        }
        proc.kill();
        QVERIFY(proc.waitForFinished(10000));
        out += proc.readAll();
        // What was kept last, and what was being written when it died.
        QByteArray kept, writing;
        for (const QByteArray &line : out.split('\n')) {
            if (line.startsWith("next "))
                writing = line.mid(5);
            else if (line == "done")
                kept = writing;
        }
        QFile f(path);
        const QByteArray onDisk = f.open(QIODevice::ReadOnly) ? hashOf(f.readAll()) : QByteArray("none");
        QVERIFY2(onDisk == kept || onDisk == writing,
                 qPrintable(QStringLiteral("kill %1 (seed %2): the file is neither the kept nor the written state")
                                .arg(k).arg(seed)));
        if (onDisk == "none")
            continue;
        // The next start continues it: the same game on a new board, paused where it has a clock.
        Shared s = tables();
        const game::LoadedGame loaded = game::loadSavedGame(path, s);
        QVERIFY2(loaded.saved, qPrintable(loaded.note));
        Ports p;
        const game::SavedGame &saved = *loaded.saved;
        std::unique_ptr<Board> board = makeBoard(s, p, saved.board, int(saved.game.teams.size()));
        board->resume(saved.game);
        const game::Game &g = board->game();
        QCOMPARE(g.gameNo, saved.game.gameNo);
        QVERIFY(g.history.size() == saved.game.history.size());
        if (!saved.game.judged) {
            QVERIFY(g.tiles == saved.game.tiles);
            QVERIFY(g.teams == saved.game.teams);
            QCOMPARE(g.turn, saved.game.turn);
            QCOMPARE(g.open, saved.game.open);
            QCOMPARE(board->Pic_Quiz.Visible, saved.game.open >= 0);
        }
        QCOMPARE(g.clock.left, saved.game.clock.left);
        if (saved.board == game::BoardKind::One)
            QVERIFY(board->isPaused());
        for (int i = 0; i < 9; ++i)
            QCOMPARE(board->Cubix_Icon[i].Visible, g.tiles[i].state != game::TileState::Covered);
        ++resumed;
    }
    QVERIFY2(resumed >= kKills / 2, qPrintable(QStringLiteral("only %1 kills left a game to resume").arg(resumed)));
}

int main(int argc, char **argv)
{
    if (argc == 4 && QByteArray(argv[1]) == "--child") {
        QCoreApplication app(argc, argv);
        return child(QString::fromLocal8Bit(argv[2]), unsigned(QByteArray(argv[3]).toULong()));
    }
    QCoreApplication app(argc, argv);
    TestResume t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_resume.moc"
