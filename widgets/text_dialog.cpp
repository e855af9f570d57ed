/*
 * Builds a modal dialog on the stack with a wrapped label, a HangulLineEdit holding the offered
 * text already selected, and 확인 and 취소 buttons. All child widgets belong to the dialog, so they go
 * away with it. The text is returned only when the dialog is accepted.
 */
#include "widgets/text_dialog.h"

#include "widgets/hangul_line_edit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label, const QString &text)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *say = new QLabel(label, &dialog);
    say->setWordWrap(true);
    layout->addWidget(say);
    auto *box = new HangulLineEdit(&dialog);
    box->setText(text);
    box->selectAll();
    // The dialog is at least 64 average characters wide, so long names fit without widening the
    // window.
    dialog.setMinimumWidth(say->fontMetrics().averageCharWidth() * 64);
    say->setBuddy(box);
    layout->addWidget(box);
    auto *buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    box->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Composition is committed only on acceptance and before the text is read, so text() includes
    // any input still being composed.
    box->commitComposition();
    return box->text();
}
