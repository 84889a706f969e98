#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class ToolBar;
}
class SelfUpdateProvider;
class ToolBarResetPasswordDeletgate;
struct UserRecord;

// The strip under the main window's title bar: the page buttons, the backend synchronisation
// button, the background-upload progress, the version label with the new-version notice, a back
// button with a page caption for sub-pages, and the login line with the user menu. It holds no
// business logic: buttons emit signals the main window connects, and the pages call its setters.
// Every poll period it animates the firmware button while an upgrade task runs and shows how far
// the background uploads are; shortly after it is built it asks the self-update front for a newer
// version. There is one tool bar; GUI thread only.
class ToolBar final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ToolBar)

public:
    // Timer periods; tests shorten them.
    struct Timing
    {
        int pollMs = 2000;
        int firmwareFrameMs = 100;
        int uploadFrameMs = 200;
        int updateCheckDelayMs = 5000;
    };

    explicit ToolBar(QWidget *parent = nullptr);
    explicit ToolBar(const Timing &timing, QWidget *parent = nullptr);
    ~ToolBar() override;

    // The tool bar built last, or null before one is built and after it is gone.
    static ToolBar *instance();

    // The page caption of caption mode.
    void setSingleText(const QString &text);
    // Normal mode: page buttons and version; caption mode: back button and caption.
    void showButtons();
    void showSingleText();
    // With a record: the login line and the user menu for it, which takes over the delegate; the
    // bar is 66 pixels high. Without one: the line is hidden (34 pixels) and the user menu keeps
    // what it had; the delegate is deleted.
    void setLoginInfo(const UserRecord *record, ToolBarResetPasswordDeletgate *delegate);
    void setFirmwareUpdateEnabled(bool enabled);
    void setBackButtonEnabled(bool enabled);
    // The page buttons and the user menu together.
    void setActionsEnabled(bool enabled);

    std::unique_ptr<Ui::ToolBar> ui;
    // Not owned; null without self-update, and once the front is gone.
    QPointer<SelfUpdateProvider> upgrade;
    QTimer timer;
    // Frame 0 to 3 of the firmware icon animation; -1 while it is stopped.
    int firmwareFrame = -1;
    // The pointer left the version label after the press, so the release does not count.
    bool versionPressOutside = false;

Q_SIGNALS:
    void Device_clciked();
    void FirmwareUpdate_clciked();
    void ZpLiveHubs_clciked();
    void ZpAlert_clicked();
    void reporting_clicked();
    void gen_config_file();
    void discardDuplicateDevices();
    void preferences_clicked();
    void sync_clicked();
    void back_clicked();
    void importDeviceListClicked();
    void exportDeviceListClicked();

public Q_SLOTS:
    void setUpgradeButtonEnable();
    void setSyncButtonEnable();
    void setDeviceDiscoveryWarning(bool on);
    void setDeviceListMaintenanceEnabled(bool importEnabled, bool exportEnabled);
    void on_btn_Device_clicked();
    void on_btn_firmwareUpdate_clicked();
    void on_btnUpgrade_clicked();
    void on_btn_sync_clicked();
    void on_btnBack_clicked();
    // Asks the self-update front whether a newer version exists.
    void upgradeTrigger();
    // Closes the program after msec milliseconds, for an installer that has been started.
    void terminateApp(int msec);
    void on_btnZpLiveHubs_clicked();
    void on_btnZpAlert_clicked(bool);
    // Menu entry ids to signals; an unknown id is ignored.
    void slot_onDeviceMenuItemSelected(const QString &id);
    void slot_onDeviceDiscoveryItemSelected(const QString &id);
    void slot_onDeviceListMaintenanceItemSelected(const QString &id);
    void on_btn_preferences_clicked();
    // The user button opens its own menu.
    void on_btnUserInfo_clicked() {}
    // The poll: firmware button and background-upload progress.
    void slot_onTimeout();
    // One step of the firmware icon animation.
    void slot_onTimeout2();
    void on_btnHomeScreenSettings_clicked(bool) {}
    // Yes (QMessageBox::Yes) cancels every background upload and hides their button.
    void slot_onResult(int result);
    void slot_onDestroyed(QObject *) {}

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateFirmwareButton();
    void updateUploadButton();

    Timing _timing;
};
