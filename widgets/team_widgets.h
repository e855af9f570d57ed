// Widgets of the team boards drawn in code: a team's heart in its colour with
// its number, and the mark around a game ball. They hold no game rule.
#pragma once

#include "widgets/board_scale.h"

#include <QColor>
#include <QString>
#include <QWidget>

// A heart filled with colour, outlined, with a number (or nothing) on it.
class TeamHeart : public QWidget, public ScaledWidget {
public:
    explicit TeamHeart(QWidget *parent);
    void setTeam(const QColor &colour, const QString &number);
    void setScaleFactor(double) override { update(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_colour;
    QString m_number;
};

// Around a game ball: a ring for the game dealt now, a small tick for a game
// already played in this run. Click-through.
class BallMark : public QWidget, public ScaledWidget {
public:
    explicit BallMark(QWidget *parent);
    void setKind(const QString &kind);  // "dealt" or "played"
    void setScaleFactor(double) override { update(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_kind;
};

// A team's row on the group board: a light panel with a frame in the team's
// colour, thicker while it is the team's turn.
class TeamRow : public QWidget, public ScaledWidget {
public:
    explicit TeamRow(QWidget *parent);
    void setTeam(const QColor &colour, bool highlighted);
    void setScaleFactor(double) override { update(); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_colour;
    bool m_highlighted = false;
};

// The picture of a team mark store name ("Team(3)" → team 3): a heart in the
// team's colour with its number, at size side x side device pixels.
QPixmap teamHeartPixmap(const QColor &colour, const QString &number, int side);
