/*
 * Manages quiz sets as folders under one data folder: it tidies and checks set names, lists and
 * locates sets, and copies, renames, deletes and imports them. Names are compared through nameKey
 * (NFC plus case folding), so names that differ only in capitals or Hangul composition collide.
 * New sets are filled inside a hidden work folder by stageSet and published under their name only
 * when filling succeeded. Rename and remove go through FolderChange, so another running copy never
 * loses a folder it has open, and this copy claims again a set it had open.
 */
#include "data/quiz_sets.h"

#include "core/paths.h"
#include "data/data_folder.h"
#include "data/datafiles.h"
#include "data/set_staging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>

namespace {

// Characters refused anywhere in a set name; isUnfitCharacter adds control characters below 0x20
// and DEL.
const QString kForbidden = QStringLiteral("/\\:*?\"<>|");

// Compares only the part before the first dot, ignoring case: "con.txt" and "Lpt3" are refused,
// while "COM0" and "CONSOLE" are not.
bool isReservedDeviceName(const QString &name)
{
    static const QStringList reserved = [] {
        QStringList r{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"), QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i)
            r << QStringLiteral("COM%1").arg(i) << QStringLiteral("LPT%1").arg(i);
        return r;
    }();
    return reserved.contains(name.section(QLatin1Char('.'), 0, 0), Qt::CaseInsensitive);
}

bool isPlainFolder(const QString &path)
{
    // A link to a folder does not count as a set folder.
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool isUnfitCharacter(QChar c)
{
    return kForbidden.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Characters as the teacher counts them: code points, a pair of surrogates being one.
int codePointCount(const QString &text)
{
    int n = 0;
    // A high surrogate followed by a low one moves i one extra step and counts once; a lone
    // surrogate counts as one. For example, "A" followed by one emoji is three UTF-16 units and
    // gives 2.
    for (qsizetype i = 0; i < text.size(); ++i, ++n)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return n;
}

// name cut to at most `limit` code points, never inside a grapheme, then
// without trailing blanks and dots.
QString fitName(const QString &name, int limit)
{
    QString cut;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    // Grows cut one grapheme at a time and stops at the first grapheme that would pass limit, so a
    // syllable built from jamo is never split. For example, limit 3 with "abcd" gives "abc".
    for (qsizetype end = graphemes.toNextBoundary(); end > 0; end = graphemes.toNextBoundary()) {
        if (codePointCount(name.left(end)) > limit)
            break;
        cut = name.left(end);
    }
    // trimmed() removes any whitespace, and dots and blanks are removed in turn until neither ends
    // the name. For example, "ab . ." becomes "ab . ", then "ab .", then "ab ", then "ab".
    for (;;) {
        cut = cut.trimmed();
        if (!cut.endsWith(QLatin1Char('.')))
            return cut;
        cut.chop(1);
    }
}

// One spelling of a name for comparing: composed Hangul, any capitals.
QString nameKey(const QString &name)
{
    // NFC comes first, so decomposed jamo and composed syllables give the same key; case folding
    // then merges capitals.
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool sameSetName(const QString &a, const QString &b)
{
    return nameKey(a) == nameKey(b);
}

// The names taken, by their keys.
using TakenNames = QHash<QString, QString>;

TakenNames takenNames(const QStringList &names)
{
    TakenNames taken;
    // When two names share a key the later one is kept, and the "already there" message quotes
    // that spelling.
    for (const QString &n : names)
        taken.insert(nameKey(n), n);
    return taken;
}

std::optional<QString> nameProblem(const QString &raw, const TakenNames &taken)
{
    // The name is tidied first, so surrounding blanks neither count toward the length nor trip the
    // dot checks. The checks run in order and the first failure's message is returned.
    const QString name = tidySetName(raw);
    if (name.isEmpty())
        return QStringLiteral("세트 이름을 써 주세요.");
    // A lone surrogate fails here before the length or character checks see it.
    if (!QStringView(name).isValidUtf16())
        return QStringLiteral("세트 이름에 글자로 읽을 수 없는 부분이 있습니다. 이름을 다시 써 주세요.");
    if (codePointCount(name) > kMaxSetNameLength)
        return QStringLiteral("세트 이름은 %1글자까지 쓸 수 있습니다.").arg(kMaxSetNameLength);
    for (const QChar c : name)
        if (isUnfitCharacter(c))
            return QStringLiteral("세트 이름에는 다음 글자를 쓸 수 없습니다:\n/ \\ : * ? \" < > |");
    if (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')))
        return QStringLiteral("세트 이름은 마침표(.)로 시작하거나 끝날 수 없습니다.");
    if (isReservedDeviceName(name))
        return QStringLiteral("'%1'은(는) 폴더 이름으로 쓸 수 없습니다.").arg(name);
    // Sets travel to other computers, where names may not tell capitals apart;
    // another tool may have made a folder in decomposed Hangul.
    if (const auto t = taken.constFind(nameKey(name)); t != taken.cend())
        return QStringLiteral("'%1' 세트가 이미 있습니다. 다른 이름을 써 주세요.").arg(*t);
    return std::nullopt;
}

// Makes a new set folder in a hidden work folder beside the sets, filled by
// fill, then renamed to its name: a failure anywhere leaves nothing behind.
SetOutcome stageSet(const QString &setsDir, const QString &target,
                    const std::function<SetOutcome(const QString &folder)> &fill)
{
    // Remembered so that a sets folder made only for this attempt is removed again on failure.
    const bool hadSetsDir = QFileInfo(setsDir).isDir();
    if (!hadSetsDir && !QDir().mkpath(setsDir))
        return SetOutcome::failure(QStringLiteral("세트를 둘 폴더를 만들 수 없습니다:\n%1").arg(setsDir));
    // The lambda ends the WorkFolder's life before the sets folder may be removed below.
    const SetOutcome made = [&] {
        WorkFolder staging(setsDir, kNewSetPrefix);
        if (!staging.isValid())
            return SetOutcome::failure(QStringLiteral("세트 폴더에 쓸 수 없습니다:\n%1").arg(setsDir));
        const QString folder = folderWithSeparator(staging.path());
        // img/ is made before fill, so a set whose source has no pictures still gets its picture
        // folder.
        if (!QDir().mkdir(folder + kPictureFolder))
            return SetOutcome::failure(QStringLiteral("세트 폴더에 쓸 수 없습니다:\n%1").arg(setsDir));
        const SetOutcome filled = fill(folder);
        // publish gives the finished folder its target name only after fill succeeded; a failed
        // fill returns fill's own message.
        return filled.ok ? staging.publish(target) : filled;
    }();
    if (!made.ok && !hadSetsDir)
        QDir().rmdir(setsDir);  // only when empty
    return made;
}

// One message for any copy or write failure while a new set is being filled.
const SetOutcome kWriteFailed = SetOutcome::failure(
    QStringLiteral("세트를 저장하지 못했습니다. 디스크가 가득 찼거나 쓸 수 없는 폴더입니다."));

}  // namespace

// Accepts the two data file names, or img/ followed by one name that is not "." or ".." and holds
// no slash or NUL. "img/a/b" and "img/.." are refused, so each accepted path names a file directly
// inside img/.
bool isSetFilePath(const QString &path)
{
    if (path == kQuizFileName || path == kPictureFileName)
        return true;
    if (!path.startsWith(kPictureFolder))
        return false;
    const QString name = path.mid(kPictureFolder.size());
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString tidySetName(const QString &name)
{
    // QString::trimmed removes any whitespace at both ends, not only U+0020.
    return name.normalized(QString::NormalizationForm_C).trimmed();
}

bool isWritableProgramFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // The canonical path resolves links, so a link into /usr is refused too; a folder that does
    // not exist gives an empty path and is refused.
    const QString path = info.canonicalFilePath();
    if (path.isEmpty() || path == QLatin1String("/usr") || path.startsWith(QLatin1String("/usr/")))
        return false;
    return info.isDir() && info.isWritable();
}

QString chooseDataFolder(const QString &appDir, bool appDirWritable, const QString &userDataDir)
{
    return folderWithSeparator(appDirWritable ? appDir : userDataDir);
}

SetOutcome prepareDataFolder(const QString &appDir, const QString &dataDir)
{
    const QString from = folderWithSeparator(appDir);
    const QString to = folderWithSeparator(dataDir);
    // Nothing is copied when both folders are the same after links are resolved, or when the
    // target already holds either data file.
    if (QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return {};
    if (QFileInfo::exists(to + kQuizFileName) || QFileInfo::exists(to + kPictureFileName))
        return {};
    const SetOutcome failed = SetOutcome::failure(
        QStringLiteral("퀴즈 세트를 둘 폴더를 준비하지 못했습니다:\n%1").arg(to));
    // mkpath also makes dataDir itself when it is missing.
    if (!QDir().mkpath(to + kPictureFolder))
        return failed;
    // Pictures first, the data files last: a start cut short is finished next time.
    QStringList paths = setFilePaths(from);
    // img/ paths go first and keep their name order, so the data files come last. Their presence
    // is what stops the copy on a later start.
    std::stable_partition(paths.begin(), paths.end(),
                          [](const QString &p) { return p.startsWith(kPictureFolder); });
    for (const QString &p : paths) {
        // Files a cut-short start already copied are kept, not written again.
        if (QFileInfo::exists(to + p))
            continue;
        QFile in(from + p);
        if (!in.open(QIODevice::ReadOnly) || !writeFileAtomically(to + p, in.readAll()))
            return failed;
    }
    return {};
}

QStringList setFilePaths(const QString &setFolder)
{
    const QString folder = folderWithSeparator(setFolder);
    QStringList paths;
    for (const QString &name : {kQuizFileName, kPictureFileName}) {
        const QFileInfo info(folder + name);
        // Data files that are links are left out.
        if (info.isFile() && !info.isSymLink())
            paths << name;
    }
    const QDir img(folder + kPictureFolder);
    // QDir::Files keeps subfolders out, Hidden lets dot-files in, NoSymLinks drops links, and
    // QDir::Name gives the order.
    const QFileInfoList pictures = img.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &info : pictures)
        paths << kPictureFolder + info.fileName();
    return paths;
}

QuizSets::QuizSets(const QString &dataDir) : m_dataDir(folderWithSeparator(dataDir)) {}

QStringList QuizSets::names() const
{
    QStringList others;
    // Without QDir::Hidden, dot-named work folders such as half-made and outgoing sets are not
    // listed.
    const QFileInfoList dirs = QDir(setsDir()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &d : dirs)
        if (!d.isSymLink())
            others << d.fileName();
    // localeAwareCompare sorts as the user's locale does, and the default set is put first
    // whatever its name would sort as.
    std::sort(others.begin(), others.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    return QStringList{kDefaultSetName} + others;
}

bool QuizSets::exists(const QString &name) const
{
    return !folderOf(name).isEmpty();
}

QString QuizSets::folderOf(const QString &name) const
{
    // An empty name and the default name both give the data folder itself.
    if (name.isEmpty() || name == kDefaultSetName)
        return m_dataDir;
    // A name with a slash or a leading dot is refused before the disk is touched, which keeps
    // lookups inside sets/ and away from the work folders.
    if (name.contains(QLatin1Char('/')) || name.startsWith(QLatin1Char('.')))
        return {};
    const QString folder = setsDir() + name;
    return isPlainFolder(folder) ? folder + QLatin1Char('/') : QString();
}

std::optional<QString> QuizSets::nameProblem(const QString &name) const
{
    // Checks against every listed name, the default set's included.
    return ::nameProblem(name, takenNames(names()));
}

QString QuizSets::freeName(const QString &wanted) const
{
    QString base = tidySetName(wanted);
    // Each unfit character and each lone surrogate becomes "_", while valid surrogate pairs are
    // stepped over whole. For example, "a/b" becomes "a_b".
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base.at(i);
        if (c.isHighSurrogate() && i + 1 < base.size() && base.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || isUnfitCharacter(c))
            base[i] = QLatin1Char('_');
    }
    // Leading dots are removed here; trailing dots and blanks are removed in fitName.
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    base = fitName(base, kMaxSetNameLength);
    // A name left empty, or one naming a device, falls back to a fixed Korean name.
    if (base.isEmpty() || isReservedDeviceName(base))
        base = QStringLiteral("가져온 세트");
    const TakenNames taken = takenNames(names());
    if (!::nameProblem(base, taken))
        return base;
    // Tries " (2)" up to " (999)", shortening the base so that the name and its number stay within
    // 40 code points. For example, a 40-character base with " (2)", which is four characters, is
    // cut to 36.
    for (int n = 2; n <= kMaxSetNumber; ++n) {
        const QString number = QStringLiteral(" (%1)").arg(n);
        const QString name = fitName(base, kMaxSetNameLength - int(number.size())) + number;
        if (!::nameProblem(name, taken))
            return name;
    }
    // Empty when every numbered name is taken or refused for another reason.
    return {};
}

SetOutcome QuizSets::create(const QString &source, const QString &rawName)
{
    const QString name = tidySetName(rawName);
    if (const auto problem = nameProblem(name))
        return SetOutcome::failure(*problem);
    // source may be the default set, whose files sit in the data folder itself.
    const QString from = folderOf(source);
    if (from.isEmpty())
        return SetOutcome::failure(QStringLiteral("'%1' 세트를 찾을 수 없습니다.").arg(source));
    return stageSet(setsDir(), setsDir() + name, [&from](const QString &folder) {
        // Copies only what setFilePaths lists, so linked data files and subfolders of img/ are not
        // carried over. The first failed copy stops the fill, and the set is not published.
        for (const QString &p : setFilePaths(from))
            if (!QFile::copy(from + p, folder + p))
                return kWriteFailed;
        return SetOutcome{};
    });
}

SetOutcome QuizSets::rename(const QString &from, const QString &rawTo)
{
    if (from == kDefaultSetName)
        return SetOutcome::failure(QStringLiteral("기본 세트의 이름은 바꿀 수 없습니다."));
    const QString to = tidySetName(rawTo);
    const QString folder = folderOf(from);
    if (folder.isEmpty())
        return SetOutcome::failure(QStringLiteral("'%1' 세트를 찾을 수 없습니다.").arg(from));
    // A new spelling that differs only in capitals or composition skips nameProblem, because the
    // taken names would match the set itself. An identical name succeeds without touching the
    // disk.
    if (!sameSetName(to, from)) {
        if (const auto problem = nameProblem(to))
            return SetOutcome::failure(*problem);
    } else if (to == from) {
        return {};
    }
    FolderChange change(folder);
    if (!change.allowed())
        return SetOutcome::failure(
            QStringLiteral("다른 도미솔게임 창이 '%1' 세트를 열고 있어 이름을 바꿀 수 없습니다.").arg(from));
    // The lock is released before the move, so the lock file travels unlocked with the folder.
    // inUse tells whether this copy had the set open.
    const bool inUse = change.release();
    const bool renamed = QDir().rename(setsDir() + from, setsDir() + to);
    if (inUse)  // this copy goes on holding the set it has open
        claimDataFolder(renamed ? setsDir() + to : folder);
    if (!renamed)
        return SetOutcome::failure(QStringLiteral("세트의 이름을 바꾸지 못했습니다."));
    return {};
}

SetOutcome QuizSets::remove(const QString &name)
{
    if (name == kDefaultSetName)
        return SetOutcome::failure(QStringLiteral("기본 세트는 지울 수 없습니다."));
    const QString folder = folderOf(name);
    if (folder.isEmpty())
        return SetOutcome::failure(QStringLiteral("'%1' 세트를 찾을 수 없습니다.").arg(name));
    FolderChange change(folder);
    if (!change.allowed())
        return SetOutcome::failure(
            QStringLiteral("다른 도미솔게임 창이 '%1' 세트를 열고 있어 지울 수 없습니다.").arg(name));
    // Out of sight first, so a deletion cut short leaves no half set in the list.
    WorkFolder trash(setsDir(), kOldSetPrefix);
    // Released after the work folder is made and just before the move, as in rename.
    const bool inUse = change.release();
    // Success needs only the move into the dot-named work folder, after which names() no longer
    // lists the set.
    if (!trash.isValid() || !QDir().rename(setsDir() + name, trash.path() + QStringLiteral("/set"))) {
        // On failure, a set this copy had open is claimed again at its unchanged path.
        if (inUse)
            claimDataFolder(folder);
        return SetOutcome::failure(QStringLiteral("'%1' 세트를 지우지 못했습니다.").arg(name));
    }
    return {};
}

void QuizSets::removeLeftovers() const
{
    // Only the sets folder is searched, since work folders are made only there.
    removeAbandonedWork(setsDir());
}

SetOutcome QuizSets::addSet(const QString &rawName, const QList<SetFile> &files)
{
    const QString name = tidySetName(rawName);
    if (const auto problem = nameProblem(name))
        return SetOutcome::failure(*problem);
    // Every path is checked before anything is written, so a bad path leaves no folder behind.
    for (const SetFile &f : files)
        if (!isSetFilePath(f.first))
            return SetOutcome::failure(QStringLiteral("세트에 들어갈 수 없는 파일입니다: %1").arg(f.first));
    return stageSet(setsDir(), setsDir() + name, [&files](const QString &folder) {
        for (const SetFile &f : files) {
            QFile out(folder + f.first);
            // NewOnly refuses a file that already exists, so a path given twice fails the import
            // instead of overwriting. The size checks after the write and flush catch a short
            // write.
            if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
                || out.write(f.second) != f.second.size() || !out.flush() || out.size() != f.second.size())
                return kWriteFailed;
        }
        return SetOutcome{};
    });
}
