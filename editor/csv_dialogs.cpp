/*
 * Builds the editor's two CSV dialogs. The first is a file dialog that remembers its last folder
 * in the settings and reports the encoding through the file type chosen. The second is a preview
 * that lays a SetCsv out in a read-only table against the tables as they stand now. The two
 * helpers in the anonymous namespace build that table and fill it row by row. The preview only
 * shows the data and returns the user's answer; applying the file is left to the caller.
 */
#include "editor/csv_dialogs.h"

#include "core/settings.h"
#include "core/shared_state.h"
#include "data/editor_rules.h"
#include "data/quiz_line.h"
#include "data/set_csv.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kCsvFolderKey = QStringLiteral("csv/lastFolder");
const QString kUtf8Filter = QStringLiteral("CSV 파일, UTF-8 (*.csv)");
// In the save dialog, the choice between these two filters is what sets *cp949, compared by the
// filter's exact text.
const QString kCp949Filter = QStringLiteral("CSV 파일, 한글 윈도우 엑셀용 CP949 (*.csv)");

// A read-only grid with one column per heading and no row numbers; the last column takes the spare
// width.
QTableWidget *table(QWidget *parent, const QStringList &heads)
{
    auto *t = new QTableWidget(0, int(heads.size()), parent);
    t->setHorizontalHeaderLabels(heads);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    t->setWordWrap(true);
    return t;
}

// Appends a row after the last one. Cells fill the columns from the left, and a column without a
// cell stays empty.
void addRow(QTableWidget *t, const QStringList &cells)
{
    const int r = t->rowCount();
    t->insertRow(r);
    for (int c = 0; c < cells.size(); ++c)
        t->setItem(r, c, new QTableWidgetItem(cells.at(c)));
}

}  // namespace

QString chooseCsvFile(QWidget *parent, bool save, bool *cp949, const QString &suggestedName)
{
    auto settings = openSettings();
    QString folder = settings->value(kCsvFolderKey).toString();
    // Folders are tried in this order: the one remembered from the last choice, then Documents,
    // then the home folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, save ? QStringLiteral("CSV로 내보내기") : QStringLiteral("가져올 CSV 파일"), folder);
    if (parent) {
        dialog.setFont(parent->font());  // a window does not take its owner's font
        dialog.resize(parent->size() * 0.85);
    }
    // Qt's own dialog is used rather than the platform's, so the font and size set just above are
    // the ones it is drawn with.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({kUtf8Filter, kCp949Filter});
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        if (!suggestedName.isEmpty())
            dialog.selectFile(suggestedName + QStringLiteral(".csv"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({QStringLiteral("CSV 파일 (*.csv *.CSV *.txt)")});
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // When the dialog is cancelled, *cp949 keeps whatever the caller set. For a read there is only
    // one filter, so it becomes false.
    if (cp949)
        *cp949 = dialog.selectedNameFilter() == kCp949Filter;
    const QString path = dialog.selectedFiles().first();
    // The chosen file's folder is stored under the same key for both kinds of dialog, so the next
    // open or save starts there.
    settings->setValue(kCsvFolderKey, QFileInfo(path).absolutePath());
    return path;
}

bool showCsvPreview(QWidget *parent, const SetCsv &csv, const Shared &now)
{
    QDialog dialog(parent);
    if (parent)
        dialog.setFont(parent->font());  // a window does not take its owner's font
    dialog.setWindowTitle(QStringLiteral("CSV 가져오기"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *say = new QLabel(&dialog);
    say->setWordWrap(true);
    layout->addWidget(say);
    auto *buttons = new QDialogButtonBox(&dialog);
    // With any problem the whole file is refused. The table lists only the refused rows (line,
    // cells, reason), and the only button closes the dialog, so it cannot return true.
    if (!csv.ok()) {
        say->setText(QStringLiteral("이 파일은 가져올 수 없습니다: 아래 %1줄을 자료 파일에 담을 수 없습니다. "
                                    "고친 뒤 다시 가져오세요. 아무것도 바뀌지 않았습니다.")
                         .arg(csv.problems.size()));
        QTableWidget *t = table(&dialog, {QStringLiteral("줄"), QStringLiteral("내용"), QStringLiteral("이유")});
        for (const CsvProblem &p : csv.problems)
            addRow(t, {QString::number(p.line), p.cells, p.reason});
        t->resizeColumnToContents(0);
        // The content column is given about 30 average characters of width; the reason column,
        // being last, stretches over the rest.
        t->setColumnWidth(1, dialog.fontMetrics().averageCharWidth() * 30);
        t->resizeRowsToContents();
        layout->addWidget(t);
        buttons->addButton(QStringLiteral("닫기"), QDialogButtonBox::RejectRole);
    } else {
        int games = 0, changed = 0;
        QTableWidget *t = table(&dialog, {QStringLiteral("게임"), QStringLiteral("번호"), QStringLiteral("문제"),
                                          QStringLiteral("정답"), QStringLiteral("")});
        for (int g = 0; g < 10; ++g) {
            if (csv.captions[g]) {
                // lineField returns an optional, and comparing it with the file's caption counts a
                // picture line without a caption field as changed.
                const bool same = lineField(now.Picture_Table[g], 2) == *csv.captions[g];
                changed += same ? 0 : 1;
                addRow(t, {QString::number(g + 1), QStringLiteral("그림"), *csv.captions[g], QString(),
                           same ? QString() : QStringLiteral("바뀜")});
            }
            // A game the file does not mention is skipped. A game it does have replaces all nine
            // lines, so each of them is listed and compared.
            if (!csv.quizLines[g])
                continue;
            // games counts only games that have question lines. A caption alone adds its row and,
            // if different, a change, but not a game.
            ++games;
            for (int q = 0; q < 9; ++q) {
                const QString &line = (*csv.quizLines[g])[q];
                const bool same = line == now.Quiz_Table[g][q];
                changed += same ? 0 : 1;
                addRow(t, {QString::number(g + 1), QString::number(q + 1),
                           questionBoxText(lineField(line, 1).value_or(QString())),
                           lineField(line, 2).value_or(QString()), same ? QString() : QStringLiteral("바뀜")});
            }
        }
        t->resizeColumnsToContents();
        t->resizeRowsToContents();
        layout->addWidget(t);
        say->setText(QStringLiteral("%1문제를 읽었습니다. 파일에 있는 %2개 게임은 9문제가 모두 파일대로 바뀝니다 "
                                    "(바뀌는 줄 %3개). 가져온 뒤 저장하기를 눌러야 저장됩니다.")
                         .arg(csv.questionRows)
                         .arg(games)
                         .arg(changed));
        buttons->addButton(QStringLiteral("가져오기"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (parent)
        dialog.resize(parent->size() * 0.8);
    // csv.ok() is checked again, so a refused file is never reported as accepted.
    return dialog.exec() == QDialog::Accepted && csv.ok();
}
