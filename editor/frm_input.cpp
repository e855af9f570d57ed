/*
 * Runs the quiz editor window for one set: ten games, each with nine question-and-answer pairs and
 * a picture with its caption. Only one game is shown at a time. The boxes are filled from a
 * working copy (m_work) of the shared state, and switching games folds any changed boxes back into
 * that copy through applyGameEdit and marks the game in m_edited. Pictures are cached per game in
 * m_pictures when first shown or chosen, each with a changed flag. Saving writes the working
 * tables and the pictures that need it, then copies the tables into the shared state; cancel,
 * closing the window and the quit check all go through mayLeave, and m_left stops a second pass.
 */
#include "editor/frm_input.h"

#include "core/shared_state.h"
#include "data/datafiles.h"
#include "data/editor_rules.h"
#include "data/quiz_line.h"
#include "data/set_csv.h"
#include "editor/caption_frame.h"
#include "editor/csv_dialogs.h"
#include "editor/editor_boxes.h"
#include "editor/editor_layout.h"
#include "editor/fit_hint.h"
#include "editor/picture_dialog.h"
#include "editor/picture_preview.h"
#include "editor/picture_store.h"
#include "editor/print_sheets.h"
#include "widgets/artwork.h"
#include "widgets/board_fit.h"
#include "widgets/board_font.h"
#include "widgets/picture_crop.h"
#include "widgets/picture_files.h"
#include "widgets/quit_checks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace el = editor_layout;

namespace {

// The shape of the picture as the board shows it; list thumbnails and previewCrop both cut the
// middle of an image to this shape.
const QSize kBoardPicture = PicturePreview::boardShape();

void setBackground(QWidget *w, std::uint32_t rgb)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(rgb));
    w->setPalette(pal);
    // Without auto-fill, a child widget does not paint its palette's window colour.
    w->setAutoFillBackground(true);
}

QPushButton *button(const char *text, QWidget *parent)
{
    auto *btn = new QPushButton(QString::fromUtf8(text), parent);
    btn->setAutoDefault(false);
    return btn;
}

// A question is filled when both its question and answer are there.
bool isFilled(const QString &quizLine)
{
    // A missing field counts as empty, and so does a field of only spaces once trimSpaces has run.
    return !trimSpaces(lineField(quizLine, 1).value_or(QString())).isEmpty()
           && !trimSpaces(lineField(quizLine, 2).value_or(QString())).isEmpty();
}

bool isCut(const Shared &s, int game)
{
    // A game counts as cut when its caption, or any question or answer, does not fit. A question
    // is measured as its box shows it, through questionBoxText.
    if (fitCaption(lineField(s.Picture_Table[game], 2).value_or(QString())).fit == TextFit::Cut)
        return true;
    for (const QString &line : s.Quiz_Table[game]) {
        if (fitQuestion(questionBoxText(lineField(line, 1).value_or(QString()))).fit == TextFit::Cut
            || fitAnswer(lineField(line, 2).value_or(QString())).fit == TextFit::Cut)
            return true;
    }
    return false;
}

}  // namespace

FrmInput::KeepChanges askAboutChanges(QWidget *parent)
{
    const QString title = parent ? parent->window()->windowTitle() : QString();
    QMessageBox box(QMessageBox::Question, title, QStringLiteral("고친 내용을 아직 저장하지 않았습니다. 저장할까요?"),
                    QMessageBox::NoButton, parent);
    if (parent)
        box.setFont(parent->window()->font());  // a window does not take its owner's font
    QPushButton *save = box.addButton(QStringLiteral("저장"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QStringLiteral("저장 안 함"), QMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(QStringLiteral("취소"), QMessageBox::RejectRole);
    // Enter saves and Escape stays. Any other way out of the box also ends in Stay, since only the
    // save and discard buttons are matched below.
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == save)
        return FrmInput::KeepChanges::Save;
    if (box.clickedButton() == discard)
        return FrmInput::KeepChanges::Discard;
    return FrmInput::KeepChanges::Stay;
}

void showSaveProblem(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, parent ? parent->window()->windowTitle() : QString(), text,
                    QMessageBox::Ok, parent);
    if (parent)
        box.setFont(parent->window()->font());
    box.exec();
}

