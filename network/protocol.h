// The messages between the board and the team pages, as JSON text over a
// WebSocket (README, "Joining from devices", lists each with an example).
// Parsing is strict: a message that is too long or is not one of the kinds
// below is an error, and its connection closes.
#pragma once

#include "game/game.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace net {

inline constexpr int kMaxMessageBytes = 4096;
inline constexpr int kMaxAnswerChars = 200;

// What a page sends.
struct ClientMessage {
    enum Kind { Hello, Join, Answer } kind = Hello;
    QString code;   // Hello: the room code
    QString seat;   // Hello: the seat token kept from an earlier visit, or empty
    int team = -1;  // Join: the team chosen
    QString text;   // Answer
};
// nullopt: too long, not JSON, or not a known kind with its fields.
std::optional<ClientMessage> parseClient(const QByteArray &message);

// Why a request got no answer: a short code for programs, and Korean text
// the page shows.
enum class Reason {
    WrongCode, LockedOut, NotJoined, NoSuchTeam, TeamTaken, Full, Freed,
    NoGame, NotItsTurn, NoOpenQuestion, AlreadyJudged, Blank, TooLong,
};
const char *reasonCode(Reason r);
QString reasonText(Reason r);
Reason reasonOf(game::Refusal r);  // r is not Refusal::None

// What the board sends.
QByteArray refusedMessage(Reason r);
QByteArray joinedMessage(int team, const QString &seat);
QByteArray verdictMessage(bool right, int score);
// The game as every page sees it (teams with their devices, turn, phase,
// the open question's text, the newest verdict, the ranking). Never the
// stored answer of a question.
QByteArray stateMessage(const game::Game &g, const std::vector<bool> &hasDevice);

}  // namespace net
