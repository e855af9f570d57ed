/*
 * Runs the quiz-set panel over the start screen: a list of the sets QuizSets knows, with seven
 * click areas that map to Actions through act. act refuses the changing actions while another copy
 * holds the set in use, then dispatches to one handler per action. Each handler asks through
 * m_dialogs, calls QuizSets or the archive functions, and on success goes through use. use
 * switches Shared to the set, moves this copy's folder claim, calls the remember callback and
 * emits setChanged. The list and its read-only note are built on the first refill, so code reading
 * them either goes through makeList or checks m_list first.
 */
#include "screens/set_panel.h"

#include "core/shared_state.h"
#include "data/current_set.h"
#include "data/data_folder.h"
#include "data/set_archive.h"
#include "screens/splash.h"
#include "widgets/artwork.h"
#include "widgets/board_scale.h"
#include "widgets/board_font.h"
#include "widgets/click_area.h"
#include "widgets/layout_qt.h"
#include "widgets/picture_files.h"
#include "widgets/text_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>

#include <cmath>

namespace sp = layout::splash;

namespace {

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the documents folder does not exist, so the file dialogs
    // do not start in a missing folder.
    return QDir(docs).exists() ? docs : QDir::homePath();
}

const QString kSetFileEnding = QStringLiteral(".") + QLatin1String(kSetFileSuffix);
const QString kExportFilter = QStringLiteral("도미솔게임 퀴즈 세트 (*.%1)").arg(QLatin1String(kSetFileSuffix));
// Importing also lists plain .zip files; exporting offers only the set file's ending.
const QString kImportFilter = QStringLiteral("도미솔게임 퀴즈 세트 (*.%1 *.zip)").arg(QLatin1String(kSetFileSuffix));
// In design units like the rest of the layout; placeScaled maps it to the current scale.
constexpr int kNoteHeight = 56;  // the read-only note, at the foot of the list

}  // namespace

SetPanel::Dialogs SetPanel::qtDialogs()
{
    Dialogs d;
    d.askName = [](QWidget *parent, const QString &title, const QString &label,
                   const QString &text) -> std::optional<QString> {
        return askText(parent, title, label, text);
    };
    d.confirm = [](QWidget *parent, const QString &question) {
        // No is the default button, so Enter on a question such as deleting a set answers no.
        return QMessageBox::question(parent, QStringLiteral("퀴즈 세트"), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    };
    d.exportPath = [](QWidget *parent, const QString &suggested) {
        // An empty result means the dialog was cancelled and is returned unchanged. For example,
        // "class 3" gets the set file's ending, while "class 3.ZIP" is kept as typed.
        QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("퀴즈 세트 내보내기"), suggested, kExportFilter);
        // A name the teacher ends in .zip stays one; any other gets the set file's ending.
        if (!path.isEmpty() && !path.endsWith(kSetFileEnding, Qt::CaseInsensitive)
            && !path.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
            path += kSetFileEnding;
        return path;
    };
    d.importPath = [](QWidget *parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("퀴즈 세트 가져오기"), documentsFolder(),
                                            kImportFilter);
    };
    d.tell = [](QWidget *parent, const QString &message, bool failure) {
        if (failure)
            QMessageBox::warning(parent, QStringLiteral("퀴즈 세트"), message);
        else
            QMessageBox::information(parent, QStringLiteral("퀴즈 세트"), message);
    };
    return d;
}

SetPanel::SetPanel(Shared &s, QuizSets &sets, std::function<void(const QString &)> remember, QWidget *parent)
    : QWidget(parent),
      m_s(s),
      m_sets(sets),
      m_remember(std::move(remember)),
      m_dialogs(qtDialogs())
{
    // Design geometry for now; addSetPanel registers the panel with the start screen's placeAt,
    // which rescales it.
    setGeometry(toQRect(sp::SetPanel));
    // paintEvent covers the whole widget with the art, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int k = 0; k < sp::kSetButtonCount; ++k) {
        m_buttons[k] = new ClickArea(this);
        placeScaled(m_buttons[k], toQRect(sp::setButton(k)));
        m_buttons[k]->setToolTip(QString::fromUtf8(sp::kSetButtonText[k]));
        // k doubles as the Action value, so the layout's button k must be the one for Action k, in
        // the enum's order from Choose to Close.
        connect(m_buttons[k], &ClickArea::clicked, this, [this, k] { act(Action(k)); });
    }
    // Stays hidden until the start screen's setsRequested reaches open.
    hide();
}

