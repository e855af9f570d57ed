// A set exported as one zip and imported back byte for byte, Korean names
// intact; and hostile archives, made here with libzip, each refused with
// nothing written.
#include "data/set_archive.h"
#include "tests/set_fixture.h"
#include "widgets/picture_files.h"

#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zip.h>

namespace {

// These kinds are how makeZip stores an entry: a plain file, a folder, a symbolic link marked as
// made on Unix or on macOS, or an encrypted file.
enum class Kind { File, Folder, Link, MacLink, Encrypted };

struct Entry {
    QByteArray name;  // raw bytes, as stored in the archive
    QByteArray bytes;
    // An entry is a plain file unless a test row says otherwise.
    Kind kind = Kind::File;
};

// Writes entries as a zip at path through libzip.
bool makeZip(const QString &path, const QList<Entry> &entries)
{
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the path already holds one.
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    bool ok = true;
    for (const Entry &e : entries) {
        // A folder entry carries no data, only its name ending in a slash.
        if (e.kind == Kind::Folder) {
            ok &= zip_dir_add(z, e.name.constData(), ZIP_FL_ENC_GUESS) >= 0;
            continue;
        }
        // With a last argument of 0, libzip does not free the buffer and reads it only when the
        // archive is closed. The entries' bytes must therefore stay alive until zip_close, and the
        // caller's list keeps them.
        zip_source_t *src = zip_source_buffer(z, e.bytes.constData(), zip_uint64_t(e.bytes.size()), 0);
        // ZIP_FL_ENC_GUESS has libzip judge the name's encoding from its bytes, so a non-UTF-8
        // name such as a CP949 picture name is stored as given.
        const zip_int64_t i = zip_file_add(z, e.name.constData(), src, ZIP_FL_ENC_GUESS);
        ok &= i >= 0;
        // A link entry's data is its target, and its external attributes hold a Unix symlink mode
        // in the upper 16 bits. The host system field is what tells a Unix link from a macOS one.
        if (i >= 0 && (e.kind == Kind::Link || e.kind == Kind::MacLink))
            ok &= zip_file_set_external_attributes(z, zip_uint64_t(i), 0,
                                                   e.kind == Kind::Link ? ZIP_OPSYS_UNIX : ZIP_OPSYS_OS_X,
                                                   zip_uint32_t(S_IFLNK | 0777) << 16) == 0;
        // Encrypted entries use AES-256, which the importer must refuse.
        if (i >= 0 && e.kind == Kind::Encrypted)
            ok &= zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, "secret") == 0;
    }
    // Nothing reaches disk until zip_close. A failed entry still lets the archive close, but the
    // result is then false.
    return zip_close(z) == 0 && ok;
}

// This is shorthand for a plain file entry with the given raw name.
Entry file(const char *name, const QByteArray &bytes)
{
    return {QByteArray(name), bytes};
}

// These raw bytes serve as the quiz and picture file contents in the valid set and in the hostile
// rows alike.
const QByteArray kQuiz("\xb9\xab\xc1\xf6\xb0\xb3;7\r\n\r\n");
const QByteArray kPictures("1.jpg;\xc7\xcf\xb4\xc3\r\n\r\n");

// A well-formed set in folder "세트/", then the hostile entries.
QList<Entry> setWith(QList<Entry> extra)
{
    // The five entries form a well-formed set: the folder, Quiz.qdf, BIP.QDF, img/ and one
    // picture. Hostile entries follow them, so the importer meets them only after valid ones.
    QList<Entry> all{{"세트/", {}, Kind::Folder}, file("세트/Quiz.qdf", kQuiz), file("세트/BIP.QDF", kPictures),
                     {"세트/img/", {}, Kind::Folder}, file("세트/img/1.jpg", pictureBytes("JPG"))};
    return all + extra;
}

}  // namespace

class TestSetArchive : public QObject {
    Q_OBJECT
private slots:
    void roundTrip();
    void namesComeBackWhole_data();
    void namesComeBackWhole();
    void topLevelFilesAndWindowsNames();
    void hostileArchives_data();
    void hostileArchives();
    void exportFailureWritesNothing();
    void exportCutShort();
};

