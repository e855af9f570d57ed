// Quiz sets on disk: made, renamed and deleted; the names a set may have; and
// where the sets live when the program's folder cannot be written.
#include "core/shared_state.h"
#include "data/current_set.h"
#include "data/quiz_sets.h"
#include "tests/set_fixture.h"

#include <QSettings>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// In the helper process: an import stops, for good, as it makes the img/
// folder of its hidden staging folder, and says where.
bool stopWhileStaging = false;

}  // namespace

// Defined in the test program with C linkage, this mkdir takes the place of the C library's one
// for the calls that reach it. That lets the helper process freeze an import at one chosen moment;
// every other call behaves as a plain mkdir.
extern "C" int mkdir(const char *path, mode_t mode)
{
    // The path is decoded the way Qt encodes file names, so the Hangul parts of a set folder
    // compare as text.
    const QString p = QFile::decodeName(path);
    // This matches only the img/ folder inside a hidden ".new-" staging folder, and only once main
    // has set the flag. For example ".../sets/.new-AbC123/img" stops the process, while
    // ".../sets/3월/img" or a bare ".../sets/.new-AbC123" does not.
    if (stopWhileStaging && p.endsWith(QLatin1String("/img")) && p.contains(QLatin1String("/.new-"))) {
        // The whole path goes to standard output and is flushed at once, so the parent test can
        // read it while this process is still inside the import.
        std::printf("%s\n", path);
        std::fflush(stdout);
        // pause() returns after any caught signal, so the loop keeps the process parked, with its
        // staging folder half made, until it is killed.
        for (;;)
            ::pause();
    }
    // The raw system call is used because calling mkdir here would land in this same function and
    // recurse without end. The result keeps mkdir's convention: 0, or -1 with errno set.
    return int(::syscall(SYS_mkdir, path, mode));
}

// QTest::qExec in main runs each private slot; a slot with a _data twin runs once per row that the
// twin adds.
class TestQuizSets : public QObject {
    Q_OBJECT
private slots:
    void makeRenameDelete();
    void defaultSetStays();
    void names_data();
    void names();
    void refusedNameWritesNothing();
    void freeNames_data();
    void freeNames();
    void numberedNamesEnd();
    void decomposedFolderOnDisk();
    void dataFolderChoice_data();
    void dataFolderChoice();
    void firstStartCopiesTheDefaultSet();
    void readOnlyProgramFolder();
    void lastSetOpens_data();
    void lastSetOpens();
    void startLeavesAnotherCopysImport();
    void setAnotherCopyHoldsStays_data();
    void setAnotherCopyHoldsStays();
    void ownSetKeepsItsLock();
};


void TestQuizSets::makeRenameDelete()
{
    SetFixture f;
    const QString name = QStringLiteral("주일학교 3월 첫째 주");
    // A new set is made as a copy of an existing one, here the default set, under the given name.
    QVERIFY(f.sets.create(kDefaultSetName, name).ok);
    QCOMPARE(f.sets.names(), (QStringList{kDefaultSetName, name}));
    // A set's folder is the data folder's sets/ folder plus the exact name and a trailing slash,
    // with Hangul and spaces kept as given.
    QCOMPARE(f.sets.folderOf(name), f.data + QStringLiteral("sets/") + name + QLatin1Char('/'));
    // The copied files must equal the default set's, which live directly in the data folder.
    QCOMPARE(readSetFiles(f.sets.folderOf(name)), readSetFiles(f.data));
    // The new folder must get the same permissions as the default set's picture folder.
    QCOMPARE(QFileInfo(f.sets.folderOf(name)).permissions(), QFileInfo(f.data + kPictureFolder).permissions());

    // A copy of a copy, then the first one renamed: the bytes go along.
    QVERIFY(f.sets.create(name, QStringLiteral("가을 소풍")).ok);
    const QString renamed = QStringLiteral("3월 둘째 주");
    // Renaming moves the folder, so afterwards the set's bytes must still equal the defaults.
    QVERIFY(f.sets.rename(name, renamed).ok);
    QVERIFY(!f.sets.exists(name));
    QCOMPARE(f.sets.names(), (QStringList{kDefaultSetName, renamed, QStringLiteral("가을 소풍")}));
    QCOMPARE(readSetFiles(f.sets.folderOf(renamed)), f.defaults);

    QVERIFY(f.sets.remove(renamed).ok);
    QCOMPARE(f.sets.names(), (QStringList{kDefaultSetName, QStringLiteral("가을 소풍")}));
    // This is checked on disk, not through the set list, so a folder left behind under the old
    // name fails here.
    QVERIFY(!QFileInfo::exists(f.data + QStringLiteral("sets/") + renamed));
    // No staging or trash folder stays behind.
    QCOMPARE(QDir(f.data + kSetsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("가을 소풍")});
    // Deleting and renaming other sets must leave the default set's files in the data folder
    // untouched.
    QCOMPARE(readSetFiles(f.data), f.defaults);
}

