// Opens the board that the start screen chose.
#pragma once

class QWidget;
struct Shared;

#include "game/saved_game.h"

#include <QString>

// boardKind 1: the one-team board "FrmMain1"; 2: the group board (FrmMain2 with
// teamCount teams, or the count the host chose last, 4 the first time);
// otherwise the two-team board "FrmMain2".
QWidget *createBoardWindow(Shared &s, int boardKind, int teamCount = 0);

// The start screen's board numbers (1, 0, 2) and the kinds a saved game names.
game::BoardKind boardKindOf(int boardKind);
int boardChoiceOf(game::BoardKind kind);
// "2팀용, 3번 게임 (5칸 남음)": what a saved game was, for the offer to continue it.
QString describeSavedGame(const game::SavedGame &saved);

// The board's choices kept between runs (core/settings): the one-team
// clock's limit and the sound; read now, written while owner lives whenever
// the host changes one of them.
class Board;
class QObject;
void keepBoardChoices(Board &board, QObject *owner);

// Shows the board as the teacher last left it: full screen, or a window
// centred on the screen.
void showBoardWindow(QWidget *board);