void TestSetArchive::roundTrip()
{
    SetFixture f;
    const QString name = QStringLiteral("주일학교 3월 첫째 주");
    QVERIFY(f.sets.create(kDefaultSetName, name).ok);
    const QString zip = f.root.path() + QStringLiteral("/") + name + QStringLiteral(".zip");
    // The last argument is the test that each picture must pass.
    const SetOutcome exported = exportSet(f.sets.folderOf(name), name, zip, isReadablePicture);
    QVERIFY2(exported.ok, qPrintable(exported.message));

    // Another teacher's machine: a data folder with only the default set.
    SetFixture other;
    QString imported;
    // imported receives the name the set got in the target data folder.
    const SetOutcome in = importSet(zip, other.sets, isReadablePicture, &imported);
    QVERIFY2(in.ok, qPrintable(in.message));
    QCOMPARE(imported, name);
    QCOMPARE(readSetFiles(other.sets.folderOf(name)), f.defaults);
    // The picture 바벨탑.png must arrive under its Hangul name.
    QVERIFY(QFileInfo::exists(other.sets.folderOf(name) + QStringLiteral("img/바벨탑.png")));

    // Again: a second set beside the first, the name numbered.
    QVERIFY(importSet(zip, other.sets, isReadablePicture, &imported).ok);
    // The same archive imported again collides with the first import and is numbered.
    QCOMPARE(imported, name + QStringLiteral(" (2)"));
    QCOMPARE(readSetFiles(other.sets.folderOf(imported)), f.defaults);

    // The default set travels under its own name and comes back numbered.
    const QString defaultZip = f.root.path() + QStringLiteral("/기본.zip");
    // The default set's folder is the data folder itself, so that folder is what gets exported.
    QVERIFY(exportSet(f.data, kDefaultSetName, defaultZip, isReadablePicture).ok);
    QVERIFY(importSet(defaultZip, other.sets, isReadablePicture, &imported).ok);
    // The target already has a default set of its own, so the imported one is numbered.
    QCOMPARE(imported, QStringLiteral("기본 세트 (2)"));
    QCOMPARE(readSetFiles(other.sets.folderOf(imported)), f.defaults);
}

void TestSetArchive::namesComeBackWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("again");  // the name of the second import
    const QString forty = QString(20, QChar(0xAC00)) + QStringLiteral("나다라마바사아자차카타파하거너더러머버서");
    // As in freeNames: the taken forty-letter name is cut to 36 so that 36 + 4 = 40.
    QTest::newRow("forty letters") << forty << forty.left(36) + QStringLiteral(" (2)");
    const QString emoji = QString(34, QChar(0xAC00)) + QString::fromUtf8("😀");
    // 35 code points plus " (2)" is 39, so the emoji name is kept whole.
    QTest::newRow("an emoji at the 35th letter") << emoji << emoji + QStringLiteral(" (2)");
}

// Exported, then imported twice into another data folder.
void TestSetArchive::namesComeBackWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, again);
    SetFixture f;
    QVERIFY(f.sets.create(kDefaultSetName, name).ok);
    const QString zip = f.root.path() + QStringLiteral("/set.zip");
    QVERIFY(exportSet(f.sets.folderOf(name), name, zip, isReadablePicture).ok);
    SetFixture other;
    for (const QString &expected : {name, again}) {
        QString imported;
        const SetOutcome in = importSet(zip, other.sets, isReadablePicture, &imported);
        QVERIFY2(in.ok, qPrintable(in.message));
        QCOMPARE(imported, expected);
        QVERIFY(other.sets.names().contains(expected));  // the list shows it as it is on disk
        QCOMPARE(readSetFiles(other.sets.folderOf(expected)), f.defaults);
    }
}

void TestSetArchive::topLevelFilesAndWindowsNames()
{
    // Files zipped without their folder, the picture's name in the Korean
    // Windows code page (바벨 in CP949): the set is named after the zip file.
    SetFixture f;
    // The archive has no set folder, so the set takes the zip's base name.
    const QString zip = f.root.path() + QStringLiteral("/수요 예배.zip");
    const QByteArray picture = pictureBytes("BMP");
    QVERIFY(makeZip(zip, {file("Quiz.qdf", kQuiz), file("BIP.QDF", kPictures),
                          file("img/\xb9\xd9\xba\xa7.bmp", picture)}));
    QString name;
    const SetOutcome in = importSet(zip, f.sets, isReadablePicture, &name);
    QVERIFY2(in.ok, qPrintable(in.message));
    QCOMPARE(name, QStringLiteral("수요 예배"));
    QCOMPARE(readAll(f.sets.folderOf(name) + QStringLiteral("img/바벨.bmp")), picture);
}

