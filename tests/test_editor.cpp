// The quiz editor on screen (offscreen platform) with a temporary App_Dir:
// filling, the window at any size, saving, cancelling, the picture store and browse dialog,
// and the boxes that keep every field of the data files whole.
#include "core/settings.h"
#include "core/shared_state.h"
#include "data/datafiles.h"
#include "editor/editor.h"
#include "editor/editor_boxes.h"
#include "editor/fit_hint.h"
#include "editor/frm_input.h"
#include "editor/picture_dialog.h"
#include "editor/picture_store.h"
#include "tests/bomb_picture.h"
#include "tests/editor_fixture.h"
#include "tests/file_io.h"
#include "widgets/quit_checks.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include "editor/caption_frame.h"
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QStandardPaths>
#include <QInputMethodEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The caption the editor shows when a picture line has no caption field at all, or is empty; the
// rows of setDataPictureLine and saveStoresPictureUnderGameNumber expect exactly this text.
const QString kDesignCaption = QStringLiteral("교만한 인간들이 하나님께 대적하여 세운 탑");

// A picture file of the given content format, whatever its name says.
bool writePicture(const QString &path, QSize size, const char *format = "PNG", QColor colour = Qt::red)
{
    // The pixel format is opaque, and save() takes the content format from its argument, not from
    // the file's name, so "N.jpg" may hold PNG bytes; this is how the tests check that pictures
    // are read by content.
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    // The result of save() is passed back so callers can QVERIFY it.
    return img.save(path, format);
}

// Ten games on disk and in the tables; every game's picture "N.jpg" exists.
struct Fixture {
    // Declared first, so it is destroyed last: the temporary App_Dir with its data files and img/
    // outlives every other member and vanishes with the Fixture.
    QTemporaryDir dir;
    Shared s;
    QString renewLog;  // one "R" per Main_Renew
    QStringList messages;  // what the editor told the host
    int asked = 0;         // questions about unsaved changes
    // The reply every "keep changes?" question gets; tests set it before closing an editor that
    // holds edits.
    FrmInput::KeepChanges answer = FrmInput::KeepChanges::Discard;

    Fixture()
    {
        // The trailing slash matters: path() and img() join names to App_Dir by plain
        // concatenation.
        s.App_Dir = dir.path() + QLatin1Char('/');
        QDir(dir.path()).mkdir(QStringLiteral("img"));
        // Question q of game g reads "게임g 문제q;답q" counting from one, e.g. index [2][1] is "게임3
        // 문제2;답2"; later tests compare against these exact lines, and every game's line names
        // "N.jpg" with a 40 x 30 picture behind it.
        for (int g = 0; g < 10; ++g) {
            for (int q = 0; q < 9; ++q)
                s.Quiz_Table[g][q] = QStringLiteral("게임%1 문제%2;답%3").arg(g + 1).arg(q + 1).arg(q + 1);
            s.Picture_Table[g] = QStringLiteral("%1.jpg;그림 %1").arg(g + 1);
            writePicture(img(QStringLiteral("%1.jpg").arg(g + 1)), QSize(40, 30));
        }
        // Both data files are written now, so reloaded() and snapshot() start out matching the
        // tables.
        saveFiles();
    }
    void saveFiles()
    {
        // QVERIFY returns from this void helper on failure, which records the failure in the
        // running test.
        QVERIFY(savePictureFile(s));
        QVERIFY(saveQuizFile(s));
    }
    QString path(const QString &name) const { return s.App_Dir + name; }
    QString img(const QString &name) const { return s.App_Dir + QStringLiteral("img/") + name; }

    // The editor on game, shown and exposed.
    FrmInput *open(int game)
    {
        // The editor is built for the game number set here: open(0) gives the window titled for
        // game 1.
        s.Edit_Game_No = std::int16_t(game);
        // Each call of the renew callback adds one "R", so a cancel is expected to leave "R" and a
        // save an empty log.
        auto *w = new FrmInput(s, [this] { renewLog += QLatin1Char('R'); });
        // The hooks are installed before show(), so no real message box or question can block the
        // test.
        answerFor(w);
        w->show();
        // Returns nullptr when the window is never exposed; callers hold the result in a QPointer.
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        return w;
    }

    // Questions and messages go to the fixture instead of a dialog.
    void answerFor(FrmInput *w)
    {
        // Each message text is appended in order, so tests can count them and read the first.
        w->setMessenger([this](QWidget *, const QString &text) { messages << text; });
        // Counts every question and answers with the fixture's current answer, which a test may
        // change between closes.
        w->setChangesQuestion([this](QWidget *) {
            ++asked;
            return answer;
        });
    }