void SetPanel::paintEvent(QPaintEvent *)
{
    const qreal dpr = devicePixelRatioF();
    // The art is resampled at device pixels on each paint, so it stays sharp on a high-density
    // screen.
    QPixmap art = picturePixmapAt(artPixmap(Art::SetPanel), (QSizeF(size()) * dpr).toSize());
    art.setDevicePixelRatio(dpr);
    QPainter(this).drawPixmap(0, 0, art);
}

void SetPanel::resizeEvent(QResizeEvent *)
{
    // The start screen places the panel at its scale; the rest follows.
    for (int k = 0; k < sp::kSetButtonCount; ++k)
        placeScaled(m_buttons[k], toQRect(sp::setButton(k)));
    // placeList returns at once until the first opening has made the list.
    placeList();
}

void SetPanel::placeList()
{
    if (!m_list)
        return;
    const double f = scaleFactorOf(this);
    // The read-only note takes the foot of the list's place.
    QRect list = toQRect(sp::SetList);
    // isVisibleTo(this) rather than isVisible, so the answer holds even while the panel itself is
    // hidden.
    if (m_note->isVisibleTo(this))
        list.setHeight(list.height() - kNoteHeight);
    placeScaled(m_list, list);
    m_list->setStyleSheet(QStringLiteral("QListWidget { background: white; color: #7A3E08; }"
                                         "QListWidget::item { padding: %1px; }"
                                         "QListWidget::item:selected { background: #FF981F; color: white; }")
                              .arg(std::lround(6 * f)));
    // The note fills exactly the bottom kNoteHeight of the design list rectangle that the list
    // gave up above.
    placeScaled(m_note, QRectF(sp::SetList.left, sp::SetList.top + sp::SetList.height - kNoteHeight,
                               sp::SetList.width, kNoteHeight));
}

void SetPanel::makeList()
{
    // Made at the first opening, not with the start screen, which comes up
    // sooner without the list, its style sheet and its font.
    if (m_list)
        return;
    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFont(boardFont(layout::kPlainFace, 15, true));
    // A double-click on a set does what the choose button does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { act(Choose); });
    m_list->show();
    m_note = new QLabel(this);
    m_note->setWordWrap(true);
    m_note->setFont(boardFont(layout::kPlainFace, 11, true));
    m_note->setStyleSheet(QStringLiteral("QLabel { background: #FFF4D6; color: #7A3E08; padding: 4px; }"));
    // Stays hidden until refill finds this copy read-only.
    m_note->hide();
    placeList();
}

bool SetPanel::readOnly() const
{
    // Not stored: the folder claim is asked on each call.
    return claimOf(m_s.Set_Dir) == FolderClaim::OtherCopy;
}

QString SetPanel::readOnlyText() const
{
    return QStringLiteral("다른 도미솔게임 창이 '%1' 세트를 열고 있어 이 창은 읽기 전용입니다. "
                          "세트를 골라 게임하거나 내보낼 수만 있고, 만들기, 이름 바꾸기, 지우기, 가져오기는 "
                          "먼저 연 창에서 하세요.")
        .arg(m_s.Set_Name);
}

void SetPanel::open()
{
    // refill makes the list on the first opening, so m_list is set before the focus call below.
    refill(m_s.Set_Name);
    show();
    raise();
    m_list->setFocus();
}

