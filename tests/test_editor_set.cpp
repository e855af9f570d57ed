// The editor over a whole set: choosing games in the list, rows pasted from a
// spreadsheet, a CSV table read into the set or written from it, the keys and
// questions of the window, and the printed sheets checked with poppler's tools.
#include "core/shared_state.h"
#include "data/data_folder.h"
#include "data/datafiles.h"
#include "data/set_csv.h"
#include "editor/editor_boxes.h"
#include "editor/frm_input.h"
#include "editor/print_sheets.h"
#include "tests/editor_fixture.h"
#include "tests/file_io.h"
#include "widgets/fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// Ten games of nine questions on disk; pictures are not needed here.
struct SetFixture {
    QTemporaryDir dir;
    Shared s;
    // Counts how often the unsaved-changes question was asked. The answer returned is the member
    // below.
    int asked = 0;  // questions about unsaved changes
    FrmInput::KeepChanges answer = FrmInput::KeepChanges::Discard;
    // Counts the questions about carrying pasted rows into the next games. goOn is the answer
    // given.
    int moreAsked = 0;
    bool goOn = true;  // the answer to "next games?"
    // Collects the editor's messages, where the Hangul fixture fails the test on them.
    QStringList messages;

    // Each line reads "게임G 문제Q;답Q". For example, game index 1, question index 4 gives "게임2
    // 문제5;답5". qFatal stops the whole run if the files cannot be written.
    SetFixture()
    {
        s.App_Dir = dir.path() + QLatin1Char('/');
        s.Set_Name = QStringLiteral("3월 첫째 주");
        for (int g = 0; g < 10; ++g) {
            for (int q = 0; q < 9; ++q)
                s.Quiz_Table[g][q] = QStringLiteral("게임%1 문제%2;답%3").arg(g + 1).arg(q + 1).arg(q + 1);
            s.Picture_Table[g] = QStringLiteral("%1.jpg;그림 %1").arg(g + 1);
        }
        if (!savePictureFile(s) || !saveQuizFile(s))
            qFatal("fixture not written");
    }
    // Members are destroyed after this body, so the folder is released before the temporary
    // directory is removed.
    ~SetFixture() { releaseDataFolder(s.App_Dir); }
    // Waits only until the window is exposed, not until it is active. Tests that send key clicks
    // activate it themselves.
    FrmInput *open(int game)
    {
        s.Edit_Game_No = std::int16_t(game);
        auto *w = new FrmInput(s, [] {});
        w->setMessenger([this](QWidget *, const QString &text) { messages << text; });
        w->setChangesQuestion([this](QWidget *) {
            ++asked;
            return answer;
        });
        w->setMoreRowsQuestion([this](QWidget *, int) {
            ++moreAsked;
            return goOn;
        });
        w->show();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    Shared disk() const { return reloaded(s.App_Dir); }
};

// Flushes deferred deletes so the QPointer of an editor that closed itself becomes null.
void unload()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// n rows as a spreadsheet copies them: question TAB answer, CR LF.
QString spreadsheetRows(int n)
{
    QString text;
    for (int k = 1; k <= n; ++k)
        text += QStringLiteral("붙인 질문 %1\t붙인 답 %1\r\n").arg(k);
    return text;
}

QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    // A tool that cannot start, takes longer than 20 s or exits non-zero gives an empty string.
    // The callers' contains() checks then fail and print that output.
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestEditorSet : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pastedRows_data();
    void pastedRows();
    void gamesChosenInTheListAreSavedTogether();
    void cancelAfterChoosingGamesAsksAndWritesNothing();
    void failedSetSaveWritesNothing();
    void csvReadIntoTheEditor_data();
    void csvReadIntoTheEditor();
    void csvThatIsNoTableIsRefused();
    void csvWrittenWithUnsavedEdits();
    void ctrlSSavesAndStays();  // and Ctrl+O browses
    void opensWithTheFirstQuestionFocused();
    void unsavedQuestionNamesTheGame();
    void printedSheets_data();
    void printedSheets();
};