    // Everything a cancel must leave alone.
    struct Snapshot {
        // decltype keeps the copy of each table the same type as the field it is taken from, so
        // operator== compares them whole.
        decltype(Shared::Quiz_Table) quiz;
        decltype(Shared::Picture_Table) pictures;
        QByteArray quizFile, pictureFile;
        QMap<QString, QByteArray> imgFiles;
        bool operator==(const Snapshot &o) const
        {
            return quiz == o.quiz && pictures == o.pictures && quizFile == o.quizFile
                   && pictureFile == o.pictureFile && imgFiles == o.imgFiles;
        }
    };
    Snapshot snapshot() const
    {
        // Aggregate order follows the fields: both tables, then the quiz and picture file bytes;
        // the img/ map is filled just below.
        Snapshot snap{s.Quiz_Table, s.Picture_Table, readAll(path(kQuizFileName)),
                      readAll(path(kPictureFileName)), {}};
        const QDir imgDir(s.App_Dir + QStringLiteral("img"));
        // Folders are listed as well as files, so any new entry in img/ makes two snapshots
        // differ.
        for (const QString &f : imgDir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            snap.imgFiles.insert(f, readAll(imgDir.filePath(f)));
        return snap;
    }
    // The tables as the files on disk hold them now.
    Shared reloaded() const { return ::reloaded(s.App_Dir); }
};

// childAt gives the deepest child under the point; the point counts as landing only when that
// child is the target or lies inside it, so any widget laid over the target makes this false.
bool lands(QWidget *window, QPoint p, QWidget *target)
{
    QWidget *hit = window->childAt(p);
    return hit && (hit == target || target->isAncestorOf(hit));
}

// Used as the click point for example picture i in the store.
QPoint thumbCentre(FrmInput *w, int i)
{
    return centreOf(w->Pic_IMGBOX()->IB_Img(i));
}

// Widgets removed with deleteLater are destroyed only when their DeferredDelete events are sent;
// tests call this before checking that a QPointer has become null.
void unload()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void commitText(QWidget *box, const QString &text)
{
    // A commit with no preedit text puts the whole string into the box at once, as an input method
    // does, without any key events.
    QInputMethodEvent e;
    e.setCommitString(text);
    QApplication::sendEvent(box, &e);
}

// A JPEG with an Exif orientation tag put in right after its start marker.
QByteArray withOrientation(const QByteArray &jpeg, char orientation)
{
    // The length is given because the literal holds NUL bytes; the orientation byte and seven zero
    // bytes follow, making the payload 32 bytes.
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif += orientation;
    exif += QByteArray(7, '\0');
    // The APP1 marker; its length field counts itself but not the marker, so 32 + 2 = 34 is
    // written big-endian as 0x00, 0x22.
    QByteArray segment("\xFF\xE1");
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    // The segment goes right after the two start-of-image bytes, ahead of every other marker.
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

// A picture the editor stored: a baseline JPEG (start-of-frame 0, not the
// progressive 2) of the size, whatever the file's name says.
bool isStoredJpegOfSize(const QString &path, QSize size)
{
    // The bytes are searched for the frame markers rather than walked marker by marker, and the
    // size is then taken from the decoded picture, whatever the file's name says.
    const QByteArray bytes = readAll(path);
    return bytes.startsWith("\xFF\xD8") && bytes.contains("\xFF\xC0") && !bytes.contains("\xFF\xC2")
           && QImage::fromData(bytes).size() == size;
}

// A picture file left as it was: read by content.
bool isPictureOfSize(const QString &path, QSize size)
{
    // Only the decoded size is checked, so any format the reader knows passes.
    return QImage::fromData(readAll(path)).size() == size;
}

}  // namespace

// QTest runs initTestCase before every other slot wherever it is declared, and the other slots in
// the order listed.
class TestEditor : public QObject {
    Q_OBJECT
private slots:
    void failedSaveSaysWhyAndKeepsEdits_data();
    void failedSaveSaysWhyAndKeepsEdits();
    void missingPictureFolderIsMadeOnSave();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void quitAsksWhileTheEditorHoldsChanges();
    void storeHasAWayOut();
    void pastedTextChangesAreShown();
    void refusedPictureIsExplained();
    void deletingAShownEditor();
    void windowAndStacking();
    void setDataFillsBoxes();
    void setDataPictureLine_data();
    void setDataPictureLine();
    void allNineShowAtOnce();
    void saveComposesLines();
    void saveStoresPictureUnderGameNumber_data();
    void saveStoresPictureUnderGameNumber();
    void examplePickSavedAsJpgBitmap();
    void missingExampleChangesNothing();
    void browse_data();
    void browse();
    void initTestCase();
    void browseDialogOffersOneFileType();
    void browseDialogPreviewsAndRemembers();
    void photoIsShrunkAndUpright();
    void chosenPictureStoredAsJpeg_data();
    void chosenPictureStoredAsJpeg();
    void cancelLeavesEverything_data();
    void cancelLeavesEverything();
    void boxesKeepFieldsWhole_data();
    void boxesKeepFieldsWhole();
    void pictureNotStoredKeepsOldName_data();
    void pictureNotStoredKeepsOldName();
    void secondOpenKeepsTheGameOnScreen();
};

void TestEditor::windowAndStacking()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(0);
    QVERIFY(w);
    // The window opens at no less than 852 x 593 pixels.
    QVERIFY(w->width() >= 852 && w->height() >= 593);
    QCOMPARE(w->windowTitle(), QStringLiteral("1번 게임 문제 입력"));
    // Different least and largest sizes mean the window can be resized.
    QVERIFY(w->minimumSize() != w->maximumSize());  // resizable, and maximisable
    QVERIFY(!(w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(w->textPixels() >= 16);
    QCOMPARE(w->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));
    QCOMPARE(w->Command6()->palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0xC0));
    QCOMPARE(w->Text1()->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
    QCOMPARE(w->Frame1(1)->title(), QStringLiteral("2번 문제"));
    // The picture store starts hidden and is shown only on demand.
    QVERIFY(w->Pic_IMGBOX()->isHidden());

    const struct {
        const char *what;
        QWidget *target;
    } rows[] = {
        {"저장하기", w->Command2()},      {"취소", w->Command1()},         {"그림창고", w->Command3()},
        {"그림 찾아보기", w->Command6()}, {"caption box", w->Text1()},     {"CSV 가져오기", w->importButton()},
        {"CSV 내보내기", w->exportButton()}, {"인쇄", w->printButton()}, {"game list", w->gameList()},
    };
    // The centre of each button, the caption box and the game list must reach that widget, so
    // nothing is laid over any of them.
    for (const auto &row : rows)
        QVERIFY2(lands(w, centreOf(row.target), row.target), row.what);

    // Opening the store by a click, as the teacher does, rather than calling showStore().
    clickAt(w, centreOf(w->Command3()));  // 그림창고
    QVERIFY(w->Pic_IMGBOX()->isVisible());
    // The store fills the whole window, so the check that follows expects 저장하기's centre to land
    // inside the store instead.
    QCOMPARE(w->Pic_IMGBOX()->geometry(), w->rect());
    // Samples the first and last of the 35 example thumbnails and three between them.
    for (int i : {0, 6, 17, 28, 34})
        QVERIFY2(lands(w, thumbCentre(w, i), w->Pic_IMGBOX()->IB_Img(i)), qPrintable(QString::number(i)));
    QVERIFY(lands(w, centreOf(w->Command2()), w->Pic_IMGBOX()));
    delete w;
}

void TestEditor::setDataFillsBoxes()
{
    Fixture f;
    auto &q = f.s.Quiz_Table[3];
    // A lowercase "<br>" turns into a line break in the question box, and two in a row leave an
    // empty line.
    q[0] = QStringLiteral("첫 줄<br>둘째 줄<br><br>넷째;답 하나");
    // A line without ";" is all question and no answer.
    q[1] = QStringLiteral("답이 없는 줄");
    q[2] = QString();
    // Only the first two fields are shown; "c" is not.
    q[3] = QStringLiteral("a;b;c");
    // Uppercase "<BR>" is not a line break and shows as typed.
    q[4] = QStringLiteral("대문자<BR>표시;x");
    // A leading ";" gives an empty question with the answer after it.
    q[5] = QStringLiteral(";빈 질문");
    QPointer<FrmInput> w = f.open(3);
    const struct {
        QString question, answer;
    } want[] = {
        {QStringLiteral("첫 줄\n둘째 줄\n\n넷째"), QStringLiteral("답 하나")},
        {QStringLiteral("답이 없는 줄"), QString()},
        {QString(), QString()},
        {QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("대문자<BR>표시"), QStringLiteral("x")},
        {QString(), QStringLiteral("빈 질문")},
    };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w->qa1(i)->toPlainText(), want[i].question);
        QCOMPARE(w->qa_answer1(i)->text(), want[i].answer);
    }
    // Example picture 5's title, the same text a pick of that picture puts in the caption box.
    QCOMPARE(w->EX_Title(5), QStringLiteral("최후의 만찬"));
    // One past the last example index gives an empty title.
    QVERIFY(w->EX_Title(35).isEmpty());
    delete w;
}

