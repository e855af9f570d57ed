/*
 * Translates the start screen's board numbers to board kinds and back, describes a saved game for
 * the offer to continue it, and builds and shows board windows. createBoardWindow chooses the
 * window for the number and hooks keepBoardChoices to it, so the clock limit and sound carry over
 * between runs. For the group board it also stores the team count whenever that changes.
 */
#include "screens/board_window.h"

#include "screens/frm_main1.h"
#include "screens/frm_main2.h"

#include "core/settings.h"
#include "widgets/window_util.h"

#include <QWidget>

#include <algorithm>

game::BoardKind boardKindOf(int boardKind)
{
    // 1 is the one-team board, 2 the group board, any other number the two-team board;
    // boardChoiceOf maps the two-team kind back to 0.
    return boardKind == 1 ? game::BoardKind::One : boardKind == 2 ? game::BoardKind::Group : game::BoardKind::Two;
}

int boardChoiceOf(game::BoardKind kind)
{
    return kind == game::BoardKind::One ? 1 : kind == game::BoardKind::Group ? 2 : 0;
}

QString describeSavedGame(const game::SavedGame &saved)
{
    const game::Game &g = saved.game;
    const QString board = saved.board == game::BoardKind::One  ? QStringLiteral("1팀용")
                          : saved.board == game::BoardKind::Two ? QStringLiteral("2팀용")
                                                                : QStringLiteral("모둠용 %1모둠").arg(g.teams.size());
    int left = 0;
    for (const game::Tile &t : g.tiles)
        left += t.state == game::TileState::Covered;
    return QStringLiteral("%1, %2번 게임 (%3칸 남음)").arg(board).arg(g.gameNo + 1).arg(left);
}

void keepBoardChoices(Board &board, QObject *owner)
{
    const auto settings = openSettings();
    const QString limitKey = QStringLiteral("board/clockLimit"), muteKey = QStringLiteral("board/muted");
    // Stored values are applied first, defaulting to the board's current limit and to unmuted.
    board.setClockLimit(settings->value(limitKey, board.clockLimit()).toInt());
    board.setMuted(settings->value(muteKey, false).toBool());
    // Written when one of them changes, not at every change of the board.
    QObject::connect(&board, &Board::changed, owner,
                     [&board, limitKey, muteKey, limit = board.clockLimit(), muted = board.isMuted()]() mutable {
                         // The mutable captures hold the values last seen, so settings are opened
                         // only when one of them differs.
                         if (board.clockLimit() == limit && board.isMuted() == muted)
                             return;
                         const auto settings = openSettings();
                         if (board.clockLimit() != limit)
                             settings->setValue(limitKey, limit = board.clockLimit());
                         if (board.isMuted() != muted)
                             settings->setValue(muteKey, muted = board.isMuted());
                     });
}

QWidget *createBoardWindow(Shared &s, int boardKind, int teamCount)
{
    BoardView *w = nullptr;
    if (boardKind == 1) {
        auto *one = new FrmMain1(s);
        keepBoardChoices(one->board(), one);
        w = one;
    } else if (boardKind == 2) {
        const QString key = QStringLiteral("board/groupTeams");
        // A positive teamCount wins, otherwise the stored count; either is then clamped to the
        // group board's range.
        const int count = teamCount > 0 ? teamCount : openSettings()->value(key, layout::group::kDefaultTeams).toInt();
        auto *groups = new FrmMain2(s, {}, {}, nullptr, std::clamp(count, layout::group::kMinTeams,
                                                                     layout::group::kMaxTeams));
        QObject::connect(&groups->board(), &TeamBoard::teamCountChanged, groups,
                         [key](int n) { openSettings()->setValue(key, n); });
        keepBoardChoices(groups->board(), groups);
        w = groups;
    } else {
        auto *two = new FrmMain2(s);
        keepBoardChoices(two->board(), two);
        w = two;
    }
    // The window deletes itself once closed; callers must not use the pointer after that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

void showBoardWindow(QWidget *board)
{
    // A BoardView restores its remembered full-screen or windowed state; any other widget is
    // centred and shown.
    if (auto *view = qobject_cast<BoardView *>(board)) {
        view->showAsRemembered();
        return;
    }
    centreOnScreen(board);
    board->show();
}
