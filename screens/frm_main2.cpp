/*
 * Builds and refreshes the team board windows, two-team or group, on top of
 * BoardViewOf<TeamBoard>. The constructor creates every widget in an order that fixes their
 * stacking, wires clicks, typing and keys to the TeamBoard, then calls Set_Init. Each syncBoard
 * copies the board's element states onto the widgets through applyElement, applyLabel and
 * applyButton, and syncGroups does the same for the group board's rows, picker and ranking.
 * m_focusWanted, set by the board's answerBoxReady signal, is consumed at the next sync to put the
 * focus in the answer box. markPicture turns the board's stored picture names into pixmaps.
 */
#include "screens/frm_main2.h"

#include "screens/join_panel.h"
#include "widgets/board_font.h"
#include "widgets/board_widgets.h"
#include "widgets/click_area.h"
#include "widgets/hangul_line_edit.h"
#include "widgets/rounded_shape.h"
#include "widgets/team_widgets.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

const QColor kRed = QColor::fromRgb(layout::kTeamRed);
const QColor kGreen = QColor::fromRgb(layout::kTeamGreen);
const QColor kWhite = QColor::fromRgb(layout::kWhite);

// A label that keeps the clicks it receives (a final score on Pic_Score):
// they do nothing and do not reach the panel behind it.
class SolidLabel : public BoardLabel {
public:
    // Mouse transparency is switched off so the label itself receives presses; accepting them in
    // both handlers keeps them from propagating to Pic_Score.
    SolidLabel(QWidget *parent, const layout::TextStyle &style) : BoardLabel(parent, style)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
};

// The answer box: the typed answer always fits, its font stepping down from
// the design size to a legible floor as it grows (past the floor it scrolls,
// as a box being typed in must).
class AnswerBox : public HangulLineEdit, public ScaledWidget {
public:
    explicit AnswerBox(QWidget *parent) : HangulLineEdit(parent)
    {
        // Refitting on each text change, on resize and on a new scale factor keeps the font
        // matched to the box's current width and content.
        connect(this, &QLineEdit::textChanged, this, [this] { refit(); });
    }
    void setScaleFactor(double factor) override
    {
        m_factor = factor;
        refit();
    }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        HangulLineEdit::resizeEvent(e);
        refit();
    }

private:
    // The usable width leaves 8 pixels plus two average characters free. For example, a 200-pixel
    // box with a 10-pixel average character leaves 172 pixels. fitText picks a point size between
    // style.points and kAnswerFloorPoints, measured at the current scale, and that size is then
    // multiplied by m_factor. setFont is called only when the font actually differs.
    void refit()
    {
        const layout::TextStyle &style = layout::Text1Style;
        // Room for the cursor and the syllable being composed.
        const FitBox box{QSizeF(width() - 8 - 2 * fontMetrics().averageCharWidth(), height()), false, style.points,
                         kAnswerFloorPoints};
        const double points = fitText(text(), box, boardLineMeasure(style.face, m_factor)).points;
        const QFont f = boardFont(style.face, points * m_factor);
        if (font() != f)
            setFont(f);
    }
    double m_factor = 1.0;
};

// A score centred in its box, unless centred it would come within a few
// pixels of the heart at its left: then it stands at the box's right edge.
void keepClearOfTheHeart(BoardLabel *score)
{
    // margin is the free space on each side when the score is centred. In a 120-pixel box, text
    // 100 pixels wide gives a margin of 10, which is under 120 / 8 = 15, so the score goes right.
    // Text 60 pixels wide gives a margin of 30 and stays centred. The alignment is only written
    // when it changes, and it always keeps AlignTop.
    const int margin = (score->width() - QFontMetrics(score->font()).horizontalAdvance(score->text())) / 2;
    const Qt::Alignment h = margin < score->width() / 8 ? Qt::AlignRight : Qt::AlignHCenter;
    if ((score->alignment() & Qt::AlignHorizontal_Mask) != h)
        score->setAlignment(h | Qt::AlignTop);
}

// When clickThrough is true, the heart ignores the mouse so clicks reach what lies beneath, as on
// the board and the picker. The Pic_Score hearts pass false and so receive mouse events.
PictureBox *heart(QWidget *parent, int team, bool stretch, bool clickThrough)
{
    auto *box = new PictureBox(parent, artPixmap(team == 0 ? Art::HeartPink : Art::HeartGreen), stretch);
    box->setAttribute(Qt::WA_TransparentForMouseEvents, clickThrough);
    return box;
}

}  // namespace