void TestQuizSets::defaultSetStays()
{
    SetFixture f;
    const SetOutcome removed = f.sets.remove(kDefaultSetName);
    QVERIFY(!removed.ok);
    // The message is compared whole, so any change of wording fails this test.
    QCOMPARE(removed.message, QStringLiteral("기본 세트는 지울 수 없습니다."));
    QVERIFY(!f.sets.rename(kDefaultSetName, QStringLiteral("새 이름")).ok);
    QVERIFY(!f.sets.remove(QStringLiteral("없는 세트")).ok);
    // A name reaching out of the sets folder names no set.
    QVERIFY(!f.sets.remove(QStringLiteral("../data")).ok);
    // For a name that would climb out of the sets folder, folderOf gives an empty string, not a
    // path.
    QVERIFY(f.sets.folderOf(QStringLiteral("..")).isEmpty());
    QCOMPARE(readSetFiles(f.data), f.defaults);
}

// Each row pairs a candidate name with a part of the expected refusal message. An empty part means
// nameProblem must find nothing and create must then succeed.
void TestQuizSets::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("problem");  // a part of the message; empty: accepted
    const QString chars = QStringLiteral("쓸 수 없습니다");
    QTest::newRow("Hangul with spaces") << QStringLiteral("주일학교 3월 첫째 주") << QString();
    QTest::newRow("Latin, digits, brackets") << QStringLiteral("Moses & 다윗 (2) [5학년]") << QString();
    // Forty copies of one syllable sit exactly at the limit and pass; forty-one fail in a later
    // row.
    QTest::newRow("forty syllables") << QString(40, QChar(0xAC00)) << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("이름을 써 주세요");
    QTest::newRow("only blanks") << QStringLiteral("   ") << QStringLiteral("이름을 써 주세요");
    QTest::newRow("forty-one syllables") << QString(41, QChar(0xAC00)) << QStringLiteral("40글자까지");
    // Characters are code points: an emoji is one, though two UTF-16 units.
    QTest::newRow("forty emoji") << QString::fromUtf8("😀").repeated(40) << QString();
    QTest::newRow("forty-one emoji") << QString::fromUtf8("😀").repeated(41) << QStringLiteral("40글자까지");
    // An unpaired high surrogate followed by a letter cannot be read as characters, so the name is
    // refused.
    QTest::newRow("lone surrogate") << QStringLiteral("\xD800x") << QStringLiteral("글자로 읽을 수 없는");
    QTest::newRow("lone low surrogate at the end") << QStringLiteral("3월\xDE00") << QStringLiteral("글자로 읽을 수 없는");
    // Each of these characters, placed between "3월" and "주", must be refused with the same message
    // part.
    for (const char *c : {"/", "\\", ":", "*", "?", "\"", "<", ">", "|", "\t"})
        QTest::addRow("contains %s", c) << QStringLiteral("3월%1주").arg(QString::fromLatin1(c)) << chars;
    // A name that is dots, starts with a dot or ends with one is refused under one message about
    // dots.
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("마침표");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("마침표");
    QTest::newRow("hidden") << QStringLiteral(".숨김") << QStringLiteral("마침표");
    QTest::newRow("trailing dot") << QStringLiteral("끝.") << QStringLiteral("마침표");
    // "con" is refused in lower case, so matching a device name ignores capitals.
    QTest::newRow("device name") << QStringLiteral("con") << QStringLiteral("폴더 이름으로 쓸 수 없습니다");
    QTest::newRow("the default set's") << kDefaultSetName << QStringLiteral("이미 있습니다");
    // names() makes "quiz A", so "QUIZ a" differs only in capitals and still counts as taken.
    QTest::newRow("taken, other capitals") << QStringLiteral("QUIZ a") << QStringLiteral("이미 있습니다");
    // 한 typed as decomposed jamo (a Mac's file names) is the same name.
    QTest::newRow("taken, decomposed Hangul") << QStringLiteral("\u1112\u1161\u11AB") << QStringLiteral("이미 있습니다");
}

