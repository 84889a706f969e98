#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "devicemanager/devicemanager.h"

class DM;
class Device;

namespace Ui {
class DeviceUI;
}

// The panel in which the administrator types in a device or edits a stored one: room name,
// description, address and group (hub in the hub view). For a new device it hands the device to
// the manager as an add request and follows it on a progress page; when the manager finds that
// the new entry bears the ID of a stored device it shows that device and offers to replace its
// address, groups and description with the typed ones. An edit is sent as one change request,
// the name to the device itself. The page makes one panel, keeps it hidden and opens it for each
// use; it says it is done with myClose("DeviceUI", accepted). GUI thread only.
class DeviceUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DeviceUI)

public:
    enum Page {
        e_SettingsPage = 0,
        e_ProgressPage = 1,
        e_DuplicatePage = 2,
        e_FinishPage = 3,
    };
    static constexpr int NameLength = 20;
    static constexpr int DescriptionLength = 128;
    static constexpr int FocusDelayMs = 100;
    static constexpr int SpinnerFrameMs = 100;

    DeviceUI(DM *page, QWidget *parent = nullptr);
    ~DeviceUI() override;

    // Prepares the panel for one use and shows the settings page. In create mode the panel owns
    // device until its add request succeeds; in edit mode the device is the manager's.
    void open(bool isNew, Device *device);
    void showPage(int page);

    // Completion callbacks of the add and the replace request; the manager calls them on the GUI
    // thread.
    static void requestResultCallback(void *context, DeviceManager::Result *result);
    static void requestResultCallback2(void *context, DeviceManager::Result *result);

    int currentPage() const;
    bool isNew() const { return _isNew; }
    Device *device() const { return _device; }
    bool hasPendingRequest() const { return _pendingAdd || _pendingReplace; }

Q_SIGNALS:
    void myClose(QString sender, bool isOK);

private Q_SLOTS:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();
    void on_btnBack_clicked(bool checked);
    void on_lbAddAnother_linkActivated(const QString &link);

private:
    // The entry that holds the group in the current view: the hub in the hub view.
    int groupField() const;
    // The group text to store: the chosen entry, or the device's own text when it names several
    // groups and nothing else was picked.
    QString chosenGroupText() const;
    void warn(const QString &text);
    // Message 79, with the missing write right when that is why, in a warning box.
    void warnRefused();
    void applyNew(const QString &ip);
    void applyEdit(const QString &ip);
    void replaceStored();
    // The panel of a finished request, its pending reference dropped; null without one.
    static DeviceUI *finishedRequest(void *context, DeviceManager::Result *result,
                                     DeviceManager::pResult DeviceUI::*pending, const char *name);
    void onAddResult(int code);
    void onReplaceResult(int code);
    // Deletes the new device, once; it may still be inside its own event handling.
    void dropNewDevice();

    std::unique_ptr<Ui::DeviceUI> _form;
    DM *_page = nullptr;
    QPointer<Device> _device;
    bool _isNew = false;
    // The group text the device had when the panel opened.
    QString _openedGroupText;
    DeviceManager::pResult _pendingAdd;
    DeviceManager::pResult _pendingReplace;
    DeviceManager::Result::CompletionCallback _addCallback;
    DeviceManager::Result::CompletionCallback _replaceCallback;
};
