// The game model without a board: its rules as functions of plain data, and a
// saved game read back, or dropped with its reason.
#include "core/shared_state.h"
#include "data/quiz_line.h"
#include "game/saved_game.h"
#include "tests/game_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A running game of teamCount teams dealt in order: tile i holds line i.
game::Game dealt(int teamCount, const game::Rules &rules = game::Rules{})
{
    // The rules are set before the teams and the deal, so every later call works with the same
    // rules as the game that was dealt.
    game::Game g;
    g.rules = rules;
    g.teams = game::makeTeams(teamCount);
    std::array<game::Tile, game::kTiles> tiles;
    for (int i = 0; i < game::kTiles; ++i)
        tiles[i] = game::Tile{i, QStringLiteral("Q0-%1").arg(i), QStringLiteral("A0-%1").arg(i)};
    game::deal(g, 0, tiles);
    // The game is marked running so that openQuestion and judge accept it without the picker step.
    g.running = true;
    return g;
}

// Team t answers tile i (right or wrong), its turn made first.
void play(game::Game &g, int team, int tile, bool right)
{
    // The turn is set directly, so a play may go to any team regardless of passTurn's order.
    g.turn = team;
    game::openQuestion(g, tile);
    // A question that has just been opened and not yet judged always accepts a verdict, so a
    // refusal here means openQuestion failed.
    QVERIFY(game::judge(g, right, QStringLiteral("answer")));
    game::rewardLines(g, team);
    game::closeQuestion(g);
}

Shared tables()
{
    Shared s;
    // The saved-game tests read the quiz set through these tables, and a table changed after
    // saving makes the file out of date.
    fillGames(s);
    return s;
}

}  // namespace

class TestGameModel : public QObject {
    Q_OBJECT
private slots:
    void scores_data();
    void scores();
    void verdictsOnlyForAnOpenUnjudgedQuestion();
    void undoRestoresTheGameBeforeTheVerdict();
    void turnGoesRound();
    void ranking();
    void savedGameRoundTrip();
    void savedGameDropped_data();
    void savedGameDropped();
    void savedGameFileFaults();
};

void TestGameModel::scores_data()
{
    QTest::addColumn<int>("teams");
    // Each play is three characters: the team digit, the tile digit, and r or w for right or
    // wrong. For example, "14r" means team 1 answers tile 4 right.
    QTest::addColumn<QString>("plays");   // team, tile, r/w per play
    QTest::addColumn<QList<int>>("expected");
    // Tiles 0, 4 and 8 form a diagonal. Three tiles at 10 each plus one line at 30 gives 60.
    QTest::newRow("one team: 10 a tile, 30 a new line") << 1 << "00r 04r 08r" << QList<int>{60};
    // Tile 0 completes row 0-1-2 and column 0-3-6 at the same moment. Five tiles at 10 plus a
    // single 30 gives 80.
    QTest::newRow("one team: two lines at once pay once") << 1 << "01r 02r 03r 06r 00r" << QList<int>{80};
    // Team 0 misses tile 4, which leaves it open, and team 1 then wins it for 30.
    QTest::newRow("a wrong answer pays nothing") << 3 << "04w 14r" << QList<int>{0, 30, 0};
    QTest::newRow("a line of mixed teams pays no one") << 3 << "00r 01r 22r" << QList<int>{60, 0, 30};
    // Team 5 wins the 2-4-6 diagonal. Three tiles at 30 plus 100 for the line gives 190, while
    // team 1's single tile pays 30.
    QTest::newRow("six teams: the sixth team's diagonal") << 6 << "52r 54r 56r 10r" << QList<int>{0, 30, 0, 0, 0, 190};
    QTest::newRow("a diagonal for team 3 of four") << 4 << "30r 34r 38r" << QList<int>{0, 0, 0, 190};
}

