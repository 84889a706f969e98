/*
 * Turns the outcome of an import into one message box. startImportReport either shows a warning at
 * once or makes a waiter and asks for an immediate save. The waiter's finished slot, called by a
 * save or by its own time limit, stores the first status; _report then builds the text, shows the
 * box and schedules the waiter's deletion. With a backend the result codes of the adds choose the
 * text, without one the save status and the device counts do.
 */
#include "devicemanager/importxmldatasavefinishedwaiter.h"

#include <QDebug>

#include "core/messages.h"
#include "devicemanager/devicemanagermessagebox.h"
#include "devicemanager/savedataresulttext.h"

namespace {

enum Message {
    m_SyncFinished = 49,
    m_SyncFailed = 79,
    m_DataConflict = 90,
    m_Close = 140,
    m_SaveFailed = 259,
    m_Title = 261,
    m_Imported = 266,
    m_Skipped = 267,
    m_NothingNew = 268,
    m_BadFile = 269,
};

QString text(int id)
{
    return Messages::getInstance()->get(id);
}

// Counts the adds whose code is not success and keeps the first such code. After a finished
// save a code still pending means the server never answered for that add, which the user must
// not read as imported; it counts as a failure of its own.
int countFailed(const DeviceManager::PendingResults &results, const char *what, int *firstCode)
{
    int failed = 0;
    for (const DeviceManager::pResult &result : results) {
        if (result && result->code != DeviceManager::e_Done) {
            qInfo() << "__ImportXmlDataSaveFinishedWaiter~__ImportXmlDataSaveFinishedWaiter" << what << "add failed"
                    << result->code;
            // e_Done serves as the mark for no failure yet, which works because a result that gets
            // here never has that code.
            if (*firstCode == DeviceManager::e_Done)
                *firstCode = result->code == DeviceManager::e_Pending ? int(DeviceManager::e_OtherFailure) : result->code;
            ++failed;
        }
    }
    return failed;
}

} // namespace

// The lists are copied, a null one becoming empty, so later changes to the caller's lists do not
// alter the counts. The codes inside the results are read only when the report is built.
__ImportXmlDataSaveFinishedWaiter::__ImportXmlDataSaveFinishedWaiter(
    int devicesRead, int groupsRead, const DeviceManager::pPendingResults &deviceResults,
    const DeviceManager::pPendingResults &groupResults, bool backendInUse, QObject *parent)
    : QObject(parent)
    , _devicesRead(devicesRead)
    , _groupsRead(groupsRead)
    , _deviceResults(deviceResults ? *deviceResults : DeviceManager::PendingResults())
    , _groupResults(groupResults ? *groupResults : DeviceManager::PendingResults())
    , _backendInUse(backendInUse)
{
    _timeLimit.setSingleShot(true);
    // The time limit goes through the same slot as a real save, so whichever comes first settles
    // the report.
    connect(&_timeLimit, &QTimer::timeout, this, [this] {
        qWarning() << "__ImportXmlDataSaveFinishedWaiter: no save finished after the import";
        slot_onSaveDataFinished(DeviceManager::e_OtherFailure);
    });
    _timeLimit.start(DefaultTimeLimitMs);
}

__ImportXmlDataSaveFinishedWaiter::~__ImportXmlDataSaveFinishedWaiter() = default;

void __ImportXmlDataSaveFinishedWaiter::slot_onSaveDataBegin() {}

void __ImportXmlDataSaveFinishedWaiter::slot_onSaveDataFinished(int status)
{
    // Later saves and a late time limit end here; without this a second report would be queued.
    if (_finished)
        return;
    _saveStatus = status;
    _finished = true;
    _timeLimit.stop();
    // In the next pass, so the saver has finished its own work before a modal box opens.
    QTimer::singleShot(0, this, &__ImportXmlDataSaveFinishedWaiter::_report);
}

QString __ImportXmlDataSaveFinishedWaiter::reportText(int *icon) const
{
    *icon = DeviceManagerMessageBox::e_Warning;
    if (_backendInUse) {
        int firstCode = DeviceManager::e_Done;
        const int failed = countFailed(_groupResults, "group", &firstCode) + countFailed(_deviceResults, "device", &firstCode);
        const int total = int(_groupResults.size() + _deviceResults.size());
        // A save that went through while the server refused every add is no success: the
        // refusal's own code tells why.
        if (failed > 0 && failed == total)
            return saveDataResultText(_saveStatus != DeviceManager::e_Done ? _saveStatus : firstCode);
        // Example: 2 groups and 8 devices with 3 refused give 3 of 10, which ends here with the
        // conflict text; all 10 refused would have ended above with a reason taken from a code.
        if (failed > 0)
            return text(m_SyncFailed) + QStringLiteral(": ") + text(m_DataConflict);
        *icon = DeviceManagerMessageBox::e_Information;
        return text(m_SyncFinished);
    }
    if (_saveStatus != DeviceManager::e_Done)
        return text(m_SaveFailed);
    *icon = DeviceManagerMessageBox::e_Information;
    // One result stands for one added device: 10 read and 7 results give 7 imported and 3 skipped.
    const int imported = int(_deviceResults.size());
    if (imported == _devicesRead)
        return text(m_Imported).arg(_devicesRead);
    return text(m_Imported).arg(imported) + QLatin1Char('\n') + text(m_Skipped).arg(_devicesRead - imported);
}

void __ImportXmlDataSaveFinishedWaiter::_report()
{
    int icon = DeviceManagerMessageBox::e_Information;
    const QString report = reportText(&icon);
    qInfo().noquote() << "Import report (" << _devicesRead << "devices," << _groupsRead << "groups read):" << report;
    DeviceManagerMessageBox::show(icon, text(m_Title), report, text(m_Close));
    // Deleted later and not at once, because this method is still running on the object.
    deleteLater();
}

__ImportXmlDataSaveFinishedWaiter *startImportReport(DeviceManager *manager, bool backendInUse, int code, int devicesRead,
                                                     int groupsRead, const DeviceManager::pPendingResults &deviceResults,
                                                     const DeviceManager::pPendingResults &groupResults)
{
    const bool added = (deviceResults && !deviceResults->isEmpty()) || (groupResults && !groupResults->isEmpty());
    if (code == 0 && added && manager) {
        // The waiter has no parent and frees itself after its report, so the caller must neither
        // delete it nor use the pointer after that.
        auto *waiter = new __ImportXmlDataSaveFinishedWaiter(devicesRead, groupsRead, deviceResults, groupResults, backendInUse);
        manager->setImmediateSave(true);
        manager->startSaveTimer(0);
        return waiter;
    }
    // A nonzero code takes precedence: it gives the bad-file text even when some results exist.
    DeviceManagerMessageBox::show(DeviceManagerMessageBox::e_Warning, text(m_Title), text(code != 0 ? m_BadFile : m_NothingNew),
                                  text(m_Close));
    return nullptr;
}