void TestEditorSet::initTestCase()
{
    // The program's Korean faces, as the printed pages embed them.
    Shared fonts;
    // DOMISOL_RUN_DIR must expand to a string literal for QStringLiteral to accept it.
    Register_Fonts(fonts, QStringLiteral(DOMISOL_RUN_DIR));
}

void TestEditorSet::pastedRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("from");  // question box pasted into
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<int>("asked");
    // Worked case: 20 rows from question 1 fill all nine lines of game 2, all nine of game 3 and
    // two of game 4, after one question.
    QTest::addColumn<QList<int>>("filledPerGame");  // games 2, 3, 4: rows pasted into each
    QTest::newRow("9 rows into question 1: this game only") << 9 << 0 << true << 0 << QList<int>{9, 0, 0};
    QTest::newRow("20 rows, next games agreed") << 20 << 0 << true << 1 << QList<int>{9, 9, 2};
    QTest::newRow("20 rows, this game only") << 20 << 0 << false << 1 << QList<int>{9, 0, 0};
    // From question index 4, only five rows fit in game 2, at indices 4 to 8. The other four go to
    // indices 0 to 3 of game 3.
    QTest::newRow("9 rows into question 5: 4 go on") << 9 << 4 << true << 1 << QList<int>{5, 4, 0};
}

// Rows pasted into a question box (game 2) fill it and the boxes below, then
// the next games when the teacher agrees; the save writes them all.
void TestEditorSet::pastedRows()
{
    QFETCH(int, rows);
    QFETCH(int, from);
    QFETCH(bool, goOn);
    QFETCH(int, asked);
    QFETCH(QList<int>, filledPerGame);
    SetFixture f;
    f.goOn = goOn;
    QPointer<FrmInput> w = f.open(1);
    QApplication::clipboard()->setText(spreadsheetRows(rows));
    w->qa1(from)->setFocus();
    // Pastes into the question box. The tab in each row splits question from answer, as the next
    // two checks show.
    w->qa1(from)->paste();
    QCOMPARE(f.moreAsked, asked);
    QCOMPARE(w->qa1(from)->toPlainText(), QStringLiteral("붙인 질문 1"));
    QCOMPARE(w->qa_answer1(from)->text(), QStringLiteral("붙인 답 1"));
    // The editor stays at game 2, yet the save also writes the rows that went into the next games.
    QVERIFY(w->save());
    const Shared disk = f.disk();
    int k = 1;
    // Walks game indices 1 to 3 against filledPerGame. Only the first game starts at the pasted
    // box, and k keeps counting rows across games.
    for (int g = 1; g <= 3; ++g) {
        const int start = g == 1 ? from : 0;
        for (int q = 0; q < 9; ++q) {
            const bool pasted = q >= start && q < start + filledPerGame[g - 1];
            const QString want = pasted ? QStringLiteral("붙인 질문 %1;붙인 답 %1").arg(k++)
                                        : f.s.Quiz_Table[g][q];
            QCOMPARE(disk.Quiz_Table[g][q], want);
            // Every line not pasted into must still be the fixture's line.
            if (!pasted)
                QCOMPARE(want, QStringLiteral("게임%1 문제%2;답%3").arg(g + 1).arg(q + 1).arg(q + 1));
        }
    }
    // The game before the pasted one is never touched.
    QCOMPARE(disk.Quiz_Table[0], f.s.Quiz_Table[0]);
}

