#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <QTableWidgetItem>

#include <memory>

#include "mainwindow/windowprompter.h"
#include "pages/devicemanager/dmsubpageprovider.h"
#include "support/pagefixture.h"

// A cell's text of a device table (any of the page's tables), empty where the row has none.
template <typename List>
QString cell(const List *list, int row, int column)
{
    const QTableWidgetItem *item = list->table()->item(row, column);
    return item ? item->text() : QString();
}

// The row texts of one column, top to bottom.
template <typename List>
QStringList column(const List *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->table()->rowCount(); ++row)
        texts.append(cell(list, row, column));
    return texts;
}

// The texts of one column in the rows the search leaves visible.
template <typename List>
QStringList visibleTexts(const List *list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->table()->rowCount(); ++row) {
        if (!list->table()->isRowHidden(row))
            texts.append(cell(list, row, column));
    }
    return texts;
}

// The settings and credentials sub-pages as the device tables open them: the provider remembers
// each opening (for one device, or the kind, mode and size of a list opening) and keeps the page
// closed.
class SettingsPageProvider final : public DMSubPageProvider
{
public:
    struct ListOpening
    {
        int kind = -1;
        int mode = -1;
        int devices = 0;
        bool operator==(const ListOpening &) const = default;
    };

    QWidget *createSubPage(int kind, QWidget *parent) override
    {
        const bool made = kind == e_DeviceSettings || kind == e_Credentials || kind == e_Signage || kind == e_HomeScreenConfig;
        return made ? new StandInPage(parent) : nullptr;
    }
    // As the signage page does: the choice replaces, and deletes, the one before.
    void setSignageTypeChoice(DMSignageTypeChoice *choice) override
    {
        signageChoice.reset(choice);
        signageTypes.append(choice ? choice->selectedType() : 0);
    }
    bool prepareSubPage(int kind, QWidget *, Device *device) override
    {
        opened.append({kind, device});
        return false;
    }
    bool prepareSubPage(QWidget *page, const DMSubPageRequest &request) override
    {
        if (request.devices.isEmpty())
            return prepareSubPage(request.kind, page, request.device);
        listed.append({request.kind, request.mode, int(request.devices.size())});
        return false;
    }
    QList<QPair<int, Device *>> opened;
    QList<ListOpening> listed;
    std::unique_ptr<DMSignageTypeChoice> signageChoice;
    QList<int> signageTypes;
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
    // Every file dialog picks openedFile; empty is a cancel.
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return openedFile; }
    bool answer = true;
    QString openedFile;
    QStringList asked;
    QStringList warned;
};
