#pragma once

#include <QObject>
#include <QTimer>

#include "devicemanager/devicemanager.h"

// The report of an import that added something: it waits for the first finished save after the
// import and then shows, through the manager's message box, how many devices were imported and
// how many were skipped (with the backend: whether the server took every add). A save that never
// comes (one skipped because writing is not allowed) still gets a report, as a failed save, once
// the time limit has passed. It deletes itself after the report. GUI thread only.
class __ImportXmlDataSaveFinishedWaiter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(__ImportXmlDataSaveFinishedWaiter)

public:
    static constexpr int DefaultTimeLimitMs = 120000;

    __ImportXmlDataSaveFinishedWaiter(int devicesRead, int groupsRead, const DeviceManager::pPendingResults &deviceResults,
                                      const DeviceManager::pPendingResults &groupResults, bool backendInUse,
                                      QObject *parent = nullptr);
    ~__ImportXmlDataSaveFinishedWaiter() override;

    void setTimeLimit(int msecs) { _timeLimit.start(msecs); }
    bool isFinished() const { return _finished; }
    // The report for the save status stored so far; icon gets a DeviceManagerMessageBox::Icon.
    QString reportText(int *icon) const;

public Q_SLOTS:
    void slot_onSaveDataBegin();
    void slot_onSaveDataFinished(int status);

private:
    void _report();

    int _devicesRead = 0;
    int _groupsRead = 0;
    DeviceManager::PendingResults _deviceResults;
    DeviceManager::PendingResults _groupResults;
    int _saveStatus = 0;
    bool _finished = false;
    bool _backendInUse = false;
    QTimer _timeLimit;
};

// What the device manager page does with the outcome of an import: when the import added
// something it makes the waiter, asks the manager for an immediate save and answers the waiter,
// which the caller connects to its save signals before returning to the event loop. Otherwise it
// shows why nothing was imported and answers null.
__ImportXmlDataSaveFinishedWaiter *startImportReport(DeviceManager *manager, bool backendInUse, int code, int devicesRead,
                                                     int groupsRead, const DeviceManager::pPendingResults &deviceResults,
                                                     const DeviceManager::pPendingResults &groupResults);
