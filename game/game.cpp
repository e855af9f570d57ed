/*
 * Implements the tile game's rules as free functions over the plain Game value. They fit together
 * as deal; then tileOpens and openQuestion for a covered tile; judge for the team whose turn it
 * is; rewardLines, passTurn and closeQuestion; and finally endGame. judge saves a full snapshot of
 * tiles, teams, turn and answerShown before changing anything, which is what lets undo bring that
 * state back exactly.
 */
#include "game/game.h"

#include "core/shared_state.h"

#include <algorithm>

namespace game {

// Diagonals first, then columns, then rows, on a 3 by 3 grid numbered row by row from 0.
const std::array<std::array<int, 3>, 8> kLines = {{
    {0, 4, 8}, {2, 4, 6}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};

namespace {
// The two-team board's red and green; then six colours of the Okabe-Ito
// palette, which pupils with colour-blindness also tell apart.
constexpr TeamLook kTwoTeams[2] = {{"빨간 팀", 0xC00000}, {"초록 팀", 0x008000}};
constexpr TeamLook kGroups[kMaxTeams] = {
    {"주황 모둠", 0xE69F00}, {"하늘 모둠", 0x56B4E9}, {"초록 모둠", 0x009E73},
    {"노랑 모둠", 0xF0E442}, {"파랑 모둠", 0x0072B2}, {"분홍 모둠", 0xCC79A7}};
}  // namespace

const TeamLook &teamLook(int team, int teamCount)
{
    // Team numbers are clamped to 0..kMaxTeams-1 before lookup; with two teams or fewer, any team
    // past 1 takes team 1's look.
    team = std::clamp(team, 0, kMaxTeams - 1);
    return teamCount <= 2 ? kTwoTeams[std::min(team, 1)] : kGroups[team];
}

std::vector<Team> makeTeams(int count)
{
    // count is clamped to 1..kMaxTeams, so 0 gives one team and 9 gives six. The looks still use
    // the raw count, so a count of 9 picks the group colours.
    std::vector<Team> teams(std::size_t(std::clamp(count, 1, kMaxTeams)));
    for (int t = 0; t < int(teams.size()); ++t) {
        const TeamLook &look = teamLook(t, count);
        teams[t].name = QString::fromUtf8(look.name);
        teams[t].colour = look.colour;
    }
    return teams;
}

QString refusalText(Refusal r)
{
    switch (r) {
    case Refusal::None: return {};
    case Refusal::NoGame: return QStringLiteral("지금은 게임이 진행 중이 아닙니다.");
    case Refusal::NotItsTurn: return QStringLiteral("지금은 이 팀의 차례가 아닙니다.");
    case Refusal::NoOpenQuestion: return QStringLiteral("열린 문제가 없습니다.");
    case Refusal::AlreadyJudged: return QStringLiteral("이 문제는 이미 판정했습니다.");
    case Refusal::Blank: return QStringLiteral("답을 입력하세요.");
    case Refusal::TooLong: return QStringLiteral("답이 너무 깁니다.");
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

void deal(Game &g, int gameNo, const std::array<Tile, kTiles> &tiles)
{
    g.gameNo = gameNo;
    g.tiles = tiles;
    for (Team &t : g.teams) {
        t.score = 0;
        t.linesRewarded = 0;
    }
    // The clock restarts at its limit; turn, running and picking are left as they were.
    g.clock.left = g.clock.limit;
    g.open = -1;
    g.judged = false;
    g.answerShown = false;
    g.typed.clear();
    g.played = false;
    g.history.clear();
}

bool tileOpens(const Game &g, int tile)
{
    // Only covered tiles open, and only while a game runs, no starting team is being picked and
    // the clock is not paused.
    return tile >= 0 && tile < kTiles && g.running && !g.picking && !g.clock.paused
           && g.tiles[tile].state == TileState::Covered;
}

void openQuestion(Game &g, int tile)
{
    g.open = tile;
    g.judged = false;
    g.answerShown = false;
    g.typed.clear();
}

void closeQuestion(Game &g)
{
    g.open = -1;
    g.judged = false;
    g.answerShown = false;
    g.typed.clear();
}

bool judge(Game &g, bool right, const QString &answer)
{
    if (g.open < 0 || g.judged)
        return false;
    // The turn is clamped into the team range, so an out-of-range turn still credits an existing
    // team.
    const int team = std::clamp(g.turn, 0, int(g.teams.size()) - 1);
    // The snapshot is taken before the tile or the score changes; undo depends on this order.
    g.history.push_back(Verdict{g.open, team, right, answer, g.tiles, g.teams, g.turn, g.answerShown});
    g.judged = true;
    Tile &tile = g.tiles[g.open];
    if (right) {
        tile.state = TileState::Won;
        tile.team = team;
        addInt16(g.teams[team].score, g.rules.rightPoints);
    } else {
        // With wrongEndsTile off, a wrong answer leaves the tile covered so it can be opened
        // again.
        tile.state = g.rules.wrongEndsTile ? TileState::Missed : TileState::Covered;
    }
    return true;
}

int linesOf(const Game &g, int team)
{
    int count = 0;
    for (const auto &line : kLines) {
        bool complete = true;
        for (int c : line)
            complete = complete && g.tiles[c].state == TileState::Won && g.tiles[c].team == team;
        count += complete;
    }
    return count;
}

bool rewardLines(Game &g, int team)
{
    if (team < 0 || team >= int(g.teams.size()))
        return false;
    Team &t = g.teams[team];
    const int lines = linesOf(g, team);
    // Only a rise above the rewarded count pays. Two new lines at once still add linePoints once,
    // and linesRewarded jumps to the new total.
    if (t.linesRewarded >= lines)
        return false;
    t.linesRewarded = std::int16_t(lines);
    addInt16(t.score, g.rules.linePoints);
    return true;
}

bool allPlayed(const Game &g)
{
    return std::all_of(g.tiles.begin(), g.tiles.end(), [](const Tile &t) { return t.state != TileState::Covered; });
}

void passTurn(Game &g)
{
    const int n = std::max(1, int(g.teams.size()));
    // An out-of-range turn is clamped first: with 3 teams, turn 2 passes to 0, and a turn of 7
    // becomes 2 and then 0.
    g.turn = (std::clamp(g.turn, 0, n - 1) + 1) % n;
}

void endGame(Game &g)
{
    g.running = false;
    g.picking = false;
    g.clock.paused = false;
    g.played = true;
    // Going through closeQuestion means endGame also clears the open tile, the verdict flag and
    // the typed text.
    closeQuestion(g);
}

bool undo(Game &g)
{
    if (g.history.empty())
        return false;
    Verdict v = std::move(g.history.back());
    g.history.pop_back();
    g.tiles = v.tiles;
    g.teams = v.teams;
    g.turn = v.turn;
    // Undo resumes play even after endGame, and reopens the judged tile with the judged text put
    // back in typed; the clock is not restored.
    g.running = true;
    g.picking = false;
    g.played = false;
    g.open = v.tile;
    g.judged = false;
    g.answerShown = v.answerShown;
    g.typed = v.answer;
    return true;
}

std::vector<int> ranking(const Game &g)
{
    std::vector<int> order(g.teams.size());
    for (int t = 0; t < int(order.size()); ++t)
        order[t] = t;
    // stable_sort keeps tied teams in team order; scores 30, 100, 30 give order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [&g](int a, int b) { return g.teams[a].score > g.teams[b].score; });
    return order;
}

int leaders(const Game &g)
{
    if (g.teams.empty())
        return 0;
    std::int16_t best = g.teams.front().score;
    for (const Team &t : g.teams)
        best = std::max(best, t.score);
    // Counts the teams tied at the top: scores 100, 100, 30 give 2.
    return int(std::count_if(g.teams.begin(), g.teams.end(), [best](const Team &t) { return t.score == best; }));
}

}  // namespace game