void TestEditor::setDataPictureLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QSize>("picture");  // empty: no preview
    QTest::newRow("name and caption") << QStringLiteral("sea.jpg;바다") << QStringLiteral("바다")
                                      << QStringLiteral("jpg") << QSize(64, 48);
    QTest::newRow("no caption field: design caption") << QStringLiteral("sea.jpg") << kDesignCaption
                                                      << QStringLiteral("jpg") << QSize(64, 48);
    QTest::newRow("empty caption stays empty") << QStringLiteral("sea.jpg;") << QString()
                                               << QStringLiteral("jpg") << QSize(64, 48);
    QTest::newRow("missing file: empty preview") << QStringLiteral("gone.gif;x") << QStringLiteral("x")
                                                 << QStringLiteral("gif") << QSize();
    // With no dot in the name the expected extension is empty and there is no preview.
    QTest::newRow("name without dot") << QStringLiteral("sea;y") << QStringLiteral("y") << QString()
                                      << QSize();
    QTest::newRow("empty line") << QString() << kDesignCaption << QString() << QSize();
}

void TestEditor::setDataPictureLine()
{
    QFETCH(QString, line);
    QFETCH(QString, caption);
    QFETCH(QString, ext);
    QFETCH(QSize, picture);
    Fixture f;
    // PNG bytes under a .jpg name: the preview must come from reading the content.
    writePicture(f.img(QStringLiteral("sea.jpg")), QSize(64, 48));  // PNG inside: read by content
    f.s.Picture_Table[4] = line;
    QPointer<FrmInput> w = f.open(4);
    QCOMPARE(w->Text1()->toPlainText(), caption);
    QCOMPARE(w->Img_Ext(), ext);
    // An invalid QSize in the row means the preview is a null image, whose size is 0 x 0.
    QCOMPARE(w->Image1().size(), picture.isValid() ? picture : QSize(0, 0));
    delete w;
}

// No scrolling: every question with its answer and both fit words shows in
// the window at once, at its least size and maximised alike.
void TestEditor::allNineShowAtOnce()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(0);
    // The least size, a large window and a maximised one; each layout must show every box without
    // scrolling.
    for (QSize size : {w->minimumSize(), QSize(1632, 918), QSize(1900, 1000)}) {
        w->resize(size);
        // Lets the resize and its layout take effect before positions are checked.
        QApplication::processEvents();
        // Every button stays reachable at each size.
        for (QWidget *button : {w->Command1(), w->Command2(), w->Command3(), w->Command6(), w->importButton(),
                                w->exportButton(), w->printButton()})
            QVERIFY2(lands(w, centreOf(button), button), qPrintable(static_cast<QPushButton *>(button)->text()));
        for (int i = 0; i < 9; ++i) {
            for (QWidget *part : {static_cast<QWidget *>(w->qa1(i)), static_cast<QWidget *>(w->qa_answer1(i)),
                                  static_cast<QWidget *>(w->questionFit(i)), static_cast<QWidget *>(w->answerFit(i))}) {
                QVERIFY2(part->isVisible(), qPrintable(QString::number(i)));
                QVERIFY2(lands(w, centreOf(part), part), qPrintable(QStringLiteral("question %1 at %2 x %3")
                                                                     .arg(i + 1).arg(size.width()).arg(size.height())));
            }
        }
    }
    // A 31-syllable answer is cut on the board: the editor says so.
    QCOMPARE(w->answerFit(2)->text(), QStringLiteral("맞음"));
    // Thirty-one copies of U+AC00 make an answer too long for the board, so its fit word turns
    // from 맞음 to 잘림.
    w->qa_answer1(2)->setText(QString(31, QChar(0xAC00)));
    QCOMPARE(w->answerFit(2)->text(), QStringLiteral("잘림"));
    // The first entry of the game list carries the same warning.
    QVERIFY(w->gameList()->item(0)->text().contains(QStringLiteral("잘림")));
    delete w;
}

void TestEditor::saveComposesLines()
{
    Fixture f;
    // An old line with a third field, kept whole because the edit below leaves it.
    f.s.Quiz_Table[2][1] = QStringLiteral("옛 질문;옛 답;셋째 필드");
    QPointer<FrmInput> w = f.open(2);
    w->qa1(0)->setPlainText(QStringLiteral("무지개는 몇 가지 색일까요?\n(숫자로 쓰세요)"));
    // Spaces around the answer are trimmed: " 7 " is saved as "7".
    w->qa_answer1(0)->setText(QStringLiteral(" 7 "));
    // A question of only spaces and line breaks counts as blank, so the line stays "옛 질문;옛 답;셋째
    // 필드".
    w->qa1(1)->setPlainText(QStringLiteral("  \n \n"));  // blank question: old line stays
    w->qa_answer1(1)->setText(QStringLiteral("새 답"));
    w->qa1(2)->setPlainText(QStringLiteral("새 질문"));
    // A blank answer likewise leaves the old line for question 3 as it was.
    w->qa_answer1(2)->setText(QStringLiteral("  "));  // blank answer: old line stays
    // A trailing line break is kept as a trailing "<br>", and the untouched answer "답4" stays.
    w->qa1(3)->setPlainText(QStringLiteral("끝에 줄바꿈\n"));
    // The caption is not trimmed: it is saved with its spaces as " 하늘의 무지개 ".
    w->Text1()->setPlainText(QStringLiteral(" 하늘의 무지개 "));
    const auto before = f.s.Quiz_Table;
    // 저장하기 saves and closes the editor; after unload the QPointer is null.
    clickAt(w, centreOf(w->Command2()));
    unload();
    QVERIFY(!w);
    // Saving does not call the renew callback.
    QVERIFY(f.renewLog.isEmpty());

    auto want = before;
    want[2][0] = QStringLiteral("무지개는 몇 가지 색일까요?<br>(숫자로 쓰세요);7");
    want[2][3] = QStringLiteral("끝에 줄바꿈<br>;답4");
    QCOMPARE(f.s.Quiz_Table, want);
    QCOMPARE(f.s.Picture_Table[2], QStringLiteral("3.jpg; 하늘의 무지개 "));
    const Shared disk = f.reloaded();
    QCOMPARE(disk.Quiz_Table, f.s.Quiz_Table);
    QCOMPARE(disk.Picture_Table, f.s.Picture_Table);
    // The file on disk equals, byte for byte, what quizFileBytes gives for the tables.
    QCOMPARE(readAll(f.path(kQuizFileName)), quizFileBytes(f.s));
    // 3.jpg is already the game's name, and after this save the file is checked only for its
    // decoded size of 40 x 30.
    QVERIFY(isPictureOfSize(f.img(QStringLiteral("3.jpg")), QSize(40, 30)));  // already stored as 3.jpg
}

void TestEditor::saveStoresPictureUnderGameNumber_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("saved");
    QTest::newRow("sea.jpg becomes 5.jpg") << QStringLiteral("sea.jpg;바다") << QStringLiteral("5.jpg;바다");
    QTest::newRow("design caption is saved") << QStringLiteral("sea.jpg") << QStringLiteral("5.jpg;") + kDesignCaption;
    // The extension is the second piece split at ".": "sea.png.old" gives "png", saved as "5.png".
    QTest::newRow("second piece is the extension") << QStringLiteral("sea.png.old;x") << QStringLiteral("5.png;x");
    // A lone CR inside a line is no line end when read, but the caption box
    // turns it into a line break: written as is, it would split the line.
    QTest::newRow("lone CR in the caption") << QStringLiteral("sea.jpg;바\r다") << QStringLiteral("5.jpg;바 다");
    QTest::newRow("CR CR LF file: trailing CR") << QStringLiteral("sea.jpg;바다\r") << QStringLiteral("5.jpg;바다 ");
}

