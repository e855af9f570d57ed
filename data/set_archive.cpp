/*
 * Exports a set folder as one zip archive and imports such an archive as a new set, calling libzip
 * only through Z(). Export reads the set's files, drops img/ files isPicture rejects, runs
 * checkSetFiles on the rest, writes a temporary archive beside the target, syncs it and renames it
 * over the target. Import decodes every entry name, takes the folder holding Quiz.qdf as the set
 * folder, then vets each entry with placeInSet, isLink, its stat and the size limits before
 * unpacking it with readEntry. The unpacked list passes checkSetFiles before QuizSets::addSet sees
 * it.
 */
#include "data/set_archive.h"

#include "data/cp949.h"
#include "data/datafiles.h"
#include "data/set_staging.h"
#include "data/zip_api.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>
#include <climits>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// The library, once exportSet or importSet has found it.
const ZipApi &Z()
{
    // Dereferenced unchecked, and the closers below call through it too, so no ZipPtr may exist
    // before zipApi() has been seen non-null.
    return *zipApi();
}

const QString kNoZipLibrary = QStringLiteral("zip 파일을 다루는 라이브러리(libzip)를 불러오지 못했습니다.");

// Lets each early return discard a half-written or opened archive; exportSet releases the pointer
// after a successful close so the handle is not discarded as well.
struct ZipCloser {
    void operator()(zip_t *z) const { Z().discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// Closes an entry readEntry opened on whichever path its read loop returns.
struct ZipFileCloser {
    void operator()(zip_file_t *f) const { Z().fclose(f); }
};

// Every refusal shares one heading, a blank line and the reason; exportSet keeps only the text
// after that first blank line.
SetOutcome refused(const QString &why)
{
    return SetOutcome::failure(QStringLiteral("이 파일은 도미솔게임 퀴즈 세트가 아니어서 가져오지 않았습니다.\n\n")
                               + why);
}

// Entry names are UTF-8 (our archives, and any with the UTF-8 flag); names in
// the Korean Windows code page are read as CP949.
QString entryName(const char *raw)
{
    // The QByteArray stops at the first NUL, so only the bytes before it are decoded.
    const QByteArray bytes(raw);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString name = utf8(bytes);
    // A name that decodes cleanly as UTF-8 is kept as UTF-8; only a decode error switches to
    // CP949.
    return utf8.hasError() ? decodeCp949(bytes) : name;
}

// Any system may record a Unix mode in the upper half (Unix, OS X and others
// do), and a Windows link or junction sets the reparse-point attribute.
bool isLink(zip_t *z, zip_uint64_t i)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Unreadable attributes count as no link; the other checks on the entry still run.
    if (Z().file_get_external_attributes(z, i, 0, &opsys, &attributes) != 0)
        return false;
    constexpr zip_uint32_t kReparsePoint = 0x400;
    // The recorded opsys is not consulted: the Unix mode test and the reparse-point bit are both
    // applied to every entry.
    return S_ISLNK(attributes >> 16) || (attributes & kReparsePoint);
}

qint64 limitFor(const QString &path)
{
    // Paths under the picture folder get the 16 MiB picture limit, all others the 4 MiB data-file
    // limit.
    return path.startsWith(kPictureFolder) ? kMaxPictureBytes : kMaxDataFileBytes;
}

QString megabytes(qint64 bytes)
{
    // Whole mebibytes rounded down: 200 << 20 bytes shows 200, and one byte more also shows 200.
    return QString::number(bytes >> 20);
}

// Checks one entry name and returns its path inside the set ("Quiz.qdf",
// "img/1.jpg", "img/", or "" for the set folder itself).
std::optional<QString> placeInSet(const QString &name, const QString &prefix, SetOutcome *why)
{
    // A second character of ':' counts as a drive path whatever the first character is, so "x:y"
    // is refused too.
    if (name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return *why = refused(QStringLiteral("절대 경로로 된 항목이 있습니다: %1").arg(name)), std::nullopt;
    const QStringList parts = name.split(QLatin1Char('/'));
    // Every part is checked, so "a/../b" and "a//b" are refused even where they would resolve
    // inside the set.
    for (int k = 0; k < parts.size(); ++k) {
        const QString &p = parts.at(k);
        if (p == QLatin1String(".."))
            return *why = refused(QStringLiteral("세트 폴더 밖을 가리키는 항목이 있습니다: %1").arg(name)), std::nullopt;
        // Only a final empty part after at least one slash is allowed: "img/" passes, while "",
        // "/x" and "a//b" do not.
        const bool lastOfFolder = k == parts.size() - 1 && k > 0;  // "a/" ends in an empty part
        if ((p.isEmpty() && !lastOfFolder) || p == QLatin1String(".") || p.contains(QLatin1Char('\\'))
            || p.contains(QChar(0)))
            return *why = refused(QStringLiteral("이름이 잘못된 항목이 있습니다: %1").arg(name)), std::nullopt;
    }
    // With an empty prefix (Quiz.qdf at the top) every name passes this test.
    if (!name.startsWith(prefix))
        return *why = refused(QStringLiteral("세트 폴더 밖의 항목이 있습니다: %1").arg(name)), std::nullopt;
    const QString inner = name.mid(prefix.size());
    // Only the last part is measured, in the local file-name encoding, since that is the name a
    // file gets on disk.
    if (QFile::encodeName(inner.section(QLatin1Char('/'), -1)).size() > NAME_MAX)
        return *why = refused(QStringLiteral("이름이 너무 길어 파일로 만들 수 없는 항목이 있습니다: %1").arg(name)),
               std::nullopt;
    // An empty result is the set folder's own entry, e.g. "NAME/" with prefix "NAME/"; importSet
    // treats it and the picture folder as folders.
    if (inner.isEmpty() || inner == kPictureFolder || isSetFilePath(inner))
        return inner;
    return *why = refused(QStringLiteral("세트에 들어갈 수 없는 항목이 있습니다: %1\n"
                                         "(Quiz.qdf, BIP.QDF와 img 폴더의 그림만 들어갈 수 있습니다.)")
                              .arg(name)),
           std::nullopt;
}

// Reads at most limit bytes of entry i; nothing when it holds more or is damaged.
std::optional<QByteArray> readEntry(zip_t *z, zip_uint64_t i, qint64 limit)
{
    // Flags 0 let libzip decompress; an entry it cannot open yields nothing.
    std::unique_ptr<zip_file_t, ZipFileCloser> f(Z().fopen_index(z, i, 0));
    if (!f)
        return std::nullopt;
    QByteArray bytes;
    // 64 KiB on the stack for each read.
    char chunk[1 << 16];
    for (;;) {
        const zip_int64_t n = Z().fread(f.get(), chunk, sizeof chunk);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        // Tested before appending, so the buffer never exceeds limit; an entry of exactly limit
        // bytes passes because the next read returns 0.
        if (bytes.size() + n > limit)
            return std::nullopt;
        bytes.append(chunk, qsizetype(n));
    }
}

// The archive is written as ".NAME.zip.domisol-PID" beside NAME.zip (libzip's
// own temporary adds ".XXXXXX"), then renamed over it. What an export cut
// short left there is removed by the next export into that folder, unless the
// copy that wrote it still runs.
QString exportTemporary(const QString &zipPath)
{
    const QFileInfo target(zipPath);
    // For /x/Set.zip in process 4711 this gives /x/.Set.zip.domisol-4711, which the pattern in
    // removeAbandonedExports matches with or without libzip's six-character suffix.
    return target.absolutePath() + QStringLiteral("/.%1.domisol-%2").arg(target.fileName()).arg(::getpid());
}

void removeAbandonedExports(const QString &folder)
{
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.domisol-([0-9]+)(\\.[A-Za-z0-9]{6})?$"));
    const QDir dir(folder);
    // Hidden files are listed because every temporary name starts with a dot.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto match = ours.match(name);
        if (!match.hasMatch())
            continue;
        // A number too large for int gives 0, which counts as not running, so that file is
        // removed.
        const pid_t pid = match.captured(1).toInt();
        // Signal 0 only probes; EPERM means the process exists under another user, so its file
        // stays. A file named with this process's own pid is removed.
        const bool running = pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
        if (!running)
            QFile::remove(dir.filePath(name));
    }
}

}  // namespace