void TestSetArchive::hostileArchives_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("why");  // a part of the message
    const QByteArray png = pictureBytes("PNG");
    QTest::newRow("zip-slip ../") << setWith({file("세트/../../evil.sh", "x")}) << QStringLiteral("밖을 가리키는");
    QTest::newRow("zip-slip through img") << setWith({file("세트/img/../../../x.jpg", png)})
                                          << QStringLiteral("밖을 가리키는");
    QTest::newRow("absolute path") << setWith({file("/tmp/evil.jpg", png)}) << QStringLiteral("절대 경로");
    QTest::newRow("drive letter") << setWith({file("C:/evil.jpg", png)}) << QStringLiteral("절대 경로");
    // Backslashes are refused as a bad name, not read as separators.
    QTest::newRow("backslashes") << setWith({file("세트\\..\\evil.jpg", png)}) << QStringLiteral("이름이 잘못된");
    QTest::newRow("link as a picture") << setWith({{"세트/img/2.jpg", "/etc/passwd", Kind::Link}})
                                       << QStringLiteral("링크");
    // This row is built without setWith, so the only Quiz.qdf in the archive is a link.
    QTest::newRow("link as the quiz file")
        << QList<Entry>{{"세트/Quiz.qdf", "/etc/passwd", Kind::Link}, file("세트/BIP.QDF", kPictures)}
        << QStringLiteral("링크");
    QTest::newRow("link made on a Mac") << setWith({{"세트/img/2.png", png, Kind::MacLink}})
                                        << QStringLiteral("링크");
    QTest::newRow("a picture name too long for a file")
        << setWith({file(qPrintable(QStringLiteral("세트/img/%1.jpg").arg(QString(300, QLatin1Char('a')))), png)})
        << QStringLiteral("이름이 너무 길어");
    QTest::newRow("encrypted") << setWith({{"세트/img/2.jpg", png, Kind::Encrypted}}) << QStringLiteral("암호");
    QTest::newRow("a program") << setWith({file("세트/run.sh", "#!/bin/sh\n")}) << QStringLiteral("들어갈 수 없는");
    QTest::newRow("a folder in img") << setWith({file("세트/img/more/2.png", png)}) << QStringLiteral("들어갈 수 없는");
    QTest::newRow("another folder") << setWith({file("다른/BIP.QDF", kPictures)}) << QStringLiteral("세트 폴더 밖");
    // The quiz file name must match in capitals: a lower-case one is refused, and the message
    // names Quiz.qdf.
    QTest::newRow("quiz file in other capitals")
        << QList<Entry>{file("세트/quiz.qdf", kQuiz), file("세트/BIP.QDF", kPictures)} << QStringLiteral("Quiz.qdf");
    QTest::newRow("no picture file") << QList<Entry>{file("세트/Quiz.qdf", kQuiz)} << QStringLiteral("BIP.QDF");
    QTest::newRow("picture that is text") << setWith({file("세트/img/2.jpg", "GIF89a, not really")})
                                          << QStringLiteral("그림으로 읽을 수 없는");
    QTest::newRow("picture cut short") << setWith({file("세트/img/2.png", png.left(40))})
                                       << QStringLiteral("그림으로 읽을 수 없는");
    QList<Entry> many;
    // kMaxArchiveEntries pictures plus the valid set's five entries make more entries than are
    // allowed.
    for (int i = 0; i < kMaxArchiveEntries; ++i)
        many << file(qPrintable(QStringLiteral("세트/img/%1.png").arg(i)), png);
    QTest::newRow("bomb: too many entries") << setWith(many) << QStringLiteral("항목이 너무 많습니다");
    // The picture is one byte over its limit; zeros pack tightly, so the archive itself stays
    // small.
    QTest::newRow("bomb: a huge picture") << setWith({file("세트/img/2.bmp", QByteArray(kMaxPictureBytes + 1, 0))})
                                          << QStringLiteral("너무 큰");
    QTest::newRow("bomb: a huge quiz file")
        << QList<Entry>{file("세트/Quiz.qdf", QByteArray(kMaxDataFileBytes + 1, ';')), file("세트/BIP.QDF", kPictures)}
        << QStringLiteral("너무 큰");
    QList<Entry> heavy;
    // Each picture is 15 << 20 = 15,728,640 zero bytes.
    const QByteArray fifteen(15 << 20, 0);
    // Entries are added while i × 15 MiB ≤ kMaxSetBytes, so with n + 1 entries the sum of (n + 1)
    // × 15 MiB passes the limit.
    for (int i = 0; i * fifteen.size() <= kMaxSetBytes; ++i)
        heavy << file(qPrintable(QStringLiteral("세트/img/%1.bmp").arg(i)), fifteen);
    QTest::newRow("bomb: too many bytes in all") << setWith(heavy) << QStringLiteral("MB가 넘습니다");
}

void TestSetArchive::hostileArchives()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, why);
    SetFixture f;
    QTemporaryDir elsewhere;
    // The zip lives outside the fixture root, so its own folder can also be checked for stray
    // files.
    const QString zip = elsewhere.path() + QStringLiteral("/hostile.zip");
    QVERIFY(makeZip(zip, entries));
    const auto before = listing(f.root.path());
    const auto zipFolderBefore = listing(elsewhere.path());

    const SetOutcome in = importSet(zip, f.sets, isReadablePicture);
    QVERIFY(!in.ok);
    QVERIFY2(in.message.contains(why), qPrintable(in.message));
    // Every refusal begins with the same sentence, whatever the reason.
    QVERIFY(in.message.startsWith(QStringLiteral("이 파일은 도미솔게임 퀴즈 세트가 아니어서")));
    QCOMPARE(listing(f.root.path()), before);
    // The folder holding the zip must stay as it was, so nothing is unpacked beside it.
    QCOMPARE(listing(elsewhere.path()), zipFolderBefore);
    QCOMPARE(f.sets.names(), QStringList{kDefaultSetName});
}

