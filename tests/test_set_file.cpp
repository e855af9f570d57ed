// A set file given on the command line, as a double-click in the file manager
// gives it: the real program, offscreen, in scratch XDG folders. The first
// copy listens on its user's runtime folder and takes a path; a second copy
// with a file hands it over and ends; a copy hands an absolute path.
#include "screens/set_file_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Scratch {
    QTemporaryDir dir;
    QString runtime = dir.filePath(QStringLiteral("runtime"));
    QString program = dir.filePath(QStringLiteral("prog/domisol"));

    Scratch()
    {
        for (const char *sub : {"home", "config", "data", "state", "runtime", "prog", "files/sub"})
            QDir().mkpath(dir.filePath(QString::fromLatin1(sub)));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The program alone in a folder of its own: nothing it writes lands in the build's run folder.
        QFile::copy(QStringLiteral(DOMISOL_PROGRAM), program);
        for (const char *f : {"files/a.domisol", "files/b.domisol", "files/sub/c.domisol"}) {
            QFile file(dir.filePath(QString::fromLatin1(f)));
            if (file.open(QIODevice::WriteOnly))
                file.write("PK not really a set");
        }
    }
    QString socket() const { return QDir(runtime).filePath(QStringLiteral("domisol-sets")); }
    void start(QProcess &p, const QString &argument)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.filePath(QStringLiteral("files")));
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program, {argument});
        QVERIFY(p.waitForStarted());
    }
};

}  // namespace

class TestSetFile : public QObject {
    Q_OBJECT
private slots:
    void firstCopyTakesTheFileASecondHandsItOver();
    void aCopyHandsAnAbsolutePath_data();
    void aCopyHandsAnAbsolutePath();
    void staleSocketIsTakenOver();
};

void TestSetFile::firstCopyTakesTheFileASecondHandsItOver()
{
    Scratch sc;
    QProcess first;
    sc.start(first, QStringLiteral("a.domisol"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sc.socket()), 30000);
    QCOMPARE(first.state(), QProcess::Running);
    // Only its user may reach it.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    QVERIFY(!(QFileInfo(sc.socket()).permissions() & others));
    // As a later copy would: the path is taken.
    QVERIFY(passToRunningCopy(sc.dir.filePath(QStringLiteral("files/b.domisol")), sc.socket()));
    // A second copy with a file reaches the first and ends; the first runs on.
    QProcess second;
    sc.start(second, QStringLiteral("b.domisol"));
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void TestSetFile::aCopyHandsAnAbsolutePath_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("path");  // under the scratch folder's files/
    QTest::newRow("relative") << QStringLiteral("sub/c.domisol") << QStringLiteral("sub/c.domisol");
    QTest::newRow("file URL") << QStringLiteral("file://FILES/sub/c.domisol") << QStringLiteral("sub/c.domisol");
    QTest::newRow("Hangul name") << QStringLiteral("./3월 세트.domisol") << QStringLiteral("3월 세트.domisol");
}

// The test listens as the running copy would; the program, started with a
// file, hands over the file's absolute path and ends without a window.
void TestSetFile::aCopyHandsAnAbsolutePath()
{
    QFETCH(QString, argument);
    QFETCH(QString, path);
    Scratch sc;
    const QString files = sc.dir.filePath(QStringLiteral("files"));
    QStringList received;
    SetFileListener listener([&received](const QString &p) { received << p; }, nullptr, sc.socket());
    QVERIFY(listener.listening());
    QProcess copy;
    sc.start(copy, argument.replace(QStringLiteral("FILES"), files));
    // This event loop answers the copy: wait while running it.
    QTRY_VERIFY_WITH_TIMEOUT(copy.state() == QProcess::NotRunning, 30000);
    QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
    QCOMPARE(copy.exitCode(), 0);
    QCOMPARE(received, QStringList{files + QLatin1Char('/') + path});
}

// A socket file left by a copy that died (SIGKILL) is taken over by the next copy.
void TestSetFile::staleSocketIsTakenOver()
{
    Scratch sc;
    {
        QProcess dead;
        sc.start(dead, QStringLiteral("a.domisol"));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(sc.socket()), 30000);
        dead.kill();  // SIGKILL: the socket file stays
        dead.waitForFinished();
    }
    QVERIFY(QFileInfo::exists(sc.socket()));
    QVERIFY(!passToRunningCopy(QStringLiteral("/x.domisol"), sc.socket(), 1000));
    // The next copy started with a file finds no one there, runs and listens.
    QProcess next;
    sc.start(next, QStringLiteral("b.domisol"));
    QTRY_VERIFY_WITH_TIMEOUT(passToRunningCopy(QStringLiteral("/x.domisol"), sc.socket(), 1000), 30000);
    QCOMPARE(next.state(), QProcess::Running);
    next.kill();
    next.waitForFinished();
}

QTEST_MAIN(TestSetFile)
#include "test_set_file.moc"
