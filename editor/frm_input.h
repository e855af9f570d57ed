// The quiz editor "FrmInput": the ten games of the set in use, one shown at a
// time with its nine questions and answers, its picture and the picture's
// caption. Edits of every game chosen in the list are kept until the save,
// which writes the tables, the pictures and both data files together; the
// cancel changes nothing. The window takes any size; its text grows with
// the screen (editor_layout.h).
#pragma once

#include "data/editor_rules.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>

class MultiLineBox;
class OneLineBox;
class PictureStore;
class PicturePreview;
class CaptionFrame;
class FitHint;
class QLabel;
class QListWidget;
class QPushButton;
struct SetCsv;
struct Shared;

class FrmInput : public QWidget {
    Q_OBJECT
public:
    // Asks for a picture file; an empty path means the host cancelled.
    using FileChooser = std::function<QString(QWidget *parent)>;
    // What the host chose when asked about unsaved changes.
    enum class KeepChanges { Save, Discard, Stay };
    // Asks 저장 / 저장 안 함 / 취소 about the unsaved changes.
    using ChangesQuestion = std::function<KeepChanges(QWidget *parent)>;
    // Tells the host something went wrong (a message box in the program).
    using Messenger = std::function<void(QWidget *parent, const QString &text)>;
    // Asks whether pasted rows beyond the game's ninth question go on into
    // the next games; rest is how many rows are left over.
    using MoreRowsQuestion = std::function<bool(QWidget *parent, int rest)>;
    // Shows a CSV table read for the set; true when the host takes it (only
    // offered when it has no problems).
    using CsvPreview = std::function<bool(QWidget *parent, const SetCsv &csv, const Shared &now)>;
    // Asks for a CSV file to read (save false) or write (save true); for a
    // write, cp949 tells the encoding chosen. Empty when cancelled.
    using CsvChooser = std::function<QString(QWidget *parent, bool save, bool *cp949)>;

    // Loads the editor for s.Edit_Game_No and fills it (Set_Data). mainRenew
    // is Main_Renew: it makes the board in use accept input again.
    FrmInput(Shared &s, std::function<void()> mainRenew, QWidget *owner = nullptr);
    ~FrmInput() override;

    int game() const { return m_game; }
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // Where example picture i comes from (null: not built in).
    using ExampleSource = std::function<QImage(int index)>;
    void setExampleSource(ExampleSource source) { m_examples = std::move(source); }
    void setChangesQuestion(ChangesQuestion ask) { m_ask = std::move(ask); }
    void setMessenger(Messenger tell) { m_tell = std::move(tell); }
    void setMoreRowsQuestion(MoreRowsQuestion ask) { m_askMore = std::move(ask); }
    void setCsvPreview(CsvPreview preview) { m_csvPreview = std::move(preview); }
    void setCsvChooser(CsvChooser chooser) { m_csvChooser = std::move(chooser); }

    // The boxes, a picture or another game differ from what the set held when opened.
    bool hasChanges() const;
    // Asks about unsaved changes when there are any; true when the editor may
    // go (saved, or the host chose not to save), false to stay.
    bool mayLeave();
    // The last note about typed or pasted text the files cannot hold.
    QLabel *notice() const { return m_notice; }
    // Why the game's picture could not be shown (empty when it could).
    const QString &pictureError() const { return m_pictureError; }
    // The set's tables with every edit so far (the shown game's boxes included).
    Shared working() const;
    // Pixel size of the editor's text.
    int textPixels() const { return m_textPixels; }

    void Set_Data();
    void Set_EX_Img();
    void Main_Renew();

