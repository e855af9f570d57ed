// Hidden work folders in the sets folder, each owned by the running copy that
// made it: ".new-XXXXXX" (a set being made) and ".old-XXXXXX" (a set being
// deleted), each with its lock file "NAME.lock" beside it. The lock is taken
// before the folder exists and given back after the folder is gone or renamed
// into place, so a copy starting meanwhile sees the work as owned and leaves it.
#pragma once

#include "data/quiz_sets.h"

#include <QLockFile>
#include <QString>

#include <memory>

class WorkFolder {
public:
    // A new folder setsDir + prefix + six letters; isValid() false when it
    // cannot be made.
    WorkFolder(const QString &setsDir, const QString &prefix);
    ~WorkFolder();  // removes the folder unless it was renamed into place
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    bool isValid() const { return m_lock != nullptr; }
    QString path() const { return m_path; }  // no trailing separator

    // Makes the folder a set: every file in it and in its img/ and both
    // folders synced to the disk, the folder given the permissions of its
    // img/, then renamed to target (never over anything there) and the sets
    // folder synced.
    SetOutcome publish(const QString &target);

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_published = false;
};

inline const QString kNewSetPrefix = QStringLiteral(".new-");
inline const QString kOldSetPrefix = QStringLiteral(".old-");

// Removes the work folders in setsDir (and lock files without one) that no
// running copy owns: what a copy cut short left behind.
void removeAbandonedWork(const QString &setsDir);

// fsync of one file or folder; false when it failed.
bool syncPath(const QString &path);