void TestGameModel::scores()
{
    QFETCH(int, teams);
    QFETCH(QString, plays);
    QFETCH(QList<int>, expected);
    // A one-team game uses the rules {10, 30, true}. All other rows use the default rules.
    const bool one = teams == 1;
    game::Game g = dealt(teams, one ? game::Rules{10, 30, true} : game::Rules{});
    for (const QString &p : plays.split(' '))
        play(g, p[0].digitValue(), p[1].digitValue(), p[2] == 'r');
    QList<int> scores;
    for (const game::Team &t : g.teams)
        scores << t.score;
    QCOMPARE(scores, expected);
}

void TestGameModel::verdictsOnlyForAnOpenUnjudgedQuestion()
{
    game::Game g = dealt(2);
    // With no question open, every verdict is refused.
    QVERIFY(!game::judge(g, true, QStringLiteral("x")));  // nothing open
    game::openQuestion(g, 3);
    QVERIFY(game::judge(g, false, QStringLiteral("x")));
    QVERIFY(!game::judge(g, true, QStringLiteral("x")));  // one verdict per question
    // A wrong verdict puts nothing on the tile, so it stays Covered.
    QCOMPARE(g.tiles[3].state, game::TileState::Covered);  // a wrong answer leaves it to play again
    // Only the one accepted verdict added a history entry. The two refused verdicts added none.
    QCOMPARE(g.history.size(), std::size_t(1));
    QVERIFY(game::tileOpens(g, 3));
    // While the team picker is up, no tile can be opened.
    g.picking = true;
    QVERIFY(!game::tileOpens(g, 3));
}

void TestGameModel::undoRestoresTheGameBeforeTheVerdict()
{
    game::Game g = dealt(3);
    play(g, 0, 0, true);
    play(g, 0, 4, true);
    // This snapshot is the game after two plays and before tile 8 is opened.
    const game::Game before = g;
    g.turn = 0;
    game::openQuestion(g, 8);
    g.typed = QStringLiteral("typed");
    QVERIFY(game::judge(g, true, g.typed));
    game::rewardLines(g, 0);
    game::closeQuestion(g);
    game::passTurn(g);
    game::endGame(g);
    // Team 0 has tiles 0, 4 and 8. That is three tiles at 30 plus 100 for the diagonal, and
    // endGame does not change the score.
    QCOMPARE(g.teams[0].score, 30 * 3 + 100);
    // One undo returns to the moment just before the verdict on tile 8. The question is open again
    // and not judged, the game runs again, and the typed text is kept.
    QVERIFY(game::undo(g));
    QVERIFY(g.tiles == before.tiles);
    QVERIFY(g.teams == before.teams);
    QCOMPARE(g.turn, 0);
    QCOMPARE(g.open, 8);
    QVERIFY(!g.judged && g.running && !g.played);
    QCOMPARE(g.typed, QStringLiteral("typed"));
    // The two earlier verdicts each left a history entry. Once those are undone, a fourth undo has
    // nothing to take back.
    QVERIFY(game::undo(g) && game::undo(g));
    QVERIFY(!game::undo(g));
    QCOMPARE(g.teams[0].score, 0);
}

void TestGameModel::turnGoesRound()
{
    // For every team count from 2 to 6, the turn steps from the second-to-last team to the last
    // one, and then wraps to team 0.
    for (int n = 2; n <= 6; ++n) {
        game::Game g = dealt(n);
        g.turn = n - 2;
        game::passTurn(g);
        QCOMPARE(g.turn, n - 1);
        game::passTurn(g);
        QCOMPARE(g.turn, 0);
    }
}

void TestGameModel::ranking()
{
    game::Game g = dealt(5);
    const int scores[] = {30, 90, 60, 90, 0};
    for (int t = 0; t < 5; ++t)
        g.teams[t].score = std::int16_t(scores[t]);
    // Teams are ordered by score, highest first. Teams 1 and 3 tie at 90 and keep their index
    // order, followed by 2 (60), 0 (30) and 4 (0).
    QCOMPARE(game::ranking(g), (std::vector<int>{1, 3, 2, 0, 4}));
    // Two teams share the top score of 90. Once team 3 drops to 60, only team 1 leads.
    QCOMPARE(game::leaders(g), 2);
    g.teams[3].score = 60;
    QCOMPARE(game::leaders(g), 1);
}

