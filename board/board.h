// The game engine shared by the boards: it holds a game (game/game.h), runs its
// timed steps, and shows it in the board's elements. The game is the truth;
// every element that shows it is derived from it in one place, render(), at
// the end of every event. A board derives from Board, adds its own elements,
// and overrides the hooks below (start button, Timer1 tick, scores,
// Check_Bingo, All_Check, turn pass).
// Every public event and every timer tick ends in changed(), once.
#pragma once

#include "board/element.h"
#include "board/engine_timer.h"
#include "board/host_key.h"
#include "board/names.h"
#include "board/ports.h"
#include "board/text_fit.h"
#include "game/game.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

struct Shared;

// A caption drawn onto Img_SRC by Set_Script, top left of the text at (X, Y).
struct ScriptDraw {
    QString Text;
    double X = 0, Y = 0;
    double Points = 0;
    std::uint32_t Colour = 0;  // 0xRRGGBB
};

struct BoardPorts {
    CuePlayer *cues = nullptr;
    PictureLoader *pictures = nullptr;
    TextMeasurer *text = nullptr;
    RandomSource *random = nullptr;
    TimerDriver *clock = nullptr;
};

class Board : public QObject {
    Q_OBJECT
public:
    Board(Shared &s, const BoardPorts &ports, int timer1Ms, const game::Rules &rules, int teamCount);
    ~Board() override = default;

    // The game this board shows. Tests and a resumed game may change it
    // between events; the next event shows it.
    const game::Game &game() const { return m_game; }
    game::Game &game() { return m_game; }

    // ---- fields (derived from the game by render(), but for Cur_Cell and Picture_Caption) ----
    std::int16_t Remain_Sec = 0;
    std::array<std::array<QString, 4>, 10> Cell_QA;  // row 9 unused; columns: question, answer, line, status
    QString Cur_Answer;
    std::int16_t Cur_Cell = 0;
    QString Picture_Caption;
    std::array<std::int16_t, 10> Used_Flag{};  // draw marks of the shuffle; entry 9 unused

    // ---- elements shared by the boards ----
    std::array<Element, 10> GBox;
    Element Command5, Command1, Command2;
    Element Label3, Time_Up, Command4;
    Element Img_SRC, Label2, Image1, Label4;
    std::array<Element, 9> Cubix, Cover_Cubix, Cubix_Number, Cubix_Icon;
    Element Cubix_IMG;
    Element Pic_Quiz, Label9, Label8, Text1, Command3, Pic_Right, Pic_Wrong;
    Element Pic_Bingo, Pic_Score, Label5;
    // Host controls and signs: start over, pause and mute signs, the key
    // table, the panel that asks the host before a game is thrown away, a
    // short note on the panel, and the marks of the dealt and played balls.
    Element Label_Home, Label_StartOver, Label_Pause, Label_Mute, Pic_Help, Label_Help;
    Element Pic_Ask, Label_Ask, Label_Ask_Yes, Label_Ask_No;
    Element Label_Note;
    std::array<Element, 10> Ball_Mark;  // Caption "dealt", "played" or empty
    double Label2Points = layout::Label2Style.points;  // Label2's font size
    QVector<ScriptDraw> Img_SRC_Script;  // captions drawn over the current picture

    EngineTimer Timer1, Timer2, Timer3, Timer4, Timer5;
    EngineTimer Timer_Note;  // takes the note away

    // ---- procedures ----
    void Set_Init();
    void Set_Game();
    void Set_Img();
    void Set_QA();
    void Set_Cubix();
    void Set_Script();
    void Clear_Used_Flag();
    // The caption as Set_Script sets it over the picture: up to three lines at
    // 24 points, smaller down to the floor, then cut with "…".
    static FittedText fitCaption(const QString &caption, TextMeasurer *text);
    static constexpr double kCaptionPoints = 24;
    static constexpr double kCaptionMargin = 16;   // pixels clear at each side
    static constexpr double kCaptionHeight = 120;  // pixels of the picture's lower part
    void layoutStep();
    virtual void Check_Bingo() = 0;
    virtual void All_Check() = 0;

    // ---- events ----
    void GBox_MouseDown(int i, int mouseButton);
    // Right release: sets Edit_Game_No; true when the editor is to be shown.
    bool GBox_MouseUp(int i, int mouseButton);
    void Cover_Cubix_Click(int i);
    void Command5_Click();  // start
    void Command1_Click();  // reveal (asks first while tiles are unplayed)
    void Time_Up_Click();
    void Command4_Click();
    void Pic_Bingo_Click();
    void Pic_Score_Click();  // also Label5

    // A key of the host (tile: 1 to 9 for HostKey::Tile). True when it did something.
    bool hostKey(HostKey key, int tile = 0);
    // Takes back the newest verdict of this game (a verdict still in its half
    // second completes first): tiles, scores, lines and turn as they were just
    // before it, its question open again. The clock is not turned back.
    bool Undo();
    void Label_StartOver_Click();  // asks, then deals the game afresh
    // 처음 화면: homeConfirmed() at once, or the quit question first (worded
    // for the start screen) while a game runs or the window gives reasons.
    void Label_Home_Click(const QStringList &moreReasons = {});
    void Label_Ask_Yes_Click();
    void Label_Ask_No_Click();
    void Pic_Help_Click();
    // 종 료: quitConfirmed() at once, or a question first while a game runs or
    // when the window gives more reasons (unsaved changes elsewhere).
    void Command2_Click(const QStringList &moreReasons = {});
    // The window's close button: true when it may close now; otherwise asks as 종 료 does.
    bool closeRequested(const QStringList &moreReasons = {});
    // Puts a saved game on the board as it stood, paused where it has a clock.
    void resume(const game::Game &saved);

