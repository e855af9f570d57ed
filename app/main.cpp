// 도미솔게임: start-up. The program takes one optional argument, a quiz set
// file to add (a double-click in the file manager); its settings name the
// quiz set used last. The start screen lives as long as the program: a
// board hides it, 처음 화면 on the board shows it again.
#include "core/paths.h"
#include "core/shared_state.h"
#include "editor/editor.h"
#include "game/saved_game.h"
#include "screens/board_view.h"
#include "screens/board_window.h"
#include "screens/set_file_link.h"
#include "screens/set_panel.h"
#include "screens/splash.h"
#include "screens/start_screen.h"
#include "widgets/fonts.h"
#include "widgets/qt_translations.h"
#include "widgets/window_util.h"

#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

int main(int argc, char **argv)
{
    // Qt gets no command line options: the program's only argument is a file.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The user's data folder is ~/.local/share/domisol.
    QCoreApplication::setApplicationName(QStringLiteral("domisol"));
    installQtTranslations();

    // A set file opened while the program runs goes to that copy.
    const QString setFile = argc == 2 ? setFileArgument(QString::fromLocal8Bit(argv[1])) : QString();
    if (!setFile.isEmpty() && passToRunningCopy(setFile))
        return 0;

    Shared &s = shared();
    s.App_Dir = folderWithSeparator(QCoreApplication::applicationDirPath());
    // A write past the file-size limit fails and is reported, not fatal.
    std::signal(SIGXFSZ, SIG_IGN);
    StartScreen start(s, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (start.otherCopy())
        QMessageBox::information(nullptr, QStringLiteral("도미솔게임"),
                                 QStringLiteral("도미솔게임이 이 자료 폴더에서 이미 열려 있습니다.\n"
                                                "이 창은 읽기 전용으로 열립니다: 게임은 할 수 있지만, "
                                                "문제를 고쳐도 저장되지 않습니다.\n"
                                                "문제를 고치려면 먼저 연 창을 쓰세요."));
    frmSplash *splash = start.splash();
    SetPanel *panel = start.setPanel();

    // One copy keeps its running game, so that a crash or a closed window
    // loses nothing; a second, read-only copy keeps none.
    const bool keeping = !start.otherCopy();
    const QString keptPath = game::savedGamePath();
    const game::LoadedGame kept = keeping ? game::loadSavedGame(keptPath, s) : game::LoadedGame{};

    const auto openBoard = [splash, &s, keeping, keptPath](int kind, const game::Game *resume) {
        registerFontsOnce(s);
        QWidget *board = createBoardWindow(s, kind, resume ? int(resume->teams.size()) : 0);
        // A right click on a game ball opens the editor; Main_Renew enables the
        // board in use again (the only board of the run).
        if (auto *view = qobject_cast<BoardView *>(board)) {
            QObject::connect(view, &BoardView::editRequested, view, [view, &s](int game) {
                openEditor(s, game, [view] { view->setEnabled(true); }, view);
            });
            if (keeping)
                view->keepGameAt(keptPath, boardKindOf(kind));
            if (resume)
                view->resumeGame(*resume);
            // 처음 화면: the start screen again, to choose another board or set.
            // The board deletes itself as it closes (createBoardWindow).
            QObject::connect(view, &BoardView::homeRequested, splash, [splash] { splash->showAsRemembered(); });
        }
        showBoardWindow(board);
        splash->hide();  // kept for 처음 화면
    };
    QObject::connect(splash, &frmSplash::boardChosen, splash, [openBoard](int kind) { openBoard(kind, nullptr); });
    // "문제 만들기" or E: the editor on the set in use, from its first game.
    QObject::connect(splash, &frmSplash::editorRequested, splash, [splash, &s] {
        registerFontsOnce(s);
        openEditor(s, 0, [] {}, splash);
    });
    if (kept.saved) {
        const game::SavedGame saved = *kept.saved;
        QObject::connect(splash, &frmSplash::resumeAnswered, splash, [openBoard, saved, keptPath](bool resume) {
            if (resume)
                openBoard(boardChoiceOf(saved.board), &saved.game);
            else
                game::clearSavedGame(keptPath);  // a plain start: the old game goes
        });
        QTimer::singleShot(0, splash, [splash, &s, saved] {
            registerFontsOnce(s);
            splash->offerResume(describeSavedGame(saved));
        });
    } else if (!kept.note.isEmpty()) {
        game::clearSavedGame(keptPath);
        QTimer::singleShot(0, splash, [splash, &s, note = kept.note] {
            registerFontsOnce(s);
            splash->showNote(note);
        });
    }
    splash->showAsRemembered();

    // A set file: offered on the start screen's set panel, or over the board
    // in use. Later copies hand theirs over while this one runs.
    const auto offerSetFile = [splash, panel](const QString &path) {
        QWidget *over = splash;
        if (splash->isVisible()) {
            panel->open();
            over = panel;
        } else if (QWidget *active = QApplication::activeWindow()) {
            over = active;
        } else {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<BoardView *>(w) && w->isVisible())
                    over = w;
        }
        panel->offerImport(path, over);
    };
    new SetFileListener(offerSetFile, &app);
    if (!setFile.isEmpty())
        QTimer::singleShot(0, splash, [offerSetFile, setFile] { offerSetFile(setFile); });
    if (!start.problem().ok)
        QTimer::singleShot(0, splash, [splash, message = start.problem().message] {
            QMessageBox::warning(splash, QStringLiteral("도미솔게임"), message);
        });
    return app.exec();
}