    // Element access, by the program's old element names where it has them.
    MultiLineBox *Text1() const { return m_text1; }
    MultiLineBox *qa1(int i) const { return m_qa1[i]; }
    OneLineBox *qa_answer1(int i) const { return m_answer[i]; }
    CaptionFrame *Frame1(int i) const { return m_frame[i]; }
    PicturePreview *Image1Box() const { return m_preview; }
    PictureStore *Pic_IMGBOX() const { return m_store; }
    QPushButton *Command1() const { return m_command1; }  // 취소
    QPushButton *Command2() const { return m_command2; }  // 저장하기
    QPushButton *Command3() const { return m_command3; }  // 그림창고
    QPushButton *Command6() const { return m_command6; }  // 그림 찾아보기
    QPushButton *importButton() const { return m_import; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *printButton() const { return m_print; }
    QListWidget *gameList() const { return m_games; }
    const QImage &Image1() const { return m_image1; }
    // How each question, answer and the caption will be set on the board.
    FitHint *questionFit(int i) const { return m_questionFit[i]; }
    FitHint *answerFit(int i) const { return m_answerFit[i]; }
    FitHint *captionFit() const { return m_captionFit; }
    // The part of Image1 the preview shows: what the board shows.
    QRect previewCrop() const;
    const QString &Img_Ext() const { return m_imgExt; }
    QString EX_Title(int i) const { return i >= 0 && i < 36 ? m_exTitle[i] : QString(); }

public slots:
    bool save();        // 저장하기: saves and closes; false when nothing was saved
    bool saveAndStay(); // Ctrl+S
    void cancel();      // 취소: asks about unsaved changes first
    void showStore();   // 그림창고
    void pickExample(int index);  // IB_Img(index)
    void browse();      // 그림 찾아보기
    void showGame(int game);      // a game chosen in the list
    // Rows of question and answer pasted into question box `from`: they fill
    // that question and the ones below, then (when the host agrees) the next games.
    void pasteRows(int from, const QList<QStringList> &rows);
    void importCsv();
    void exportCsv();
    void print();

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QWidget *buildPictureColumn();
    void buildFrames(class QGridLayout *grid);
    class QLayout *buildButtonRow();
    void connectAll();
    GameEdit boxes() const;
    void showNotice(const QString &text);
    void stashShown();  // the shown game's boxes into m_work
    void refreshGameItem(int game);
    void refreshAllGameItems();
    bool writeAll();
    void setTitle();

    // A game's picture as the editor holds it.
    struct Picture {
        QImage image;
        QString ext;
        QString error;
        QString caption;  // the caption that came with the picture
        QByteArray bytes; // what to store for a picture chosen from a file
        bool changed = false;
    };
    Picture loadGamePicture(int game) const;

    Shared &m_s;
    std::function<void()> m_mainRenew;
    FileChooser m_chooser;
    ExampleSource m_examples;
    int m_game;
    bool m_left = false;  // saved or cancelled: the close is not a cancel
    bool m_shownOnce = false;
    bool m_filling = false;  // Set_Data fills the boxes
    ChangesQuestion m_ask;
    Messenger m_tell;
    MoreRowsQuestion m_askMore;
    CsvPreview m_csvPreview;
    CsvChooser m_csvChooser;
    std::unique_ptr<Shared> m_work;     // the set's tables with the edits of games left
    std::map<int, Picture> m_pictures;  // games shown: their pictures
    std::set<int> m_edited;             // games whose edits are in m_work
    GameEdit m_opened;                  // the boxes as Set_Data filled them
    QString m_pictureError;
    QLabel *m_notice = nullptr;
    int m_textPixels = 16;

    QImage m_image1;   // the picture at its stored size; the preview shows its board part
    QString m_imgExt;  // Img_Ext
    std::array<QString, 36> m_exTitle;  // EX_Title; entry 35 stays empty

    QListWidget *m_games = nullptr;
    PicturePreview *m_preview = nullptr;
    QLabel *m_gameHeading = nullptr;
    std::array<CaptionFrame *, 9> m_frame{};
    std::array<MultiLineBox *, 9> m_qa1{};
    std::array<OneLineBox *, 9> m_answer{};
    std::array<FitHint *, 9> m_questionFit{};
    std::array<FitHint *, 9> m_answerFit{};
    FitHint *m_captionFit = nullptr;
    MultiLineBox *m_text1 = nullptr;
    QPushButton *m_command1 = nullptr;
    QPushButton *m_command2 = nullptr;
    QPushButton *m_command3 = nullptr;
    QPushButton *m_command6 = nullptr;
    QPushButton *m_import = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_print = nullptr;
    PictureStore *m_store = nullptr;
};

// The question about unsaved changes as a message box: 저장 / 저장 안 함 / 취소,
// titled like the window asking.
FrmInput::KeepChanges askAboutChanges(QWidget *parent);
// A warning message box.
void showSaveProblem(QWidget *parent, const QString &text);
