#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "core/messages.h"

// A control of a designer form by its object name, the way the pages reach them.
template<typename T>
T *formChild(QWidget &form, const char *name)
{
    return form.findChild<T *>(QString::fromLatin1(name));
}

inline QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

// Types text into a widget one key press per character, as a keyboard would, non-ASCII letters
// included (QTest::keyClicks takes Latin-1 keys only). Validators see every character.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}
