// The quiz-set panel over the start screen: the list of sets and seven
// painted buttons laid under click areas: choose, new (a copy of the set in
// use), rename, delete, export, import, close. Every question and message is
// Korean; the dialogs can be replaced for tests.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

#include "layout/layout.h"

class ClickArea;
class frmSplash;
class QLabel;
class QListWidget;
class QuizSets;
struct Shared;

class SetPanel : public QWidget {
    Q_OBJECT
public:
    enum Action { Choose, New, Rename, Delete, Export, Import, Close };

    struct Dialogs {
        // A name typed by the teacher; nothing when cancelled.
        std::function<std::optional<QString>(QWidget *, const QString &title, const QString &label,
                                             const QString &text)> askName;
        std::function<bool(QWidget *, const QString &question)> confirm;
        std::function<QString(QWidget *, const QString &suggested)> exportPath;  // empty: cancelled
        std::function<QString(QWidget *)> importPath;                           // empty: cancelled
        std::function<void(QWidget *, const QString &message, bool failure)> tell;
    };
    static Dialogs qtDialogs();

    // remember is called with the name of each set that comes into use.
    SetPanel(Shared &s, QuizSets &sets, std::function<void(const QString &)> remember, QWidget *parent);
    void setDialogs(Dialogs d) { m_dialogs = std::move(d); }

    void open();  // fills the list, selects the set in use, shows the panel
    ClickArea *button(Action a) const { return m_buttons[a]; }
    QListWidget *list() const { return m_list; }  // null before the first opening
    QString selected() const;
    // Another running copy holds the set in use: this copy changes no set
    // (new, rename, delete and import are refused); it may choose and export.
    bool readOnly() const;
    QLabel *note() const { return m_note; }  // says why, while read-only

    // A set file handed to the program (a double-click in the file manager):
    // asks "가져오기?" over `over` (the panel when null), then imports it as
    // 가져오기 does, with the same refusals and messages.
    void offerImport(const QString &path, QWidget *over = nullptr);

public slots:
    void act(Action a);

signals:
    void setChanged();  // another set is in use, or the one in use was renamed

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    void makeList();
    void placeList();  // the list and its note, at the start screen's scale
    void refill(const QString &select);
    void use(const QString &name);
    void createSet();
    void renameSet();
    void deleteSet();
    void exportSet();
    void importSet();
    void importFrom(const QString &path, QWidget *over);
    QString readOnlyText() const;

    Shared &m_s;
    QuizSets &m_sets;
    std::function<void(const QString &)> m_remember;
    Dialogs m_dialogs;
    QListWidget *m_list = nullptr;  // made at the first opening
    QLabel *m_note = nullptr;
    std::array<ClickArea *, layout::splash::kSetButtonCount> m_buttons{};
};

// A set panel over the start screen: its set bar opens the panel, and the bar
// shows the name of each set that comes into use.
SetPanel *addSetPanel(frmSplash *splash, Shared &s, QuizSets &sets, std::function<void(const QString &)> remember);
