// A data folder in a temporary folder: the default set with two small
// pictures, and a listing of everything under the temporary folder, to show
// that an operation wrote nothing.
#pragma once

#include "data/data_folder.h"
#include "data/datafiles.h"
#include "data/quiz_sets.h"
#include "tests/file_io.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// A small picture file of the given format ("BMP", "JPG", "PNG").
inline QByteArray pictureBytes(const char *format, QColor colour = Qt::darkCyan)
{
    QImage img(24, 16, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, format);
    return bytes;
}

// Every file and folder under root with its size (folders: -1).
inline QMap<QString, qint64> listing(const QString &root)
{
    QMap<QString, qint64> out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        out.insert(info.filePath().mid(root.size()), info.isDir() ? -1 : info.size());
    }
    return out;
}

inline void writeSetFiles(const QString &folder, const QList<SetFile> &files)
{
    QDir().mkpath(folder + kPictureFolder);
    for (const SetFile &f : files)
        QVERIFY2(writeAll(folder + f.first, f.second), qPrintable(folder + f.first));
}

// The files of the set in folder, as SetFiles in the order of setFilePaths.
inline QList<SetFile> readSetFiles(const QString &folder)
{
    QList<SetFile> out;
    for (const QString &p : setFilePaths(folder))
        out.append({p, readAll(folder + p)});
    return out;
}

struct SetFixture {
    QTemporaryDir root;
    QString data = root.path() + QStringLiteral("/data/");
    QuizSets sets{data};
    // Quiz lines in CP949 with a Korean picture name, as the editor writes them.
    const QList<SetFile> defaults{
        {kQuizFileName, QByteArray("\xb9\xab\xc1\xf6\xb0\xb3;7\r\n\r\n")},
        {kPictureFileName, QByteArray("1.jpg;\xc7\xcf\xb4\xc3\r\n\r\n")},
        {QStringLiteral("img/1.jpg"), pictureBytes("BMP")},
        {QStringLiteral("img/바벨탑.png"), pictureBytes("PNG", Qt::yellow)},
    };

    SetFixture() { writeSetFiles(data, defaults); }
};

// Another running copy of the program: this test program started again with
// mode and folder (see holdLockIfAsked). Killed when it goes.
struct OtherCopy {
    QProcess process;
    QByteArray said;  // its first line
    OtherCopy(const QString &mode, const QString &folder)
    {
        process.start(QCoreApplication::applicationFilePath(), {mode, folder});
        if (process.waitForReadyRead(30000))
            said = process.readLine().trimmed();
    }
    ~OtherCopy() { end(); }
    void end()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.kill();
        process.waitForFinished(30000);
    }
};

// In main, before the tests: started as "--hold-lock FOLDER", this process is
// the copy that has FOLDER open: it claims it, says "owned" or "refused" and
// waits to be killed.
inline void holdLockIfAsked(int argc, char **argv)
{
    if (argc != 3 || qstrcmp(argv[1], "--hold-lock") != 0)
        return;
    const bool owned = claimDataFolder(QFile::decodeName(argv[2])) == FolderClaim::Owned;
    std::printf("%s\n", owned ? "owned" : "refused");
    std::fflush(stdout);
    for (;;)
        ::pause();
}
