#include "screens/board_window.h"

#include "screens/frm_main1.h"
#include "screens/frm_main2.h"

#include "core/settings.h"
#include "widgets/window_util.h"

#include <QWidget>

#include <algorithm>

QWidget *createBoardWindow(Shared &s, int boardKind)
{
    BoardView *w = nullptr;
    if (boardKind == 1) {
        w = new FrmMain1(s);
    } else if (boardKind == 2) {
        const QString key = QStringLiteral("board/groupTeams");
        const int count = openSettings()->value(key, layout::group::kDefaultTeams).toInt();
        auto *groups = new FrmMain2(s, {}, {}, nullptr, std::clamp(count, layout::group::kMinTeams,
                                                                     layout::group::kMaxTeams));
        QObject::connect(&groups->board(), &TeamBoard::teamCountChanged, groups,
                         [key](int n) { openSettings()->setValue(key, n); });
        w = groups;
    } else {
        w = new FrmMain2(s);
    }
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

void showBoardWindow(QWidget *board)
{
    if (auto *view = qobject_cast<BoardView *>(board)) {
        view->showAsRemembered();
        return;
    }
    centreOnScreen(board);
    board->show();
}