void TestEditorSet::gamesChosenInTheListAreSavedTogether()
{
    SetFixture f;
    // One emptied line, written to disk before the editor opens, so game 4's list entry counts
    // eight filled lines.
    f.s.Quiz_Table[3][5].clear();
    QVERIFY(saveQuizFile(f.s));
    QPointer<FrmInput> w = f.open(0);
    QCOMPARE(w->gameList()->count(), 10);
    QVERIFY(w->gameList()->item(3)->text().contains(QStringLiteral("그림 4")));
    QVERIFY(w->gameList()->item(3)->text().contains(QStringLiteral("8/9")));  // an empty line in the fixture
    // An edit to game 1 that must survive switching to game 4 and back.
    w->qa1(0)->setPlainText(QStringLiteral("1번 게임 고침"));
    // Choosing a row switches the game, the window title and the boxes' contents.
    w->gameList()->setCurrentRow(3);
    QCOMPARE(w->game(), 3);
    QCOMPARE(w->windowTitle(), QStringLiteral("4번 게임 문제 입력 - 3월 첫째 주"));
    QCOMPARE(w->qa1(0)->toPlainText(), QStringLiteral("게임4 문제1"));
    w->qa_answer1(8)->setText(QStringLiteral("4번 게임 고침"));
    w->qa1(2)->clear();  // blank boxes keep the old line: still counted
    w->qa_answer1(2)->clear();
    w->qa1(5)->setPlainText(QStringLiteral("채운 질문"));
    // A line with only its question filled still does not count; the answer below completes it and
    // the count becomes 9/9.
    QVERIFY(w->gameList()->item(3)->text().contains(QStringLiteral("8/9")));
    w->qa_answer1(5)->setText(QStringLiteral("채운 답"));
    QVERIFY(w->gameList()->item(3)->text().contains(QStringLiteral("9/9")));
    w->gameList()->setCurrentRow(0);
    QCOMPARE(w->qa1(0)->toPlainText(), QStringLiteral("1번 게임 고침"));  // kept while away
    // One save writes both games without asking anything, and the editor closes.
    QVERIFY(w->save());
    unload();
    QVERIFY(!w);
    QCOMPARE(f.asked, 0);
    const Shared disk = f.disk();
    QCOMPARE(disk.Quiz_Table[0][0], QStringLiteral("1번 게임 고침;답1"));
    QCOMPARE(disk.Quiz_Table[3][8], QStringLiteral("게임4 문제9;4번 게임 고침"));
    QCOMPARE(disk.Quiz_Table[3][2], QStringLiteral("게임4 문제3;답3"));  // blank boxes keep the old line
    QCOMPARE(disk.Quiz_Table[3][5], QStringLiteral("채운 질문;채운 답"));
    // The in-memory tables were updated to match what was written.
    QCOMPARE(disk.Quiz_Table, f.s.Quiz_Table);
}

void TestEditorSet::cancelAfterChoosingGamesAsksAndWritesNothing()
{
    SetFixture f;
    const QByteArray quiz = readAll(f.s.App_Dir + kQuizFileName);
    QPointer<FrmInput> w = f.open(0);
    // The edit is made in game 6 and then left behind by switching to game 2, so the shown game
    // itself has no edit.
    w->gameList()->setCurrentRow(5);
    w->qa1(4)->setPlainText(QStringLiteral("고친 질문"));
    w->gameList()->setCurrentRow(1);  // the edit now waits in another game
    f.answer = FrmInput::KeepChanges::Stay;
    // Stay keeps the editor open. The second cancel with Discard closes it; each cancel asks once.
    w->cancel();
    QCOMPARE(f.asked, 1);
    QVERIFY(w->isVisible());
    f.answer = FrmInput::KeepChanges::Discard;
    w->cancel();
    unload();
    QVERIFY(!w);
    QCOMPARE(f.asked, 2);
    // The quiz file's bytes and the shared line are both unchanged.
    QCOMPARE(readAll(f.s.App_Dir + kQuizFileName), quiz);
    QCOMPARE(f.s.Quiz_Table[5][4], QStringLiteral("게임6 문제5;답5"));
}