// A teamCount above 2 gives the group title, otherwise the two-team title. In Qt a newly created
// child sits on top of its siblings, so the creation order below is the stacking order the
// comments describe.
FrmMain2::FrmMain2(Shared &s, std::unique_ptr<CuePlayer> cues, std::unique_ptr<RandomSource> random,
                   TimerDriver *clock, int teamCount)
    : BoardViewOf(s, std::move(cues), std::move(random), clock, Art::TwoBackground, Art::TwoQuiz,
                  teamCount > 2 ? QStringLiteral("도미솔게임 - 모둠용") : QStringLiteral("도미솔게임 - 2팀용"),
                  teamCount)
{
    // Team panels: shapes behind the hearts, hearts behind the scores.
    Shape1 = new RoundedShape(this, kRed, kWhite);
    Shape2 = new RoundedShape(this, kGreen, kWhite);
    for (int t = 0; t < 2; ++t)
        Img_Team[t] = heart(this, t, true, true);
    for (int t = 0; t < 2; ++t)
        Label_Team_Score[t] = new BoardLabel(this, layout::two::TeamScoreStyle[t]);

    // Question panel: the heart under the answer box, the box a window in front.
    Label1 = new BoardLabel(Pic_Quiz, layout::two::Label1Style);
    Label1->fitDownTo(layout::two::Label1Style.points);
    SELECT_IMG = heart(Pic_Quiz, 1, true, true);
    Label7 = new ClickArea(Pic_Quiz, false);
    Label10 = new ClickArea(Pic_Quiz, false);
    Text1 = new AnswerBox(Pic_Quiz);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFrame(false);
    QPalette pal = Text1->palette();
    pal.setColor(QPalette::Text, QColor::fromRgb(layout::Text1Style.colour));
    pal.setColor(QPalette::Base, kWhite);
    Text1->setPalette(pal);
    // Each edit is mirrored into the board at once, so the board's typed text follows the box
    // between submissions.
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString &text) { m_board.setTyped(text); });
    connect(Text1, &QLineEdit::returnPressed, this, &FrmMain2::submit);
    // commitComposition runs first so a syllable still being composed is part of the text that
    // submit hands over.
    connect(Command3, &ClickArea::clicked, this, [this] {
        Text1->commitComposition();
        submit();
    });
    connect(Text1, &HangulLineEdit::hangulModeChanged, this, [this](bool hangul) { m_board.setAnswerMode(hangul); });
    watchKeysOf(Text1);
    Label_Mode = new BoardLabel(Pic_Quiz, layout::two::ModeStyle);
    Label_Mode->setAlignment(Qt::AlignCenter);
    Label_Overrule = textButton(Pic_Quiz, layout::ButtonStyle);
    Label_Overrule->setFlat(true);
    Label_Overrule->setToolTip(QStringLiteral("정답으로 인정 (Ctrl+Enter)"));
    connect(Label_Overrule, &QPushButton::clicked, this, [this] { m_board.Label_Overrule_Click(); });

    // Score panel: the final scores in front of the hearts, both in front of Label5.
    Img_Team[3] = heart(Pic_Score, 0, true, false);
    Img_Team[2] = heart(Pic_Score, 1, true, false);
    Label_Team_Score[3] = new SolidLabel(Pic_Score, layout::two::TeamScoreStyle[0]);
    Label_Team_Score[2] = new SolidLabel(Pic_Score, layout::two::TeamScoreStyle[1]);
    Label_Winner = new BoardLabel(Pic_Score, layout::two::WinnerStyle);

    // The starting-team picker: shapes, then hearts, then the click areas.
    if (m_board.isGroupBoard()) {
        Pic_Sel = new PictureBox(this);  // its frame is drawn by createGroupElements
    } else {
        Pic_Sel = new PictureBox(this, artPixmap(Art::Picker));
    }
    Label14 = new BoardLabel(Pic_Sel, layout::two::Label14Style);
    Shape3 = new RoundedShape(Pic_Sel, kRed, kWhite);
    Shape4 = new RoundedShape(Pic_Sel, kGreen, kWhite);
    Image4 = heart(Pic_Sel, 0, false, true);
    Image5 = heart(Pic_Sel, 1, false, true);
    for (int t = 0; t < 2; ++t) {
        Label_Sel_Team[t] = new ClickArea(Pic_Sel);
        connect(Label_Sel_Team[t], &ClickArea::clicked, this, [this, t] { m_board.Label_Sel_Team_Click(t); });
    }

    createGroupElements();

    // The raises after finishStacking put the Pic_Score hearts, and then the final scores above
    // them, on top of their siblings. Pic_Sel then goes just under Pic_Bingo.
    finishStacking();
    for (int i : {3, 2})
        Img_Team[i]->raise();
    for (int i : {3, 2})
        Label_Team_Score[i]->raise();
    Pic_Sel->stackUnder(Pic_Bingo);
    // This is connected before Set_Init, so an answerBoxReady emitted during initialisation also
    // sets the flag. The flag is only read at the next syncBoard.
    connect(&m_board, &TeamBoard::answerBoxReady, this, [this] { m_focusWanted = true; });
    m_board.Set_Init();

    // Joining from devices.
    m_join = new JoinControl(this, m_board);
}

