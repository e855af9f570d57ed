/*
 * Records, per process, the answer and the held lock for each data folder this copy claimed, keyed
 * by its absolute path with one trailing separator. claimDataFolder fills an entry once, claimOf
 * reads it, and releaseDataFolder erases it, which destroys the QLockFile and so unlocks it.
 * FolderChange checks that record before taking a lock of its own. removeStaleTemporaries sweeps
 * leftover save temporaries from a folder and its img/.
 */
#include "data/data_folder.h"

#include "core/paths.h"
#include "data/datafiles.h"
#include "data/file_batch.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>

#include <map>
#include <memory>

namespace {

struct Claim {
    FolderClaim answer;
    std::unique_ptr<QLockFile> lock;
};

std::map<QString, Claim> &claims()
{
    static std::map<QString, Claim> all;
    return all;
}

QString key(const QString &folder)
{
    return folderWithSeparator(QDir(folder).absolutePath());
}

}  // namespace

FolderClaim claimDataFolder(const QString &folder)
{
    const QString k = key(folder);
    auto found = claims().find(k);
    if (found != claims().end())
        return found->second.answer;
    auto lock = std::make_unique<QLockFile>(k + kLockFileName);
    lock->setStaleLockTime(0);  // stale only when its process is gone, never by age
    FolderClaim answer = FolderClaim::Owned;
    if (!lock->tryLock(0)) {
        // Only LockFailedError means a live holder. Any other error counts as NoLock, and the
        // unused lock object is dropped.
        answer = lock->error() == QLockFile::LockFailedError ? FolderClaim::OtherCopy : FolderClaim::NoLock;
        lock.reset();
    }
    claims()[k] = Claim{answer, std::move(lock)};
    return answer;
}

void releaseDataFolder(const QString &folder)
{
    claims().erase(key(folder));
}

std::optional<FolderClaim> claimOf(const QString &folder)
{
    const auto found = claims().find(key(folder));
    if (found == claims().end())
        return std::nullopt;
    return found->second.answer;
}

FolderChange::FolderChange(const QString &folder) : m_folder(folder)
{
    if (const auto claimed = claimOf(folder)) {
        // A folder already claimed takes no new lock. It is allowed unless another copy held it at
        // that claim.
        m_allowed = *claimed != FolderClaim::OtherCopy;
        return;
    }
    m_lock = std::make_unique<QLockFile>(key(folder) + kLockFileName);
    m_lock->setStaleLockTime(0);
    // Allowed when the lock is taken, or when it fails for any reason other than a live holder.
    m_allowed = m_lock->tryLock(0) || m_lock->error() != QLockFile::LockFailedError;
}

FolderChange::~FolderChange() = default;

bool FolderChange::release()
{
    m_lock.reset();
    // Only a folder this copy owns loses its claim, and the true result tells the caller to claim
    // it again afterwards.
    if (claimOf(m_folder) != FolderClaim::Owned)
        return false;
    releaseDataFolder(m_folder);
    return true;
}

int removeStaleTemporaries(const QString &folder)
{
    int removed = 0;
    const auto sweep = [&removed](const QDir &dir, const auto &isOurs) {
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (isOurs(name) && QFile::remove(dir.filePath(name)))
                ++removed;
        }
    };
    const QDir data(folder);
    sweep(data, [](const QString &name) {
        return isTemporaryOf(name, kQuizFileName) || isTemporaryOf(name, kPictureFileName);
    });
    // Pictures the editor stores: "N.EXT" for games 1 to 10.
    static const QRegularExpression stored(QStringLiteral("^(10|[1-9])\\.[A-Za-z0-9]*\\.[A-Za-z0-9]{6}$"));
    // In img/, a name is swept only when it is a stored picture's name followed by a dot and
    // exactly six letters or digits.
    sweep(QDir(data.filePath(kPictureFolder)), [](const QString &name) { return stored.match(name).hasMatch(); });
    return removed;
}
