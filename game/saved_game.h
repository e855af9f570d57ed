// A running game kept on disk after every change, so that a crash, a dead
// battery or a closed window does not lose it. The file is JSON:
//   {"format": 1, "board": "one" | "two" | "group", "set": <the set's folder>,
//    "lines": [<the game's nine quiz lines>], "picture": <its picture line>,
//    "game": {<the game: deal, tiles, teams, turn, clock, question, history>}}
// It is tied to the set and the game it came from: when either changed since,
// it is dropped.
#pragma once

#include "game/game.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Shared;

namespace game {

enum class BoardKind { One, Two, Group };
QString boardKindName(BoardKind kind);

struct SavedGame {
    BoardKind board = BoardKind::Two;
    Game game;
};

// The state folder's file: $XDG_STATE_HOME/domisol/game.json (~/.local/state/domisol).
QString savedGamePath();

QByteArray encodeSavedGame(const SavedGame &saved, const Shared &s);

struct LoadedGame {
    std::optional<SavedGame> saved;
    QString note;  // why a saved game was dropped, one line of Korean; empty when there was none
};
// The saved game, when it reads and still matches the set in use and its questions.
LoadedGame decodeSavedGame(const QByteArray &bytes, const Shared &s);

// Reads the file at path (no file: nothing, no note).
LoadedGame loadSavedGame(const QString &path, const Shared &s);
// Writes it atomically; false when it could not be written (the old file stays).
bool writeSavedGame(const QString &path, const SavedGame &saved, const Shared &s);
// Removes it; true when it is gone.
bool clearSavedGame(const QString &path);

}  // namespace game