void TestEditor::saveStoresPictureUnderGameNumber()
{
    QFETCH(QString, line);
    QFETCH(QString, saved);
    Fixture f;
    // The source file name is the field before the first ";".
    const QString source = line.section(QLatin1Char(';'), 0, 0);
    // JPEG content at 33 x 22, so the stored copy can be checked for that size.
    QVERIFY(writePicture(f.img(source), QSize(33, 22), "JPEG"));
    const QByteArray sourceBytes = readAll(f.img(source));
    f.s.Picture_Table[4] = line;
    QPointer<FrmInput> w = f.open(4);
    w->save();
    QCOMPARE(f.s.Picture_Table[4], saved);
    QCOMPARE(f.reloaded().Picture_Table[4], saved);
    // The whole table is compared, so saving game 5's line moves no other line.
    QCOMPARE(f.reloaded().Picture_Table, f.s.Picture_Table);  // later games not shifted
    // The new file takes the game's number as its name and holds a baseline JPEG of the source's
    // size.
    QVERIFY(isStoredJpegOfSize(f.img(saved.section(QLatin1Char(';'), 0, 0)), QSize(33, 22)));
    // The file the line named before is left untouched.
    QCOMPARE(readAll(f.img(source)), sourceBytes);  // the old file is left as it was
}

void TestEditor::examplePickSavedAsJpgBitmap()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(2);
    QList<int> asked;
    // Records which example indexes the editor asks for; one pick should ask once.
    w->setExampleSource([&asked](int i) {
        asked << i;
        QImage img(388, 293, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        return img;
    });
    w->Text1()->setPlainText(QStringLiteral("먼저 쓴 설명"));
    w->showStore();
    clickAt(w, thumbCentre(w, 5));
    QCOMPARE(asked, QList<int>{5});
    // A pick closes the store.
    QVERIFY(w->Pic_IMGBOX()->isHidden());
    QCOMPARE(w->Text1()->toPlainText(), QStringLiteral("최후의 만찬"));  // replaces what was typed
    QCOMPARE(w->Img_Ext(), QStringLiteral("jpg"));
    // The preview is the 388 x 293 picture from the source, not a thumbnail-sized copy.
    QCOMPARE(w->Image1().size(), QSize(388, 293));  // stored size, not the thumbnail

    w->showStore();
    // Picking the same picture a second time sets the caption to the title again, even if it was
    // edited.
    clickAt(w, thumbCentre(w, 5));  // the same picture again still resets the caption
    QCOMPARE(w->Text1()->toPlainText(), QStringLiteral("최후의 만찬"));
    w->Text1()->setPlainText(QStringLiteral("예수님의 마지막 만찬"));  // edited after the pick
    w->save();
    // Game index 2 saves under "3.jpg" with the caption as edited after the pick.
    QCOMPARE(f.s.Picture_Table[2], QStringLiteral("3.jpg;예수님의 마지막 만찬"));
    QVERIFY(isStoredJpegOfSize(f.img(QStringLiteral("3.jpg")), QSize(388, 293)));
}

void TestEditor::missingExampleChangesNothing()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(1);
    // An empty image stands for an example that cannot be loaded.
    w->setExampleSource([](int) { return QImage(); });
    w->showStore();
    clickAt(w, thumbCentre(w, 12));
    // The store still closes, while caption, extension and the 40 x 30 preview stay as the fixture
    // set them.
    QVERIFY(w->Pic_IMGBOX()->isHidden());
    QCOMPARE(w->Text1()->toPlainText(), QStringLiteral("그림 2"));
    QCOMPARE(w->Img_Ext(), QStringLiteral("jpg"));
    QCOMPARE(w->Image1().size(), QSize(40, 30));
    delete w;
}

void TestEditor::browse_data()
{
    QTest::addColumn<QString>("fileName");  // in a folder outside App_Dir; empty: cancelled
    QTest::addColumn<QByteArray>("content");  // picture format, or "text"
    QTest::addColumn<QString>("ext");         // empty: nothing may change
    QTest::newRow("cancel") << QString() << QByteArray() << QString();
    QTest::newRow("not a picture, named .jpg") << QStringLiteral("notes.jpg") << QByteArray("text") << QString();
    QTest::newRow("file gone") << QStringLiteral("gone.bmp") << QByteArray() << QString();
    // BMP content named .gif: the extension comes from the name, not the content.
    QTest::newRow("photo.gif") << QStringLiteral("photo.gif") << QByteArray("BMP") << QStringLiteral("gif");
    QTest::newRow("JPEG content, other name") << QStringLiteral("scan.bmp") << QByteArray("JPEG")
                                              << QStringLiteral("bmp");
    // The line break is dropped from the extension, giving "jpg".
    QTest::newRow("line break in the name") << QStringLiteral("a.jp\ng") << QByteArray("PNG")
                                            << QStringLiteral("jpg");
    // The ";" is dropped from the extension as well, giving "gif".
    QTest::newRow("; in the name") << QStringLiteral("a.g;if") << QByteArray("PNG") << QStringLiteral("gif");
}

void TestEditor::browse()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QString, ext);
    Fixture f;
    QTemporaryDir elsewhere;
    // An empty name gives an empty path, which the editor takes as a cancelled choice.
    const QString path = fileName.isEmpty() ? QString() : elsewhere.filePath(fileName);
    if (content == "text")
        QVERIFY(writeAll(path, "이건 그림이 아닙니다"));
    else if (!content.isEmpty())
        QVERIFY(writePicture(path, QSize(50, 70), content.constData()));

    QPointer<FrmInput> w = f.open(2);
    w->Text1()->setPlainText(QStringLiteral("쓰던 설명"));
    int asked = 0;
    // Returns the path only when asked with the editor as parent; any other parent looks like a
    // cancel, and the call count must be exactly one.
    w->setFileChooser([&](QWidget *parent) {
        ++asked;
        return parent == w.data() ? path : QString();
    });
    clickAt(w, centreOf(w->Command6()));
    QCOMPARE(asked, 1);
    // Rows with no extension expect preview, caption and extension all as they were before the
    // click.
    if (ext.isEmpty()) {
        QCOMPARE(w->Image1().size(), QSize(40, 30));
        QCOMPARE(w->Text1()->toPlainText(), QStringLiteral("쓰던 설명"));
        QCOMPARE(w->Img_Ext(), QStringLiteral("jpg"));
        delete w;
        return;
    }
    QCOMPARE(w->Image1().size(), QSize(50, 70));
    // Unlike an example pick, choosing a file keeps the caption the teacher typed.
    QCOMPARE(w->Text1()->toPlainText(), QStringLiteral("쓰던 설명"));  // typed by the teacher: kept
    QCOMPARE(w->Img_Ext(), ext);
    w->save();
    const QString name = QStringLiteral("3.") + ext;
    QCOMPARE(f.s.Picture_Table[2], name + QStringLiteral(";쓰던 설명"));
    // Stored as "3." plus the name's extension, yet the bytes are a baseline JPEG: "3.gif" holds
    // JPEG data.
    QVERIFY(isStoredJpegOfSize(f.img(name), QSize(50, 70)));
    const Shared disk = f.reloaded();
    QCOMPARE(disk.Picture_Table, f.s.Picture_Table);  // every later game still in its line
}

