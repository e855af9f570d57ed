/*
 * Builds a new set in a private work folder and moves it into place with one rename. WorkFolder
 * picks a random folder name, holds a QLockFile beside it while it lives and removes the folder on
 * destruction unless publish renamed it. publish syncs every file and folder before the rename,
 * and removeAbandonedWork clears work folders whose lock no running process holds.
 */
#include "data/set_staging.h"

#include "data/datafiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kLockSuffix = QStringLiteral(".lock");

QString sixLetters()
{
    // bounded excludes the terminating NUL, so each of the six picks is one of the 62 characters.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString out;
    for (int i = 0; i < 6; ++i)
        out += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return out;
}

std::unique_ptr<QLockFile> lockFor(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(folder + kLockSuffix);
    lock->setStaleLockTime(0);  // stale only when its process is gone
    return lock;
}

// rename that never replaces: a set folder another copy just made stays.
bool renameNew(const QString &from, const QString &to)
{
    const QByteArray a = QFile::encodeName(from), b = QFile::encodeName(to);
    // RENAME_NOREPLACE makes the call fail, not replace, when to exists.
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL and ENOSYS mean the flag or call is unsupported; other errors, EEXIST included, are
    // final.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a set folder is never empty, so
    // rename(2) cannot replace one.
    return !QFileInfo::exists(to) && ::rename(a.constData(), b.constData()) == 0;
}

}  // namespace

bool syncPath(const QString &path)
{
    // Read-only suffices for fsync and opens folders as well as files.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // The descriptor is closed even when fsync failed; both must succeed.
    return ::close(fd) == 0 && synced;
}

WorkFolder::WorkFolder(const QString &setsDir, const QString &prefix)
{
    // Up to 20 names; when all fail, m_path stays empty.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString path = setsDir + prefix + sixLetters();
        auto lock = lockFor(path);
        if (!lock->tryLock(0)) {
            // Any other lock error gives up at once.
            if (lock->error() == QLockFile::LockFailedError)
                continue;  // another copy's
            return;
        }
        // Ours now: a folder of this name is what a copy cut short left.
        if (QFileInfo::exists(path) && !QDir(path).removeRecursively())
            continue;
        // Fails when the parent is missing or unwritable; the lock is dropped with it.
        if (!QDir().mkdir(path))
            return;
        m_path = path;
        m_lock = std::move(lock);
        return;
    }
}

WorkFolder::~WorkFolder()
{
    // m_lock is set only when the folder was made, so a failed constructor removes nothing.
    if (m_lock && !m_published)
        QDir(m_path).removeRecursively();
}

SetOutcome WorkFolder::publish(const QString &target)
{
    const SetOutcome unsaved = SetOutcome::failure(
        QStringLiteral("세트를 디스크에 저장하지 못했습니다. 디스크가 가득 찼거나 쓸 수 없는 폴더입니다."));
    const QString folder = m_path + QLatin1Char('/');
    // Files first, then img/ and the folder itself, so their entries are durable too.
    for (const QString &p : setFilePaths(folder))
        if (!syncPath(folder + p))
            return unsaved;
    const QString img = folder + kPictureFolder;
    if (!syncPath(img) || !syncPath(folder))
        return unsaved;
    // A work folder is made as img/ is; the set gets its permissions before it shows.
    if (!QFile::setPermissions(m_path, QFileInfo(img).permissions()))
        return unsaved;
    // Fails rather than replacing when a set of that name already exists.
    if (!renameNew(m_path, target))
        return SetOutcome::failure(QStringLiteral("세트 폴더를 만들 수 없습니다:\n%1").arg(target));
    m_published = true;
    // Makes the rename durable; its result is ignored because the set is already in place.
    syncPath(QFileInfo(target).absolutePath());
    return {};
}

void removeAbandonedWork(const QString &setsDir)
{
    const QDir dir(setsDir);
    // Folders of both prefixes and their lock files collapse into one entry per folder.
    const QStringList patterns{kNewSetPrefix + QLatin1Char('*'), kOldSetPrefix + QLatin1Char('*')};
    QSet<QString> folders;
    for (QString name : dir.entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoSymLinks)) {
        if (name.endsWith(kLockSuffix))
            name.chop(kLockSuffix.size());
        folders.insert(dir.filePath(name));
    }
    for (const QString &folder : folders) {
        const auto lock = lockFor(folder);
        // With stale time 0 the lock is taken only when no live process holds it; the lock object
        // unlocks when it goes out of scope after the removal.
        if (lock->tryLock(0))
            QDir(folder).removeRecursively();
    }
}
