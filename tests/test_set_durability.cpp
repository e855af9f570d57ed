// A new set reaches the disk before it shows: every file of it and both of
// its folders synced, its permissions made, then renamed into place. This
// program stands in for the C library's fsync and renameat2 to see the order.
#include "data/quiz_sets.h"
#include "tests/set_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

struct Call {
    QString what;  // "sync" or "rename"
    QString path;  // the file synced, or the folder renamed
    QString to;
    mode_t mode = 0;  // of the folder renamed, at the rename
};
QList<Call> calls;

QString pathOfFd(int fd)
{
    return QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
}

}  // namespace

extern "C" int fsync(int fd)
{
    calls.append({QStringLiteral("sync"), pathOfFd(fd), {}, 0});
    return int(::syscall(SYS_fsync, fd));
}

extern "C" int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned flags) noexcept
{
    struct stat st {};
    ::fstatat(fromDir, from, &st, 0);
    calls.append({QStringLiteral("rename"), QFile::decodeName(from), QFile::decodeName(to), st.st_mode & 07777});
    return int(::syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

class TestSetDurability : public QObject {
    Q_OBJECT
private slots:
    void syncedBeforeShown_data();
    void syncedBeforeShown();
};

void TestSetDurability::syncedBeforeShown_data()
{
    QTest::addColumn<bool>("imported");
    QTest::newRow("imported") << true;
    QTest::newRow("a copy") << false;
}

void TestSetDurability::syncedBeforeShown()
{
    QFETCH(bool, imported);
    SetFixture f;
    const QString name = QStringLiteral("3월");
    calls.clear();
    const SetOutcome made = imported ? f.sets.addSet(name, f.defaults) : f.sets.create(kDefaultSetName, name);
    QVERIFY2(made.ok, qPrintable(made.message));
    const QString target = f.data + kSetsFolder + name;

    qsizetype renamed = -1;
    for (qsizetype i = 0; i < calls.size(); ++i)
        if (calls[i].what == QLatin1String("rename") && calls[i].to == target)
            renamed = i;
    QVERIFY2(renamed >= 0, "the set was not renamed into place");
    const QString staged = calls[renamed].path;
    QVERIFY2(QFileInfo(staged).fileName().startsWith(QLatin1String(".new-")), qPrintable(staged));
    QSet<QString> synced;
    for (qsizetype i = 0; i < renamed; ++i)
        if (calls[i].what == QLatin1String("sync"))
            synced.insert(calls[i].path);
    QStringList expected{staged, staged + QStringLiteral("/img")};
    for (const SetFile &file : f.defaults)
        expected << staged + QLatin1Char('/') + file.first;
    for (const QString &path : expected)
        QVERIFY2(synced.contains(path), qPrintable(QStringLiteral("not synced before the rename: ") + path));
    // The folder is as open as its img/ when it shows, not private.
    struct stat img {};
    QCOMPARE(::stat(QFile::encodeName(target + QStringLiteral("/img")).constData(), &img), 0);
    QCOMPARE(calls[renamed].mode, mode_t(img.st_mode & 07777));
    QVERIFY(calls[renamed].mode != 0700);
    // The sets folder itself, after the rename.
    bool setsSynced = false;
    for (qsizetype i = renamed + 1; i < calls.size(); ++i)
        setsSynced |= calls[i].what == QLatin1String("sync") && calls[i].path + QLatin1Char('/') == f.data + kSetsFolder;
    QVERIFY(setsSynced);
    QCOMPARE(readSetFiles(f.sets.folderOf(name)), f.defaults);
}

QTEST_GUILESS_MAIN(TestSetDurability)
#include "test_set_durability.moc"
