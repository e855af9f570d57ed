/*
 * Lets devices answer on a team board through a net::JoinServer. BoardHost adapts the TeamBoard to
 * the server's net::Host, and JoinControl owns that host, the server, a bottom-left button, a side
 * panel (QR code, address, room code, one row per team seat) and a small sign shown while the
 * panel is folded. The control is in one of four states: off with no server, on with the panel, on
 * with the sign, or failed with no server and the panel showing the error. Board changes are
 * forwarded to the server, seat changes rebuild the rows, and an event filter on the window
 * re-lays everything out on resize and toggles on J.
 */
#include "screens/join_panel.h"

#include "core/settings.h"
#include "screens/board_view.h"
#include "team/team_board.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The board as the devices reach it: its game, and its one entry point.
class BoardHost : public net::Host {
public:
    explicit BoardHost(TeamBoard &board) : m_board(board) {}
    const game::Game &game() const override { return m_board.game(); }
    // The text is mirrored into the answer box only for the team whose turn it is, while the game
    // runs with a question open and not yet judged. Every answer still goes to board.answer, and
    // its refusal and verdict go back to the server.
    Outcome answer(int team, const QString &text) override
    {
        const game::Game &g = m_board.game();
        // The class sees the team's answer in the board's answer box.
        if (team == g.turn && g.running && g.open >= 0 && !g.judged)
            m_board.setTyped(text);
        const AnswerOutcome outcome = m_board.answer(team, text);
        return {outcome.refusal, outcome.right};
    }

private:
    TeamBoard &m_board;
};

// A QR code drawn from its modules, with the quiet zone of four modules.
class QrView : public QWidget {
public:
    explicit QrView(QWidget *parent) : QWidget(parent) {}
    void setCode(const net::QrCode &code)
    {
        m_code = code;
        update();
    }

protected:
    // The code is centred in the largest square that fits, and unit is the module size for the
    // code width plus eight, four quiet modules on each side. For example, width 21 in a 290-pixel
    // square gives 29 modules, unit 10 and origin (290 − 210) / 2 = 40, which is the four-module
    // margin. A square smaller than the module count still draws with 1-pixel units, and a width
    // of 0 leaves the square plain white.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const int side = std::min(width(), height());
        const QRect square((width() - side) / 2, (height() - side) / 2, side, side);
        p.fillRect(square, Qt::white);
        if (m_code.width == 0)
            return;
        const int modules = m_code.width + 8;
        const int unit = std::max(1, side / modules);
        const int origin = (side - unit * m_code.width) / 2;
        for (int y = 0; y < m_code.width; ++y)
            for (int x = 0; x < m_code.width; ++x)
                if (m_code.dark(x, y))
                    p.fillRect(square.x() + origin + x * unit, square.y() + origin + y * unit, unit, unit, Qt::black);
    }

private:
    net::QrCode m_code;
};

QFont sized(QFont f, int pixels, bool bold = false)
{
    // The pixel size never goes below 8, however small the window.
    f.setPixelSize(std::max(pixels, 8));
    f.setBold(bold);
    return f;
}

// J on any layout: the key, the physical key (evdev 44) or the jamo it types.
bool isJoinKey(const QKeyEvent &e)
{
    // Combinations with Ctrl, Alt or Meta are not treated as J and pass on; Shift is not excluded.
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return e.key() == Qt::Key_J || e.nativeScanCode() == 44 || e.text() == QStringLiteral("ㅓ");
}

}  // namespace

