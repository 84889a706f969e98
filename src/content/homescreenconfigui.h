#pragma once

#include "core/callbackadapters.h"
#include "device/helddevices.h"
#include "devopt/homescreenconfigdelegates.h"

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QWidget>

class Device;
class SequenceDelegate;

namespace Ui {
class homescreenconfigui;
}

namespace __homescreenconfigui {

// Runs when a delegate is done with its devices: the page closes.
using DoneCallback = CallbackAdapters::Registration<void>;
// Reports the background uploads of the page's devices: a device (or null), a kind and a
// percentage. Kinds: 0 nothing runs or waits, 1 a device uploads, 2 a device waits, 3 a device's
// upload ended with an error.
using ProgressCallback = CallbackAdapters::Registration<void, Device *, int, double>;

// Sends the layout options to every device of a list after one password prompt for all of them.
class _HomeScreenConfigDelegate final : public homescreenconfig::ConfigDelegate {
public:
    _HomeScreenConfigDelegate(const QList<Device *> &devices, const DoneCallback &done);
    ~_HomeScreenConfigDelegate() override;
    Q_DISABLE_COPY_MOVE(_HomeScreenConfigDelegate)

    void apply(const homescreenconfig::LayoutOptions &options) override;

private:
    HeldDevices _devices;
    DoneCallback _done;
};

// Queues one background job per device of a list in the process-wide background queue and
// reports how far the jobs of those devices are. The jobs belong to the queue, not to the
// delegate: they go on when the page closes.
class _HomeScreenBGDelegate final : public homescreenconfig::BackgroundSettingDelegate {
public:
    _HomeScreenBGDelegate(
        const QList<Device *> &devices, const DoneCallback &done, const ProgressCallback &progress);
    ~_HomeScreenBGDelegate() override;
    Q_DISABLE_COPY_MOVE(_HomeScreenBGDelegate)

    homescreenconfig::UploadState uploadState() override;
    void apply(const homescreenconfig::BackgroundSetting &setting) override;
    void reset() override;
    void cancel() override;
    void cancelAll() override;

private:
    void queue(const homescreenconfig::BackgroundSetting *setting);
    // Keeps the job so its outcome can still be told after the queue forgets a finished batch.
    void remember(Device *device, const QSharedPointer<SequenceDelegate> &job);

    HeldDevices _devices;
    DoneCallback _done;
    ProgressCallback _progress;
    // The jobs of this delegate's devices seen in the queue, by device.
    QList<QPair<QPointer<Device>, QSharedPointer<SequenceDelegate>>> _seen;
};

} // namespace __homescreenconfigui

// The home-screen editor over the selected devices of the device manager page: layout options go
// to every device at once, backgrounds through the background job queue, one device after
// another, with the progress of the page's devices in the message line. Made for one opening;
// it says it is done with sig_aboutToClose().
class homescreenconfigui final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(homescreenconfigui)

public:
    static constexpr int MessageTimeoutMs = 7000;

    explicit homescreenconfigui(QWidget *parent = nullptr);
    ~homescreenconfigui() override;

    // 1 layout options, 2 background, 3 both; 1 to 3 also title the page with the selection.
    void setOption(int option);
    void setMultiDeviceMode(bool on);
    void setDevices(const QList<Device *> &devices);
    void closePage();
    // A report of the page's background delegate (see __homescreenconfigui::ProgressCallback).
    void showUploadProgress(Device *device, int kind, double percent);

    QTimer *messageTimer() { return &_msgTimer; }

signals:
    void sig_aboutToClose();

public slots:
    void on_btnRefresh_clicked(bool checked = false);
    void on_btn_ok_clicked(bool checked = false);
    void slot_onHomeScreenConfigSettingsChanged();
    void slot_resetMsg();

private:
    static void closeEntry(void *context);
    static void progressEntry(void *context, Device *device, int kind, double percent);
    void showMessage(const QString &style, const QString &text);

    Ui::homescreenconfigui *_ui = nullptr;
    QTimer _msgTimer;
    // Uploads ran or waited (when the page opened, or since the last report without activity): the
    // next report without activity tells how they ended, once.
    bool _uploadsWereActive = false;
};