// Works on (path, bytes) pairs already in memory and stops at the first problem, so each reason
// names one entry.
SetOutcome checkSetFiles(const QList<SetFile> &files, const IsPicture &isPicture)
{
    bool quiz = false, pictureLines = false;
    int pictures = 0;
    qint64 total = 0;
    QSet<QString> seen;
    for (const SetFile &f : files) {
        // exportSet relies on this test to keep anything but the data files and pictures out of an
        // archive.
        if (!isSetFilePath(f.first))
            return refused(QStringLiteral("세트에 들어갈 수 없는 항목이 있습니다: %1").arg(f.first));
        // Paths are compared exactly, so "img/1.jpg" and "img/1.JPG" are both kept; two import
        // entries decoding to one path are caught here.
        if (seen.contains(f.first))
            return refused(QStringLiteral("같은 이름의 항목이 두 번 들어 있습니다: %1").arg(f.first));
        seen.insert(f.first);
        if (f.second.size() > limitFor(f.first))
            return refused(QStringLiteral("풀었을 때 너무 큰 항목이 있습니다: %1").arg(f.first));
        // Actual byte sizes, compared with kMaxSetBytes only after every file has passed its own
        // checks.
        total += f.second.size();
        quiz |= f.first == kQuizFileName;
        pictureLines |= f.first == kPictureFileName;
        if (f.first.startsWith(kPictureFolder)) {
            // Refused at the 101st picture; 100 pictures pass.
            if (++pictures > kMaxSetPictures)
                return refused(QStringLiteral("그림이 너무 많습니다. 세트 하나에는 그림이 %1개까지 들어갈 수 있습니다.")
                                   .arg(kMaxSetPictures));
            // A null isPicture refuses every picture, so a caller without a checker cannot bring
            // pictures in.
            if (!isPicture || !isPicture(f.second))
                return refused(QStringLiteral("그림으로 읽을 수 없는 파일이 있습니다: %1").arg(f.first));
        }
    }
    if (total > kMaxSetBytes)
        return refused(QStringLiteral("풀었을 때 %1MB가 넘습니다. 세트 하나는 %2MB까지입니다.")
                           .arg(megabytes(total), megabytes(kMaxSetBytes)));
    if (!quiz || !pictureLines)
        return refused(QStringLiteral("세트에 꼭 있어야 할 Quiz.qdf와 BIP.QDF가 없습니다."));
    return {};
}