void TestQuizSets::names()
{
    QFETCH(QString, name);
    QFETCH(QString, problem);
    SetFixture f;
    // These two sets give the rows about taken names something to collide with.
    QVERIFY(f.sets.create(kDefaultSetName, QStringLiteral("quiz A")).ok);
    QVERIFY(f.sets.create(kDefaultSetName, QStringLiteral("한")).ok);
    const auto found = f.sets.nameProblem(name);
    if (problem.isEmpty()) {
        QVERIFY2(!found, qPrintable(found.value_or(QString())));
        QVERIFY(f.sets.create(kDefaultSetName, name).ok);
        // The existence check goes through tidySetName, so an accepted name may be stored in a
        // tidied form.
        QVERIFY(f.sets.exists(tidySetName(name)));
    } else {
        QVERIFY(found);
        // Only a part of the message is compared, so the rest of the wording is free to change.
        QVERIFY2(found->contains(problem), qPrintable(*found));
    }
}

void TestQuizSets::refusedNameWritesNothing()
{
    SetFixture f;
    // The listing covers the whole fixture root, so even a stray file beside the data folder would
    // show up.
    const auto before = listing(f.root.path());
    for (const QString &bad : {QStringLiteral("../밖"), QStringLiteral("a/b"), kDefaultSetName}) {
        const SetOutcome made = f.sets.create(kDefaultSetName, bad);
        QVERIFY(!made.ok);
        QVERIFY(!made.message.isEmpty());
    }
    QCOMPARE(listing(f.root.path()), before);
}

void TestQuizSets::freeNames_data()
{
    // Each row lists folders made directly on disk, a wanted name, and the name freeName must turn
    // it into.
    QTest::addColumn<QStringList>("taken");  // sets besides the default one
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("free");
    const QStringList march{QStringLiteral("3월"), QStringLiteral("3월 (2)")};
    QTest::newRow("free as it is") << march << QStringLiteral("여름 성경학교") << QStringLiteral("여름 성경학교");
    // "3월" and "3월 (2)" are both taken, so numbering goes on to (3).
    QTest::newRow("taken: numbered") << march << QStringLiteral("3월") << QStringLiteral("3월 (3)");
    QTest::newRow("the default set's") << march << kDefaultSetName << QStringLiteral("기본 세트 (2)");
    // Each unfit character becomes an underscore: "a:b/c" gives "a_b_c".
    QTest::newRow("unfit characters") << march << QStringLiteral("a:b/c") << QStringLiteral("a_b_c");
    // Leading dots are dropped rather than replaced.
    QTest::newRow("hidden") << march << QStringLiteral("..숨김") << QStringLiteral("숨김");
    // When dropping the dots leaves nothing, a fixed fallback name is used instead.
    QTest::newRow("nothing left") << march << QStringLiteral("...") << QStringLiteral("가져온 세트");
    QTest::newRow("lone surrogate") << march << QStringLiteral("3월\xD800") << QStringLiteral("3월_");

    // Twenty copies of one syllable plus twenty other letters make forty code points, exactly the
    // limit.
    const QString forty = QString(20, QChar(0xAC00)) + QStringLiteral("나다라마바사아자차카타파하거너더러머버서");
    QTest::newRow("forty letters kept whole") << march << forty << forty;
    // With the name taken, " (2)" needs four letters, so the base is cut to 36: 36 + 4 = 40.
    QTest::newRow("forty letters taken: cut for the number")
        << QStringList{forty} << forty << forty.left(36) + QStringLiteral(" (2)");
    const QString emoji = QString(34, QChar(0xAC00)) + QString::fromUtf8("😀");
    QTest::newRow("emoji at the 35th letter kept whole") << march << emoji << emoji;
    // 34 syllables plus one emoji make 35 code points; with " (2)" that is 39, under 40, so
    // nothing is cut.
    QTest::newRow("emoji at the 35th letter taken") << QStringList{emoji} << emoji << emoji + QStringLiteral(" (2)");
    // A flag is two code points and one thing seen: never cut between them.
    const QString flag = QString(35, QLatin1Char('f')) + QString::fromUtf8("🇰🇷") + QStringLiteral("abc");
    QTest::newRow("a flag at the cut") << QStringList{flag} << flag
                                       << QString(35, QLatin1Char('f')) + QStringLiteral(" (2)");
    // 38 + 3 = 41 code points is one over the limit. The last emoji is dropped whole, leaving 40,
    // rather than half of its surrogate pair.
    QTest::newRow("too long: cut whole") << march << QString(38, QLatin1Char('a')) + QString::fromUtf8("😀😀😀")
                                         << QString(38, QLatin1Char('a')) + QString::fromUtf8("😀😀");
}

