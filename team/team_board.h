// The team boards: teams take turns, type their answers, and score 30 per
// tile won and 100 per new line of their own. No game clock: Timer1 pulses
// the heart of the team whose turn it is.
// With two teams it is the two-team board FrmMain2 (red and green, the
// elements below up to Label_Winner); with three to six it is the group
// board, which shows its teams in rows (the Group_ elements) and lets the
// host choose how many play between games.
#pragma once

#include "board/board.h"

#include <array>
#include <cstdint>

// What became of an answer: its verdict, or why there is none.
struct AnswerOutcome {
    game::Refusal refusal = game::Refusal::None;
    bool right = false;
    bool judged() const { return refusal == game::Refusal::None; }
};

class TeamBoard : public Board {
    Q_OBJECT
public:
    // teamCount 2: the two-team board; 3 to 6: the group board.
    TeamBoard(Shared &s, const BoardPorts &ports, int teamCount = 2);

    static const game::Rules kRules;
    bool isGroupBoard() const { return m_groups; }

    // ---- fields (derived from the game) ----
    std::array<std::int16_t, 3> Team_Score{};  // entry 2 unused
    std::int16_t Cur_Team = 0;                 // whose turn it is
    std::array<std::int16_t, 3> Team_Lines{};  // entry 2 unused

    // ---- elements of the two-team board ----
    Element Shape1, Shape2;                  // team panels
    std::array<Element, 4> Img_Team;        // 0, 1 on the board; 3 (team 0), 2 (team 1) on Pic_Score
    std::array<Element, 4> Label_Team_Score; // same indexes as Img_Team
    std::array<Element, 2> Img_Win;          // mark stores, never shown
    Element Label1;                          // hint above the answer box
    Element SELECT_IMG;                      // the answering team's heart in the panel
    Element Label7, Label10;                 // empty, no event
    Element Pic_Sel, Label14, Image4, Image5, Shape3, Shape4;
    std::array<Element, 2> Label_Sel_Team;
    Element Label_Mode;      // "한" or "A": what the answer box types
    Element Label_Overrule;  // the host's "right anyway" in the panel
    Element Label_Winner;    // on Pic_Score: who won, or a tie

    // ---- elements of the group board ----
    std::array<Element, game::kMaxTeams> Group_Row, Group_Heart, Group_Name, Group_Score;
    Element Group_CountBox, Group_Count, Group_More, Group_Fewer;
    std::array<Element, game::kMaxTeams> Group_Pick, Group_Pick_Heart, Group_Pick_Name;
    // On Pic_Score, best first: a row, its team's heart, its place, name and score.
    std::array<Element, game::kMaxTeams> Group_Rank, Group_Rank_Heart, Group_Rank_Text;

    // Picture store names used in Element::Picture: "Img_Win(0)", "Img_Win(1)"
    // on the two-team board, "Team(t)" on the group board.
    const QString &markStore(int team) const;

    void Check_Bingo() override;
    void All_Check() override;

    void Label_Sel_Team_Click(int i);  // team i begins
    // The one entry point of an answer: team's text for the open question.
    // The answer box and the devices both come here.
    AnswerOutcome answer(int team, const QString &text);
    // Submit (Command3 or Enter in the answer box): the text typed so far, for
    // the team whose turn it is.
    void Command3_Click();
    // What the answer box holds now (kept with the game, so undo brings it back).
    void setTyped(const QString &text);
    // The host judges the open question right whatever was typed (Ctrl+Enter).
    void Label_Overrule_Click();
    // The answer box now types Hangul (true) or Latin letters.
    void setAnswerMode(bool hangul);
    // Between games on the group board: how many teams play (3 to 6).
    void setTeamCount(int count);
    void Group_More_Click() { setTeamCount(teamCount() + 1); }
    void Group_Fewer_Click() { setTeamCount(teamCount() - 1); }

signals:
    // The question has slid in: the answer box is to take the focus.
    void answerBoxReady();
    // The group board's team count changed (to keep it for the next start).
    void teamCountChanged(int count);

protected:
    bool boardKey(HostKey key, int tile) override;
    void resumeTimer1() override;
    void gameAbandoned() override;
    QString helpText() const override;
    void startGame() override;  // shows the picker
    void afterReveal() override;
    void beforeFinalScore() override;
    void Timer1_Tick() override;
    void afterCheckBingo() override;
    void slideEnded() override;
    const QString &markOf(const game::Tile &tile) const override;
    const QString &statusOf(const game::Tile &tile) const override;
    void renderBoard() override;

private:
    bool giveVerdict(bool right, const QString &answer, bool overrule);
    void stopPulse();
    bool pickerKey(HostKey key, int tile);
    // Team t's heart on the board at side x side, centred where it stands at design.
    void sizeHeart(int team, double side);
    double heartSide(int team) const;
    void renderGroups();
    void renderWinner();

    bool m_groups = false;
    int m_pickFocus = -1;  // the team the picker's keys point at
    int m_shownCount = 0;  // the team count Group_Count shows
    std::array<int, game::kMaxTeams> m_shownScores{};  // what Group_Score shows
};