SetOutcome exportSet(const QString &setFolder, const QString &setName, const QString &zipPath,
                     const IsPicture &isPicture)
{
    // Prefixes every export failure with the set's name.
    const auto failed = [&setName](const QString &why) {
        return SetOutcome::failure(QStringLiteral("'%1' 세트를 내보내지 못했습니다.\n\n%2").arg(setName, why));
    };
    // Must precede any Z() call, ZipPtr included.
    if (!zipApi())
        return failed(kNoZipLibrary);
    QList<SetFile> files;
    // setFolder is joined directly to each path, so it has to end in a separator.
    for (const QString &p : setFilePaths(setFolder)) {
        QFile in(setFolder + p);
        if (!in.open(QIODevice::ReadOnly))
            return failed(QStringLiteral("파일을 읽을 수 없습니다: %1").arg(p));
        QByteArray bytes = in.readAll();
        // A file isPicture rejects is left out rather than failing the export; with a null
        // isPicture nothing is left out here, and checkSetFiles then refuses any picture.
        if (p.startsWith(kPictureFolder) && isPicture && !isPicture(bytes))
            continue;  // nothing the board could show
        files.append({p, std::move(bytes)});
    }
    // The import checks, so the archive gets only what those checks pass; the message keeps only
    // its reason.
    const SetOutcome fits = checkSetFiles(files, isPicture);
    if (!fits.ok)
        return failed(fits.message.section(QLatin1String("\n\n"), 1));

    // Runs before this export's own temporary exists, so it cannot remove the file about to be
    // written.
    removeAbandonedExports(QFileInfo(zipPath).absolutePath());
    const QString temporary = exportTemporary(zipPath);
    int error = 0;
    // ZIP_TRUNCATE starts empty even if a leftover with this process's name is still there.
    ZipPtr z(Z().open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!z)
        return failed(QStringLiteral("파일을 만들 수 없습니다: %1").arg(zipPath));
    const QString top = setName + QLatin1Char('/');
    // The folder entries NAME/ and NAME/img/ come first; they are two of the four entries
    // kMaxArchiveEntries allows beyond the pictures.
    for (const QString &dir : {top, top + kPictureFolder})
        if (Z().dir_add(z.get(), dir.toUtf8().constData(), ZIP_FL_ENC_UTF_8) < 0)
            return failed(QString::fromUtf8(Z().strerror(z.get())));
    for (const SetFile &f : files) {
        // files outlives the archive's close, so the buffers need no copy.
        zip_source_t *src = Z().source_buffer(z.get(), f.second.constData(), zip_uint64_t(f.second.size()), 0);
        // Allocation failure of the source: nothing to free yet.
        if (!src)
            return failed(QString::fromUtf8(Z().strerror(z.get())));
        // libzip owns the source only once file_add succeeds, so on failure it is freed here.
        if (Z().file_add(z.get(), (top + f.first).toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            Z().source_free(src);
            return failed(QString::fromUtf8(Z().strerror(z.get())));
        }
    }
    // libzip writes a temporary of its own beside ours and renames it at the close.
    if (Z().close(z.get()) != 0) {
        // Read before the return lets ZipCloser discard the handle.
        const QString why = QString::fromUtf8(Z().strerror(z.get()));
        // libzip's own temporary is its to remove; only ours is removed here.
        QFile::remove(temporary);
        return failed(QStringLiteral("파일을 쓰지 못했습니다: %1\n(%2)").arg(zipPath, why));
    }
    (void)z.release();
    // The old archive's permissions, then on disk before it takes the name.
    if (QFileInfo::exists(zipPath))
        QFile::setPermissions(temporary, QFile::permissions(zipPath));
    // Synced before the rename, so after a crash zipPath holds either the old archive or the whole
    // new one.
    if (!syncPath(temporary) || ::rename(QFile::encodeName(temporary).constData(),
                                         QFile::encodeName(zipPath).constData()) != 0) {
        QFile::remove(temporary);
        return failed(QStringLiteral("파일을 쓰지 못했습니다: %1").arg(zipPath));
    }
    // Makes the rename durable; its result is ignored because the archive is already in place.
    syncPath(QFileInfo(zipPath).absolutePath());
    return {};
}

SetOutcome importSet(const QString &zipPath, QuizSets &sets, const IsPicture &isPicture, QString *newName)
{
    // Checked before any Z() call, ZipPtr included.
    if (!zipApi())
        return SetOutcome::failure(QStringLiteral("세트를 가져오지 못했습니다.\n\n") + kNoZipLibrary);
    int error = 0;
    // ZIP_CHECKCONS asks libzip for its stricter consistency checks while opening.
    ZipPtr z(Z().open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!z)
        return refused(QStringLiteral("zip 파일로 읽을 수 없습니다: %1").arg(QFileInfo(zipPath).fileName()));
    const zip_int64_t count = Z().get_num_entries(z.get(), 0);
    // Checked before any name is read, so at most 104 entries are ever examined.
    if (count > kMaxArchiveEntries)
        return refused(QStringLiteral("항목이 너무 많습니다 (%1개). 세트 하나에는 %2개까지 들어갈 수 있습니다.")
                           .arg(count)
                           .arg(kMaxArchiveEntries));

    QStringList names;
    for (zip_int64_t i = 0; i < count; ++i) {
        // Raw bytes, so entryName chooses the decoding rather than libzip.
        const char *raw = Z().get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!raw)
            return refused(QStringLiteral("손상된 항목이 있습니다."));
        names << entryName(raw);
    }
    // The set folder is whatever holds Quiz.qdf: the top, or one folder.
    std::optional<QString> found;
    // "Quiz.qdf" gives prefix "", "Set/Quiz.qdf" gives "Set/"; "a/b/Quiz.qdf" has two slashes and
    // is not taken. The first match in archive order wins.
    for (const QString &n : names)
        if (n == kQuizFileName || (n.endsWith(QLatin1Char('/') + kQuizFileName) && n.count(QLatin1Char('/')) == 1)) {
            found = n.left(n.size() - kQuizFileName.size());
            break;
        }
    if (!found)
        return refused(QStringLiteral("세트에 꼭 있어야 할 Quiz.qdf가 없습니다."));
    const QString prefix = *found;

    QList<SetFile> files;
    qint64 declared = 0, unpacked = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const QString &name = names.at(i);
        SetOutcome why;
        // placeInSet fills why on refusal, and that outcome is returned as it is.
        const auto inner = placeInSet(name, prefix, &why);
        if (!inner)
            return why;
        if (isLink(z.get(), zip_uint64_t(i)))
            return refused(QStringLiteral("링크가 들어 있습니다: %1").arg(name));
        zip_stat_t st;
        Z().stat_init(&st);
        // Stat errors refuse the archive rather than skipping the entry.
        if (Z().stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0)
            return refused(QStringLiteral("손상된 항목이 있습니다: %1").arg(name));
        // Tested only when libzip reports the encryption method as valid.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return refused(QStringLiteral("암호가 걸린 항목이 있습니다: %1").arg(name));
        // Folder entries carry no data and are not unpacked.
        const bool folder = inner->isEmpty() || inner->endsWith(QLatin1Char('/'));
        // Capped at 2^62 so the size stays positive as qint64; such a size fails the per-file
        // limit before another can be added. A missing size counts as 0, and readEntry's limit
        // still bounds the entry.
        const qint64 size = (st.valid & ZIP_STAT_SIZE) ? qint64(std::min<zip_uint64_t>(st.size, 1ull << 62)) : 0;
        if (folder) {
            // A folder entry declaring data is refused.
            if (size != 0)
                return refused(QStringLiteral("이름이 잘못된 항목이 있습니다: %1").arg(name));
            continue;
        }
        // Sizes as the archive declares them, before anything is unpacked.
        declared += size;
        // Declared sizes are tested first so an oversized entry is refused without unpacking it.
        if (size > limitFor(*inner))
            return refused(QStringLiteral("풀었을 때 너무 큰 항목이 있습니다: %1").arg(name));
        if (declared > kMaxSetBytes)
            return refused(QStringLiteral("풀었을 때 %1MB가 넘습니다. 세트 하나는 %2MB까지입니다.")
                               .arg(megabytes(declared), megabytes(kMaxSetBytes)));
        // Placeholder filled below; any refusal returns before the list is used.
        files.append({*inner, {}});
        // An archive may lie about sizes: never unpack past the limit.
        auto bytes = readEntry(z.get(), zip_uint64_t(i), limitFor(*inner));
        // Tracked apart from declared, because declared sizes may understate what an entry unpacks
        // to.
        unpacked += bytes ? bytes->size() : 0;
        if (!bytes || unpacked > kMaxSetBytes)
            return refused(QStringLiteral("손상되었거나 풀었을 때 너무 큰 항목이 있습니다: %1").arg(name));
        files.last().second = std::move(*bytes);
    }
    // Rechecks the real bytes, adding the duplicate-name, picture and required-file tests.
    const SetOutcome fits = checkSetFiles(files, isPicture);
    if (!fits.ok)
        return fits;

    // Without a folder the name is the zip's name without its last suffix: "My.Set.domisol" gives
    // "My.Set".
    const QString folderName = prefix.isEmpty() ? QFileInfo(zipPath).completeBaseName() : prefix.chopped(1);
    const QString name = sets.freeName(folderName);
    // An empty name from freeName means no free variant of folderName is left.
    if (name.isEmpty())
        return SetOutcome::failure(QStringLiteral("'%1'(으)로 시작하는 이름의 세트가 너무 많아 가져오지 못했습니다.\n"
                                                  "안 쓰는 세트를 지우거나 이름을 바꾼 뒤 다시 가져오세요.")
                                       .arg(folderName));
    const SetOutcome added = sets.addSet(name, files);
    if (added.ok && newName)
        *newName = name;
    return added;
}