// Only the group board gets these widgets. On the two-team board they stay null, and syncGroups
// returns early as well. The score picture is replaced by a plain panel lowered under everything
// on Pic_Score, and the picker frame is lowered under Label14. Widgets are made for all kMaxTeams
// slots whatever the current count.
void FrmMain2::createGroupElements()
{
    if (!m_board.isGroupBoard())
        return;
    Label_Winner->fitDownTo(16);
    Pic_Score->setPicture(QPixmap());
    // The final panel is plain here, under the ranking.
    auto *panel = new RoundedShape(Pic_Score, QColor(0xE0, 0x86, 0x00), QColor(255, 255, 240), 6);
    panel->setGeometry(0, 0, layout::Pic_Score.width, layout::Pic_Score.height);
    panel->lower();
    m_scorePanel = panel;
    // The picker's frame first, under its teams.
    auto *frame = new RoundedShape(Pic_Sel, QColor(0xE0, 0x86, 0x00), QColor(255, 255, 240), 5);
    frame->setGeometry(0, 0, layout::group::Pic_Sel.width, layout::group::Pic_Sel.height);
    frame->lower();  // under the title too
    m_pickerFrame = frame;
    for (int t = 0; t < game::kMaxTeams; ++t) {
        Group_Row[t] = new TeamRow(this);
        Group_Heart[t] = new TeamHeart(this);
        Group_Name[t] = new BoardLabel(this, layout::group::NameStyle);
        Group_Name[t]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Group_Score[t] = new BoardLabel(this, layout::group::ScoreStyle);
        Group_Score[t]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Group_Pick_Face[t] = new TeamRow(Pic_Sel);
        Group_Pick_Heart[t] = new TeamHeart(Pic_Sel);
        Group_Pick_Name[t] = new BoardLabel(Pic_Sel, layout::group::PickStyle);
        Group_Pick[t] = new ClickArea(Pic_Sel);
        connect(Group_Pick[t], &ClickArea::clicked, this, [this, t] { m_board.Label_Sel_Team_Click(t); });
        Group_Rank[t] = new TeamRow(Pic_Score);
        Group_Rank_Heart[t] = new TeamHeart(Pic_Score);
        Group_Rank_Text[t] = new BoardLabel(Pic_Score, layout::group::RankStyle);
        Group_Rank_Text[t]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Group_Rank_Text[t]->fitDownTo(14);
    }
    Group_CountBox = new RoundedShape(this, QColor::fromRgb(layout::kBlue), kWhite);
    Group_Count = new BoardLabel(this, layout::group::CountStyle);
    Group_Count->setAlignment(Qt::AlignCenter);
    Group_More = new QPushButton(QStringLiteral("▲"), this);
    Group_Fewer = new QPushButton(QStringLiteral("▼"), this);
    for (QPushButton *button : {Group_More, Group_Fewer}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(QStringLiteral("모둠 수 (+ / -)"));
    }
    connect(Group_More, &QPushButton::clicked, this, [this] { m_board.Group_More_Click(); });
    connect(Group_Fewer, &QPushButton::clicked, this, [this] { m_board.Group_Fewer_Click(); });
}

// Slots at or beyond teamCount get colour 0. Highlights come from Captions: "turn" marks a row,
// "focus" marks a picker face and "first" marks a ranking row. The character at index 5 of a rank
// heart's Picture is read as the ranked team index: '2' gives teams[2]'s colour and the number 3,
// and a non-digit reads as 0.
void FrmMain2::syncGroups()
{
    if (!m_board.isGroupBoard())
        return;
    const TeamBoard &b = m_board;
    const game::Game &g = b.game();
    const int n = b.teamCount();
    for (int t = 0; t < game::kMaxTeams; ++t) {
        const QColor colour = QColor::fromRgb(t < n ? g.teams[t].colour : 0);
        const QString number = QString::number(t + 1);
        applyElement(Group_Row[t], b.Group_Row[t]);
        Group_Row[t]->setTeam(colour, b.Group_Row[t].Caption == QLatin1String("turn"));
        applyElement(Group_Heart[t], b.Group_Heart[t]);
        Group_Heart[t]->setTeam(colour, number);
        applyLabel(Group_Name[t], b.Group_Name[t]);
        applyLabel(Group_Score[t], b.Group_Score[t]);
        applyElement(Group_Pick_Face[t], b.Group_Pick[t]);
        Group_Pick_Face[t]->setTeam(colour, b.Group_Pick[t].Caption == QLatin1String("focus"));
        applyElement(Group_Pick_Heart[t], b.Group_Pick_Heart[t]);
        Group_Pick_Heart[t]->setTeam(colour, number);
        applyLabel(Group_Pick_Name[t], b.Group_Pick_Name[t]);
        applyElement(Group_Pick[t], b.Group_Pick[t]);
        applyElement(Group_Rank[t], b.Group_Rank[t]);
        applyElement(Group_Rank_Heart[t], b.Group_Rank_Heart[t]);
        const int ranked = b.Group_Rank_Heart[t].Picture.mid(5, 1).toInt();
        Group_Rank[t]->setTeam(QColor::fromRgb(ranked < n ? g.teams[ranked].colour : 0),
                               b.Group_Rank[t].Caption == QLatin1String("first"));
        Group_Rank_Heart[t]->setTeam(QColor::fromRgb(ranked < n ? g.teams[ranked].colour : 0),
                                     QString::number(ranked + 1));
        applyLabel(Group_Rank_Text[t], b.Group_Rank_Text[t]);
    }
    applyElement(m_pickerFrame, Element{true, 0, 0, b.Pic_Sel.Width, b.Pic_Sel.Height, QString(), QString()});
    applyElement(m_scorePanel, Element{true, 0, 0, double(layout::Pic_Score.width),
                                       double(layout::Pic_Score.height), QString(), QString()});
    applyElement(Group_CountBox, b.Group_CountBox);
    applyLabel(Group_Count, b.Group_Count);
    applyButton(Group_More, b.Group_More);
    applyButton(Group_Fewer, b.Group_Fewer);
}