void TestGameModel::savedGameRoundTrip()
{
    const Shared s = tables();
    game::SavedGame saved{game::BoardKind::Group, dealt(4)};
    play(saved.game, 2, 4, true);
    // Team 2 has played in a four-team game, so passing the turn makes it 3. The decoded game must
    // keep that turn.
    game::passTurn(saved.game);
    game::openQuestion(saved.game, 7);
    saved.game.typed = QStringLiteral("노아의 방주");
    saved.game.clock.left = 37;
    const game::LoadedGame back = game::decodeSavedGame(game::encodeSavedGame(saved, s), s);
    // If decoding fails, the note that says why is printed with the failure.
    QVERIFY2(back.saved, qPrintable(back.note));
    const game::Game &g = back.saved->game;
    QCOMPARE(back.saved->board, game::BoardKind::Group);
    QVERIFY(g.tiles == saved.game.tiles);
    QVERIFY(g.teams == saved.game.teams);
    QCOMPARE(g.turn, 3);
    QCOMPARE(g.open, 7);
    QCOMPARE(g.typed, saved.game.typed);
    QCOMPARE(g.clock.left, 37);
    // The one verdict on tile 4 is the only history entry, and it must survive the round trip
    // along with its tiles.
    QCOMPARE(g.history.size(), std::size_t(1));
    QVERIFY(g.history[0].tiles == saved.game.history[0].tiles);
    QVERIFY(g.running);
}

// Each row changes the saved file or the set in use after saving.
void TestGameModel::savedGameDropped_data()
{
    // The prefix says what is changed. "bytes" replaces the whole file. "json" sets a root key.
    // "tile" or "team" sets one field in that array's entry. "game" sets a game field. "set",
    // "quiz" and "picture" change the tables after saving.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("note");  // the start of the note
    const QString unreadable = QStringLiteral("저장된 게임을 읽을 수 없어");
    QTest::newRow("not JSON") << "bytes:{\"format\": 1, " << unreadable;
    QTest::newRow("empty file") << "bytes:" << unreadable;
    QTest::newRow("a JSON array") << "bytes:[1, 2]" << unreadable;
    // Only the format field is written as a number. Every other "json" value is written as text.
    QTest::newRow("a newer format") << "json:format=2" << unreadable;
    QTest::newRow("an unknown board") << "json:board=three" << unreadable;
    // The board kind "one" cannot hold the four teams that were saved.
    QTest::newRow("a one-team board with four teams") << "json:board=one" << unreadable;
    QTest::newRow("a line dealt twice") << "tile:3.line=4" << unreadable;
    // Team indices run from 0 to 5, so 6 names a team that cannot exist.
    QTest::newRow("a tile won by a seventh team") << "tile:0.team=6" << unreadable;
    QTest::newRow("a tile state that does not exist") << "tile:0.state=7" << unreadable;
    QTest::newRow("a turn past the teams") << "game:turn=4" << unreadable;
    // Open tiles run from 0 to 8.
    QTest::newRow("an open tile past the ninth") << "game:open=9" << unreadable;
    QTest::newRow("a score as text") << "team:0.score=x" << unreadable;
    // These last three rows keep the file unchanged and instead change the set in use, so each one
    // is reported with its own note rather than the unreadable one.
    QTest::newRow("another set") << "set:/elsewhere/" << QStringLiteral("저장된 게임은 다른 퀴즈 세트의 것");
    QTest::newRow("a question edited since") << "quiz:Q0-5 고침;A0-5" << QStringLiteral("저장된 게임의 문제가 그 뒤에 바뀌어");
    QTest::newRow("its picture changed since") << "picture:other.jpg;c" << QStringLiteral("저장된 게임의 문제가 그 뒤에 바뀌어");
}

