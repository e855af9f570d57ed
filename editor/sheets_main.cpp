// domisol_sheets: a set's printed sheets as a PDF, without a window.
//   domisol_sheets SET_FOLDER OUT.pdf [questions|answers|teams] [GAME|all] [TEAMS]
#include "core/shared_state.h"
#include "data/datafiles.h"
#include "data/quiz_sets.h"
#include "editor/print_sheets.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: domisol_sheets SET_FOLDER OUT.pdf [questions|answers|teams] [GAME|all] [TEAMS]\n";
        return 2;
    }
    Shared s;
    Register_Fonts(s, QCoreApplication::applicationDirPath());
    s.App_Dir = QDir(args.at(1)).absolutePath() + QLatin1Char('/');
    // A set of sets/ is named by its folder; the program's own folder holds the default set.
    const QDir folder(args.at(1));
    s.Set_Name = QFileInfo(folder.absolutePath()).dir().dirName() == QLatin1String("sets") ? folder.dirName()
                                                                                        : kDefaultSetName;
    Load_Quiz(s);
    PrintJob job;
    const QString kind = args.value(3, QStringLiteral("questions"));
    job.kind = kind == QLatin1String("answers") ? SheetKind::AnswerKey
               : kind == QLatin1String("teams") ? SheetKind::TeamSheets
                                                 : SheetKind::Questions;
    const QString game = args.value(4, QStringLiteral("1"));
    job.wholeSet = game == QLatin1String("all");
    job.game = qBound(1, game.toInt(), 10) - 1;
    job.teams = qBound(1, args.value(5, QStringLiteral("2")).toInt(), 12);
    return writeSheetsPdf(args.at(2), s, job) ? 0 : 1;
}