void TestEditor::initTestCase()
{
    // Test mode sends QStandardPaths locations, and the settings file with them, to a test-only
    // place.
    QStandardPaths::setTestModeEnabled(true);  // settings in ~/.qttest, not the teacher's
    // Removing the settings file means no folder is remembered, so the first dialog opens at the
    // start folder for an empty setting.
    QFile::remove(openSettings()->fileName());
}

// Runs once the dialog is up: act on it, then it closes as act leaves it.
static void onDialog(const std::function<void(PictureDialog *)> &act)
{
    // A zero-delay timer fires inside the event loop of the modal dialog started next, when the
    // dialog is a visible top-level window; act runs on each such dialog found.
    QTimer::singleShot(0, [act] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dlg = qobject_cast<PictureDialog *>(top); dlg && dlg->isVisible())
                act(dlg);
    });
}

void TestEditor::browseDialogOffersOneFileType()
{
    QStringList filters;
    bool readOnly = false;
    QString folder;
    onDialog([&](PictureDialog *dlg) {
        filters = dlg->nameFilters();
        readOnly = dlg->testOption(QFileDialog::ReadOnly);
        folder = dlg->directory().absolutePath();
        // Rejecting makes choosePictureFile return an empty string.
        dlg->reject();
    });
    QCOMPARE(choosePictureFile(nullptr), QString());
    // Exactly one filter, listing each extension in lower and in upper case.
    QCOMPARE(filters, QStringList{QStringLiteral(
                          "이미지 파일 (*.jpg *.jpeg *.gif *.bmp *.png *.JPG *.JPEG *.GIF *.BMP *.PNG)")});
    QVERIFY(readOnly);  // nothing in it can rename, delete or make files
    QCOMPARE(folder, pictureStartFolder(QString()));
    // With nothing remembered the dialog starts in the user's Pictures folder or the home folder.
    QVERIFY(folder == QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
            || folder == QDir::homePath());
}

// A PNG chosen in a folder of its own: previewed when selected, taken by the
// editor, and its folder is where the dialog opens next time.
void TestEditor::browseDialogPreviewsAndRemembers()
{
    QTemporaryDir photos;
    // A Korean file name, which the list must show and select like any other.
    const QString png = photos.filePath(QStringLiteral("무지개.png"));
    QVERIFY(writePicture(png, QSize(400, 200), "PNG"));
    Fixture f;
    auto w = f.open(2);
    // The real chooser, so the dialog itself opens.
    w->setFileChooser(choosePictureFile);
    QSize previewed;
    onDialog([&](PictureDialog *dlg) {
        // A click on the file in the dialog's list, as the teacher selects it.
        dlg->setDirectory(photos.path());
        auto *view = dlg->findChild<QListView *>(QStringLiteral("listView"));
        QModelIndex file;
        (void)QTest::qWaitFor([&] {
            for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
                if (view->model()->index(r, 0, view->rootIndex()).data() == QStringLiteral("무지개.png"))
                    file = view->model()->index(r, 0, view->rootIndex());
            return file.isValid();
        }, 3000);
        if (file.isValid())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(file).center());
        previewed = dlg->preview()->pixmap().size();
        static_cast<QDialog *>(dlg)->accept();
    });
    w->browse();
    // The 400 x 200 picture is previewed at 220 wide and keeps its 2:1 shape, so 110 high.
    QCOMPARE(previewed, QSize(220, 110));
    QCOMPARE(w->Img_Ext(), QStringLiteral("png"));
    QCOMPARE(w->Image1().size(), QSize(400, 200));

    QString folder;
    onDialog([&](PictureDialog *dlg) {
        folder = dlg->directory().absolutePath();
        dlg->reject();
    });
    // Opening again starts in the folder the last file came from.
    QCOMPARE(choosePictureFile(nullptr), QString());
    QCOMPARE(folder, photos.path());
}

// A camera photo: larger than the decoder's memory limit, and turned by its
// orientation tag. It must load, upright, and be stored at a sensible size.
void TestEditor::photoIsShrunkAndUpright()
{
    Fixture f;
    QTemporaryDir elsewhere;
    const QString big = elsewhere.filePath(QStringLiteral("big.jpg"));
    // 3000 x 1500 x 4 bytes is 18,000,000 bytes decoded, above the limit set below.
    QVERIFY(writePicture(big, QSize(3000, 1500), "JPEG"));  // 18 MB decoded
    const QString turned = elsewhere.filePath(QStringLiteral("turned.jpg"));
    QVERIFY(writePicture(turned, QSize(300, 200), "JPEG"));
    // Orientation 6 means the stored picture is shown turned a quarter, so 300 x 200 is expected
    // as 200 x 300.
    QVERIFY(writeAll(turned, withOrientation(readAll(turned), 6)));  // stored lying on its side
    const int oldLimit = QImageReader::allocationLimit();
    // QImageReader's allocation limit is in megabytes: 12 is below the 18 MB the large photo
    // needs.
    QImageReader::setAllocationLimit(12);
    QPointer<FrmInput> w = f.open(0);
    QString chosen = big;
    w->setFileChooser([&chosen](QWidget *) { return chosen; });
    w->browse();
    // The old limit comes back right after the load, so saving and later tests decode as usual.
    QImageReader::setAllocationLimit(oldLimit);
    // The longer side is cut to 2048 while the 2:1 shape stays: 3000 x 1500 becomes 2048 x 1024.
    QCOMPARE(w->Image1().size(), QSize(2048, 1024));
    w->save();
    QVERIFY(isStoredJpegOfSize(f.img(QStringLiteral("1.jpg")), QSize(2048, 1024)));

    // A second editor, for game index 1, for the turned photo.
    w = f.open(1);
    chosen = turned;
    w->setFileChooser([&chosen](QWidget *) { return chosen; });
    w->browse();
    QCOMPARE(w->Image1().size(), QSize(200, 300));
    delete w;
}

void TestEditor::chosenPictureStoredAsJpeg_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("keptAsIs");
    QTest::newRow("baseline JPEG: its own bytes") << QByteArray("JPEG") << false << true;
    QTest::newRow("progressive JPEG: made baseline") << QByteArray("JPEG") << true << false;
    QTest::newRow("PNG: a JPEG, not a bitmap") << QByteArray("PNG") << false << false;
}

