#pragma once

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

#include "core/timercallback.h"
#include "devopt/devicexmldata.h"

class Device;
class QLightBoxWidget;
class QModelIndex;
class QVBoxLayout;
class ZpAlertConfigDialog;

namespace Ui {
class ZpAlertUI;
}

// The announcements page, the third page of the main window: the devices of the device manager
// page's current selection, one row each with its connection, what the panel shows and the
// outcome of the last Show or Hide sent to it. The administrator checks panels, picks a saved
// announcement and shows it on them or hides what they show; the editor opens over the page.
// Every device is sent to on its own, so one failing panel never holds back the others; a
// device whose preferred handler has no announcement operations is told so in its row. Rows
// load one per event-loop pass. GUI thread only.
class ZpAlertUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZpAlertUI)

public:
    enum Column {
        e_CheckColumn = 0,
        e_LedColumn = 1,
        e_NameColumn = 2,
        e_IpColumn = 3,
        e_GroupColumn = 4,
        e_ActivityColumn = 5,
        e_DescriptionColumn = 6,
        e_StatusColumn = 7,
        e_ColumnCount = 8,
    };

    static constexpr int ActionLockMs = 1000;
    // How many rows the name, address and group columns are fitted to when a load ends: about
    // two screens of rows. Each text measured costs the style's whole item layout.
    static constexpr int ResizePrecisionRows = 50;

    explicit ZpAlertUI(QWidget *parent = nullptr);
    ~ZpAlertUI() override;

    void activate();
    void startLoadingDevices();
    void stopLoadingTimer();
    void deactivate();

    // What the panel shows, as text and colour.
    static QPair<QString, QColor> activityText(const Device &device);
    // The device event hook of every listed device: monitoring back on after a verification,
    // the device's own list fetched when it shows an announcement the page does not know.
    static void deviceEventCallback(void *context, Device *device, int kind, int argument);

    // The chooser rebuilt from the list, or from the file when the list is empty.
    void reloadAnnouncements(const QList<DevDef::DEVICE_ALERT_MSG> &list);
    // The chooser's current announcement; false when the chooser has none.
    bool currentAnnouncement(DevDef::DEVICE_ALERT_MSG *announcement) const;
    void updateActionButtons();
    void clearDeviceTable();
    void showZpAlertConfigDialog();
    void hideZpAlertConfigDialog();

    Ui::ZpAlertUI *form() const { return ui; }
    ZpAlertConfigDialog *configDialog() const { return _configDialog; }
    bool isActive() const { return _active; }
    bool isBusy() const { return _busy; }
    bool isLoading() const { return _loadingTimer.timer.isActive(); }
    int loadedRows() const { return _loadedRows; }
    // The Show and Hide lock; tests shorten it.
    void setActionLock(int msecs) { _actionLockMs = msecs; }
    // The Status cell's clear delay of rows loaded from now on; tests shorten it.
    void setStatusClearDelay(int msecs) { _statusClearMs = msecs; }

public Q_SLOTS:
    void on_btnSelectAll_clicked(bool checked = false);
    void on_btnUnselectAll_clicked(bool checked = false);
    void on_btnRefresh_clicked(bool checked = false);
    void on_btnShow_clicked(bool checked = false);
    void on_btnHide_clicked(bool checked = false);
    void on_btnEdit_clicked(bool checked = false);
    void on_tableWidget_itemSelectionChanged();
    void on_tablePressed(const QModelIndex &index);
    void on_tableEntered(const QModelIndex &index);
    void deviceCheckStateChanged(int row, bool checked);
    void slot_onConfigDone();
    void slot_itemEditClicked(int index);

private Q_SLOTS:
    // A device that goes takes its row with it: the row's pointer to it would dangle.
    void removeRowOfDestroyed(QObject *device);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    static void _loadEntry(void *context);
    static void _actionEntry(void *context);
    void loadNextDevice();
    void installDeviceEventCallbacks();
    void setSummary(int checked);
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // The checked devices in row order.
    QList<Device *> checkedDevices() const;
    // Sends to each checked device after the group's password prompt (0 Show, 1 Hide); the
    // buttons are locked for a moment whatever the outcome.
    void sendToChecked(int action);
    void lockActions();
    int rowOf(const Device *device) const;
    int rowOfObject(const QObject *device) const;

    Ui::ZpAlertUI *ui = nullptr;
    ZpAlertConfigDialog *_configDialog = nullptr;
    QLightBoxWidget *_lightBox = nullptr;
    QVBoxLayout *_configLayout = nullptr;
    // The list the rows were loaded from, and its devices still to come. Devices go while the
    // page shows them; the pointers tell.
    QList<Device *> *_devices = nullptr;
    QList<QPointer<Device>> _pendingDevices;
    // Every device that got the page's hooks, so that each loses them again, whatever list the
    // device manager page holds by then.
    QList<QPointer<Device>> _hookedDevices;
    TimerCallback _loadingTimer;
    TimerCallback _actionTimer;
    int _loadedRows = 0;
    int _enteredRow = -1;
    int _anchorRow = -1;
    int _previousAnchorRow = -1;
    int _editIndex = -1;
    int _actionLockMs = ActionLockMs;
    int _statusClearMs = 10000;
    bool _active = false;
    bool _busy = false;
    bool _shiftDown = false;
    bool _pressed = false;
};
