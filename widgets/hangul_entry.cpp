/*
 * Turns the box's key events into Hangul syllables through a HangulComposer while Hangul mode is
 * on. eventFilter sends key presses to keyPress. keyPress either toggles the mode, feeds a layout
 * key to the composer, backspaces inside the syllable, or finishes the syllable and lets the box
 * handle the key. Every change reaches the box through showComposition as a QInputMethodEvent
 * carrying preedit and commit text. m_ownEdit marks those events so the filter and textChanged do
 * not treat them as outside edits.
 */
#include "widgets/hangul_entry.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <QWidget>

namespace {

// keyPress returns before committing for these keys, so pressing Shift alone leaves the syllable
// open.
bool isLoneModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool isToggleKey(const QKeyEvent *e)
{
    if (e->key() == Qt::Key_Hangul)
        return true;
    // The keypad flag is masked off. Only Shift with nothing else toggles with Space;
    // Ctrl+Shift+Space does not.
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    return e->key() == Qt::Key_Space && mods == Qt::ShiftModifier;
}

}  // namespace

HangulEntry::HangulEntry(QWidget *box) : QObject(box), m_box(box)
{
    box->installEventFilter(this);
    // A text area's mouse presses reach its viewport, not the area itself.
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        area->viewport()->installEventFilter(this);
}

bool HangulEntry::eventFilter(QObject *, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        return keyPress(static_cast<QKeyEvent *>(e));
    case QEvent::InputMethod:
        // A system input method's text goes after the syllable composed here.
        if (!m_ownEdit)
            commitComposition();
        break;
    case QEvent::FocusIn:
        focusIn();
        break;
    case QEvent::FocusOut:
    // The syllable is finished before the box moves its cursor for the press.
    case QEvent::MouseButtonPress:
        commitComposition();
        break;
    default:
        break;
    }
    // The box still handles every one of these events.
    return false;
}

void HangulEntry::setHangulMode(bool hangul)
{
    if (hangul == m_hangul)
        return;
    // The open syllable is finished before switching, so it is kept.
    commitComposition();
    m_hangul = hangul;
    emit hangulModeChanged(hangul);
}

void HangulEntry::commitComposition()
{
    if (m_composer.isComposing())
        showComposition(m_composer.flush());
}

void HangulEntry::discardComposition()
{
    if (!m_composer.isComposing())
        return;
    m_composer.reset();
    showComposition(QString());
}

void HangulEntry::showComposition(const QString &commit)
{
    const QString preedit = m_composer.composing();
    QList<QInputMethodEvent::Attribute> attrs;
    if (!preedit.isEmpty()) {
        QTextCharFormat underline;
        underline.setFontUnderline(m_formatUnderline);
        // The underline spans the whole preedit, and the cursor stands at its end.
        attrs << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, preedit.size(), underline)
              << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, preedit.size(), 1, QVariant());
    }
    QInputMethodEvent ev(preedit, attrs);
    ev.setCommitString(commit);
    // Sent (not called) so that the box's own handler and its event filters
    // see it like any other input-method event.
    const bool outer = !m_ownEdit;
    m_ownEdit = true;
    QCoreApplication::sendEvent(m_box, &ev);
    if (outer)
        m_ownEdit = false;
}

bool HangulEntry::keyPress(QKeyEvent *e)
{
    if (isToggleKey(e)) {
        setHangulMode(!m_hangul);
        e->accept();
        return true;
    }
    if (!m_hangul || isLoneModifier(e->key()))
        return false;
    // Chords never compose; they finish the syllable below.
    const bool chord = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier);
    if (!chord) {
        if (const char key = hangulLayoutKey(e->key(), e->modifiers())) {
            const HangulComposer::KeyResult r = m_composer.typeKey(key);
            // When the composer does not use the key, its finished part is committed, followed by
            // the key's own text.
            showComposition(r.used ? r.commit : r.commit + e->text());
            e->accept();
            return true;
        }
        // Consumed only when the composer had a jamo to remove. Otherwise the box deletes from its
        // finished text.
        if (e->key() == Qt::Key_Backspace && m_composer.backspace()) {
            showComposition(QString());
            e->accept();
            return true;
        }
    }
    // Anything else (space, digits, punctuation, Enter, arrows, chords) acts on
    // the finished text.
    commitComposition();
    return false;
}

void HangulEntry::focusIn()
{
    // A leftover syllable is dropped, not committed, and the mode returns to Hangul.
    discardComposition();
    setHangulMode(true);
}

void HangulEntry::textChanged()
{
    // Changes made by our own input-method events are ignored.
    if (!m_ownEdit)
        discardComposition();
}
