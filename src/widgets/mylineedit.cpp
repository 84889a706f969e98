/*
 * Reports focus changes and Ctrl+V as signals, each sent after the field itself has dealt with the
 * event, so receivers find it already updated.
 */
#include "widgets/mylineedit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

MyLineEdit::MyLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void MyLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT focussed(true);
}

void MyLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    Q_EMIT focussed(false);
}

void MyLineEdit::keyPressEvent(QKeyEvent *event)
{
    // The modifiers must be Control alone, so Ctrl+Shift+V goes on to QLineEdit and pasted is not
    // emitted.
    if (event->key() == Qt::Key_V && event->modifiers() == Qt::ControlModifier) {
        // Read before pasting: the receiver wants what the user copied, not what fit.
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
        paste();
        event->accept();
        Q_EMIT pasted(text);
        return;
    }
    QLineEdit::keyPressEvent(event);
}
