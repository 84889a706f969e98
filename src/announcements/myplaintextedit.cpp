/*
 * Holds the text to a single line of limited length by checking it after each change and queueing
 * a repair when it breaks either rule.
 */
#include "announcements/myplaintextedit.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>

namespace {

const QRegularExpression &lineBreaks()
{
    static const QRegularExpression expression(QStringLiteral("[\\n\\r]"));
    return expression;
}

} // namespace

MyPlainTextEdit::MyPlainTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &MyPlainTextEdit::slot_onTextChanged);
}

void MyPlainTextEdit::slot_onTextChanged()
{
    const QString text = toPlainText();
    if (text.contains(lineBreaks()) || text.size() > MaxLength)
        QTimer::singleShot(0, this, &MyPlainTextEdit::slot_defferSetText);
}

void MyPlainTextEdit::slot_defferSetText()
{
    const QString current = toPlainText();
    QString text = current;
    // Breaks go before the cut, so they do not use up the limit: 513 characters with one break
    // among them keep all 512 others.
    text.remove(lineBreaks());
    text.truncate(MaxLength);
    // setPlainText() raises textChanged again; the repaired text passes the check there, so the
    // cycle ends. It also drops the undo history, so unchanged text is left alone.
    if (text != current)
        setPlainText(text);
}

void MyPlainTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}