void TestGameModel::savedGameDropped()
{
    QFETCH(QString, change);
    QFETCH(QString, note);
    Shared s = tables();
    const game::SavedGame saved{game::BoardKind::Group, dealt(4)};
    QByteArray bytes = game::encodeSavedGame(saved, s);
    const QString what = change.section(':', 0, 0);
    const QString arg = change.section(':', 1);
    QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QJsonObject g = root["game"].toObject();
    // The value "x" stays a JSON string so that a type check can reject it. Any other value is
    // stored as a number.
    const auto value = [](const QString &v) { return v == "x" ? QJsonValue(v) : QJsonValue(v.toInt()); };
    if (what == "bytes") {
        bytes = arg.toUtf8();
    } else if (what == "json") {
        const QString key = arg.section('=', 0, 0), v = arg.section('=', 1);
        root[key] = key == "format" ? QJsonValue(v.toInt()) : QJsonValue(v);
    } else if (what == "tile" || what == "team") {
        const QString list = what == "tile" ? "tiles" : "teams";
        QJsonArray a = g[list].toArray();
        const int i = arg.section('.', 0, 0).toInt();
        QJsonObject o = a[i].toObject();
        // The field name is the text between the dot and the equals sign. For example,
        // "tile:3.line=4" sets tiles[3].line to 4.
        o[arg.section('.', 1).section('=', 0, 0)] = value(arg.section('=', 1));
        a[i] = o;
        g[list] = a;
    } else if (what == "game") {
        g[arg.section('=', 0, 0)] = value(arg.section('=', 1));
    } else if (what == "set") {
        // The tables are changed only after encoding, so the file itself is untouched and only the
        // comparison with the set in use can fail.
        s.Set_Dir = arg;
    } else if (what == "quiz") {
        s.Quiz_Table[0][5] = arg;
    } else if (what == "picture") {
        s.Picture_Table[0] = arg;
    }
    // Every change except raw bytes is written back into the JSON document before decoding.
    if (what != "bytes") {
        root["game"] = g;
        bytes = QJsonDocument(root).toJson();
    }
    const game::LoadedGame loaded = game::decodeSavedGame(bytes, s);
    QVERIFY(!loaded.saved);
    QVERIFY2(loaded.note.startsWith(note), qPrintable(loaded.note));
}

void TestGameModel::savedGameFileFaults()
{
    const Shared s = tables();
    QTemporaryDir dir;
    // The folders along this path do not exist yet, so the write below must create them.
    const QString path = dir.filePath(QStringLiteral("state/domisol/game.json"));
    // No file: nothing to offer and nothing to say.
    game::LoadedGame none = game::loadSavedGame(path, s);
    QVERIFY(!none.saved && none.note.isEmpty());
    // Written (its folder made), read back, removed.
    const game::SavedGame saved{game::BoardKind::Two, dealt(2)};
    QVERIFY(game::writeSavedGame(path, saved, s));
    QVERIFY(game::loadSavedGame(path, s).saved);
    QVERIFY(game::clearSavedGame(path));
    QVERIFY(!QFileInfo::exists(path));
    // Clearing a file that is already gone still reports success.
    QVERIFY(game::clearSavedGame(path));
    // A folder where the file should be: unreadable, noted, no crash.
    QVERIFY(QDir().mkpath(path));
    QVERIFY(!game::loadSavedGame(path, s).note.isEmpty());
    QVERIFY(!game::writeSavedGame(path, saved, s));
    // A file larger than any game: refused before it is read.
    QDir(path).removeRecursively();
    QFile big(path);
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 2 << 20 is 2,097,152 bytes, or 2 MiB of spaces.
    big.write(QByteArray(2 << 20, ' '));
    big.close();
    QVERIFY(!game::loadSavedGame(path, s).saved);
}

// The model needs no widgets, so this test runs with only a core application.
QTEST_GUILESS_MAIN(TestGameModel)
#include "test_game_model.moc"