void TestQuizSets::freeNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, wanted);
    QFETCH(QString, free);
    SetFixture f;
    for (const QString &t : taken)
        QVERIFY(QDir().mkpath(f.data + kSetsFolder + t + QStringLiteral("/img")));
    const QString found = f.sets.freeName(wanted);
    QCOMPARE(found, free);
    // The name that freeName returns must pass nameProblem and be creatable as it is.
    QVERIFY(!f.sets.nameProblem(found));
    QVERIFY(f.sets.create(kDefaultSetName, found).ok);
    // The count is the taken folders, plus the default set, plus the new one.
    QCOMPARE(f.sets.names().size(), taken.size() + 2);
}

// With "B" to "B (99)" taken (B 35 letters), every further number needs a
// shorter B; once numbers run out there is no free name, and no endless search.
void TestQuizSets::numberedNamesEnd()
{
    SetFixture f;
    // 35 letters plus " (99)" make 40, so every suffix up to 99 fits without a cut.
    const QString b(35, QChar(0xB098));
    const auto take = [&f](const QString &name) { QVERIFY(QDir().mkpath(f.data + kSetsFolder + name)); };
    take(b);
    for (int n = 2; n <= 99; ++n)
        take(b + QStringLiteral(" (%1)").arg(n));
    // " (100)" is six letters, so the base is cut to 34: 34 + 6 = 40.
    QCOMPARE(f.sets.freeName(b), b.left(34) + QStringLiteral(" (100)"));
    for (int n = 100; n <= kMaxSetNumber; ++n)
        take(b.left(40 - 3 - QString::number(n).size()) + QStringLiteral(" (%1)").arg(n));
    // With every number up to kMaxSetNumber taken, freeName returns an empty string instead of
    // searching on.
    QCOMPARE(f.sets.freeName(b), QString());
}

// Another tool made "과학" in decomposed Hangul: the composed name is taken.
void TestQuizSets::decomposedFolderOnDisk()
{
    SetFixture f;
    const QString composed = QStringLiteral("과학");
    // Form D splits each syllable into jamo, so the two strings differ in code units though they
    // read the same.
    const QString decomposed = composed.normalized(QString::NormalizationForm_D);
    QVERIFY(decomposed != composed);
    QVERIFY(QDir().mkpath(f.data + kSetsFolder + decomposed + QStringLiteral("/img")));
    const auto problem = f.sets.nameProblem(composed);
    QVERIFY(problem);
    QVERIFY2(problem->contains(QStringLiteral("이미 있습니다")), qPrintable(*problem));
    QVERIFY(!f.sets.create(kDefaultSetName, composed).ok);
    // The composed spelling counts as taken, so freeName numbers it.
    QCOMPARE(f.sets.freeName(composed), composed + QStringLiteral(" (2)"));
    // The folder itself may take its composed spelling.
    QVERIFY(f.sets.rename(decomposed, composed).ok);
    QCOMPARE(f.sets.names(), (QStringList{kDefaultSetName, composed}));
}