void TestSetArchive::exportFailureWritesNothing()
{
    SetFixture f;
    const auto before = listing(f.root.path());
    // The target folder no/folder does not exist, so writing the zip fails.
    const SetOutcome out = exportSet(f.data, kDefaultSetName, f.root.path() + QStringLiteral("/no/folder/x.zip"),
                                     isReadablePicture);
    QVERIFY(!out.ok);
    QVERIFY2(out.message.startsWith(QStringLiteral("'기본 세트' 세트를 내보내지 못했습니다.")), qPrintable(out.message));
    // Nothing, not even a temporary file, may remain after the failed export.
    QCOMPARE(listing(f.root.path()), before);

    // Not a zip at all.
    const QString text = f.root.path() + QStringLiteral("/letter.zip");
    QVERIFY(writeAll(text, "Dear teacher"));
    const auto withText = listing(f.root.path());
    const SetOutcome in = importSet(text, f.sets, isReadablePicture);
    QVERIFY(!in.ok);
    QVERIFY2(in.message.contains(QStringLiteral("zip 파일로 읽을 수 없습니다")), qPrintable(in.message));
    QCOMPARE(listing(f.root.path()), withText);
}

// An export killed while it writes (here by the file-size limit, SIGXFSZ):
// the old archive stays, and the next export leaves nothing but the new one.
void TestSetArchive::exportCutShort()
{
    SetFixture f;
    // The zip gets a folder of its own, so the cut export's leftovers can be counted.
    const QString zip = f.root.path() + QStringLiteral("/out/세트.zip");
    QVERIFY(QDir().mkpath(f.root.path() + QStringLiteral("/out")));
    QVERIFY(exportSet(f.data, kDefaultSetName, zip, isReadablePicture).ok);
    // This copy proves the cut export does not touch the existing archive.
    const QByteArray old = readAll(zip);

    // Noise does not pack: the archive outgrows the limit.
    QImage noise(256, 256, QImage::Format_RGB32);
    // Random pixels compress poorly, so the saved PNG alone outgrows the helper's 64 KiB limit.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, QRandomGenerator::global()->generate());
    QVERIFY(noise.save(f.data + QStringLiteral("img/noise.png")));
    QProcess cut;
    // The helper exports the same data folder into the same zip, under a file-size limit.
    cut.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--export-past-limit"), f.data, zip});
    QVERIFY(cut.waitForFinished(60000));
    // The kernel's signal ends the helper, so Qt reports a crash exit, not a normal one.
    QCOMPARE(cut.exitStatus(), QProcess::CrashExit);
    // The old archive must be unchanged byte for byte, so the export writes elsewhere and replaces
    // the zip only once done.
    QCOMPARE(readAll(zip), old);
    const QDir out(f.root.path() + QStringLiteral("/out"));
    const QStringList left = out.entryList(QDir::Files | QDir::Hidden);
    // Two files remain: the old zip and one hidden temporary file named after it. The list is
    // sorted by name, so the dotted name comes first.
    QCOMPARE(left.size(), 2);
    QVERIFY2(left.at(0).startsWith(QStringLiteral(".세트.zip.domisol-")), qPrintable(left.join(QLatin1Char(' '))));

    // A new export must clear that leftover and leave only the zip.
    QVERIFY(exportSet(f.data, kDefaultSetName, zip, isReadablePicture).ok);
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("세트.zip")});
    SetFixture other;
    QString name;
    QVERIFY(importSet(zip, other.sets, isReadablePicture, &name).ok);
    // The noise picture must survive export and import unchanged.
    QCOMPARE(readAll(other.sets.folderOf(name) + QStringLiteral("img/noise.png")), readAll(f.data + QStringLiteral("img/noise.png")));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--export-past-limit") == 0) {
        // Killed by the kernel at the first byte past 64 KiB, without a core.
        const rlimit size{64 << 10, 64 << 10}, core{0, 0};
        setrlimit(RLIMIT_FSIZE, &size);
        setrlimit(RLIMIT_CORE, &core);
        // SIGXFSZ's default action ends the process; if the signal were ignored, the write would
        // merely fail and the helper would exit normally.
        std::signal(SIGXFSZ, SIG_DFL);
        exportSet(QFile::decodeName(argv[2]), kDefaultSetName, QFile::decodeName(argv[3]), isReadablePicture);
        // This is reached only if the export stays under the limit, which the parent's crash-exit
        // check would catch.
        return 0;
    }
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestSetArchive t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "test_set_archive.moc"