JoinControl::JoinControl(QWidget *window, TeamBoard &board)
    : QObject(window), m_window(window), m_board(board), m_host(std::make_unique<BoardHost>(board))
{
    m_button = new QPushButton(QStringLiteral("휴대폰으로 참여 (J)"), window);
    m_button->setObjectName(QStringLiteral("joinButton"));
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #0072B2; color: white; border: 2px solid white; border-radius: 8px; padding: 4px 10px; }"));
    m_button->setToolTip(QStringLiteral("모둠의 태블릿이나 휴대폰으로 답하기"));
    // When off, a click turns joining on; when on with the panel folded, it unfolds the panel;
    // while the panel is shown, it does nothing.
    connect(m_button, &QPushButton::clicked, this, [this] {
        if (!isOn())
            turnOn();
        else if (!isPanelShown())
            toggle();
    });

    m_panel = new QFrame(window);
    m_panel->setObjectName(QStringLiteral("joinPanel"));
    m_panel->setStyleSheet(QStringLiteral(
        "#joinPanel { background: #FFFDF0; border: 4px solid #0072B2; border-radius: 16px; }"
        "QLabel { color: #222; background: transparent; }"
        "QPushButton { background: #0072B2; color: white; border: 0; border-radius: 8px; padding: 4px 10px; }"));
    auto *column = new QVBoxLayout(m_panel);
    auto *title = new QLabel(QStringLiteral("휴대폰으로 참여"), m_panel);
    title->setObjectName(QStringLiteral("joinTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    m_qr = new QrView(m_panel);
    column->addWidget(m_qr, 1);
    m_address = new QLabel(m_panel);
    m_address->setAlignment(Qt::AlignCenter);
    m_address->setTextInteractionFlags(Qt::NoTextInteraction);
    m_address->setTextFormat(Qt::PlainText);
    column->addWidget(m_address);
    m_codeTitle = new QLabel(QStringLiteral("방 번호"), m_panel);
    m_codeTitle->setAlignment(Qt::AlignCenter);
    column->addWidget(m_codeTitle);
    m_code = new QLabel(m_panel);
    m_code->setObjectName(QStringLiteral("joinCode"));
    m_code->setAlignment(Qt::AlignCenter);
    column->addWidget(m_code);
    m_message = new QLabel(m_panel);
    m_message->setWordWrap(true);
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    column->addWidget(m_message);
    m_seats = new QVBoxLayout;
    column->addLayout(m_seats);
    auto *row = new QHBoxLayout;
    m_fold = new QPushButton(QStringLiteral("접기 (J)"), m_panel);
    m_off = new QPushButton(QStringLiteral("참여 끄기"), m_panel);
    for (QPushButton *b : {m_fold, m_off}) {
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
    }
    column->addLayout(row);
    connect(m_fold, &QPushButton::clicked, this, &JoinControl::toggle);
    connect(m_off, &QPushButton::clicked, this, &JoinControl::turnOff);
    m_panel->hide();

    m_sign = new QLabel(window);
    m_sign->setObjectName(QStringLiteral("joinSign"));
    m_sign->setTextFormat(Qt::PlainText);
    m_sign->setAlignment(Qt::AlignCenter);
    m_sign->setStyleSheet(QStringLiteral(
        "#joinSign { background: #0072B2; color: white; border-radius: 8px; padding: 2px 8px; }"));
    m_sign->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sign->hide();

    connect(&board, &Board::changed, this, [this] {
        if (m_server)
            m_server->gameChanged();
    });
    // The board goes before the window's children: the server must go with it.
    connect(&board, &QObject::destroyed, this, [this] { m_server.reset(); });
    // The filter sees the window's resizes and key presses, and place lays everything out once for
    // the current size.
    window->installEventFilter(this);
    place();
}

JoinControl::~JoinControl() = default;

bool JoinControl::isPanelShown() const
{
    return !m_panel->isHidden();
}

// This does nothing when already on. The port from settings is used only within 1 to 65535;
// otherwise config keeps its own. On failure the panel stays open with the error and no QR,
// address or code, and the off button reads as close, so toggle treats that shown panel as the
// message. On success the seat callback is set before the first refresh, gameChanged sends the
// current game, and the address shown is the page URL cut before any '#'.
void JoinControl::turnOn()
{
    if (m_server)
        return;
    const std::unique_ptr<QSettings> settings = openSettings();
    net::JoinConfig config;
    config.address = settings->value(QStringLiteral("network/address")).toString().trimmed();
    const int port = settings->value(QStringLiteral("network/port"), int(net::kDefaultPort)).toInt();
    if (port > 0 && port < 65536)
        config.port = quint16(port);
    m_error.clear();
    m_server = net::startJoinServer(*m_host, config, &m_error, m_modulePath);
    m_panel->show();
    m_panel->raise();
    m_sign->hide();
    if (!m_server) {
        static_cast<QrView *>(m_qr)->setCode({});
        m_address->clear();
        m_code->clear();
        m_codeTitle->hide();
        m_message->setText(m_error + QStringLiteral("\n참여는 꺼져 있습니다."));
        m_off->setText(QStringLiteral("닫기"));
        refreshSeats();
        place();
        return;
    }
    m_server->seatsChanged = [this] { refreshSeats(); };
    m_server->gameChanged();
    static_cast<QrView *>(m_qr)->setCode(m_server->qrCode());
    m_address->setText(m_server->pageUrl().section(QLatin1Char('#'), 0, 0));
    m_codeTitle->show();
    m_code->setText(m_server->roomCode());
    m_message->setText(QStringLiteral("QR 코드를 찍거나 주소를 열고, 방 번호를 넣으세요."));
    m_off->setText(QStringLiteral("참여 끄기"));
    m_sign->setText(QStringLiteral("휴대폰 참여 중 · 방 번호 %1 · J").arg(m_server->roomCode()));
    refreshSeats();
    place();
}

void JoinControl::turnOff()
{
    m_server.reset();
    m_panel->hide();
    m_sign->hide();
    m_button->show();
    place();
}

void JoinControl::toggle()
{
    if (!m_server) {
        if (isPanelShown())
            turnOff();  // the panel only told why joining could not start
        else
            turnOn();
        return;
    }
    // While on, the panel and the sign swap places and the visible one is raised. place then
    // updates the board's reserved right margin.
    const bool show = !isPanelShown();
    m_panel->setVisible(show);
    m_sign->setVisible(!show);
    if (show)
        m_panel->raise();
    else
        m_sign->raise();
    place();
}

// m_seats holds only row layouts. Each row is emptied, its widgets deleted, and then the row item
// itself. Rows are built for as many teams as both the server's seats and the game have.
// m_seatLabels holds both the dot and the name of every row so place sizes them all. Each row's
// free button is shown only for a taken seat, and its click checks m_server because joining may be
// off by then.
void JoinControl::refreshSeats()
{
    while (QLayoutItem *item = m_seats->takeAt(0)) {
        if (QLayout *l = item->layout()) {
            while (QLayoutItem *inner = l->takeAt(0)) {
                delete inner->widget();
                delete inner;
            }
        }
        delete item;
    }
    m_seatLabels.clear();
    m_free.clear();
    if (!m_server)
        return;
    const std::vector<net::SeatView> seats = m_server->seats();
    const game::Game &g = m_board.game();
    for (int t = 0; t < int(seats.size()) && t < int(g.teams.size()); ++t) {
        auto *row = new QHBoxLayout;
        auto *dot = new QLabel(QStringLiteral("●"), m_panel);
        dot->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(QColor::fromRgb(g.teams[t].colour).name()));
        row->addWidget(dot);
        m_seatLabels.append(dot);
        auto *label = new QLabel(m_panel);
        label->setTextFormat(Qt::PlainText);
        const QString state = !seats[t].taken       ? QStringLiteral("기기 없음")
                              : seats[t].connected ? QStringLiteral("연결됨")
                                                   : QStringLiteral("연결 끊김 (자리 있음)");
        label->setText(QStringLiteral("%1: %2").arg(g.teams[t].name, state));
        row->addWidget(label, 1);
        auto *free = new QPushButton(QStringLiteral("비우기"), m_panel);
        free->setFocusPolicy(Qt::NoFocus);
        free->setToolTip(QStringLiteral("이 팀의 자리를 비워 다른 기기가 들어오게 합니다"));
        free->setVisible(seats[t].taken);
        connect(free, &QPushButton::clicked, this, [this, t] {
            if (m_server)
                m_server->freeSeat(t);
        });
        row->addWidget(free);
        m_seats->addLayout(row);
        m_seatLabels.append(label);
        m_free.append(free);
    }
    place();
}

void JoinControl::place()
{
    // Everything scales with unit. On a 1920 × 1080 window, unit is 27, panel height is 1053 and
    // panel width is min(1893, max(579, 432)) = 579, set 13 pixels in from the top and right. The
    // board reserves 606 pixels on the right while the panel is open and 0 when it is hidden.
    const int w = m_window->width(), h = m_window->height();
    const int unit = std::max(6, std::min(w, h) / 40);  // about 27 px on a 1920 x 1080 screen
    const QFont base = m_window->font();
    m_button->setFont(sized(base, unit * 2 / 3, true));
    m_button->adjustSize();
    m_button->move(unit / 2, h - m_button->height() - unit / 2);
    m_button->raise();

    const int panelH = h - unit;
    const int panelW = std::min(w - unit, std::max(panelH * 11 / 20, unit * 16));
    m_panel->setGeometry(w - panelW - unit / 2, unit / 2, panelW, panelH);
    // The open panel sits beside the board, not over its right column.
    if (auto *view = qobject_cast<BoardView *>(m_window))
        view->setReservedRight(m_panel->isHidden() ? 0 : panelW + unit);
    m_panel->findChild<QLabel *>(QStringLiteral("joinTitle"))->setFont(sized(base, unit * 5 / 4, true));
    m_address->setFont(sized(base, unit, true));
    m_codeTitle->setFont(sized(base, unit));
    m_code->setFont(sized(base, unit * 4, true));
    m_message->setFont(sized(base, unit * 2 / 3));
    for (QLabel *l : std::as_const(m_seatLabels))
        l->setFont(sized(base, unit, true));
    for (QPushButton *b : m_panel->findChildren<QPushButton *>())
        b->setFont(sized(base, unit * 2 / 3, true));
    m_qr->setMinimumHeight(unit * 6);

    m_sign->setFont(sized(base, unit * 2 / 3, true));
    m_sign->adjustSize();
    m_sign->move(w - m_sign->width() - unit / 2, h - m_sign->height() - unit / 2);
}

bool JoinControl::eventFilter(QObject *watched, QEvent *e)
{
    // A J press on the window toggles and is consumed, so no other handler sees it; every other
    // event passes on.
    if (watched == m_window) {
        if (e->type() == QEvent::Resize)
            place();
        else if (e->type() == QEvent::KeyPress && isJoinKey(*static_cast<QKeyEvent *>(e))) {
            toggle();
            return true;
        }
    }
    return QObject::eventFilter(watched, e);
}
