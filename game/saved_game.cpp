/*
 * Saves a running game as compact JSON and reads it back, tying each save to the quiz set folder,
 * the game's quiz lines and its picture line so that a stale save is refused. encodeSavedGame
 * writes the board, tiles, teams and every history verdict through tilesJson and teamsJson.
 * decodeSavedGame reads them back through Reader, which keeps reading past a bad field and returns
 * fallback values. Only at the end does it check Reader's ok flag and the board kind against the
 * team count, then the set folder, then every stored line and tile against Shared. loadSavedGame
 * adds a size limit, writeSavedGame creates the folder and writes atomically, and clearSavedGame
 * deletes the file.
 */
#include "game/saved_game.h"

#include "core/shared_state.h"
#include "data/datafiles.h"
#include "data/quiz_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace game {

namespace {

// Decoding accepts only this exact value, because Reader::integer is called with both bounds set
// to kFormat.
constexpr int kFormat = 1;
// 1 << 20 is 1048576 bytes. loadSavedGame refuses a larger file and never reads more than this.
constexpr qint64 kMaxBytes = 1 << 20;  // far above any real game

// The failing step of decodeSavedGame chooses the note: a parse or field fault gives kUnreadable,
// a different set folder gives kOtherSet, and changed questions give kChanged.
const QString kUnreadable = QStringLiteral("저장된 게임을 읽을 수 없어 새로 시작합니다.");
const QString kOtherSet = QStringLiteral("저장된 게임은 다른 퀴즈 세트의 것이라 이어서 할 수 없습니다.");
const QString kChanged = QStringLiteral("저장된 게임의 문제가 그 뒤에 바뀌어 이어서 할 수 없습니다.");

// Writes one object per tile in array order, with state stored as its enum's integer. It serves
// both the live board and each verdict's snapshot, so Reader::tiles must read both.
QJsonArray tilesJson(const std::array<Tile, kTiles> &tiles)
{
    QJsonArray a;
    for (const Tile &t : tiles)
        a.append(QJsonObject{{"line", t.line}, {"question", t.question}, {"answer", t.answer},
                             {"state", int(t.state)}, {"team", t.team}});
    return a;
}

// Colour goes in as a qint64 and is read back bounded to 0..0xFFFFFF. linesRewarded is stored
// under the key "lines".
QJsonArray teamsJson(const std::vector<Team> &teams)
{
    QJsonArray a;
    for (const Team &t : teams)
        a.append(QJsonObject{{"name", t.name}, {"colour", qint64(t.colour)}, {"score", t.score},
                             {"lines", t.linesRewarded}});
    return a;
}

// Reading: every field checked; the first fault makes the whole file unreadable.
struct Reader {
    // Starts true and is only ever set to false. The caller checks it once after every read, so
    // later reads still run on a broken file.
    bool ok = true;

    // JSON numbers are doubles, so the value must be whole and within [lo, hi]. For example, 2.5
    // truncates to 2 and fails, while 7 with hi 8 passes. On failure it returns lo, so the result
    // is always safe to use as an index.
    int integer(const QJsonObject &o, const char *key, int lo, int hi)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble()) {
            ok = false;
            return lo;
        }
        const double d = v.toDouble();
        if (d != double(qint64(d)) || d < lo || d > hi) {
            ok = false;
            return lo;
        }
        return int(d);
    }
    // A missing or non-bool value clears ok and yields toBool's false.
    bool boolean(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        ok = ok && v.isBool();
        return v.toBool();
    }
    // A missing or non-string value clears ok and yields an empty string.
    QString text(const QJsonObject &o, const char *key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        ok = ok && v.isString();
        return v.toString();
    }
    // Requires exactly kTiles entries. teamCount comes from teams(), which never returns an empty
    // vector, so teamCount - 1 is at least 0.
    std::array<Tile, kTiles> tiles(const QJsonValue &v, int teamCount)
    {
        std::array<Tile, kTiles> out;
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.size() != kTiles) {
            ok = false;
            return out;
        }
        std::array<bool, kTiles> seen{};
        for (int i = 0; i < kTiles; ++i) {
            const QJsonObject o = a.at(i).toObject();
            Tile &t = out[i];
            t.line = integer(o, "line", 0, kTiles - 1);
            ok = ok && !seen[t.line];
            seen[t.line] = true;
            t.question = text(o, "question");
            t.answer = text(o, "answer");
            t.state = TileState(integer(o, "state", 0, int(TileState::Missed)));
            t.team = integer(o, "team", 0, teamCount - 1);
        }
        return out;
    }
    // Accepts 1 to kMaxTeams entries. On a wrong shape it returns one default team, so callers' n
    // - 1 bounds never go negative.
    std::vector<Team> teams(const QJsonValue &v)
    {
        std::vector<Team> out;
        const QJsonArray a = v.toArray();
        if (!v.isArray() || a.isEmpty() || a.size() > kMaxTeams) {
            ok = false;
            return std::vector<Team>(1);
        }
        for (const QJsonValue &tv : a) {
            const QJsonObject o = tv.toObject();
            Team t;
            t.name = text(o, "name");
            t.colour = std::uint32_t(integer(o, "colour", 0, 0xFFFFFF));
            t.score = std::int16_t(integer(o, "score", -32768, 32767));
            // The score and lines fields are narrowed to int16 only after their range checks have
            // passed.
            t.linesRewarded = std::int16_t(integer(o, "lines", 0, 8));
            out.push_back(t);
        }
        return out;
    }
};