void TestQuizSets::dataFolderChoice_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("portable: beside the program") << true << QStringLiteral("/opt/game/");
    QTest::newRow("installed: the user's data folder") << false
                                                       << QStringLiteral("/home/t/.local/share/domisol/");
}

void TestQuizSets::dataFolderChoice()
{
    QFETCH(bool, writable);
    QFETCH(QString, chosen);
    // The user path is given without a trailing slash and comes back with one.
    QCOMPARE(chooseDataFolder(QStringLiteral("/opt/game/"), writable, QStringLiteral("/home/t/.local/share/domisol")),
             chosen);
    // The system's packages own /usr, even for root.
    QVERIFY(!isWritableProgramFolder(QStringLiteral("/usr/lib")));
    QVERIFY(!isWritableProgramFolder(QStringLiteral("/no/such/folder")));
    QTemporaryDir portable;
    // A fresh temporary folder owned by the test user counts as writable.
    QVERIFY(isWritableProgramFolder(portable.path()));
}

void TestQuizSets::firstStartCopiesTheDefaultSet()
{
    // The fixture plays the installed program folder; the two extra files stand for files that are
    // not part of the set.
    SetFixture program;  // the installed folder, with the program's other files
    QVERIFY(writeAll(program.data + QStringLiteral("domisol"), "program"));
    QVERIFY(writeAll(program.data + QStringLiteral("box.wav"), "cue"));
    const auto installed = listing(program.data);
    QTemporaryDir home;
    const QString user = home.path() + QStringLiteral("/.local/share/domisol/");

    // The first call must copy only the set's files into a user folder that does not exist yet.
    QVERIFY(prepareDataFolder(program.data, user).ok);
    QCOMPARE(readSetFiles(user), program.defaults);
    QVERIFY(!QFileInfo::exists(user + QStringLiteral("domisol")));  // only the set is copied
    QCOMPARE(listing(program.data), installed);

    // Later starts keep the teacher's games.
    QVERIFY(writeAll(user + kQuizFileName, "edited"));
    // The second call finds the set already in place and keeps the edited quiz file rather than
    // copying the default over it.
    QVERIFY(prepareDataFolder(program.data, user).ok);
    QCOMPARE(readAll(user + kQuizFileName), QByteArray("edited"));
    // In a portable copy the data folder is the program's: nothing to copy.
    QVERIFY(prepareDataFolder(program.data, program.data).ok);
    QCOMPARE(listing(program.data), installed);
}

