#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "core/timercallback.h"
#include "pages/devicemanager/devicetablebase.h"
#include "pages/devicemanager/devicetablerows.h"

class Device;
class Group;
class ListMenuButton;

namespace Ui {
class GroupedDeviceListUI;
}

namespace __GroupDeviceListUI {
class GroupActionDelegate;
}

class InteractiveCmdHandler;

// The device table of the device manager page while one or several groups are selected: the
// flat table's rows and live cells, plus an Action column (settings and delete icons that follow
// the device's connection) and a Status column in which each device's own reports of what was
// sent to the group (group operations, bulk settings) appear as they come, red for a failure and
// blue otherwise; the outcome of a request stays until the next request to that device, any
// other report goes 10 s after the last one. Every row puts a refresh delegate and a reply
// listener on its device; rows that go take the delegate off first. The listener, with what its
// row shows and still awaits, stays over a reload that lists its device again and goes with the
// device's last row otherwise (cleared, another list, its device uninstalled); a listener that
// outlives its row writes nothing until it has a row again. Its Group Operations button runs one operation on every visible device: each device
// is sent to on its own, its row says pending until the device's last report, and a device that
// was refused or stays silent is shown as failed in its row. GUI thread only.
class GroupedDeviceListUI final : public DeviceTableBase
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GroupedDeviceListUI)

public:
    enum Column {
        e_StatusColumn = 0,
        e_ActionColumn = 1,
        e_NameColumn = 2,
        e_IpColumn = 3,
        e_ActivityColumn = 4,
        e_TypeColumn = 5,
        e_VersionColumn = 6,
        e_WifiMacColumn = 7,
        e_LanMacColumn = 8,
        e_IdColumn = 9,
        e_ReportColumn = 10,
        e_ColumnCount = 11,
    };

    // The Action cell's flags: bit 0 enables the settings icon, bit 1 the delete icon.
    static constexpr int ActionsOnline = 3;
    static constexpr int ActionsOffline = 2;
    static constexpr int ReportClearMs = 10000;
    static constexpr int MenuRebuildDelayMs = 100;
    // How long a row waits for its device's last report of a group operation before it shows the
    // operation as failed; every progress report restarts the wait.
    static constexpr int ReplyWaitMs = 30000;
    // Routing and configuration files larger than this are refused before anything is sent.
    static constexpr qint64 MaxUploadFileSize = 64 * 1024 * 1024;
    // The options whose reports the Status column shows: what group operations and bulk settings send.
    static const QList<int> &listenedOptions();

    explicit GroupedDeviceListUI(QWidget *parent = nullptr);
    ~GroupedDeviceListUI() override;

    void startLoadingDevices(Group *selection = nullptr);
    // The devices of the page's current list whose row passed the search, in list order.
    QList<Device *> visibleDevices() const;
    // The ids of the group operations the devices can take, in menu order ("0"–"13", no "6"):
    // each is offered when one version-compatible device meets its condition.
    static QStringList offeredOperations(const QList<Device *> &devices);
    // Empties and disables the group operations button; with rebuild its menu is built again
    // once, MenuRebuildDelayMs later.
    void resetGroupOperationsButton(bool rebuild);

    // How long a report that is not the outcome of a request stays in the Status column; tests
    // shorten it.
    void setReportClearDelay(int msec) { _reportClearMs = msec; }
    // How long a row waits for its device's answer to a group operation; tests shorten it.
    void setReplyWait(int msec) { _replyWaitMs = msec; }
    // The device was just sent cmd (one of listenedOptions) from elsewhere, as the settings
    // page's bulk apply does: its row says pending until the device's last report of cmd, and
    // shows a failure when none comes within the reply wait. False when no row listens to it.
    bool awaitReply(Device *device, int cmd);

    ListMenuButton *groupOperationsButton() const;
    QString caption() const;

public Q_SLOTS:
    void multiFunctionsMenuClicked(const QString &id);

private Q_SLOTS:
    void slot_onActionItemDelegateClicked(int row, int action);
    void slot_onCurrentDeviceVerified();
    void slot_onFeatureListUpdated();

private:
    friend class __GroupDeviceListUI::GroupActionDelegate;

    static void _rebuildEntry(void *context);

    void initColumns();
    void _fillRow(int row, Device *device) override;
    void _loadFinished() override;
    // Brings the Status column into view when the columns before it push it out.
    void _keepStatusInView();
    void _countsRefreshed(const DeviceTableRows::Counts &counts) override;
    void _stopping() override;
    void rebuildGroupOperationsMenu();
    void _setPageCounts() override;
    void _setCaption();
    void _startRebuildTimer();
    // Takes this table's delegate, hook and reply listener off the device.
    void _release(Device *device) override;
    // Takes the rows' delegates and hooks off; the reply listeners stay for a reload.
    void _releaseAll() override;
    void _dropAll() override;
    void _dropListener(Device *device);
    // One request of a group operation to every device that is still there, each on its own:
    // the row of a device the password prompt did not let through (typed: what was typed there)
    // shows the refusal and the device gets nothing; every other row shows pending until its
    // device's last report of cmd, or a failure when none comes in time.
    using DeviceRequest = std::function<void(InteractiveCmdHandler &handler, Device &device)>;
    void _sendToEach(const QList<QPointer<Device>> &devices, int cmd, const QString &typed, const DeviceRequest &request);
    // The title of every prompt and page of a group operation: the page's current selection.
    QString _groupTitle() const;
    // Asks the group's password; false when the operation must stop.
    bool _askPassword(const QList<QPointer<Device>> &devices, QString *typed);
    // The whole file of a group upload, or false after the warning that it cannot be read.
    bool _readUploadFile(const QString &path, QByteArray *content);
    void _runSettingsPassword(const QList<QPointer<Device>> &devices);
    void _runFileUpload(const QList<QPointer<Device>> &devices, bool routing);
    void _runReset(const QList<QPointer<Device>> &devices, bool appOnly);
    void _runRebootSchedule(const QList<QPointer<Device>> &devices);
    void _runScreenLock(const QList<QPointer<Device>> &devices, bool password);
    void _runHomeScreen(const QList<QPointer<Device>> &devices);
    void _forgetListener(Device *device, const __GroupDeviceListUI::GroupActionDelegate *listener);

    std::unique_ptr<Ui::GroupedDeviceListUI> _form;
    TimerCallback _rebuildTimer;
    // The reply listeners of this table that devices still hold.
    QHash<Device *, __GroupDeviceListUI::GroupActionDelegate *> _listeners;
    int _reportClearMs = ReportClearMs;
    int _replyWaitMs = ReplyWaitMs;
};
