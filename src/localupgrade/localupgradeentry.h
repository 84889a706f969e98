#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

// The records of an upgrade task as ZeloDesk hands it to ZeloDepot and as ZeloDepot reports it
// back. Both programs link this library, so a field added here changes what both of them speak.
// Records are plain values: copies share only the delegate object.

class LocalUpgradeEntry;

// The firmware page's observer of one entry. The client calls update with the entry's fresh
// status whenever its progress, state or error changed, and dispose once it drops its entries;
// the last entry copy that holds the delegate deletes it.
class LocalUpgradeEntryUpdateDelegate
{
public:
    virtual ~LocalUpgradeEntryUpdateDelegate();
    virtual void update(const LocalUpgradeEntry *entry) = 0;
    virtual void dispose() = 0;

    void setEntryPair(const QString &task_id, const QString &entry_id) { _entry = qMakePair(task_id, entry_id); }
    QPair<QString, QString> getEntryPair() const { return _entry; }

private:
    // Task id first, entry id second.
    QPair<QString, QString> _entry;
};

using pLocalUpgradeEntryUpdateDelegate = QSharedPointer<LocalUpgradeEntryUpdateDelegate>;

// One device of a task.
class LocalUpgradeEntry
{
public:
    LocalUpgradeEntry() = default;
    LocalUpgradeEntry(const LocalUpgradeEntry &) = default;
    LocalUpgradeEntry(LocalUpgradeEntry &&) = default;
    LocalUpgradeEntry &operator=(const LocalUpgradeEntry &) = default;
    LocalUpgradeEntry &operator=(LocalUpgradeEntry &&) = default;
    virtual ~LocalUpgradeEntry();

    QString task_id;
    // One braced UUID per device, kept with the device and reused in its later tasks.
    QString entry_id;
    QString device_ip;
    QString device_id;
    QString device_model_name;
    QString devcie_board_name;
    // Travels in the task document: the server needs it to drive the device.
    QString device_password;
    // Folder of the unpacked package the server sends to this device.
    QString source_url;
    // Lives only inside ZeloDesk; never written to a document.
    pLocalUpgradeEntryUpdateDelegate delegate;
};

// An entry with its progress. The last three fields are ZeloDepot's own bookkeeping and never
// travel in a document.
class LocalUpgradeStatusEntry : public LocalUpgradeEntry
{
public:
    // Fixed underlying type: a document may carry any number, and it must stay representable.
    enum UpgradeState : int {
        UpgradeStateNone = 0,
        UpgradeStatePending = 1,
        UpgradeStateUploading = 2,
        UpgradeStateUpgrading = 3,
        UpgradeStateFinished = 4,
        UpgradeStateCancelled = 5,
        UpgradeStateError = 6,
    };

    enum UpgradeError : int {
        UpgradeErrorNone = 0,
        UpgradeErrorNetworkErr = 1,
        UpgradeErrorUnSupportedDevice = 2,
        UpgradeErrorUnSupportedPackage = 3,
        UpgradeErrorPasswordMismatch = 4,
        UpgradeErrorPackageFileError = 5,
        UpgradeErrorDeviceNoSpace = 6,
        UpgradeErrorUnknown = 7,
    };

    qint32 total_packages = 0;
    qint32 current_package_idx = 0;
    // 64-bit: firmware images reach 2 GiB and more.
    qint64 current_package_size = 0;
    qint64 current_package_transfered_size = 0;
    UpgradeState upgrade_state = UpgradeStateNone;
    UpgradeError upgrade_error = UpgradeErrorNone;

    void *pWorker = nullptr;
    qint32 workerStep = 0;
    bool bIsClearRecord = false;
};

using LocalUpgradeEntryList = QList<LocalUpgradeEntry>;
using LocalUpgradeStatusEntryList = QList<LocalUpgradeStatusEntry>;

// The header of a task.
class __LocalUpgradeTaskEntry
{
public:
    // A braced UUID made by ZeloDesk.
    QString task_id;
    QString task_name;
    // Carried and stored by the server; nothing here reads it.
    QString schedule_descriptor;
    QString source_url;
};

// What ZeloDesk hands to the server.
class LocalUpgradeTaskEntry : public __LocalUpgradeTaskEntry
{
public:
    LocalUpgradeEntryList entry_list;
};

// What the server reports back.
class LocalUpgradeTaskStatusEntry : public __LocalUpgradeTaskEntry
{
public:
    LocalUpgradeStatusEntryList entry_list;
};

using LocalUpgradeTaskStatusEntryList = QList<LocalUpgradeTaskStatusEntry>;