// Edits and new pictures of two games, saved into a set whose img/ cannot
// be written: no picture and neither data file changes, the editor keeps
// every edit, and once img/ is writable one save stores it all.
void TestEditorSet::failedSetSaveWritesNothing()
{
    SetFixture f;
    const QString img = f.s.App_Dir + QStringLiteral("img");
    QVERIFY(QDir(f.s.App_Dir).mkdir(QStringLiteral("img")));
    const QByteArray quiz = readAll(f.s.App_Dir + kQuizFileName);
    const QByteArray pictures = readAll(f.s.App_Dir + kPictureFileName);
    QPointer<FrmInput> w = f.open(2);
    // Each example image is 40 + i pixels wide, so examples 1 and 2 are saved as 41×30 and 42×30,
    // as checked at the end.
    w->setExampleSource([](int i) {
        QImage picture(40 + i, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        return picture;
    });
    w->pickExample(1);
    w->qa1(0)->setPlainText(QStringLiteral("3번 게임 새 질문"));
    w->gameList()->setCurrentRow(5);
    w->pickExample(2);
    w->qa_answer1(8)->setText(QStringLiteral("6번 게임 새 답"));
    // img/ becomes read-only for the owner, so writing the pictures fails.
    QVERIFY(QFile::setPermissions(img, QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(!w->save());
    // Restored right after the failed save, so an assertion failing below does not leave img/
    // read-only.
    QVERIFY(QFile::setPermissions(img, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(f.messages.size(), 1);
    QCOMPARE(readAll(f.s.App_Dir + kQuizFileName), quiz);
    QCOMPARE(readAll(f.s.App_Dir + kPictureFileName), pictures);
    // Neither a picture nor any hidden leftover file is in img/.
    QVERIFY(QDir(img).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(w->isVisible() && w->hasChanges());

    // The same editor, with every edit kept, now saves both games and both pictures at once.
    QVERIFY(w->save());
    const Shared disk = f.disk();
    QCOMPARE(disk.Quiz_Table[2][0], QStringLiteral("3번 게임 새 질문;답1"));
    QCOMPARE(disk.Quiz_Table[5][8], QStringLiteral("게임6 문제9;6번 게임 새 답"));
    // Each saved caption is the title of the example picked for that game.
    QCOMPARE(disk.Picture_Table[2], QStringLiteral("3.jpg;") + exampleTitles().at(1));
    QCOMPARE(disk.Picture_Table[5], QStringLiteral("6.jpg;") + exampleTitles().at(2));
    QCOMPARE(QImage(img + QStringLiteral("/3.jpg")).size(), QSize(41, 30));
    QCOMPARE(QImage(img + QStringLiteral("/6.jpg")).size(), QSize(42, 30));
}

void TestEditorSet::csvReadIntoTheEditor_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("taken");
    // The first row is a CP949 table in which the quoted field keeps its comma.
    QTest::newRow("CP949 table") << QByteArray("\xB0\xD4\xC0\xD3,\xB9\xAE\xC1\xA6,\xC1\xA4\xB4\xE4\r\n"  // 게임,문제,정답
                                               "2,#\xB1\xD7\xB8\xB2,\xB9\xD9\xBA\xA7\xC5\xBE\r\n"  // 2,#그림,바벨탑
                                               "2,\"a, b\",c\r\n")
                                 << true;
    QTest::newRow("one row too few: nothing taken") << QByteArray("2,\"a, b\",c\r\n2,short\r\n") << false;
}

void TestEditorSet::csvReadIntoTheEditor()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, taken);
    SetFixture f;
    const QString path = f.dir.filePath(QStringLiteral("set.csv"));
    QVERIFY(writeAll(path, file));
    QPointer<FrmInput> w = f.open(1);
    // Offers the CSV only for reading. A request for a save path gets an empty string.
    w->setCsvChooser([&path](QWidget *, bool save, bool *) { return save ? QString() : path; });
    int previews = 0;
    bool wasOk = false;
    // Counts previews and records whether the parsed table was ok(). It always accepts, so only
    // ok() decides whether anything is taken.
    w->setCsvPreview([&](QWidget *, const SetCsv &csv, const Shared &) {
        ++previews;
        wasOk = csv.ok();
        return true;
    });
    w->importCsv();
    QCOMPARE(previews, 1);
    QCOMPARE(wasOk, taken);
    QCOMPARE(w->hasChanges(), taken);
    // When the table is taken, game 2 is replaced as a whole: question 1 becomes "a, b", question
    // 2 becomes empty and the caption comes from the table.
    QCOMPARE(w->qa1(0)->toPlainText(), taken ? QStringLiteral("a, b") : QStringLiteral("게임2 문제1"));
    QCOMPARE(w->qa1(1)->toPlainText(), taken ? QString() : QStringLiteral("게임2 문제2"));
    QCOMPARE(w->Text1()->toPlainText(), taken ? QStringLiteral("바벨탑") : QStringLiteral("그림 2"));
    QVERIFY(w->save());
    const Shared disk = f.disk();
    // The lines left empty by the table are also written empty. Game 3 stays as it was.
    QCOMPARE(disk.Quiz_Table[1][0], taken ? QStringLiteral("a, b;c") : QStringLiteral("게임2 문제1;답1"));
    QCOMPARE(disk.Quiz_Table[1][1], taken ? QString() : QStringLiteral("게임2 문제2;답2"));
    QCOMPARE(disk.Quiz_Table[2], f.s.Quiz_Table[2]);
}

// A file that is no table is refused before any preview.
void TestEditorSet::csvThatIsNoTableIsRefused()
{
    SetFixture f;
    const QString big = f.dir.filePath(QStringLiteral("big.csv"));
    // A file one byte over 4 MiB. The second path tried is a directory.
    QVERIFY(writeAll(big, QByteArray(4 * 1024 * 1024 + 1, 'a')));
    QPointer<FrmInput> w = f.open(0);
    int previews = 0;
    w->setCsvPreview([&previews](QWidget *, const SetCsv &, const Shared &) { return ++previews > 0; });
    for (const QString &path : {big, f.dir.path()}) {
        // The lambda captures the loop variable by reference. It is used only during the
        // importCsv() call in the same iteration.
        w->setCsvChooser([&path](QWidget *, bool, bool *) { return path; });
        w->importCsv();
    }
    QCOMPARE(previews, 0);
    // One message per refused path, in the order they were tried.
    QCOMPARE(f.messages.size(), 2);
    QVERIFY2(f.messages[0].contains(QStringLiteral("너무 큽니다")), qPrintable(f.messages[0]));
    QVERIFY2(f.messages[1].contains(QStringLiteral("파일이 아닙니다")), qPrintable(f.messages[1]));
    QVERIFY(!w->hasChanges());
    delete w;
}

void TestEditorSet::csvWrittenWithUnsavedEdits()
{
    SetFixture f;
    const QString path = f.dir.filePath(QStringLiteral("out.csv"));
    QPointer<FrmInput> w = f.open(2);
    // An unsaved two-line question that the export must still include.
    w->qa1(0)->setPlainText(QStringLiteral("아직 저장 안 한\n두 줄 질문"));
    // Asks for CP949 through the out-flag and gives a path only for saving.
    w->setCsvChooser([&path](QWidget *, bool save, bool *cp949) {
        *cp949 = true;
        return save ? path : QString();
    });
    w->exportCsv();
    const QByteArray bytes = readAll(path);
    // No UTF-8 byte-order mark at the start.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));  // CP949 has no mark
    const SetCsv csv = readSetCsv(bytes);
    QVERIFY(csv.ok());
    QCOMPARE(csv.encoding, TextEncoding::Cp949);
    // The line break is written as <br>, the form the data lines use.
    QCOMPARE((*csv.quizLines[2])[0], QStringLiteral("아직 저장 안 한<br>두 줄 질문;답1"));
    // 90 question rows: ten games of nine lines each.
    QCOMPARE(csv.questionRows, 90);
    delete w;
}

void TestEditorSet::ctrlSSavesAndStays()
{
    SetFixture f;
    QPointer<FrmInput> w = f.open(0);
    // Activated before the key clicks, unlike most tests here, which only need the window exposed.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    w->qa_answer1(0)->setFocus();
    w->qa_answer1(0)->setText(QStringLiteral("새 답"));
    QTest::keyClick(w->qa_answer1(0), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S has already written the file, and the window stays open with nothing left to save.
    QCOMPARE(f.disk().Quiz_Table[0][0], QStringLiteral("게임1 문제1;새 답"));
    QVERIFY(w->isVisible());
    QVERIFY(!w->hasChanges());
    int chosen = 0;
    // Returns an empty path, as a cancelled file dialog would.
    w->setFileChooser([&chosen](QWidget *) {
        ++chosen;
        return QString();
    });
    QTest::keyClick(w->qa1(3), Qt::Key_O, Qt::ControlModifier);  // 그림 찾아보기
    QCOMPARE(chosen, 1);
    w->close();
    unload();
    // Closing after the save has nothing unsaved, so no question is asked.
    QCOMPARE(f.asked, 0);
}

void TestEditorSet::opensWithTheFirstQuestionFocused()
{
    SetFixture f;
    QPointer<FrmInput> w = f.open(4);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Polls, because the first question box may get the focus only after later events.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->qa1(0)));
    delete w;
}

// The real question box, closed by its 취소: its title names the game.
void TestEditorSet::unsavedQuestionNamesTheGame()
{
    SetFixture f;
    QPointer<FrmInput> w = f.open(6);
    // The real dialog replaces the fixture's counting question.
    w->setChangesQuestion(askAboutChanges);
    w->qa1(0)->setPlainText(QStringLiteral("고침"));
    QString title;
    // Runs inside the modal event loop that cancel() starts. It reads the title and rejects the
    // box. A QVERIFY failure here leaves only this lambda, and the empty title then fails the
    // comparison below.
    QTimer::singleShot(0, [&title] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        box->reject();  // Escape: 취소, stay
    });
    w->cancel();
    // Game index 6 appears as "7번 게임", followed by the set's name.
    QCOMPARE(title, QStringLiteral("7번 게임 문제 입력 - 3월 첫째 주"));
    QVERIFY(w->isVisible());
    delete w;
}

void TestEditorSet::printedSheets_data()
{
    // The sheet kind is passed as an int and cast back, so no metatype is needed for it.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("wholeSet");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("words");
    // The <br> in game 3's first question splits it over two lines, so each half is looked for on
    // its own.
    QTest::newRow("questions of game 3") << int(SheetKind::Questions) << false << 1
                                         << QStringList{QStringLiteral("3월 첫째 주"), QStringLiteral("3번 게임"),
                                                        QStringLiteral("그림 3"), QStringLiteral("무지개 색은"),
                                                        QStringLiteral("몇 가지"), QStringLiteral("게임3 문제9")};
    QTest::newRow("questions of the set") << int(SheetKind::Questions) << true << 10
                                          << QStringList{QStringLiteral("10번 게임"), QStringLiteral("게임10 문제9")};
    QTest::newRow("answer key of the set") << int(SheetKind::AnswerKey) << true << 10
                                           << QStringList{QStringLiteral("정답지"), QStringLiteral("정답: 일곱")};
    // With job.teams = 3, one page per team.
    QTest::newRow("team sheets, 3 teams") << int(SheetKind::TeamSheets) << false << 3
                                          << QStringList{QStringLiteral("팀 답안지 3"), QStringLiteral("그림 3")};
}

// A PDF of A4 pages with the set's name, the caption and the texts, its
// Korean faces embedded.
void TestEditorSet::printedSheets()
{
    QFETCH(int, kind);
    QFETCH(bool, wholeSet);
    QFETCH(int, pages);
    QFETCH(QStringList, words);
    SetFixture f;
    f.s.Quiz_Table[2][0] = QStringLiteral("무지개 색은<br>몇 가지일까요?;일곱");
    const QString pdf = f.dir.filePath(QStringLiteral("sheets.pdf"));
    // job.game is zero-based, so game 2 prints as "3번 게임".
    PrintJob job;
    job.kind = SheetKind(kind);
    job.game = 2;
    job.wholeSet = wholeSet;
    job.teams = 3;
    QVERIFY(writeSheetsPdf(pdf, f.s, job));
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
    const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                               QStringLiteral("-")});
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in:\n") + text.left(600)));
    // pdftotext ends every page with a form feed, so the count equals the page count.
    QCOMPARE(text.count(QLatin1Char('\f')), pages);
    const QString fonts = runTool(QStringLiteral("pdffonts"), {pdf});
    // Columns emb, sub, uni: every face embedded.
    const QRegularExpression flags(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+$"),
                                   QRegularExpression::MultilineOption);
    int faces = 0;
    for (auto it = flags.globalMatch(fonts); it.hasNext(); ++faces)
        QVERIFY2(it.next().captured(1) == QLatin1String("yes"), qPrintable(fonts));
    // At least one face must be matched, so empty or failed pdffonts output cannot pass.
    QVERIFY2(faces > 0, qPrintable(fonts));
}

QTEST_MAIN(TestEditorSet)
#include "test_editor_set.moc"
