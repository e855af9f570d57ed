// The game's state as the tests read it from a board.
#pragma once

#include "board/board.h"

// "play" while a game runs, "end" between games.
inline QString playState(const Board &b)
{
    return b.game().running ? QStringLiteral("play") : QStringLiteral("end");
}