// A photo the teacher chose is stored as a baseline JPEG of sensible size
// under the game's ".jpg" name (it was a bitmap 50 times its size).
void TestEditor::chosenPictureStoredAsJpeg()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, progressive);
    QFETCH(bool, keptAsIs);
    Fixture f;
    QTemporaryDir elsewhere;
    const QString ext = format == "PNG" ? QStringLiteral("png") : QStringLiteral("jpg");
    const QString path = elsewhere.filePath(QStringLiteral("photo.") + ext);
    QImage photo(1200, 900, QImage::Format_RGB32);  // smooth shades with grain, as a photo has
    quint32 seed = 7;
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) {
            // A linear congruential step; the top four bits give a grain of 0 to 15 added to each
            // shade.
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28);
            // Each channel stays within 0..255 through the mask, e.g. x = 1199 gives 239 + grain,
            // wrapped by & 255.
            photo.setPixel(x, y, qRgb((x / 5 + grain) & 255, (y / 4 + grain) & 255, ((x + y) / 8) & 255));
        }
    QImageWriter writer(path, format);
    // Only the progressive row writes a progressive JPEG; the PNG writer is given the same call.
    writer.setProgressiveScanWrite(progressive);
    QVERIFY(writer.write(photo));
    const QByteArray chosen = readAll(path);

    QPointer<FrmInput> w = f.open(0);
    w->setFileChooser([&path](QWidget *) { return path; });
    w->browse();
    QVERIFY(w->save());
    // Stored under "1." plus the chosen file's extension, so the PNG row is checked at "1.png".
    const QString stored = f.img(QStringLiteral("1.") + ext);
    QVERIFY(isStoredJpegOfSize(stored, QSize(1200, 900)));
    const QByteArray bytes = readAll(stored);
    if (keptAsIs)
        QCOMPARE(bytes, chosen);
    // An eighth of the 24-bit raw size: 1200 × 900 × 3 / 8 = 405,000 bytes.
    QVERIFY2(bytes.size() < 1200 * 900 * 3 / 8, qPrintable(QString::number(bytes.size())));
    if (format == "JPEG")
        QVERIFY2(bytes.size() <= chosen.size() * 2, qPrintable(QStringLiteral("%1 from %2").arg(bytes.size()).arg(chosen.size())));
}

void TestEditor::cancelLeavesEverything_data()
{
    QTest::addColumn<bool>("byTitleBar");
    QTest::newRow("취소") << false;
    QTest::newRow("title bar close") << true;
}

void TestEditor::cancelLeavesEverything()
{
    QFETCH(bool, byTitleBar);
    Fixture f;
    // Taken before the editor opens, so any write by the editor would show.
    const auto before = f.snapshot();
    QPointer<FrmInput> w = f.open(6);
    w->setExampleSource([](int) { return QImage(10, 10, QImage::Format_RGB32); });
    for (int i = 0; i < 9; ++i) {
        w->qa1(i)->setPlainText(QStringLiteral("바뀐 질문"));
        w->qa_answer1(i)->setText(QStringLiteral("바뀐 답"));
    }
    w->showStore();
    // A pick made with the store shown, so the cancel must also throw away a chosen picture.
    w->pickExample(3);
    if (byTitleBar)
        w->close();
    else
        clickAt(w, centreOf(w->Command1()));
    unload();
    QVERIFY(!w);
    // The fixture answers Discard, so the one question is followed by a close without saving.
    QCOMPARE(f.asked, 1);  // 취소 asks before it throws edits away, as the close does
    // A cancel calls the renew callback exactly once.
    QCOMPARE(f.renewLog, QStringLiteral("R"));
    // Tables, both data files and img/ must all match the earlier snapshot.
    QVERIFY(f.snapshot() == before);
}

void TestEditor::boxesKeepFieldsWhole_data()
{
    QTest::addColumn<QString>("box");  // "caption", "question", "answer"
    QTest::addColumn<QString>("way");  // "keys", "input method", "paste"
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    // Holds a ";", a line break and an emoji that CP949 cannot hold, fed in by input method and by
    // paste.
    const QString hangul = QString::fromUtf8("가;나\n다😀라");
    const struct {
        const char *box;
        QString keys, other;
    } rows[] = {
        {"question", QStringLiteral("a；b\nc"), QStringLiteral("가；나\n다라")},
        {"caption", QStringLiteral("a；b c"), QStringLiteral("가；나 다라")},
        {"answer", QStringLiteral("a；bc"), QStringLiteral("가；나 다라")},  // Enter types nothing there
    };
    for (const auto &r : rows) {
        QTest::addRow("%s, keys", r.box) << r.box << "keys" << QStringLiteral("a;b\nc") << r.keys;
        QTest::addRow("%s, input method", r.box) << r.box << "input method" << hangul << r.other;
        QTest::addRow("%s, paste", r.box) << r.box << "paste" << hangul << r.other;
    }
}

// A ";" or a line break where the file format has no room for it, or a
// character CP949 cannot hold, must not reach the data files.
void TestEditor::boxesKeepFieldsWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, way);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    Fixture f;
    QPointer<FrmInput> w = f.open(2);
    w->activateWindow();
    // Key clicks and paste go to the focused widget, which needs the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *target = box == QLatin1String("caption")    ? static_cast<QWidget *>(w->Text1())
                      : box == QLatin1String("question") ? static_cast<QWidget *>(w->qa1(0))
                                                         : static_cast<QWidget *>(w->qa_answer1(0));
    // The answer is a one-line box read with text(); caption and question are plain-text boxes.
    auto text = [&] {
        return box == QLatin1String("answer") ? w->qa_answer1(0)->text() : static_cast<QPlainTextEdit *>(target)->toPlainText();
    };
    // Known values for the other fields, so the saved line can be predicted: caption empty,
    // question "질문", answer "답".
    w->Text1()->clear();
    w->qa1(0)->setPlainText(QStringLiteral("질문"));
    w->qa_answer1(0)->setText(QStringLiteral("답"));
    if (box == QLatin1String("answer"))
        w->qa_answer1(0)->clear();
    else
        static_cast<QPlainTextEdit *>(target)->clear();
    target->setFocus();

    if (way == QLatin1String("keys")) {
        // Latin letters, not Hangul (the 한/영 key)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_Hangul, QString(), Qt::NoModifier);
        // A line break is typed as Return, every other character as its own key click.
        for (const QChar c : input)
            if (c == QLatin1Char('\n'))
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::keyClicks(target, QString(c));
    } else if (way == QLatin1String("input method")) {
        commitText(target, input);
    } else {
        QApplication::clipboard()->setText(input);
        QTest::keySequence(target, QKeySequence::Paste);
    }
    QCOMPARE(text(), shown);

    w->save();
    const Shared disk = f.reloaded();
    QCOMPARE(disk.Picture_Table, f.s.Picture_Table);
    QCOMPARE(disk.Quiz_Table, f.s.Quiz_Table);
    // Every other game's picture line still reads as the fixture wrote it.
    for (int g = 0; g < 10; ++g)
        if (g != 2)
            QCOMPARE(disk.Picture_Table[g], QStringLiteral("%1.jpg;그림 %1").arg(g + 1));
    QString wantLine;
    if (box == QLatin1String("caption"))
        QCOMPARE(disk.Picture_Table[2], QStringLiteral("3.jpg;") + shown);
    else if (box == QLatin1String("question"))
        QCOMPARE(disk.Quiz_Table[2][0], QString(shown).replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral(";답"));
    else
        QCOMPARE(disk.Quiz_Table[2][0], QStringLiteral("질문;") + shown);
}