namespace {

bool askAboutMoreRows(QWidget *parent, int rest)
{
    QMessageBox box(QMessageBox::Question, parent->window()->windowTitle(),
                    QStringLiteral("붙여 넣은 줄 가운데 %1줄이 이 게임의 9번 문제 뒤로 넘칩니다.\n"
                                   "다음 게임의 문제로 이어서 넣을까요?")
                        .arg(rest),
                    QMessageBox::NoButton, parent);
    box.setFont(parent->window()->font());
    QPushButton *yes = box.addButton(QStringLiteral("예, 다음 게임에"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("아니요, 이 게임만"), QMessageBox::NoRole);
    // The default answer carries the extra rows on to the next games; Escape keeps them to this
    // game only.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

}  // namespace

// Every prompt and picker is reached through a function member, and the constructor sets each one
// to the real dialog. The shown game is Edit_Game_No clamped to 0..9, and m_work starts as a copy
// of the shared state.
FrmInput::FrmInput(Shared &s, std::function<void()> mainRenew, QWidget *owner)
    : QWidget(owner, Qt::Window),
      m_s(s),
      m_mainRenew(std::move(mainRenew)),
      m_chooser(choosePictureFile),
      m_examples(exampleImage),
      m_game(qBound(0, int(s.Edit_Game_No), 9)),
      m_ask(askAboutChanges),
      m_tell(showSaveProblem),
      m_askMore(askAboutMoreRows),
      m_csvPreview(showCsvPreview),
      m_csvChooser([&s](QWidget *parent, bool save, bool *cp949) {
          // Set_Name is read through the reference at each call, so a save dialog offers the set's
          // name as it is at that moment.
          return chooseCsvFile(parent, save, cp949, s.Set_Name);
      }),
      m_work(std::make_unique<Shared>(s))
{
    // The window deletes itself once it is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(this, el::kWindowColour);

    // Text and window sizes follow the screen the editor opens on.
    const QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Example: a free height of 1040 gives int(1040 / 58) = 17 pixels. Any free height under 986,
    // including the 768 fallback, gives the least size, 16.
    m_textPixels = qMax(el::kLeastTextPixels, int(free.height() * el::kTextPerScreenHeight));
    QFont base = boardFont(el::kFace, 9);
    base.setPixelSize(m_textPixels);
    setFont(base);
    const int px = m_textPixels;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(px / 2, px / 2, px / 2, px / 2);
    outer->setSpacing(px / 2);
    auto *heading = new QLabel(QString::fromUtf8(el::kHeading), this);
    heading->setWordWrap(true);
    outer->addWidget(heading);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(px / 2);
    outer->addLayout(middle, 1);

    // The set's ten games.
    m_games = new QListWidget(this);
    // Icons are 4 by 3.25 text heights, which at 18 pixels is 72 by 58; thumbnails are drawn at
    // twice that size.
    m_games->setIconSize(QSize(px * 4, px * 13 / 4));
    m_games->setSpacing(2);
    m_games->setMinimumWidth(px * 12);
    m_games->setMaximumWidth(px * 17);
    m_games->setWordWrap(true);
    // One empty item per game; refreshGameItem gives each its text and icon.
    for (int g = 0; g < 10; ++g)
        m_games->addItem(new QListWidgetItem);
    middle->addWidget(m_games, 0);

    middle->addWidget(buildPictureColumn(), 0);

    // The nine questions, three by three.
    auto *grid = new QGridLayout;
    grid->setSpacing(px / 3);
    buildFrames(grid);
    middle->addLayout(grid, 1);

    // The note about changed text, then the buttons.
    m_notice = new QLabel(this);
    m_notice->setWordWrap(true);
    m_notice->setAutoFillBackground(true);
    m_notice->setFrameStyle(QFrame::Box | QFrame::Plain);
    {
        QPalette pal = m_notice->palette();
        pal.setColor(QPalette::Window, QColor::fromRgb(el::kNoteColour));
        pal.setColor(QPalette::WindowText, Qt::black);
        m_notice->setPalette(pal);
    }
    m_notice->hide();
    outer->addWidget(m_notice);

    outer->addLayout(buildButtonRow());

    // The picture store is a hidden child that showStore lays over the whole window.
    m_store = new PictureStore(this);
    m_store->hide();

    connectAll();
    // Unsaved edits stop the program from quitting until the host answers.
    addQuitCheck(this, [this] { return !isVisible() || mayLeave(); });

    // Tab walks the caption, then each question with its answer.
    QWidget *prev = m_text1;
    for (int i = 0; i < 9; ++i) {
        setTabOrder(prev, m_qa1[i]);
        setTabOrder(m_qa1[i], m_answer[i]);
        prev = m_answer[i];
    }

    // The example titles are read before the store is given them. Set_Data runs after the first
    // refresh of all items and refreshes the shown game's item again once its boxes hold the
    // loaded text.
    Set_EX_Img();
    m_store->setTitles(QStringList(m_exTitle.begin(), m_exTitle.begin() + kExampleCount));
    refreshAllGameItems();
    Set_Data();
    // m_game already equals this row, so the currentRowChanged handler does not load the game a
    // second time.
    m_games->setCurrentRow(m_game);

    setMinimumSize(el::kMinWidth, el::kMinHeight);
    // The window opens at 85% of the free area, never smaller than its layout's least size or 852
    // by 593.
    resize(QSize(int(free.width() * el::kScreenShare), int(free.height() * el::kScreenShare))
               .expandedTo(minimumSizeHint())
               .expandedTo(minimumSize()));
}

FrmInput::~FrmInput() = default;

// The game's heading, picture, caption with its fit sentence, 그림 찾아보기
// and 그림창고, one above the other.
QWidget *FrmInput::buildPictureColumn()
{
    const int px = m_textPixels;
    QFont bold = font();
    bold.setBold(true);
    auto *pictureColumn = new QVBoxLayout;
    pictureColumn->setSpacing(px / 3);
    m_gameHeading = new QLabel(this);
    m_gameHeading->setFont(bold);
    pictureColumn->addWidget(m_gameHeading);
    m_preview = new PicturePreview(this);
    pictureColumn->addWidget(m_preview);
    auto *captionLabel = new QLabel(QString::fromUtf8(el::kCaptionLabel), this);
    captionLabel->setFont(bold);
    pictureColumn->addWidget(captionLabel);
    m_text1 = new MultiLineBox(BoxKind::Caption, this);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The caption box is four text heights tall and never scrolls sideways, so long captions wrap.
    m_text1->setFixedHeight(px * 4);
    {
        QPalette pal = m_text1->palette();
        pal.setColor(QPalette::Text, QColor::fromRgb(el::kCaptionInk));
        m_text1->setPalette(pal);
    }
    // The design caption fills the box before its textChanged handler is connected below, so this
    // first fill triggers no refresh.
    m_text1->setPlainText(QString::fromUtf8(el::kText1Design));
    pictureColumn->addWidget(m_text1);
    m_captionFit = new FitHint(this, false);
    m_captionFit->setWordWrap(true);
    pictureColumn->addWidget(m_captionFit);
    // Every caption edit updates its fit note and the game's list item. While Set_Data is filling
    // the boxes, refreshGameItem returns early.
    connect(m_text1, &QPlainTextEdit::textChanged, this, [this] {
        m_captionFit->showFit(fitCaption(m_text1->toPlainText()).fit);
        refreshGameItem(m_game);
    });
    m_command6 = button(el::kBrowseText, this);
    m_command6->setFont(bold);
    {
        QPalette pal = m_command6->palette();
        pal.setColor(QPalette::Button, QColor::fromRgb(el::kBrowseColour));
        m_command6->setPalette(pal);
    }
    m_command6->setMinimumHeight(px * 2);
    pictureColumn->addWidget(m_command6);
    m_command3 = button(el::kStoreText, this);
    m_command3->setMinimumHeight(px * 2);
    pictureColumn->addWidget(m_command3);
    pictureColumn->addStretch(1);
    auto *pictureBox = new QWidget(this);
    pictureBox->setLayout(pictureColumn);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    pictureBox->setMinimumWidth(px * 12);
    pictureBox->setMaximumWidth(px * 22);
    return pictureBox;
}

// CSV 가져오기, CSV 내보내기, 인쇄 / PDF on the left; 저장하기 and 취소 on the right.
QLayout *FrmInput::buildButtonRow()
{
    const int px = m_textPixels;
    QFont bold = font();
    bold.setBold(true);
    auto *buttons = new QHBoxLayout;
    m_import = button(el::kImportText, this);
    m_export = button(el::kExportText, this);
    m_print = button(el::kPrintText, this);
    m_command2 = button(el::kSaveText, this);
    m_command1 = button(el::kCancelText, this);
    m_command2->setFont(bold);
    m_command1->setFont(bold);
    for (QPushButton *b : {m_import, m_export, m_print, m_command2, m_command1})
        b->setMinimumHeight(px * 2);
    m_command2->setMinimumWidth(px * 8);
    m_command1->setMinimumWidth(px * 7);
    buttons->addWidget(m_import);
    buttons->addWidget(m_export);
    buttons->addWidget(m_print);
    buttons->addStretch(1);
    buttons->addWidget(m_command2);
    buttons->addWidget(m_command1);
    return buttons;
}

void FrmInput::connectAll()
{
    connect(m_command2, &QPushButton::clicked, this, &FrmInput::save);
    connect(m_command1, &QPushButton::clicked, this, &FrmInput::cancel);
    connect(m_command3, &QPushButton::clicked, this, &FrmInput::showStore);
    connect(m_command6, &QPushButton::clicked, this, &FrmInput::browse);
    connect(m_import, &QPushButton::clicked, this, &FrmInput::importCsv);
    connect(m_export, &QPushButton::clicked, this, &FrmInput::exportCsv);
    connect(m_print, &QPushButton::clicked, this, &FrmInput::print);
    connect(m_store, &PictureStore::picked, this, &FrmInput::pickExample);
    // currentRowChanged gives -1 when no row is current. That row and the row already shown are
    // ignored, so showGame selecting its own row does not call back into it.
    connect(m_games, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_game)
            showGame(row);
    });
    connect(m_text1, &MultiLineBox::textAltered, this, &FrmInput::showNotice);
    for (int i = 0; i < 9; ++i) {
        connect(m_qa1[i], &MultiLineBox::textAltered, this, &FrmInput::showNotice);
        connect(m_answer[i], &OneLineBox::textAltered, this, &FrmInput::showNotice);
        // Each question box passes its own index, so pasted rows start at the question they were
        // pasted into.
        connect(m_qa1[i], &MultiLineBox::rowsPasted, this,
                [this, i](const QList<QStringList> &rows) { pasteRows(i, rows); });
    }
    // Ctrl+S saves, Ctrl+O is 그림 찾아보기, Ctrl+P prints.
    connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &FrmInput::saveAndStay);
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, &FrmInput::browse);
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, &FrmInput::print);
    m_command6->setToolTip(QStringLiteral("Ctrl+O"));
    m_print->setToolTip(QStringLiteral("Ctrl+P"));
    // Ctrl+S saves and keeps the window open (saveAndStay); the 저장하기 button saves and closes
    // (save).
    m_command2->setToolTip(QStringLiteral("Ctrl+S: 저장하고 창은 그대로"));
}


