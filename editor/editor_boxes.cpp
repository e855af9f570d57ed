/*
 * Gives the editor's boxes one filter for everything that enters them. Each route (a typed key, an
 * input-method commit, a paste or drop, a line edit's validation) sends the text through
 * cleanBoxTextReport, and when anything was changed the box emits the notice for the window to
 * show. A question box also turns tab-separated rows copied from a spreadsheet into a rowsPasted
 * signal instead of inserting them as text.
 */
#include "editor/editor_boxes.h"

#include "data/table_text.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

MultiLineBox::MultiLineBox(BoxKind kind, QWidget *parent)
    : QPlainTextEdit(parent), m_kind(kind), m_entry(new HangulEntry(this))
{
    // Tab moves the focus instead of typing a tab character, so Tab walks from box to box.
    setTabChangesFocus(true);
    connect(m_entry, &HangulEntry::hangulModeChanged, this, &MultiLineBox::hangulModeChanged);
    connect(this, &QPlainTextEdit::textChanged, m_entry, &HangulEntry::textChanged);
}

QString MultiLineBox::cleaned(const QString &text)
{
    const CleanedText c = cleanBoxTextReport(text, m_kind);
    if (!c.changes.isEmpty())
        emit textAltered(cleanedTextNotice(c.changes));
    return c.text;
}

void MultiLineBox::keyPressEvent(QKeyEvent *e)
{
    const bool isEnter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // In a caption box Enter types a space instead of a line break; in a question box it falls
    // through to the default and breaks the line.
    if (isEnter && m_kind != BoxKind::Question) {
        insertPlainText(QStringLiteral(" "));
        e->accept();
        return;
    }
    const QString typed = e->text();
    // Keys with Control or Meta are shortcuts and pass on untouched; a paste made through them
    // reaches insertFromMimeData.
    if (!isEnter && !typed.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        const QString clean = cleaned(typed);
        // Only a key whose text the cleaning changes is taken over: its cleaned text, if anything
        // is left, is inserted instead and the key is consumed.
        if (clean != typed) {
            if (!clean.isEmpty())
                insertPlainText(clean);
            e->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MultiLineBox::inputMethodEvent(QInputMethodEvent *e)
{
    const QString commit = e->commitString();
    const QString clean = cleaned(commit);
    if (clean == commit) {
        QPlainTextEdit::inputMethodEvent(e);
        return;
    }
    // The event is rebuilt with the same preedit, attributes and replacement range, with only the
    // commit string cleaned, so the composition on screen stays as it was.
    QInputMethodEvent cleaned(e->preeditString(), e->attributes());
    cleaned.setCommitString(clean, e->replacementStart(), e->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cleaned);
    e->setAccepted(cleaned.isAccepted());
}

void MultiLineBox::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    if (m_kind == BoxKind::Question && source->text().contains(QLatin1Char('\t'))) {
        QList<QStringList> rows;
        for (const TextRow &row : parseTableText(source->text(), QLatin1Char('\t')))
            rows << row.cells;
        if (!rows.isEmpty()) {
            emit rowsPasted(rows);
            return;
        }
    }
    // Only the cleaned plain text is passed on, so any formatting in the pasted data never reaches
    // the box.
    QMimeData cleaned;
    cleaned.setText(this->cleaned(source->text()));
    QPlainTextEdit::insertFromMimeData(&cleaned);
}

CleaningValidator::CleaningValidator(BoxKind kind, QObject *parent)
    : QValidator(parent), m_kind(kind)
{
}

QValidator::State CleaningValidator::validate(QString &input, int &pos) const
{
    const CleanedText c = cleanBoxTextReport(input, m_kind);
    const QString &clean = c.text;
    if (!c.changes.isEmpty())
        emit altered(cleanedTextNotice(c.changes));
    if (clean != input) {
        // The cursor moves to the length of the cleaned text to its left, bounded by the new
        // length, so it stays just after what the user had typed.
        pos = int(qMin(cleanBoxText(input.left(pos), m_kind).size(), clean.size()));
        input = clean;
    }
    return Acceptable;
}

void CleaningValidator::fixup(QString &input) const
{
    input = cleanBoxText(input, m_kind);
}

OneLineBox::OneLineBox(QWidget *parent) : HangulLineEdit(parent)
{
    // The validator belongs to the box and cleans the text as an answer.
    auto *validator = new CleaningValidator(BoxKind::Answer, this);
    connect(validator, &CleaningValidator::altered, this, &OneLineBox::textAltered);
    setValidator(validator);
}
