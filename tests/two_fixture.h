// A team board on virtual time over the game data of OneFixture.
#pragma once

#include "team/team_board.h"
#include "tests/board_fixture.h"

// A team board (two teams, or the group board's three to six) over the game
// data of OneFixture ("Q<g>-<q>;A<g>-<q>").
struct TwoFixture {
    Shared s;
    RecordingCues cues;
    FakePictures pictures;
    FixedText text;
    ManualClock clock;
    ClockMixedRandom random;
    std::unique_ptr<TeamBoard> board;

    explicit TwoFixture(int teams = 2)
    {
        fillGames(s);
        board = std::make_unique<TeamBoard>(s, BoardPorts{&cues, &pictures, &text, &random, &clock}, teams);
        board->Set_Init();
        board->layoutStep();
    }
    TeamBoard &b() { return *board; }
    // Start pressed and team `starter` picked.
    TeamBoard &started(int starter)
    {
        board->Command5_Click();
        board->Label_Sel_Team_Click(starter);
        return *board;
    }
    // Opens cell i and lets the panel slide in.
    void open(int i)
    {
        board->Cover_Cubix_Click(i);
        clock.advance(300);
    }
    void submit(const QString &typed)
    {
        board->setTyped(typed);
        board->Command3_Click();
    }
    // Whoever's turn it is answers cell i; the chain is left pending.
    void answer(int i, bool right)
    {
        open(i);
        submit(right ? board->Cell_QA[i][1] : QStringLiteral("틀린 답"));
    }
    // Answers and lets the whole chain run.
    void play(int i, bool right)
    {
        answer(i, right);
        clock.advance(2500);
    }
    QSizeF heart(int t) const { return {board->Img_Team[t].Width, board->Img_Team[t].Height}; }
};