void FrmInput::buildFrames(QGridLayout *grid)
{
    const int px = m_textPixels;
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 9; ++i) {
        auto *frame = new CaptionFrame(QString::number(i + 1) + QString::fromUtf8(el::kFrameCaptionSuffix), this);
        frame->setFont(bold);
        auto *inside = new QGridLayout(frame);
        inside->setContentsMargins(px / 2, px * 3 / 2, px / 2, px / 2);
        inside->setSpacing(px / 4);
        auto *questionLabel = new QLabel(QString::fromUtf8(el::kQuestionLabel), frame);
        auto *answerLabel = new QLabel(QString::fromUtf8(el::kAnswerLabel), frame);
        for (QLabel *l : {questionLabel, answerLabel}) {
            l->setFont(bold);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // The question label sits at the top, beside the first line of a box that may grow taller.
        questionLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
        m_qa1[i] = new MultiLineBox(BoxKind::Question, frame);
        m_qa1[i]->setFont(font());
        m_qa1[i]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_qa1[i]->setMinimumHeight(px * 3);
        m_answer[i] = new OneLineBox(frame);
        m_answer[i]->setFont(font());
        m_questionFit[i] = new FitHint(frame, true);
        m_answerFit[i] = new FitHint(frame, true);
        m_questionFit[i]->setFont(bold);
        m_answerFit[i]->setFont(bold);
        inside->addWidget(questionLabel, 0, 0);
        inside->addWidget(m_qa1[i], 0, 1);
        inside->addWidget(m_questionFit[i], 0, 2, Qt::AlignTop);
        inside->addWidget(answerLabel, 1, 0);
        inside->addWidget(m_answer[i], 1, 1);
        inside->addWidget(m_answerFit[i], 1, 2);
        inside->setColumnStretch(1, 1);
        // The question row takes the spare height, while the answer stays one line.
        inside->setRowStretch(0, 1);
        MultiLineBox *question = m_qa1[i];
        OneLineBox *answer = m_answer[i];
        FitHint *qHint = m_questionFit[i];
        FitHint *aHint = m_answerFit[i];
        // Each box's fit note and the game's list item follow every edit of that box.
        connect(question, &QPlainTextEdit::textChanged, this, [this, question, qHint] {
            qHint->showFit(fitQuestion(question->toPlainText()).fit);
            refreshGameItem(m_game);
        });
        connect(answer, &QLineEdit::textChanged, this, [this, answer, aHint] {
            aHint->showFit(fitAnswer(answer->text()).fit);
            refreshGameItem(m_game);
        });
        setBackground(frame, el::kWindowColour);
        m_frame[i] = frame;
        // The frames form a three-by-three grid: question i goes to row i / 3, column i % 3, so
        // question 5 (i = 4) sits in the middle.
        grid->addWidget(frame, i / 3, i % 3);
    }
}

