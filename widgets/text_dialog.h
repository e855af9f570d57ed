// A short text asked of the teacher (a set's name): a dialog whose box types
// Hangul by itself (HangulLineEdit), 확인 and 취소.
#pragma once

#include <QString>

#include <optional>

class QWidget;

// The text typed, or nothing when cancelled. text is offered, selected.
std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label, const QString &text);
