// Names of the values the engine keeps as text or numbers: cell statuses, the
// columns of Cell_QA, mouse buttons.
//
// What each element name is on screen:
//   GBox(0..9)        the ten game balls at the bottom; Ball_Mark the ring of
//                     the game dealt, or the tick of one played
//   Img_SRC, Image1   the play area with the game picture; the picture held
//   Cubix(i)          tile i over the picture; Cover_Cubix(i) its click area,
//                     Cubix_Number(i) its number, Cubix_Icon(i) its mark
//   Command5          "시 작" (start)        Command1   "정 답" (the reveal)
//   Command2          "종 료" (quit)         Label_StartOver "처음부터"
//   Label3            the clock ("60초"); Time_Up ▲ and Command4 ▼ beside it
//   Label1            the one-team score; on the team board the hint above the answer box
//   Pic_Quiz          the question panel: Label9 "N번 문제", Label8 the question,
//                     Text1 the answer (shown, or the team board's answer box),
//                     Command3 "정답" (show the answer / submit)
//   Label7, Label10   "성공" and "실패" (one team; empty on the team board)
//   Pic_Right, Pic_Wrong  the verdict pictures; Pic_Bingo the bingo picture
//   Pic_Score         the final panel: Label6 the one-team score, Label5 its click
//                     area, Label_Winner and Label_Team_Score(3), (2) on the team board
//   Img_Team(0), (1)  the two teams' hearts, Label_Team_Score(0), (1) their scores,
//                     Shape1, Shape2 their panels
//   SELECT_IMG        the heart of the team answering, in the question panel
//   Pic_Sel           the picker "시작할 팀을 선택하세요" (Label14), Label_Sel_Team(0), (1)
//   Group_*           the 모둠 board's rows, count, picker and ranking
//   Pic_Ask           a question to the host (Label_Ask, "예", "아니요");
//                     Pic_Help the key table; Label_Note a note for a moment
#pragma once

#include <QLatin1String>

namespace cell {
inline constexpr QLatin1String NotWon("no");
inline constexpr QLatin1String Won("yes");    // one-team board
inline constexpr QLatin1String Team0("0");   // won by team 0 (team boards: the team's number)
inline constexpr QLatin1String Team1("1");   // won by team 1
}  // namespace cell

// Columns of a Cell_QA row.
namespace qa {
inline constexpr int Question = 0;
inline constexpr int Answer = 1;
inline constexpr int Line = 2;  // the quiz line's index in its game
inline constexpr int Status = 3;
}  // namespace qa

// Mouse buttons as the element events number them.
namespace button {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
}  // namespace button