FrmInput::Picture FrmInput::loadGamePicture(int game) const
{
    Picture p;
    const QString picLine = m_work->Picture_Table[game];
    const QString fileName = lineField(picLine, 1).value_or(QString());
    // A picture line without a file name gives an empty PictureFile, and no file is read.
    // Otherwise the file in the set's picture folder is loaded, and its error text is kept if
    // loading fails.
    const PictureFile file = fileName.isEmpty() ? PictureFile{} : loadPicture(setDir(m_s) + kPictureFolder + fileName);
    p.image = file.image;
    p.error = file.error;
    p.ext = extensionFromPictureName(fileName);
    // A line without a caption field shows the design caption. bytes stay empty and changed stays
    // false, so writeAll stores this picture again only when its name or file requires it, and
    // then as JPEG.
    p.caption = lineField(picLine, 2).value_or(QString::fromUtf8(el::kText1Design));
    return p;
}

void FrmInput::Set_Data()
{
    auto found = m_pictures.find(m_game);
    // A game's picture is read only once, on its first showing; later showings and edits use the
    // cached entry.
    if (found == m_pictures.end())
        found = m_pictures.emplace(m_game, loadGamePicture(m_game)).first;
    const Picture &picture = found->second;
    m_image1 = picture.image;
    m_pictureError = picture.error;
    m_imgExt = picture.ext;
    // m_filling silences refreshGameItem while each setPlainText and setText fires textChanged; a
    // single refresh follows once every box is filled.
    m_filling = true;
    const QString &picLine = m_work->Picture_Table[m_game];
    m_text1->setPlainText(lineField(picLine, 2).value_or(QString::fromUtf8(el::kText1Design)));
    for (int i = 0; i < 9; ++i) {
        const QString &quizLine = m_work->Quiz_Table[m_game][i];
        m_qa1[i]->setPlainText(questionBoxText(lineField(quizLine, 1).value_or(QString())));
        m_answer[i]->setText(lineField(quizLine, 2).value_or(QString()));
    }
    // m_opened is the baseline that stashShown and working() compare the boxes with.
    m_opened = boxes();
    m_filling = false;
    refreshGameItem(m_game);
    m_preview->setPicture(m_image1, m_pictureError);
    m_gameHeading->setText(QStringLiteral("%1번 게임").arg(m_game + 1));
    setTitle();
}

