// The games the engine tests play.
#pragma once

#include "core/shared_state.h"

// Game data "Q<g>-<q>;A<g>-<q>" and pictures "p<g>.jpg;caption <g>" for all
// ten games, in a program folder "/game/".
inline void fillGames(Shared &s)
{
    s.App_Dir = QStringLiteral("/game/");
    for (int g = 0; g < 10; ++g) {
        for (int q = 0; q < 9; ++q)
            s.Quiz_Table[g][q] = QStringLiteral("Q%1-%2;A%1-%2").arg(g).arg(q);
        s.Picture_Table[g] = QStringLiteral("p%1.jpg;caption %1").arg(g);
    }
}