void TestEditor::pictureNotStoredKeepsOldName_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("preview empty") << "no picture";
}

// With no picture to store, the questions and caption are saved under the old name.
void TestEditor::pictureNotStoredKeepsOldName()
{
    QFETCH(QString, fault);
    Fixture f;
    // The file is written and then removed, so the line names a picture that is gone.
    QVERIFY(writePicture(f.img(QStringLiteral("old.jpg")), QSize(20, 20)));
    f.s.Picture_Table[2] = QStringLiteral("old.jpg;옛 설명");
    QVERIFY(QFile::remove(f.img(QStringLiteral("old.jpg"))));
    QPointer<FrmInput> w = f.open(2);
    QVERIFY(!w->pictureError().isEmpty());  // the preview says why it is empty
    const auto before = f.snapshot();
    w->Text1()->setPlainText(QStringLiteral("새 설명"));
    w->qa1(0)->setPlainText(QStringLiteral("새 질문"));
    // Saving succeeds with no picture to store.
    QVERIFY(w->save());

    // The old name is kept with the new caption.
    QCOMPARE(f.s.Picture_Table[2], QStringLiteral("old.jpg;새 설명"));
    QCOMPARE(f.reloaded().Picture_Table[2], QStringLiteral("old.jpg;새 설명"));
    QCOMPARE(f.reloaded().Quiz_Table[2][0], QStringLiteral("새 질문;답1"));
    // No file in img/ was added, removed or changed.
    QCOMPARE(f.snapshot().imgFiles, before.imgFiles);
    // No message reaches the host, since nothing failed.
    QVERIFY(f.messages.isEmpty());
}

void TestEditor::secondOpenKeepsTheGameOnScreen()
{
    Fixture f;
    int renewed = 0;
    auto renew = [&renewed] { ++renewed; };
    // openEditor sets Edit_Game_No to the game it opens.
    QPointer<FrmInput> w = openEditor(f.s, 2, renew);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(f.s.Edit_Game_No, 2);
    w->qa1(0)->setPlainText(QStringLiteral("고친 질문"));

    f.s.Edit_Game_No = 5;  // the board sets it before asking
    // A second call with another game gives back the editor already open.
    QCOMPARE(openEditor(f.s, 5, renew), w.data());
    QCOMPARE(openedEditor(), w.data());
    QCOMPARE(w->game(), 2);
    // Edit_Game_No is set back to the game on screen, and the edits in its boxes are kept.
    QCOMPARE(f.s.Edit_Game_No, 2);
    QCOMPARE(w->qa1(0)->toPlainText(), QStringLiteral("고친 질문"));
    QCOMPARE(w->qa1(1)->toPlainText(), QStringLiteral("게임3 문제2"));

    const auto game5 = f.s.Quiz_Table[5];
    // Saving closes the editor; once it is deleted there is no open editor left.
    w->save();
    unload();
    QVERIFY(!w && !openedEditor());
    QCOMPARE(f.s.Quiz_Table[2][0], QStringLiteral("고친 질문;답1"));
    QCOMPARE(f.s.Quiz_Table[5], game5);
    QVERIFY(QFile::exists(f.img(QStringLiteral("3.jpg"))));
    // A save does not call the renew callback.
    QCOMPARE(renewed, 0);

    // Every opening starts afresh from the tables.
    QPointer<FrmInput> again = openEditor(f.s, 5, renew);
    QVERIFY(again);
    QCOMPARE(again->game(), 5);
    // A new opening fills its boxes from the tables: game index 5 shows "게임6 문제1".
    QCOMPARE(again->qa1(0)->toPlainText(), QStringLiteral("게임6 문제1"));
    QVERIFY(again->Pic_IMGBOX()->isHidden());
    // Cancelling this untouched editor renews once.
    again->cancel();
    unload();
    QCOMPARE(renewed, 1);
}

void TestEditor::failedSaveSaysWhyAndKeepsEdits_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::addColumn<QString>("says");
    QTest::newRow("read-only Quiz.qdf") << "Quiz.qdf" << "'Quiz.qdf' 파일이 읽기 전용입니다.";
    QTest::newRow("read-only picture") << "img/3.jpg" << "'3.jpg' 파일이 읽기 전용입니다.";
    // "." is App_Dir itself: with the folder read-only no file can be made in it.
    QTest::newRow("read-only folder") << "." << "폴더가 읽기 전용이라";
}

// Nothing is written, the host is told what and why, and the editor stays
// open with every edit.
void TestEditor::failedSaveSaysWhyAndKeepsEdits()
{
    QFETCH(QString, readOnly);
    QFETCH(QString, says);
    Fixture f;
    QPointer<FrmInput> w = f.open(2);
    w->setExampleSource([](int) { return QImage(10, 10, QImage::Format_RGB32); });
    // A picked picture, so the save would write a picture file as well as the data files.
    w->pickExample(5);
    w->qa1(0)->setPlainText(QStringLiteral("새 질문"));
    const QString path = f.path(readOnly);
    // Read and execute only, for the owner: no writing to the file or folder.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
    // Taken after the permission change, so the comparison covers only what save might do.
    const auto before = f.snapshot();
    QVERIFY(!w->save());
    // Write permission comes back at once, so the second save and the temporary folder's removal
    // can go ahead.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    unload();
    // After deferred deletes have run, the editor is still there and shown.
    QVERIFY(w && w->isVisible());
    // Exactly one message, naming the file or folder and the reason.
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().contains(says), qPrintable(f.messages.first()));
    QVERIFY(f.messages.first().startsWith(QStringLiteral("이 게임의 문제와 그림을 저장하지 못했습니다.")));
    QVERIFY(f.snapshot() == before);  // tables, both files and img/ as they were
    QCOMPARE(w->qa1(0)->toPlainText(), QStringLiteral("새 질문"));
    QVERIFY(w->hasChanges());
    // With the file writable again, the same editor saves its edits.
    QVERIFY(w->save());  // once the file is writable again
    QCOMPARE(f.reloaded().Quiz_Table[2][0], QStringLiteral("새 질문;답1"));
}

void TestEditor::missingPictureFolderIsMadeOnSave()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(2);
    // img/ is removed while the editor is open with its preview already loaded.
    QVERIFY(QDir(f.s.App_Dir + QStringLiteral("img")).removeRecursively());
    w->Text1()->setPlainText(QStringLiteral("새 설명"));
    QVERIFY(w->save());
    // Saving makes img/ again and stores the 40 x 30 preview as 3.jpg, a baseline JPEG.
    QVERIFY(isStoredJpegOfSize(f.img(QStringLiteral("3.jpg")), QSize(40, 30)));
    QCOMPARE(f.reloaded().Picture_Table[2], QStringLiteral("3.jpg;새 설명"));
}