void FrmInput::setTitle()
{
    QString title = QString::number(m_game + 1) + QString::fromUtf8(el::kCaption);
    // The set's name is added to the title only when the set has one.
    if (!m_s.Set_Name.isEmpty())
        title += QStringLiteral(" - ") + m_s.Set_Name;
    setWindowTitle(title);
}

void FrmInput::Set_EX_Img()
{
    const QStringList &titles = exampleTitles();
    // At most kExampleCount titles are taken; entries past the end of the list keep what they
    // held.
    for (int i = 0; i < titles.size() && i < kExampleCount; ++i)
        m_exTitle[i] = titles.at(i);
}

void FrmInput::Main_Renew()
{
    if (m_mainRenew)
        m_mainRenew();
}

// Returns the boxes' text as shown, without any syllable still being composed. stashShown commits
// those syllables first, and hasChanges counts them separately.
GameEdit FrmInput::boxes() const
{
    GameEdit edit;
    edit.caption = m_text1->toPlainText();
    for (int i = 0; i < 9; ++i) {
        edit.questions[i] = m_qa1[i]->toPlainText();
        edit.answers[i] = m_answer[i]->text();
    }
    return edit;
}

void FrmInput::stashShown()
{
    // Syllables still being composed are committed first, so they are not lost when the boxes are
    // read or refilled.
    m_text1->commitComposition();
    for (int i = 0; i < 9; ++i) {
        m_qa1[i]->commitComposition();
        m_answer[i]->commitComposition();
    }
    const GameEdit now = boxes();
    // A game left untouched is neither written back nor marked as edited.
    if (now.caption == m_opened.caption && now.questions == m_opened.questions && now.answers == m_opened.answers)
        return;
    applyGameEdit(*m_work, m_game, now, QString());
    // m_edited decides in writeAll which unchanged pictures are stored again under their game's
    // number.
    m_edited.insert(m_game);
    m_opened = now;
}

// Returns the working copy with the shown boxes applied, leaving m_work, m_edited and the baseline
// unchanged. The list items, hasChanges, export and print all read it.
Shared FrmInput::working() const
{
    Shared w = *m_work;
    const GameEdit now = boxes();
    if (!(now.caption == m_opened.caption && now.questions == m_opened.questions && now.answers == m_opened.answers))
        applyGameEdit(w, m_game, now, QString());
    return w;
}

void FrmInput::showGame(int game)
{
    if (game < 0 || game > 9)
        return;
    if (game != m_game) {
        // The boxes of the game being left are folded into m_work before Set_Data refills them for
        // the new game.
        stashShown();
        m_game = game;
        // The shown game is also kept in the shared state's Edit_Game_No.
        m_s.Edit_Game_No = std::int16_t(game);
        Set_Data();
        refreshGameItem(game);
    }
    if (m_games->currentRow() != game)
        m_games->setCurrentRow(game);
    // Focus goes to the first question on every call, even when the game is already shown.
    m_qa1[0]->setFocus();
}

