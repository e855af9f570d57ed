// The one-team board FrmMain1: the host judges, a game clock counts the game down.
#pragma once

#include "board/board.h"

class OneTeamBoard : public Board {
public:
    OneTeamBoard(Shared &s, const BoardPorts &ports);

    // 10 for a right answer, 30 for new lines; a wrong answer ends the tile.
    static const game::Rules kRules;

    Element Label1;                 // running score
    Element Img_Win, Img_Lose;      // mark stores
    Element Label6;                 // final score on Pic_Score
    Element Label7, Label10;        // "성공", "실패"
    Element Label_TimeUp;           // on Pic_Score: "시간이 다 됐어요!"

    void Check_Bingo() override;
    void All_Check() override;

    void Command3_Click();           // show the answer
    void Label7_Click();             // judge right
    void Label10_Click();            // judge wrong

protected:
    bool boardKey(HostKey key, int tile) override;
    void resumeTimer1() override;
    QString helpText() const override;
    void startGame() override;
    void Timer1_Tick() override;
    const QString &markOf(const game::Tile &tile) const override;
    const QString &statusOf(const game::Tile &tile) const override;
    bool numberHidesWhenOpen() const override { return true; }
    void renderBoard() override;

private:
    bool m_timeUp = false;  // the clock ended this game
    int m_shownScore = 0;   // what Label1 and Label6 show
    // A verdict of the host: refused, with a note, until the answer shows.
    void hostVerdict(bool right);
    // PageDown: start, the next unplayed tile, its answer, then 성공.
    bool presenterNext();
};
