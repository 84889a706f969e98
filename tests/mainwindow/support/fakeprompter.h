/*
 * Plays the user for a window under test: each override first appends what it was asked to show to
 * one list, then returns the answer set beforehand. The two hooks run between the entry and the
 * return, so a test can act while a box still counts as open. With nothing set, questions are
 * answered no and both file dialogs return a null string, as a cancelled dialog does.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "mainwindow/windowprompter.h"

// Answers the window's boxes and file dialogs from a script and writes down what was shown, as
// "kind|title|text".
class FakePrompter final : public WindowPrompter
{
public:
    bool question(QWidget *, const QString &title, const QString &text, const QString &yesText,
        const QString &noText) override
    {
        // All arguments go into one arg() call, so a title or text that itself contains "%1" is
        // copied as it is and not filled in again.
        shown.append(QStringLiteral("question|%1|%2|%3|%4").arg(title, text, yesText, noText));
        if (duringQuestion)
            duringQuestion();
        return answerYes;
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        shown.append(QStringLiteral("information|%1|%2").arg(title, text));
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        shown.append(QStringLiteral("warning|%1|%2").arg(title, text));
    }
    void critical(QWidget *, const QString &title, const QString &text) override
    {
        shown.append(QStringLiteral("critical|%1|%2").arg(title, text));
        if (duringCritical)
            duringCritical();
    }
    QString saveFileName(QWidget *, const QString &caption, const QString &proposed, const QString &filter) override
    {
        shown.append(QStringLiteral("save|%1|%2|%3").arg(caption, proposed, filter));
        return fileAnswer;
    }
    QString openFileName(QWidget *, const QString &caption, const QString &folder, const QString &filter) override
    {
        shown.append(QStringLiteral("open|%1|%2|%3").arg(caption, folder, filter));
        return fileAnswer;
    }

    QStringList shown;
    bool answerYes = false;
    QString fileAnswer;
    std::function<void()> duringCritical;
    // What happens while a question is open, such as a device leaving.
    std::function<void()> duringQuestion;
};
