// A game as plain data: the deal, the tiles, the teams, the turn, the clock,
// the open question and the verdicts given. The rules are functions of it.
// No widget and no timer: a board keeps time, calls these rules and shows the
// result; a device on the network reads the same data.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace game {

inline constexpr int kTiles = 9;
inline constexpr int kMinTeams = 2;  // on a team board
inline constexpr int kMaxTeams = 6;

enum class TileState : std::uint8_t {
    Covered,  // not won: opens while a game runs
    Won,      // won by Tile::team
    Missed,   // answered wrong where a wrong answer ends the tile (one team)
};

struct Tile {
    int line = 0;  // the game's quiz line (0 to 8) dealt here
    QString question, answer;  // its fields as they were dealt
    TileState state = TileState::Covered;
    int team = 0;  // who won it

    bool operator==(const Tile &o) const
    {
        return line == o.line && question == o.question && answer == o.answer && state == o.state && team == o.team;
    }
};

struct Team {
    QString name;
    std::uint32_t colour = 0;         // 0xRRGGBB
    std::int16_t score = 0;
    std::int16_t linesRewarded = 0;   // lines of its own already given the bonus

    bool operator==(const Team &o) const
    {
        return name == o.name && colour == o.colour && score == o.score && linesRewarded == o.linesRewarded;
    }
};

// What a board scores, and whether a wrong answer ends the tile.
struct Rules {
    int rightPoints = 30;
    int linePoints = 100;
    bool wrongEndsTile = false;
};

struct Clock {
    std::int16_t limit = 60;  // seconds a one-team game may last
    std::int16_t left = 0;    // seconds left
    bool paused = false;
};

// One verdict, with the game as it stood just before it (what undo restores).
struct Verdict {
    int tile = 0;
    int team = 0;
    bool right = false;
    QString answer;  // the text judged (the shown or typed answer)
    std::array<Tile, kTiles> tiles;
    std::vector<Team> teams;
    int turn = 0;
    bool answerShown = false;
};

struct Game {
    Rules rules;
    int gameNo = 0;  // 0 to 9: the ball that dealt it
    std::array<Tile, kTiles> tiles;
    std::vector<Team> teams = std::vector<Team>(1);
    int turn = 0;             // the team whose turn it is
    bool running = false;     // a game runs (between its start and its end)
    bool picking = false;     // the board asks which team begins
    Clock clock;
    int open = -1;            // the tile whose question is open, or -1
    bool judged = false;      // the open question has its verdict
    bool answerShown = false; // the host showed the stored answer (one team)
    QString typed;            // the answer being typed for the open question
    bool played = false;      // ended or revealed since it was dealt: start deals afresh
    std::vector<Verdict> history;  // this game's verdicts, oldest first
};

// Why an answer got no verdict.
enum class Refusal {
    None,
    NoGame,          // no game runs, or the board asks which team begins
    NotItsTurn,
    NoOpenQuestion,
    AlreadyJudged,
    Blank,           // nothing but spaces
    TooLong,
};
QString refusalText(Refusal r);  // in Korean, for the host and the devices

// The six team colours, told apart also by colour-blind pupils, with their names.
struct TeamLook {
    const char *name;       // "빨강 팀" ...
    std::uint32_t colour;
};
const TeamLook &teamLook(int team, int teamCount);
// count teams with their names and colours, scores 0.
std::vector<Team> makeTeams(int count);

// The eight lines of three tiles, in the order they are counted.
extern const std::array<std::array<int, 3>, 8> kLines;

// A new deal of game gameNo: lines[i] is the quiz line under tile i, with its
// question and answer. Scores and rewarded lines go back to 0; the turn stays.
void deal(Game &g, int gameNo, const std::array<Tile, kTiles> &tiles);
bool tileOpens(const Game &g, int tile);
void openQuestion(Game &g, int tile);
// The open question loses its panel (after its verdict, or at the end).
void closeQuestion(Game &g);
// The open question's verdict for the team whose turn it is: false when there
// is none to give (no open question, or it has one).
bool judge(Game &g, bool right, const QString &answer);
// Lines of three tiles won by team.
int linesOf(const Game &g, int team);
// Gives team its bonus when it has more lines than were rewarded; true then.
// One call rewards once, however many lines are new.
bool rewardLines(Game &g, int team);
bool allPlayed(const Game &g);
void passTurn(Game &g);
// The end of a game: nothing open, no turn asked, the clock's pause gone.
void endGame(Game &g);
// Takes back the newest verdict: tiles, scores, lines and turn as they were
// just before it, its question open again. False with none.
bool undo(Game &g);
// Team indexes from the highest score down; ties keep the team order.
std::vector<int> ranking(const Game &g);
// Teams that share the highest score.
int leaders(const Game &g);

}  // namespace game