void TestEditor::closingWithChangesAsks_data()
{
    // The answer is kept as an int and cast back to KeepChanges in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("저장") << int(FrmInput::KeepChanges::Save) << true << true;
    QTest::newRow("저장 안 함") << int(FrmInput::KeepChanges::Discard) << true << false;
    QTest::newRow("취소") << int(FrmInput::KeepChanges::Stay) << false << false;
}

void TestEditor::closingWithChangesAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    Fixture f;
    f.answer = FrmInput::KeepChanges(answer);
    QPointer<FrmInput> w = f.open(4);
    // Closing without edits asks nothing.
    w->close();  // unchanged: no question
    unload();
    QCOMPARE(f.asked, 0);
    w = f.open(4);
    w->qa_answer1(3)->setText(QStringLiteral("고친 답"));
    w->close();
    unload();
    QCOMPARE(f.asked, 1);
    // Save and Discard let the window close; Stay keeps it open.
    QCOMPARE(w.isNull(), closes);
    // Only the Save answer writes the changed line.
    QCOMPARE(f.reloaded().Quiz_Table[4][3] == QStringLiteral("게임5 문제4;고친 답"), saved);
    if (w)
        QCOMPARE(w->qa_answer1(3)->text(), QStringLiteral("고친 답"));
    // If the window already closed the QPointer is null, and deleting a null pointer does nothing.
    delete w;
}

// 종료 and closing the board ask the open editor first (mayQuit).
void TestEditor::quitAsksWhileTheEditorHoldsChanges()
{
    Fixture f;
    f.answer = FrmInput::KeepChanges::Stay;
    QPointer<FrmInput> w = f.open(1);
    // With no unsaved edits, quitting is allowed without a question.
    QVERIFY(mayQuit());
    QCOMPARE(f.asked, 0);
    w->qa1(0)->setPlainText(QStringLiteral("고친 질문"));
    // Stay refuses the quit.
    QVERIFY(!mayQuit());
    QCOMPARE(f.asked, 1);
    f.answer = FrmInput::KeepChanges::Save;
    // Save allows the quit and writes the edit to disk first.
    QVERIFY(mayQuit());
    QCOMPARE(f.reloaded().Quiz_Table[1][0], QStringLiteral("고친 질문;답1"));
    unload();
    QVERIFY(!w);
}

// The store lies over 저장하기 and 취소: a click where 취소 lies reaches the
// store's own 닫기, and Escape closes it too; neither picks a picture.
void TestEditor::storeHasAWayOut()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(2);
    w->setExampleSource([](int) { return QImage(10, 10, QImage::Format_RGB32); });
    const QString caption = w->Text1()->toPlainText();
    w->showStore();
    // The store's 닫기 button lies under the centre of 취소.
    QVERIFY(lands(w, centreOf(w->Command1()), w->Pic_IMGBOX()->closeButton()));
    QVERIFY(w->Pic_IMGBOX()->closeButton()->isVisible());
    // No thumbnail overlaps 취소, so a click there cannot pick a picture.
    for (int i = 0; i < kExampleCount; ++i)
        QVERIFY2(!w->Pic_IMGBOX()->IB_Img(i)->geometry().intersects(w->Command1()->geometry()),
                 qPrintable(QString::number(i)));
    clickAt(w, centreOf(w->Command1()));
    QVERIFY(w->Pic_IMGBOX()->isHidden());
    QCOMPARE(w->Text1()->toPlainText(), caption);
    // Closing the store leaves nothing changed.
    QVERIFY(!w->hasChanges());

    w->showStore();
    // Escape, sent to whatever holds the focus, closes the store but not the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(w->Pic_IMGBOX()->isHidden());
    QVERIFY(!w->hasChanges());
    QVERIFY(w->isVisible());
}

void TestEditor::pastedTextChangesAreShown()
{
    Fixture f;
    QPointer<FrmInput> w = f.open(2);
    w->qa1(0)->clear();
    w->qa1(0)->setFocus();
    // Each character here is replaced or dropped on paste, giving "cafe-", and the notice lists
    // every change.
    QApplication::clipboard()->setText(QStringLiteral("café—😀"));
    w->qa1(0)->paste();
    QCOMPARE(w->qa1(0)->toPlainText(), QStringLiteral("cafe-"));
    QVERIFY(w->notice()->isVisible());
    for (const char *shown : {"é→e", "—→-", "😀 뺌"})
        QVERIFY2(w->notice()->text().contains(QString::fromUtf8(shown)), qPrintable(w->notice()->text()));
    // A tab pasted into an answer becomes a space.
    QApplication::clipboard()->setText(QStringLiteral("가\t나"));
    w->qa_answer1(0)->clear();
    w->qa_answer1(0)->setFocus();
    w->qa_answer1(0)->paste();
    QCOMPARE(w->qa_answer1(0)->text(), QStringLiteral("가 나"));
    QVERIFY(w->notice()->text().contains(QStringLiteral("탭→빈칸")));
    // The note has its own place: it covers no box.
    const QRect note(w->notice()->mapTo(w, QPoint(0, 0)), w->notice()->size());
    for (int i = 0; i < 9; ++i)
        for (QWidget *box : {static_cast<QWidget *>(w->qa1(i)), static_cast<QWidget *>(w->qa_answer1(i))})
            QVERIFY2(!note.intersects(QRect(box->mapTo(w, QPoint(0, 0)), box->size())), qPrintable(QString::number(i)));
}

void TestEditor::refusedPictureIsExplained()
{
    Fixture f;
    // A picture of 30000 x 30000 pixels under game 3's name, as the message checked below expects.
    QVERIFY(writePngBomb(f.img(QStringLiteral("3.jpg")), 30000, 30000));
    QPointer<FrmInput> w = f.open(2);
    // The preview stays null, and the error gives the reason "너무 큽니다".
    QVERIFY(w->Image1().isNull());
    QVERIFY2(w->pictureError().contains(QStringLiteral("너무 큽니다")), qPrintable(w->pictureError()));
    w->setFileChooser([&f](QWidget *) { return f.img(QStringLiteral("3.jpg")); });
    w->browse();
    // Choosing that same file tells the host once, with its size.
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains(QStringLiteral("30000 x 30000")));
}

// Deleting an editor that is still shown (with the focus in one of its
// boxes) runs no handler on the half-destroyed window.
void TestEditor::deletingAShownEditor()
{
    Fixture f;
    FrmInput *w = f.open(2);
    w->activateWindow();
    w->qa1(4)->setFocus();
    // Waits until the focus has really reached the box.
    QTRY_VERIFY(w->qa1(4)->hasFocus());
    delete w;
    // Events still queued run after the deletion; the test passes if none reaches the deleted
    // window.
    QCoreApplication::processEvents();
}

// QTEST_MAIN creates the application and runs every slot of TestEditor.
QTEST_MAIN(TestEditor)
#include "test_editor.moc"