    bool isPaused() const { return m_game.clock.paused; }
    bool isMuted() const { return m_muted; }
    // The choices a window keeps between runs: the one-team clock's limit
    // (taken between games only, at least 30 seconds, in steps of 30 as ▲▼
    // give) and the sound.
    int clockLimit() const { return m_game.clock.limit; }
    void setClockLimit(int seconds);
    void setMuted(bool muted);
    bool isAsking() const { return m_ask != Ask::None; }
    int undoDepth() const { return int(m_game.history.size()); }
    int teamCount() const { return int(m_game.teams.size()); }

    // The eight lines in the order they are tested.
    static const std::array<std::array<int, 3>, 8> &kLines;

signals:
    // Element state may have changed: after every event and timer tick.
    void changed();
    // The game changed in a way worth keeping (start, verdict, undo, turn,
    // count, every ten seconds of the clock, its end).
    void gameChanged();
    // Set_Img drew a new picture into Img_SRC (its captions start anew).
    void pictureDrawn();
    // The host chose to quit (at once, or by "예" to the question).
    void quitConfirmed();
    // The host chose to go back to the start screen.
    void homeConfirmed();

protected:
    // Marks a public event: the outermost one renders the game and emits changed() when it returns.
    class Event {
    public:
        explicit Event(Board &b) : m_b(b) { ++m_b.m_eventDepth; }
        ~Event()
        {
            if (--m_b.m_eventDepth == 0) {
                m_b.render();
                emit m_b.changed();
                if (m_b.m_gameChanged) {
                    m_b.m_gameChanged = false;
                    emit m_b.gameChanged();
                }
            }
        }
        Event(const Event &) = delete;
        Event &operator=(const Event &) = delete;

    private:
        Board &m_b;
    };

    Shared &m_s;
    BoardPorts m_ports;
    game::Game m_game;
    std::unique_ptr<RandomSource> m_ownRandom;  // when the ports bring none

    void playCue(const char *name);
    // The game is worth saving at the end of this event.
    void keepGame() { m_gameChanged = true; }
    // Shared verdict steps: the verdict in the game, Timer3, the verdict
    // picture and cue. Does nothing and returns false while the open question
    // has no answer to judge (blank, unless overruled) or already has its verdict.
    bool judge(bool right, const QString &answer, bool overrule = false);

    // The bingo for the team that just answered, when it has new lines: the
    // bingo picture shows and its bonus is added. True then.
    bool rewardNewLines(int team);
    // The end of a game: the end cue, the clock stopped, the question panel
    // closed and emptied, the final score shown, no game running.
    void endGame();

    virtual void startGame() = 0;              // the start button
    virtual void afterReveal() {}              // the reveal, after the picture is uncovered
    virtual void beforeFinalScore() {}         // the end of a game, before Pic_Score shows
    virtual void Timer1_Tick() = 0;
    virtual void afterCheckBingo() {}          // Timer3 tick, after the line count
    virtual void slideEnded() {}               // Timer2 tick that stops the slide
    // The tile's mark store ("Img_Win", "Img_Win(0)", ...).
    virtual const QString &markOf(const game::Tile &tile) const = 0;
    // The Cell_QA status of a tile.
    virtual const QString &statusOf(const game::Tile &tile) const = 0;
    // "0" to "9", made once.
    static const QString &numberText(int n);
    // The open tile's number hides while its question is open (one team).
    virtual bool numberHidesWhenOpen() const { return false; }
    // This board's elements from the game; runs at the end of every event.
    virtual void renderBoard() {}

    // ---- host control hooks ----
    // This board's own keys (the judging keys, pause, overrule).
    virtual bool boardKey(HostKey key, int tile) = 0;
    // After an undo or a resume: the clock or turn marker running as the game wants.
    virtual void resumeTimer1() = 0;
    virtual QString helpText() const = 0;

    // The running game is thrown away (before it is dealt afresh).
    virtual void gameAbandoned() {}
    // Cell i would open on a click now.
    bool cellOpens(int i) const;
    // The game Game_No dealt afresh, as choosing its ball does.
    void dealGame();
    // Start after an ended or revealed game deals it afresh first.
    void dealIfPlayed();
    void setPaused(bool paused);
    // The open question without a verdict yet (the judging keys act on it).
    bool questionAwaitsVerdict() const { return m_game.open >= 0 && !m_game.judged; }
    // A short note on the panel for a moment (a refused key, a verdict refused).
    void note(const QString &text);

private:
    enum class Ask { None, StartOver, Quit, Reveal, Home };
    // The whole picture and its caption uncovered (정 답).
    void reveal();
    void render();
    void ask(Ask what, const QString &text);
    // The question panel as the slide leaves it, at once.
    void slideIn();
    QStringList quitReasons(const QStringList &more) const;
    void abandonGame();
    bool commonKey(HostKey key, int tile);

    Ask m_ask = Ask::None;
    bool m_muted = false;
    bool m_revealed = false;        // the reveal uncovered the whole picture
    std::bitset<9> m_uncovered;     // right answers uncovered until the covers come back
    std::bitset<10> m_playedBalls;  // games played in this run
    bool m_gameChanged = false;
    int m_shownOpen = -1;  // what Label9, Label8 and Cur_Answer were made from
    QString m_shownQuestion, m_shownAnswer;

    void Timer2_Tick();
    void Timer3_Tick();
    void Timer4_Tick();
    void Timer5_Tick();

    int m_eventDepth = 0;
};