QString SetPanel::selected() const
{
    const QListWidgetItem *item = m_list ? m_list->currentItem() : nullptr;
    // The item's text may carry the in-use marker; the plain set name is kept under Qt::UserRole
    // and returned here. The result is empty when there is no list or no current item.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void SetPanel::refill(const QString &select)
{
    makeList();
    m_list->clear();
    // When select names no set, no item matches and the first row is selected below; an empty list
    // leaves no selection.
    for (const QString &name : m_sets.names()) {
        const bool inUse = name == m_s.Set_Name;
        auto *item = new QListWidgetItem(inUse ? QStringLiteral("▶ %1  (지금 세트)").arg(name) : name, m_list);
        item->setData(Qt::UserRole, name);
        if (name == select)
            m_list->setCurrentItem(item);
    }
    if (!m_list->currentItem() && m_list->count() > 0)
        m_list->setCurrentRow(0);
    const bool note = readOnly();
    m_note->setText(note ? QStringLiteral("이 창은 읽기 전용입니다: 다른 창이 지금 세트를 열고 있습니다. "
                                          "고르기와 내보내기만 할 수 있습니다.")
                         : QString());
    m_note->setVisible(note);
    placeList();
}

void SetPanel::use(const QString &name)
{
    const QString before = m_s.Set_Dir;
    // When useSet fails, nothing else happens: no claim moves, nothing is remembered, and no
    // signal goes out.
    if (!useSet(m_s, m_sets, name))
        return;
    // This copy holds the set it has open, and only that one.
    if (m_s.Set_Dir != before) {
        releaseDataFolder(before);
        // The switch itself worked, so another copy holding the new folder is told as information;
        // this copy is read-only from here on.
        if (claimDataFolder(m_s.Set_Dir) == FolderClaim::OtherCopy)
            m_dialogs.tell(this, readOnlyText(), false);
    }
    if (m_remember)
        m_remember(m_s.Set_Name);
    emit setChanged();
}

void SetPanel::act(Action a)
{
    // Choose, Export and Close are still allowed while read-only, since none of them changes a
    // set.
    if ((a == New || a == Rename || a == Delete || a == Import) && readOnly()) {
        m_dialogs.tell(this, readOnlyText(), true);
        return;
    }
    switch (a) {
    case Choose:
        // With nothing selected the panel stays open.
        if (!selected().isEmpty()) {
            use(selected());
            hide();
        }
        break;
    case New: createSet(); break;
    case Rename: renameSet(); break;
    case Delete: deleteSet(); break;
    case Export: exportSet(); break;
    case Import: importSet(); break;
    case Close: hide(); break;
    }
}

void SetPanel::createSet()
{
    // The loop keeps the teacher's last typing, so a refused name comes back to be corrected
    // rather than retyped. create copies the set in use under the new name.
    QString name = QStringLiteral("%1 복사본").arg(m_s.Set_Name);
    for (;;) {
        const auto typed = m_dialogs.askName(
            this, QStringLiteral("새 세트 만들기"),
            QStringLiteral("지금 세트 '%1'을(를) 복사해 새 세트를 만듭니다.\n새 세트의 이름:").arg(m_s.Set_Name), name);
        if (!typed)
            return;
        name = *typed;
        const SetOutcome made = m_sets.create(m_s.Set_Name, name);
        if (made.ok)
            break;
        m_dialogs.tell(this, made.message, true);
    }
    // The new set comes into use at once, and the list is rebuilt around it.
    use(tidySetName(name));
    refill(m_s.Set_Name);
}

void SetPanel::renameSet()
{
    const QString from = selected();
    // The default set is refused before any dialog opens.
    if (from == kDefaultSetName) {
        m_dialogs.tell(this, QStringLiteral("기본 세트의 이름은 바꿀 수 없습니다."), true);
        return;
    }
    QString to = from;
    for (;;) {
        const auto typed = m_dialogs.askName(this, QStringLiteral("세트 이름 바꾸기"),
                                             QStringLiteral("'%1' 세트의 새 이름:").arg(from), to);
        if (!typed)
            return;
        to = *typed;
        const SetOutcome renamed = m_sets.rename(from, to);
        if (renamed.ok)
            break;
        m_dialogs.tell(this, renamed.message, true);
    }
    // Only a rename of the set in use needs use again, so Shared, the remembered name and the
    // start screen's bar follow the new name.
    if (from == m_s.Set_Name)
        use(tidySetName(to));
    refill(tidySetName(to));
}

void SetPanel::deleteSet()
{
    const QString name = selected();
    if (name == kDefaultSetName) {
        m_dialogs.tell(this, QStringLiteral("기본 세트는 지울 수 없습니다."), true);
        return;
    }
    // An empty selection or a No answer stops before anything is removed.
    if (name.isEmpty()
        || !m_dialogs.confirm(this, QStringLiteral("'%1' 세트를 지울까요?\n세트의 문제와 그림이 모두 지워지며 되살릴 수 없습니다.")
                                        .arg(name)))
        return;
    const SetOutcome removed = m_sets.remove(name);
    if (!removed.ok) {
        m_dialogs.tell(this, removed.message, true);
        return;
    }
    // Deleting the set in use falls back to the default set, which this panel never deletes.
    if (name == m_s.Set_Name)
        use(kDefaultSetName);
    refill(m_s.Set_Name);
}

void SetPanel::exportSet()
{
    const QString name = selected();
    if (name.isEmpty())
        return;
    // The suggested file is the set's name plus the set file's ending, in the documents folder.
    const QString path = m_dialogs.exportPath(this, documentsFolder() + QLatin1Char('/') + name + kSetFileEnding);
    if (path.isEmpty())
        return;
    // Works from the set's folder on disk; isReadablePicture is handed to the archive code with
    // it.
    const SetOutcome out = ::exportSet(m_sets.folderOf(name), name, path, isReadablePicture);
    // One message either way, marked as a failure only when the export failed.
    m_dialogs.tell(this, out.ok ? QStringLiteral("'%1' 세트를 내보냈습니다:\n%2").arg(name, path) : out.message, !out.ok);
}

void SetPanel::importSet()
{
    const QString path = m_dialogs.importPath(this);
    if (!path.isEmpty())
        importFrom(path, this);
}

void SetPanel::importFrom(const QString &path, QWidget *over)
{
    QString name;
    // importSet fills name with the name the imported set was given.
    const SetOutcome in = ::importSet(path, m_sets, isReadablePicture, &name);
    if (!in.ok) {
        m_dialogs.tell(over, in.message, true);
        return;
    }
    // The imported set is selected but not put in use, so choosing it is one click away.
    refill(name);
    m_dialogs.tell(over, QStringLiteral("'%1' 세트를 가져왔습니다.\n쓰려면 '이 세트로 하기'를 누르세요.").arg(name), false);
}

void SetPanel::offerImport(const QString &path, QWidget *over)
{
    // over lets the questions sit over whatever window the teacher has in front rather than the
    // hidden panel.
    QWidget *parent = over ? over : this;
    // This path does not go through act, so it repeats act's read-only refusal here.
    if (readOnly()) {
        m_dialogs.tell(parent, readOnlyText(), true);
        return;
    }
    if (!m_dialogs.confirm(parent, QStringLiteral("받은 퀴즈 세트 파일을 가져올까요?\n%1\n\n새 세트로 더해지고, 지금 세트는 그대로입니다.")
                                       .arg(QFileInfo(path).fileName())))
        return;
    importFrom(path, parent);
}

SetPanel *addSetPanel(frmSplash *splash, Shared &s, QuizSets &sets, std::function<void(const QString &)> remember)
{
    auto *panel = new SetPanel(s, sets, std::move(remember), splash);
    // Registering with placeAt keeps the panel at the start screen's scale on every resize.
    splash->placeAt(panel, toQRect(sp::SetPanel));
    splash->setSetName(s.Set_Name);
    QObject::connect(splash, &frmSplash::setsRequested, panel, &SetPanel::open);
    // s is captured by reference, so Shared must outlive this connection.
    QObject::connect(panel, &SetPanel::setChanged, splash, [splash, &s] { splash->setSetName(s.Set_Name); });
    return panel;
}