void FrmInput::refreshGameItem(int game)
{
    QListWidgetItem *item = m_games ? m_games->item(game) : nullptr;
    // Nothing is done before the frames exist, since working() reads all nine boxes, or while
    // Set_Data is filling them.
    if (!item || !m_qa1[8] || m_filling)
        return;
    // The shown game is read together with its unsaved box contents; every other game comes from
    // m_work.
    const Shared w = game == m_game ? working() : *m_work;
    int filled = 0;
    for (const QString &line : w.Quiz_Table[game])
        filled += isFilled(line) ? 1 : 0;
    const bool cut = isCut(w, game);
    const QString caption = lineField(w.Picture_Table[game], 2).value_or(QString());
    // The text gives the game's number and caption, then how many of the nine questions are
    // filled, with a marker when anything is cut. A cut game is also drawn in red.
    item->setText(QStringLiteral("%1. %2\n문제 %3/9%4")
                      .arg(game + 1)
                      .arg(caption.isEmpty() ? QStringLiteral("(설명 없음)") : caption)
                      .arg(filled)
                      .arg(cut ? QStringLiteral(" · 잘림") : QString()));
    item->setToolTip(caption);
    item->setForeground(cut ? QColor(0xC0, 0, 0) : palette().color(QPalette::Text));
    auto pic = m_pictures.find(game);
    QImage thumb;
    if (pic != m_pictures.end()) {
        thumb = pic->second.image;
    } else if (item->icon().isNull()) {
        const QString name = lineField(w.Picture_Table[game], 1).value_or(QString());
        const QSize want = m_games->iconSize() * 2;
        if (!name.isEmpty())
            thumb = readPictureFile(setDir(m_s) + kPictureFolder + name, [want](QSize natural) {
                        // The file is decoded at a size that covers twice the icon but never
                        // exceeds the file's own size. Example: a 2000 by 1000 picture with a 144
                        // by 116 target is decoded at 232 by 116.
                        return natural.scaled(want, Qt::KeepAspectRatioByExpanding).boundedTo(natural);
                    }).image;
    }
    if (!thumb.isNull()) {
        // The middle of the picture is cut to the board's shape, then scaled to fit within twice
        // the icon size.
        const QImage part = thumb.copy(centredCrop(thumb.size(), kBoardPicture));
        item->setIcon(QPixmap::fromImage(
            part.scaled(m_games->iconSize() * 2, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

void FrmInput::refreshAllGameItems()
{
    for (int g = 0; g < 10; ++g)
        refreshGameItem(g);
}

bool FrmInput::hasChanges() const
{
    // A syllable still being composed counts as a change, because it is not yet in any box's text.
    if (!m_text1->composition().isEmpty())
        return true;
    for (int i = 0; i < 9; ++i)
        if (!m_qa1[i]->composition().isEmpty() || !m_answer[i]->composition().isEmpty())
            return true;
    // A newly chosen picture counts as a change even when the tables match.
    for (const auto &[game, picture] : m_pictures)
        if (picture.changed)
            return true;
    const Shared w = working();
    // The comparison is with the saved state, not with m_work, so a game that was changed and then
    // changed back counts as unchanged.
    return w.Quiz_Table != m_s.Quiz_Table || w.Picture_Table != m_s.Picture_Table;
}

bool FrmInput::mayLeave()
{
    // Once the window has been left, or when nothing is unsaved, the answer is yes without asking.
    if (m_left || !hasChanges())
        return true;
    // The window is brought to the front so the question appears over it, as when the quit check
    // asks.
    raise();
    activateWindow();
    // With no asker set, the answer is to stay. Choosing Save leaves only if saving works, and
    // save also closes the window.
    switch (m_ask ? m_ask(this) : KeepChanges::Stay) {
    case KeepChanges::Save:
        return save();
    case KeepChanges::Discard:
        return true;
    case KeepChanges::Stay:
        break;
    }
    return false;
}

// Writes every game edited or shown: its lines, and its picture under the
// game's number when it is new or not yet stored under that name.
bool FrmInput::writeAll()
{
    stashShown();
    // saved starts from the shared state, with only the two tables taken from the working copy.
    Shared saved = m_s;
    saved.Quiz_Table = m_work->Quiz_Table;
    saved.Picture_Table = m_work->Picture_Table;
    // The game on screen is stored as the old editor stored it: caption box and all.
    applyGameEdit(saved, m_game, boxes(), QString());
    std::vector<StoredPicture> pictures;
    for (const auto &[game, picture] : m_pictures) {
        // A picture is stored only when it has an image. Unless it was newly chosen, it is stored
        // only for the shown game or an edited one.
        if (picture.image.isNull() || (!picture.changed && game != m_game && !m_edited.count(game)))
            continue;
        const QString name = storedPictureName(game, picture.ext);
        const QString oldName = lineField(saved.Picture_Table[game], 1).value_or(QString());
        // The bytes are written when the picture is new, when its stored name differs from the one
        // in the line, or when no file of that name exists. A picture without its file's bytes is
        // written as JPEG.
        if (picture.changed || name != oldName || !QFileInfo(setDir(m_s) + kPictureFolder + name).isFile())
            pictures.push_back({name, picture.bytes.isEmpty() ? jpegBytes(picture.image) : picture.bytes});
        // The picture line is rewritten as the new name, a semicolon and the existing caption
        // field.
        saved.Picture_Table[game] = name + QLatin1Char(';') + lineField(saved.Picture_Table[game], 2).value_or(QString());
    }
    const WriteError error = saveSetFiles(saved, pictures);
    // On failure the shared state stays as it was, and the edit marks and picture flags remain
    // set, so a later save writes them again.
    if (error.failed()) {
        if (m_tell)
            m_tell(this, QStringLiteral("이 게임의 문제와 그림을 저장하지 못했습니다.\n%1\n\n"
                                        "Quiz.qdf, BIP.QDF와 그림은 저장하기 전 그대로이고, "
                                        "고친 내용은 이 창에 남아 있습니다.")
                             .arg(writeErrorText(error)));
        return false;
    }
    m_s.Quiz_Table = saved.Quiz_Table;
    m_s.Picture_Table = saved.Picture_Table;
    m_s.Edit_Game_No = std::int16_t(m_game);
    *m_work = m_s;
    // After a successful save the working copy equals the saved state, and no game or picture
    // counts as edited.
    m_edited.clear();
    for (auto &[game, picture] : m_pictures)
        picture.changed = false;
    return true;
}

bool FrmInput::save()
{
    if (m_left)
        return true;
    if (!writeAll())
        return false;
    // m_left is set before close(), so closeEvent neither asks again nor calls Main_Renew.
    m_left = true;
    close();
    return true;
}

bool FrmInput::saveAndStay()
{
    if (m_left || !writeAll())
        return false;
    // The cache is cleared so that each picture is read again from its stored file and name; the
    // boxes and list items are then redrawn.
    m_pictures.clear();
    Set_Data();
    refreshAllGameItems();
    return true;
}

void FrmInput::cancel()
{
    if (m_left)
        return;
    if (!mayLeave())
        return;
    m_left = true;
    // The callback given to the constructor runs before the window closes; m_left makes closeEvent
    // accept without asking.
    Main_Renew();
    close();
}

void FrmInput::showNotice(const QString &text)
{
    // An empty notice leaves the current one on screen.
    if (text.isEmpty())
        return;
    m_notice->setText(text);
    m_notice->show();
}

void FrmInput::showStore()
{
    // The store covers the whole window, with its close button placed where 취소 is; resizeEvent
    // keeps both in place while the store is shown.
    m_store->setGeometry(rect());
    m_store->setCloseGeometry(m_command1->geometry());
    m_store->show();
    m_store->raise();
}

void FrmInput::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (m_store->isVisible()) {
        m_store->setGeometry(rect());
        m_store->setCloseGeometry(m_command1->geometry());
    }
}

void FrmInput::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // Only the first showing of the window moves the focus to question 1.
    if (!m_shownOnce) {
        m_shownOnce = true;
        m_qa1[0]->setFocus();
    }
}

void FrmInput::pickExample(int index)
{
    const QImage picture = m_examples ? m_examples(index) : QImage();
    // The store closes whatever was picked; a null image leaves the game as it was.
    m_store->hide();
    if (picture.isNull())
        return;  // the illustration is not built in: nothing changes
    Picture &p = m_pictures[m_game];
    p.image = picture;
    p.error.clear();
    p.ext = QStringLiteral("jpg");
    // With no file bytes, writeAll stores the example as JPEG, which is why the extension is jpg.
    p.bytes.clear();
    p.caption = m_exTitle[index];
    p.changed = true;
    m_image1 = picture;
    m_pictureError.clear();
    m_imgExt = p.ext;
    // The example's title becomes the caption and is also kept in p.caption, so a later browse can
    // tell it apart from text the user typed.
    m_text1->setPlainText(m_exTitle[index]);
    m_preview->setPicture(m_image1, m_pictureError);
    refreshGameItem(m_game);
}

void FrmInput::browse()
{
    const QString path = m_chooser ? m_chooser(this) : QString();
    if (path.isEmpty())
        return;
    const PictureFile file = loadPicture(path);
    if (file.image.isNull()) {
        if (m_tell)
            m_tell(this, QStringLiteral("그림을 가져오지 못했습니다.\n%1").arg(file.error));
        return;
    }
    // Set_Data has already cached this game's entry, so p holds the picture being replaced.
    Picture &p = m_pictures[m_game];
    // A caption the teacher typed stays; the old picture's own caption goes.
    if (m_text1->toPlainText() == p.caption)
        m_text1->clear();
    p.image = file.image;
    p.error.clear();
    p.ext = extensionFromChosenFile(path);
    // The chosen file's own bytes are kept for storing, and p.caption is emptied because the new
    // picture brings no caption of its own.
    p.bytes = storedPictureBytes(path, file.image);
    p.caption.clear();
    p.changed = true;
    m_image1 = file.image;
    m_pictureError.clear();
    m_imgExt = p.ext;
    m_preview->setPicture(m_image1, m_pictureError);
    refreshGameItem(m_game);
}

void FrmInput::pasteRows(int from, const QList<QStringList> &rows)
{
    QStringList changes;
    // Each distinct change notice is kept only once, so a single note covers all the pasted cells.
    auto clean = [&changes](const QString &text, BoxKind kind) {
        const CleanedText c = cleanBoxTextReport(text, kind);
        for (const QString &change : c.changes)
            if (!changes.contains(change))
                changes << change;
        return c.text;
    };
    // Rows fill this game from the pasted question downward. Example: 5 rows pasted at question 7
    // (from = 6) fill questions 7 to 9 and leave rest = 2.
    const int here = qMin<int>(rows.size(), 9 - from);
    const int rest = int(rows.size()) - here;
    for (int k = 0; k < here; ++k) {
        // A row's first cell is the question and its second the answer. A missing cell counts as
        // empty, and any further cells are ignored.
        m_qa1[from + k]->setPlainText(clean(rows[k].value(0), BoxKind::Question));
        m_answer[from + k]->setText(clean(rows[k].value(1), BoxKind::Answer));
    }
    int dropped = 0;
    // Rows beyond question 9 go, after asking, straight into m_work for the following games, nine
    // per game starting at question 1.
    if (rest > 0 && m_askMore && m_askMore(this, rest)) {
        int game = m_game + 1;
        int q = 0;
        for (int k = here; k < rows.size(); ++k) {
            if (game > 9) {
                // Rows beyond game 10 are counted but not placed. Example: 30 rows pasted at
                // question 1 of game 9 fill games 9 and 10 and drop 12.
                dropped = int(rows.size()) - k;
                break;
            }
            const QString line = composeQuizLine(clean(rows[k].value(0), BoxKind::Question),
                                                 clean(rows[k].value(1), BoxKind::Answer));
            // A row that composes to an empty line leaves the existing question in place.
            if (!line.isEmpty())
                m_work->Quiz_Table[game][q] = line;
            if (++q == 9) {
                refreshGameItem(game);
                ++game;
                q = 0;
            }
        }
        // A game left partly filled also gets its list item redrawn; full games were redrawn as
        // each one filled.
        if (game <= 9)
            refreshGameItem(game);
    }
    QString note = cleanedTextNotice(changes);
    if (dropped > 0)
        note += (note.isEmpty() ? QString() : QStringLiteral("\n"))
                + QStringLiteral("10번 게임 뒤로 넘친 %1줄은 넣지 않았습니다.").arg(dropped);
    showNotice(note);
    // Focus goes to the last question filled in this game; for example, 3 rows pasted from
    // question 7 leave the focus on question 9.
    m_qa1[qMin(8, from + qMax(0, here - 1))]->setFocus();
}

void FrmInput::importCsv()
{
    bool unused = false;
    const QString path = m_csvChooser ? m_csvChooser(this, false, &unused) : QString();
    if (path.isEmpty())
        return;
    // A set's table is a few kilobytes; a larger file is not one (and a pipe
    // or device would never end).
    constexpr qint64 kMaxCsvBytes = 4 * 1024 * 1024;
    QFile file(path);
    const QFileInfo info(path);
    QString problem;
    // The path is refused, in this order, when it is not a regular file, when it is over 4 MiB
    // (4,194,304 bytes), or when it cannot be opened. The size is checked before anything is read.
    if (!info.isFile())
        problem = QStringLiteral("'%1'은(는) 파일이 아닙니다.").arg(info.fileName());
    else if (info.size() > kMaxCsvBytes)
        problem = QStringLiteral("'%1'은(는) 한 세트의 표라기에는 너무 큽니다 (4MB까지).").arg(info.fileName());
    else if (!file.open(QIODevice::ReadOnly))
        problem = file.errorString();
    if (!problem.isEmpty()) {
        if (m_tell)
            m_tell(this, QStringLiteral("CSV 파일을 읽지 못했습니다.\n%1").arg(problem));
        return;
    }
    const SetCsv csv = readSetCsv(file.readAll());
    // The boxes are folded into m_work first, so the preview compares the file with what is on
    // screen.
    stashShown();
    // A preview the user declines, or a file with problems, leaves everything unchanged.
    if (!m_csvPreview || !m_csvPreview(this, csv, *m_work) || !csv.ok())
        return;
    applySetCsv(*m_work, csv);
    // Games the file touches count as edited, so writeAll stores their pictures under their game's
    // number.
    for (int g = 0; g < 10; ++g)
        if (csv.quizLines[g] || csv.captions[g])
            m_edited.insert(g);
    // The boxes are refilled from the imported tables; the changes stay unsaved until the next
    // save.
    Set_Data();
    refreshAllGameItems();
}

void FrmInput::exportCsv()
{
    bool cp949 = false;
    const QString path = m_csvChooser ? m_csvChooser(this, true, &cp949) : QString();
    if (path.isEmpty())
        return;
    // The export takes the shown boxes as they are, without folding them into m_work; the file
    // type chosen decides the encoding.
    const QByteArray bytes = setCsvBytes(working(), cp949 ? TextEncoding::Cp949 : TextEncoding::Utf8);
    // On failure, the message reports what checkReplaceable finds at the path.
    if (!writeFileAtomically(path, bytes) && m_tell)
        m_tell(this, QStringLiteral("CSV 파일을 쓰지 못했습니다.\n%1").arg(writeErrorText(checkReplaceable(path))));
}

void FrmInput::print()
{
    // Printing also uses the working copy with the shown boxes applied, starting from the shown
    // game.
    showPrintDialog(this, working(), m_game);
}

QRect FrmInput::previewCrop() const
{
    // The part of the shown picture that the board displays: its middle, cut to the board's shape.
    return centredCrop(m_image1.size(), kBoardPicture);
}

void FrmInput::closeEvent(QCloseEvent *e)
{
    // Leaving by the title bar is a cancel, after asking about unsaved edits.
    if (!m_left && !mayLeave()) {
        e->ignore();
        return;
    }
    // The callback given to the constructor runs here only when the window is closed without going
    // through save or cancel.
    if (!m_left) {
        m_left = true;
        Main_Renew();
    }
    e->accept();
}
