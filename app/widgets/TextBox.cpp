/*
 * Sets up wrapping and focus for an edit box without scroll bars, and keeps line breaks out of the
 * Input role; a Result box handles them as usual.
 */
#include "app/widgets/TextBox.h"

#include <QKeyEvent>

TextBox::TextBox(Role role, const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent), m_role(role) {
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    // Key_Enter is the numeric keypad's key.
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_role == Role::Input && lineBreak) {
        // Left to the window, as a single-line box does.
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
