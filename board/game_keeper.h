// Keeps the running game of a board on disk after every change worth keeping
// (Board::gameChanged), and removes it once no game runs: an ended game, a
// start over, a confirmed quit.
#pragma once

#include "game/saved_game.h"

#include <QObject>
#include <QString>

class Board;
struct Shared;

class GameKeeper : public QObject {
    Q_OBJECT
public:
    GameKeeper(Board &board, game::BoardKind kind, const Shared &s, const QString &path);

    // The host quit or went back to the start: nothing is left to continue,
    // and nothing is kept after.
    void forget();
    // The last write failed (the file on disk is the one before it, or none).
    bool failed() const { return m_failed; }

signals:
    // A game was written (or removed): for tests that follow the saves.
    void kept();

private:
    void keep();

    Board &m_board;
    game::BoardKind m_kind;
    const Shared &m_s;
    QString m_path;
    bool m_failed = false;
};