// Reverses boardKindName. An unknown or missing name gives nullopt, which decodeSavedGame turns
// into kUnreadable.
std::optional<BoardKind> kindOf(const QString &name)
{
    for (BoardKind k : {BoardKind::One, BoardKind::Two, BoardKind::Group})
        if (boardKindName(k) == name)
            return k;
    return std::nullopt;
}

}  // namespace

// These names are the values stored under "board".
QString boardKindName(BoardKind kind)
{
    switch (kind) {
    case BoardKind::One: return QStringLiteral("one");
    case BoardKind::Two: return QStringLiteral("two");
    case BoardKind::Group: return QStringLiteral("group");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

// An unset, empty or relative XDG_STATE_HOME falls back to the home folder's .local/state, as the
// XDG base directory rules ignore relative paths.
QString savedGamePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/domisol/game.json");
}

// Stores the game's row of Quiz_Table and its picture line next to the state, so a later decode
// can tell whether the set changed. gameNo must index both tables.
QByteArray encodeSavedGame(const SavedGame &saved, const Shared &s)
{
    const Game &g = saved.game;
    QJsonArray lines;
    for (int q = 0; q < kTiles; ++q)
        lines.append(s.Quiz_Table[g.gameNo][q]);
    QJsonArray history;
    for (const Verdict &v : g.history)
        history.append(QJsonObject{{"tile", v.tile}, {"team", v.team}, {"right", v.right}, {"answer", v.answer},
                                   {"tiles", tilesJson(v.tiles)}, {"teams", teamsJson(v.teams)},
                                   {"turn", v.turn}, {"answerShown", v.answerShown}});
    const QJsonObject game{
        {"gameNo", g.gameNo},
        {"rules", QJsonObject{{"right", g.rules.rightPoints}, {"line", g.rules.linePoints},
                              {"wrongEndsTile", g.rules.wrongEndsTile}}},
        {"tiles", tilesJson(g.tiles)},
        {"teams", teamsJson(g.teams)},
        {"turn", g.turn},
        {"running", g.running},
        {"picking", g.picking},
        {"clock", QJsonObject{{"limit", g.clock.limit}, {"left", g.clock.left}, {"paused", g.clock.paused}}},
        {"open", g.open},
        {"judged", g.judged},
        {"answerShown", g.answerShown},
        {"typed", g.typed},
        {"played", g.played},
        {"history", history}};
    const QJsonObject root{{"format", kFormat},
                           {"board", boardKindName(saved.board)},
                           {"set", setDir(s)},
                           {"lines", lines},
                           {"picture", s.Picture_Table[g.gameNo]},
                           {"game", game}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

LoadedGame decodeSavedGame(const QByteArray &bytes, const Shared &s)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {std::nullopt, kUnreadable};
    const QJsonObject root = doc.object();
    Reader r;
    // The result is discarded; the call only clears ok on a wrong format.
    r.integer(root, "format", kFormat, kFormat);
    const auto kind = kindOf(root.value(QLatin1String("board")).toString());
    const QString set = r.text(root, "set");
    const QJsonObject o = root.value(QLatin1String("game")).toObject();
    SavedGame saved;
    Game &g = saved.game;
    // gameNo indexes Quiz_Table and Picture_Table only after ok is confirmed. On failure it is 0
    // anyway.
    g.gameNo = r.integer(o, "gameNo", 0, 9);
    const QJsonObject rules = o.value(QLatin1String("rules")).toObject();
    g.rules.rightPoints = r.integer(rules, "right", 0, 1000);
    g.rules.linePoints = r.integer(rules, "line", 0, 1000);
    g.rules.wrongEndsTile = r.boolean(rules, "wrongEndsTile");
    // Teams are read before tiles, turn and history, because their bounds use the team count.
    g.teams = r.teams(o.value(QLatin1String("teams")));
    const int n = int(g.teams.size());
    g.tiles = r.tiles(o.value(QLatin1String("tiles")), n);
    g.turn = r.integer(o, "turn", 0, n - 1);
    g.running = r.boolean(o, "running");
    g.picking = r.boolean(o, "picking");
    const QJsonObject clock = o.value(QLatin1String("clock")).toObject();
    g.clock.limit = std::int16_t(r.integer(clock, "limit", 0, 32767));
    g.clock.left = std::int16_t(r.integer(clock, "left", 0, 32767));
    g.clock.paused = r.boolean(clock, "paused");
    // open may be -1 as well as a tile index.
    g.open = r.integer(o, "open", -1, kTiles - 1);
    g.judged = r.boolean(o, "judged");
    g.answerShown = r.boolean(o, "answerShown");
    g.typed = r.text(o, "typed");
    g.played = r.boolean(o, "played");
    const QJsonValue history = o.value(QLatin1String("history"));
    // Caps the history at 64 verdicts. A longer one is still read but fails at the ok check.
    r.ok = r.ok && history.isArray() && history.toArray().size() <= 64;
    for (const QJsonValue &hv : history.toArray()) {
        const QJsonObject h = hv.toObject();
        Verdict v;
        v.tile = r.integer(h, "tile", 0, kTiles - 1);
        v.team = r.integer(h, "team", 0, n - 1);
        v.right = r.boolean(h, "right");
        v.answer = r.text(h, "answer");
        v.teams = r.teams(h.value(QLatin1String("teams")));
        // Every verdict's team snapshot must have as many teams as the current game.
        r.ok = r.ok && int(v.teams.size()) == n;
        v.tiles = r.tiles(h.value(QLatin1String("tiles")), n);
        v.turn = r.integer(h, "turn", 0, n - 1);
        v.answerShown = r.boolean(h, "answerShown");
        g.history.push_back(v);
    }
    const QJsonArray lines = root.value(QLatin1String("lines")).toArray();
    r.ok = r.ok && lines.size() == kTiles && root.value(QLatin1String("picture")).isString();
    // One needs exactly one team, Two exactly two, and Group three or more. For example, board
    // "two" with three teams is unreadable.
    const bool boardFits = kind && (*kind == BoardKind::One ? n == 1 : *kind == BoardKind::Two ? n == 2 : n >= 3);
    if (!r.ok || !boardFits)
        return {std::nullopt, kUnreadable};
    // Dereferencing kind is safe here because boardFits required it.
    saved.board = *kind;
    // Both paths are compared after cleanPath, so "a/./b/" matches "a/b".
    if (QDir::cleanPath(set) != QDir::cleanPath(setDir(s)))
        return {std::nullopt, kOtherSet};
    // The questions as dealt must still be the set's: the lines and every tile.
    bool same = root.value(QLatin1String("picture")).toString() == s.Picture_Table[g.gameNo];
    // Compares the stored lines position by position with the set's current lines for gameNo.
    for (int q = 0; q < kTiles; ++q)
        same = same && lines.at(q).toString() == s.Quiz_Table[g.gameNo][q];
    // Each tile's question and answer must equal fields 1 and 2 of its line. A missing field
    // compares as an empty string.
    for (const Tile &t : g.tiles) {
        const QString &line = s.Quiz_Table[g.gameNo][t.line];
        same = same && t.question == lineField(line, 1).value_or(QString())
               && t.answer == lineField(line, 2).value_or(QString());
    }
    if (!same)
        return {std::nullopt, kChanged};
    return {saved, QString()};
}

// A missing path gives an empty LoadedGame with no game and no note. A directory, an unopenable
// file or an oversized file gives kUnreadable.
LoadedGame loadSavedGame(const QString &path, const Shared &s)
{
    QFile f(path);
    if (!QFileInfo(path).exists())
        return {};
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly) || f.size() > kMaxBytes)
        return {std::nullopt, kUnreadable};
    return decodeSavedGame(f.read(kMaxBytes), s);
}

// Creates the parent folder first. If that fails, it returns false without encoding anything.
bool writeSavedGame(const QString &path, const SavedGame &saved, const Shared &s)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    return writeFileAtomically(path, encodeSavedGame(saved, s));
}

bool clearSavedGame(const QString &path)
{
    // Returns true when no file existed or the removal succeeded.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

}  // namespace game
