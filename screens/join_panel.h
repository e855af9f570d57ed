// Joining from devices on a team board: the "휴대폰으로 참여" button, the key
// J, the panel a pupil reads from the back row (QR code, address, room code,
// the teams' devices, each freed by a click) and the small sign it folds to.
// Joining is off at every start; the server module is loaded when it is
// first turned on, and turning it off or closing the board closes every
// connection.
#pragma once

#include "network/join_server.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TeamBoard;

class JoinControl : public QObject {
    Q_OBJECT
public:
    JoinControl(QWidget *window, TeamBoard &board);
    ~JoinControl() override;

    bool isOn() const { return m_server != nullptr; }
    bool isPanelShown() const;
    net::JoinServer *server() const { return m_server.get(); }
    // J: off → on with the panel; panel ↔ small sign while on.
    void toggle();
    void turnOn();
    void turnOff();
    QString error() const { return m_error; }
    // The server module (tests and the benchmark use the build tree's).
    void setModulePath(const QString &path) { m_modulePath = path; }

    QPushButton *button() const { return m_button; }
    QFrame *panel() const { return m_panel; }
    QLabel *sign() const { return m_sign; }
    QLabel *codeLabel() const { return m_code; }
    // The team rows' "비우기" buttons (only those of taken seats are shown).
    const QList<QPushButton *> &freeButtons() const { return m_free; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void place();
    void refreshSeats();

    QWidget *m_window;
    TeamBoard &m_board;
    std::unique_ptr<net::Host> m_host;
    std::unique_ptr<net::JoinServer> m_server;
    QString m_error;
    QString m_modulePath = net::joinModulePath();
    QPushButton *m_button = nullptr;
    QFrame *m_panel = nullptr;
    QLabel *m_sign = nullptr;
    QWidget *m_qr = nullptr;
    QLabel *m_address = nullptr, *m_code = nullptr, *m_codeTitle = nullptr, *m_message = nullptr;
    QVBoxLayout *m_seats = nullptr;
    QList<QLabel *> m_seatLabels;
    QList<QPushButton *> m_free;
    QPushButton *m_fold = nullptr, *m_off = nullptr;
};
