#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "support/pagefixture.h"

// The settings sub-page as the device tables open it: the provider remembers each opening and
// keeps the page closed.
class SettingsPageProvider final : public DMSubPageProvider
{
public:
    QWidget *createSubPage(int kind, QWidget *parent) override
    {
        return kind == e_DeviceSettings ? new StandInPage(parent) : nullptr;
    }
    bool prepareSubPage(int kind, QWidget *, Device *device) override
    {
        opened.append({kind, device});
        return false;
    }
    QList<QPair<int, Device *>> opened;
};

// Answers every question with the set answer and remembers the questions and warnings.
class ScriptedPrompter final : public WindowPrompter
{
public:
    bool question(QWidget *, const QString &title, const QString &text, const QString &, const QString &) override
    {
        asked.append(title + QStringLiteral(" / ") + text);
        return answer;
    }
    void warning(QWidget *, const QString &, const QString &text) override { warned.append(text); }
    bool answer = true;
    QStringList asked;
    QStringList warned;
};
