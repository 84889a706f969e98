/*
 * Supplies the defaults for parts a program may leave out: pages and the listener come back null,
 * and the dialogs only log a line. The prompter and the restart do real work, through
 * WindowPrompter and Startup. A subclass overrides what it can provide, and callers must check the
 * page and listener pointers for null.
 */
#include "mainwindow/mainwindowparts.h"

#include "core/startup.h"
#include "mainwindow/windowprompter.h"

#include <QDebug>

DeviceManagerPage *MainWindowParts::deviceManagerPage()
{
    return nullptr;
}

WindowSubPage *MainWindowParts::firmwareUpdatePage()
{
    return nullptr;
}

WindowSubPage *MainWindowParts::announcementPage()
{
    return nullptr;
}

ReportListener *MainWindowParts::reportListener()
{
    return nullptr;
}

WindowPrompter *MainWindowParts::prompter()
{
    return WindowPrompter::standard();
}

bool MainWindowParts::runReportingDevicesDialog(QWidget *, QList<DeviceManagerPage::pDeviceRecord> *)
{
    qDebug() << "MainWindowParts: no reporting-devices dialog is built in";
    return false;
}

void MainWindowParts::runGenConfigFile(QWidget *)
{
    qDebug() << "MainWindowParts: no configuration file generator is built in";
}

void MainWindowParts::runPreferences(QWidget *)
{
    qDebug() << "MainWindowParts: no preferences dialog is built in";
}

bool MainWindowParts::runDuplicateList(QWidget *, const DuplicateRecords &conflicting, const DuplicateRecords &,
    DuplicateRecords *, DuplicateRecords *)
{
    qDebug() << "MainWindowParts: no duplicate list is built in;" << conflicting.size()
             << "set(s) in conflict are left as they are";
    // False tells the caller that no choice was applied; the two output maps are left untouched.
    return false;
}

void MainWindowParts::restartProgram()
{
    Startup::restartProgram();
}
