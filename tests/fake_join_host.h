// The board as the join server sees it, over plain game data.
#pragma once

#include "network/session.h"

#include <QList>
#include <QPair>

// A board of four teams; a game runs with team 1's turn and tile 4 open.
struct FakeHost : net::Host {
    game::Game g;
    QList<QPair<int, QString>> answers;  // what reached the entry point
    FakeHost()
    {
        g.teams = game::makeTeams(4);
        for (int i = 0; i < game::kTiles; ++i) {
            g.tiles[std::size_t(i)].question = QStringLiteral("문제<br>%1").arg(i);
            g.tiles[std::size_t(i)].answer = QStringLiteral("비밀답%1").arg(i);
        }
        g.running = true;
        g.turn = 1;
        g.open = 4;
    }
    const game::Game &game() const override { return g; }
    Outcome answer(int team, const QString &text) override
    {
        answers.append({team, text});
        if (team != g.turn)
            return {game::Refusal::NotItsTurn};
        if (g.judged)
            return {game::Refusal::AlreadyJudged};
        const bool right = text == g.tiles[std::size_t(g.open)].answer;
        g.judged = true;
        if (right)
            g.teams[std::size_t(team)].score += 30;
        return {game::Refusal::None, right};
    }
};