// The box's text is handed to the board again just before Command3_Click, so the board judges
// exactly what the box holds.
void FrmMain2::submit()
{
    m_board.setTyped(Text1->text());
    m_board.Command3_Click();
}

void FrmMain2::syncBoard()
{
    TeamBoard &b = m_board;
    applyElement(Shape1, b.Shape1);
    applyElement(Shape2, b.Shape2);
    for (int i = 0; i < 4; ++i) {
        applyElement(Img_Team[i], b.Img_Team[i]);
        applyLabel(Label_Team_Score[i], b.Label_Team_Score[i]);
        // This runs after the score text is applied, because the alignment depends on that text's
        // width.
        keepClearOfTheHeart(Label_Team_Score[i]);
    }
    applyLabel(Label1, b.Label1);
    applyElement(SELECT_IMG, b.SELECT_IMG);
    SELECT_IMG->setPicture(markPicture(b.SELECT_IMG.Picture));
    applyElement(Label7, b.Label7);
    applyElement(Label10, b.Label10);

    applyElement(Text1, b.Text1);
    applyLabel(Label_Mode, b.Label_Mode);
    applyButton(Label_Overrule, b.Label_Overrule);
    applyLabel(Label_Winner, b.Label_Winner);
    if (!b.Pic_Quiz.Visible) {
        Text1->discardComposition();
        // Between questions keys come to the board, never to the hidden box.
        if (focusWidget() == Text1 || !focusWidget())
            setFocus(Qt::OtherFocusReason);
    }
    // discardComposition comes before setText so a pending syllable is not committed over the
    // board's caption.
    if (Text1->text() != b.Text1.Caption) {  // emptied when the panel closed
        Text1->discardComposition();
        Text1->setText(b.Text1.Caption);
    }

    applyElement(Pic_Sel, b.Pic_Sel);
    applyLabel(Label14, b.Label14);
    applyElement(Shape3, b.Shape3);
    applyElement(Shape4, b.Shape4);
    applyElement(Image4, b.Image4);
    applyElement(Image5, b.Image5);
    for (int t = 0; t < 2; ++t)
        applyElement(Label_Sel_Team[t], b.Label_Sel_Team[t]);

    syncGroups();

    // The focus request is honoured once: if the quiz panel is hidden at this sync, the request is
    // dropped, not kept for later.
    if (m_focusWanted) {
        m_focusWanted = false;
        if (b.Pic_Quiz.Visible) {
            Text1->setFocus(Qt::OtherFocusReason);
            Text1->setHangulMode(true);  // each question starts in Hangul
        }
    }
}

// A store starting with "Team(" gives a team heart drawn at 100. Its character at index 5 is the
// team index, so '2' gives teams[2]'s colour and the number 3, and an index past the teams gives
// colour 0. The two-team marks map to the pink and green art. Any other store gives a null pixmap.
QPixmap FrmMain2::markPicture(const QString &store) const
{
    if (store.startsWith(QLatin1String("Team("))) {
        const int t = store.mid(5, 1).toInt();
        const game::Game &g = m_board.game();
        const QColor colour = QColor::fromRgb(t < int(g.teams.size()) ? g.teams[t].colour : 0);
        return teamHeartPixmap(colour, QString::number(t + 1), 100);
    }
    if (store == m_board.markStore(0))
        return artPixmap(Art::HeartPink);
    if (store == m_board.markStore(1))
        return artPixmap(Art::HeartGreen);
    return {};
}
