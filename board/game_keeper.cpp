/*
 * Saves the board's running game to its file on every gameChanged, or clears the file once no game
 * runs; forget() stops the saving first, then clears the file.
 */
#include "board/game_keeper.h"

#include "board/board.h"

GameKeeper::GameKeeper(Board &board, game::BoardKind kind, const Shared &s, const QString &path)
    : QObject(&board), m_board(board), m_kind(kind), m_s(s), m_path(path)
{
    connect(&board, &Board::gameChanged, this, &GameKeeper::keep);
}

void GameKeeper::keep()
{
    const game::Game &g = m_board.game();
    // failed() reflects only this latest write or clear.
    m_failed = g.running ? !game::writeSavedGame(m_path, game::SavedGame{m_kind, g}, m_s)
                         : !game::clearSavedGame(m_path);
    emit kept();
}

void GameKeeper::forget()
{
    // The board may tick once more before it goes: nothing is written again.
    disconnect(&m_board, &Board::gameChanged, this, &GameKeeper::keep);
    m_failed = !game::clearSavedGame(m_path);
}
