// The team board windows: "도미솔게임 - 2팀용" for two teams, "도미솔게임 -
// 모둠용" for three to six.
#pragma once

#include "screens/board_view.h"
#include "team/team_board.h"

class HangulLineEdit;
class JoinControl;
class RoundedShape;
class TeamHeart;
class TeamRow;

class FrmMain2 : public BoardViewOf<TeamBoard> {
    Q_OBJECT
public:
    // Tests hand in their own cue player, generator and clock; by default the
    // program's own (Qt Multimedia, clock-mixed generator, QTimer).
    // teamCount 2: the two-team board; 3 to 6: the group board.
    explicit FrmMain2(Shared &s, std::unique_ptr<CuePlayer> cues = {},
                      std::unique_ptr<RandomSource> random = {}, TimerDriver *clock = nullptr,
                      int teamCount = 2);

    RoundedShape *Shape1 = nullptr, *Shape2 = nullptr;
    std::array<PictureBox *, 4> Img_Team{};        // 0, 1 on the board; 2, 3 on Pic_Score
    std::array<BoardLabel *, 4> Label_Team_Score{};
    BoardLabel *Label1 = nullptr;                  // hint above the answer box
    HangulLineEdit *Text1 = nullptr;               // the answer box
    PictureBox *SELECT_IMG = nullptr;
    ClickArea *Label7 = nullptr, *Label10 = nullptr;
    PictureBox *Pic_Sel = nullptr;
    BoardLabel *Label14 = nullptr;
    PictureBox *Image4 = nullptr, *Image5 = nullptr;
    RoundedShape *Shape3 = nullptr, *Shape4 = nullptr;
    std::array<ClickArea *, 2> Label_Sel_Team{};
    BoardLabel *Label_Mode = nullptr;         // "한" or "A" beside the answer box
    QPushButton *Label_Overrule = nullptr;    // the host's "right anyway"
    BoardLabel *Label_Winner = nullptr;       // on Pic_Score

    // The group board's own: rows, the count, the picker's teams, the ranking.
    std::array<TeamRow *, game::kMaxTeams> Group_Row{};
    std::array<TeamHeart *, game::kMaxTeams> Group_Heart{}, Group_Pick_Heart{};
    std::array<BoardLabel *, game::kMaxTeams> Group_Name{}, Group_Score{}, Group_Pick_Name{}, Group_Rank_Text{};
    std::array<TeamRow *, game::kMaxTeams> Group_Rank{};
    std::array<TeamHeart *, game::kMaxTeams> Group_Rank_Heart{};
    std::array<TeamRow *, game::kMaxTeams> Group_Pick_Face{};
    std::array<ClickArea *, game::kMaxTeams> Group_Pick{};
    RoundedShape *Group_CountBox = nullptr;
    BoardLabel *Group_Count = nullptr;
    QPushButton *Group_More = nullptr, *Group_Fewer = nullptr;

    // Joining from devices (J): the button, the panel and the server.
    JoinControl *join() const { return m_join; }

protected:
    void syncBoard() override;
    QPixmap markPicture(const QString &store) const override;

private:
    void submit();
    void createGroupElements();
    void syncGroups();

    JoinControl *m_join = nullptr;
    bool m_focusWanted = false;
    QWidget *m_pickerFrame = nullptr;
    QWidget *m_scorePanel = nullptr;  // the group board's plain final panel  // the answer box takes the focus at the next sync
};