void TestQuizSets::readOnlyProgramFolder()
{
    // Root writes despite the missing write bit, so the check below would fail for root.
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders; /usr stands for them above");
    SetFixture program;
    // Only owner read and enter are given, with no write, so the owner cannot write into the
    // folder.
    QVERIFY(QFile::setPermissions(program.root.path() + QStringLiteral("/data"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(!isWritableProgramFolder(program.data));
    QTemporaryDir home;
    const QString data = chooseDataFolder(program.data, isWritableProgramFolder(program.data), home.path());
    // The home path gains a trailing slash, the form chooseDataFolder returns.
    QCOMPARE(data, home.path() + QLatin1Char('/'));
    QVERIFY(prepareDataFolder(program.data, data).ok);
    QuizSets sets(data);
    // Sets can be made in the user folder from the copied default set while the program folder
    // stays read-only.
    QVERIFY(sets.create(kDefaultSetName, QStringLiteral("새 세트")).ok);
    QCOMPARE(readSetFiles(sets.folderOf(QStringLiteral("새 세트"))), program.defaults);
    // The write bit is given back so the temporary folder and its contents can be removed
    // afterwards.
    QFile::setPermissions(program.root.path() + QStringLiteral("/data"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Each row gives a remembered set name, or none, and the set that must open; a missing or escaping
// name falls back to the default set.
void TestQuizSets::lastSetOpens_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("opened");
    QTest::newRow("first start") << QString() << kDefaultSetName;
    QTest::newRow("a set of its own") << QStringLiteral("3월") << QStringLiteral("3월");
    QTest::newRow("deleted since") << QStringLiteral("없어진 세트") << kDefaultSetName;
    QTest::newRow("a name out of the folder") << QStringLiteral("../..") << kDefaultSetName;
}

// A portable copy: the program's folder is the data folder, its sets beside it.
void TestQuizSets::lastSetOpens()
{
    QFETCH(QString, remembered);
    QFETCH(QString, opened);
    SetFixture f;
    QVERIFY(f.sets.create(kDefaultSetName, QStringLiteral("3월")).ok);
    // The quiz file of "3월" is overwritten, so the first quiz cell tells which set was opened.
    QVERIFY(writeAll(f.sets.folderOf(QStringLiteral("3월")) + kQuizFileName, "march;3\r\n"));
    // A run killed while making one set and deleting another.
    for (const char *left : {".new-AbC123/img", ".old-XyZ789/set/img"})
        QVERIFY(QDir().mkpath(f.data + kSetsFolder + QLatin1String(left)));
    // Settings go to an INI file inside the fixture, so runs never read or touch the user's own
    // settings.
    QSettings settings(f.root.path() + QStringLiteral("/domisol.ini"), QSettings::IniFormat);
    if (!remembered.isEmpty())
        rememberSet(settings, remembered);
    Shared s;
    s.App_Dir = f.data;
    SetOutcome problem;
    // With the program folder as the data folder, the second path is never created, as checked
    // below.
    const QuizSets sets = openSets(s, f.root.path() + QStringLiteral("/unused"), settings, &problem);
    QVERIFY(problem.ok);
    QCOMPARE(sets.dataDir(), f.data);
    QCOMPARE(s.Set_Name, opened);
    QCOMPARE(s.Set_Dir, sets.folderOf(opened));
    // The first cell of the first quiz row differs between the two sets, so it shows whose quiz
    // file was loaded.
    QCOMPARE(s.Quiz_Table[0][0], opened == kDefaultSetName ? QStringLiteral("무지개;7") : QStringLiteral("march;3"));
    // Below, the .new- and .old- leftovers, held by no running copy, must have been cleared while
    // opening, leaving only "3월".
    QVERIFY(!QFileInfo::exists(f.root.path() + QStringLiteral("/unused")));
    QCOMPARE(QDir(f.data + kSetsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("3월")});
}

// Copy A imports a set; copy B starts meanwhile and clears what runs cut
// short left: A's staging folder stays until A is gone.
void TestQuizSets::startLeavesAnotherCopysImport()
{
    SetFixture f;
    // The helper process imports into this data folder and freezes in mkdir while making its
    // staging img/ folder; the path it prints ends up in said.
    OtherCopy a(QStringLiteral("--import-and-stop"), f.data);
    // chopped(4) removes the last four characters, leaving the staging folder itself.
    const QString staging = QFile::decodeName(a.said).chopped(4);  // without "/img"
    QVERIFY2(QFileInfo(staging).isDir(), a.said.constData());

    QSettings settings(f.root.path() + QStringLiteral("/domisol.ini"), QSettings::IniFormat);
    Shared s;
    s.App_Dir = f.data;
    // Opening clears a leftover only when no running copy holds it, so the frozen import's staging
    // folder must survive.
    const QuizSets sets = openSets(s, f.root.path() + QStringLiteral("/unused"), settings, nullptr);
    QVERIFY(QFileInfo(staging).isDir());
    // The half-made import does not show up as a set.
    QCOMPARE(sets.names(), QStringList{kDefaultSetName});

    a.end();  // killed: now nobody's
    // Once the helper is killed, a second cleanup finds the staging folder unheld and removes it.
    sets.removeLeftovers();
    QCOMPARE(QDir(f.data + kSetsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestQuizSets::setAnotherCopyHoldsStays_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("delete") << true;
    QTest::newRow("rename") << false;
}

// Copy A has set 수업 open (its lock): this copy neither deletes nor renames
// it. Once A is gone, it may.
void TestQuizSets::setAnotherCopyHoldsStays()
{
    QFETCH(bool, remove);
    SetFixture f;
    const QString name = QStringLiteral("수업");
    QVERIFY(f.sets.create(kDefaultSetName, name).ok);
    const QString folder = f.sets.folderOf(name);
    const auto before = readSetFiles(folder);
    OtherCopy a(QStringLiteral("--hold-lock"), folder);
    QCOMPARE(a.said, QByteArray("owned"));

    // The same change is tried twice: once while the helper holds the lock, and once after the
    // helper has ended.
    const auto change = [&] { return remove ? f.sets.remove(name) : f.sets.rename(name, QStringLiteral("과학")); };
    const SetOutcome refused = change();
    QVERIFY(!refused.ok);
    QVERIFY2(refused.message.contains(QStringLiteral("다른 도미솔게임 창이 '수업' 세트를 열고 있어")),
             qPrintable(refused.message));
    QCOMPARE(f.sets.names(), (QStringList{kDefaultSetName, name}));
    // A refused change leaves the set's files and the other copy's lock file in place.
    QCOMPARE(readSetFiles(folder), before);
    QVERIFY(QFileInfo::exists(folder + kLockFileName));

    a.end();
    // With the holder gone, its lock no longer blocks, so the same change now succeeds.
    QVERIFY(change().ok);
    QCOMPARE(f.sets.names(), remove ? QStringList{kDefaultSetName} : (QStringList{kDefaultSetName, QStringLiteral("과학")}));
    // No lock of this copy is left in a renamed set.
    if (!remove)
        QVERIFY(!QFileInfo::exists(f.sets.folderOf(QStringLiteral("과학")) + kLockFileName));
}

// This copy has 수업 open: renamed, the set stays this copy's under its new
// name (another copy is refused it); deleted, no lock of it is left.
void TestQuizSets::ownSetKeepsItsLock()
{
    SetFixture f;
    QVERIFY(f.sets.create(kDefaultSetName, QStringLiteral("수업")).ok);
    // This process claims the set's folder for itself before renaming it.
    QCOMPARE(claimDataFolder(f.sets.folderOf(QStringLiteral("수업"))), FolderClaim::Owned);
    QVERIFY(f.sets.rename(QStringLiteral("수업"), QStringLiteral("과학")).ok);
    const QString folder = f.sets.folderOf(QStringLiteral("과학"));
    // The claim follows the folder to its new name.
    QCOMPARE(claimOf(folder), FolderClaim::Owned);
    {
        // A helper asked to hold the lock on the renamed folder is refused, since this process
        // still owns it; the block ends the helper before the delete.
        OtherCopy b(QStringLiteral("--hold-lock"), folder);
        QCOMPARE(b.said, QByteArray("refused"));
    }
    QVERIFY(f.sets.remove(QStringLiteral("과학")).ok);
    QCOMPARE(claimOf(folder), std::nullopt);
    QCOMPARE(QDir(f.data + kSetsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Helper modes are handled before QTest::qExec, so a child started in one of them does the
// helper's work instead of running the test slots.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--import-and-stop") == 0) {
        SetFixture f;  // the files to import
        // The flag is set only now, so the fixture's own folders above are made without stopping.
        stopWhileStaging = true;
        // addSet reaches the intercepting mkdir while staging and stays parked there until it is
        // killed.
        QuizSets(QFile::decodeName(argv[2])).addSet(QStringLiteral("가져온 세트"), f.defaults);
        return 1;  // not reached
    }
    holdLockIfAsked(argc, argv);
    TestQuizSets t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_quiz_sets.moc"
