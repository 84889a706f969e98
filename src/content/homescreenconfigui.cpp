/*
 * Puts a page around the home screen editor and supplies the two delegates that carry its settings
 * to a set of devices. Layout options go straight to each device's command handler, while
 * backgrounds become jobs in one process-wide queue that outlives the page. When the editor asks
 * for the upload state, the background delegate counts those jobs and reports one device back to
 * the page, which turns the report into a message and a progress bar. Both delegates reach the
 * page through a static function and a context pointer, so they must be gone before the page is.
 */
#include "content/homescreenconfigui.h"
#include "content/homescreenbackgroundjobs.h"

#include "ui_homescreenconfigui.h"

#include "command/interface/interactivecmdhandler.h"
#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "core/messages.h"
#include "device/device.h"
#include "device/devicemanageraccess.h"
#include "device/helddevices.h"
#include "devicemanager/deviceauthdelegate.h"
#include "pages/devicemanager/dm.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace __homescreenconfigui {

namespace {

// Together these two numbers select the command handler that the layout delegate asks each device
// for.
constexpr int HomeScreenConfigOption = 80;
constexpr int HomeScreenConfigSet = 4;

// The name of the device manager page's selection, for titles and password prompts.
QString selectionTitle()
{
    // Without an existing device manager page the title is empty, and callers use it as it is.
    DM *dm = DM::existingInstance();
    return dm ? dm->currentGroupTitle() : QString();
}

} // namespace

_HomeScreenConfigDelegate::_HomeScreenConfigDelegate(const QList<Device *> &devices, const DoneCallback &done)
    : _devices(devices)
    , _done(done)
{
}

_HomeScreenConfigDelegate::~_HomeScreenConfigDelegate() = default;

void _HomeScreenConfigDelegate::apply(const homescreenconfig::LayoutOptions &options)
{
    // A refused prompt returns before the done callback, so the page stays open with the user's
    // edits.
    if (!promptDevicesPassword(selectionTitle(), _devices.present()))
        return;
    // Each handler reports its own outcome to the device's listeners.
    for (Device *device : _devices.present()) {
        // A device that has no handler for this command is skipped silently; the others still get
        // the options and the page still closes.
        if (const auto handler = device->commandHandlerFor(HomeScreenConfigOption, HomeScreenConfigSet))
            handler->setHomeScreenConfig(options);
    }
    _done.call();
}

_HomeScreenBGDelegate::_HomeScreenBGDelegate(
    const QList<Device *> &devices, const DoneCallback &done, const ProgressCallback &progress)
    : _devices(devices)
    , _done(done)
    , _progress(progress)
{
}

_HomeScreenBGDelegate::~_HomeScreenBGDelegate()
{
    // The jobs stay with the queue: closing the page does not stop an upload.
    qDebug() << "_HomeScreenBGDelegate::~_HomeScreenBGDelegate";
}

// Keeps one entry per device, so a newer job replaces the older one and an earlier failure is
// forgotten once a retry is seen. The shared pointer keeps the job readable after the queue has
// dropped it.
void _HomeScreenBGDelegate::remember(Device *device, const QSharedPointer<SequenceDelegate> &job)
{
    for (auto &entry : _seen) {
        if (entry.first == device) {
            entry.second = job;
            return;
        }
    }
    _seen.append({ device, job });
}

// Besides returning the counts, each call makes exactly one progress callback. The queue and
// available counts cover all devices, whereas the running, waiting and ready counts cover only
// this page's.
homescreenconfig::UploadState _HomeScreenBGDelegate::uploadState()
{
    homescreenconfig::UploadState state;
    const SequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    int supporting = 0;
    if (const DeviceManagerAccess *manager = DeviceManagerAccess::instance()) {
        const QList<Device *> all = manager->deviceList();
        supporting = int(std::count_if(all.cbegin(), all.cend(),
            [](const Device *d) { return d->isHomeScreenCustomBackgroundSupported(); }));
    }
    state.queueRunningCount = queue->runningCount();
    state.queueWaitingCount = int(queue->pendingDelegates().size());
    // With 10 supporting devices, 2 jobs running and 3 waiting, 5 are available.
    state.availableCount = supporting - state.queueRunningCount - state.queueWaitingCount;

    Device *lastRunning = nullptr;
    double runningProgress = 0.0;
    Device *lastWaiting = nullptr;
    for (Device *device : _devices.present()) {
        // Jobs are found by key, so this must be the same key that cancel() uses to remove them.
        const QSharedPointer<SequenceDelegate> job = queue->sequenceDelegate(HomeScreenBackgroundJobs::jobKey(device));
        if (job)
            remember(device, job);
        const bool running = job && job->isRunning();
        // Running is tested first, so a device adds to at most one of the three counts.
        const bool waiting = job && !running && job->isPending();
        if (running) {
            ++state.runningCount;
            lastRunning = device;
            runningProgress = job->progress();
        } else if (waiting) {
            ++state.waitingCount;
            lastWaiting = device;
        } else if (device->isHomeScreenCustomBackgroundSupported()
            && (!job || job->state() == SequenceDelegate::e_Running)) {
            ++state.readyCount;
        }
    }

    // The bar has room for one device: a running one wins over a waiting one, and within each kind
    // the last in list order wins. The second argument tells the page which case it is: 1 running,
    // 2 waiting, 3 failed, 0 nothing left to report.
    if (lastRunning) {
        _progress.call(lastRunning, 1, runningProgress);
    } else if (lastWaiting) {
        _progress.call(lastWaiting, 2, 0.0);
    } else {
        // A batch that is over leaves no job in the queue; the jobs kept here still tell
        // whether one of this page's devices failed, which must not read as finished.
        Device *failed = nullptr;
        // Only jobs that an earlier call met in the queue are here, so a failure is known only if
        // the state was asked for while the job was still queued. Entries whose device pointer has
        // become null are passed over.
        for (const auto &entry : std::as_const(_seen)) {
            if (entry.first && entry.second->state() == SequenceDelegate::e_Error)
                failed = entry.first.data();
        }
        _progress.call(failed, failed ? 3 : 0, 0.0);
    }
    return state;
}

void _HomeScreenBGDelegate::apply(const homescreenconfig::BackgroundSetting &setting)
{
    queue(&setting);
}

void _HomeScreenBGDelegate::reset()
{
    // A null setting marks a reset, which lets it share the password prompt and the closing of the
    // page with apply().
    queue(nullptr);
}

void _HomeScreenBGDelegate::queue(const homescreenconfig::BackgroundSetting *setting)
{
    if (!promptDevicesPassword(selectionTitle(), _devices.present()))
        return;
    // The device list is asked for again after the prompt instead of reusing the one from before
    // it.
    for (Device *device : _devices.present())
        HomeScreenBackgroundJobs::queue(device, setting);
    _done.call();
}

void _HomeScreenBGDelegate::cancel()
{
    SequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    for (Device *device : _devices.present())
        queue->removeSequenceDelegateByKey(HomeScreenBackgroundJobs::jobKey(device));
}

void _HomeScreenBGDelegate::cancelAll()
{
    // Unlike cancel(), this empties the shared queue, including jobs for devices that this page
    // does not show.
    HomeScreenBackgroundSequentialOperation::getInstance()->removeAllSequenceDelegates();
}

} // namespace __homescreenconfigui

homescreenconfigui::homescreenconfigui(QWidget *parent)
    : QWidget(parent)
    , _ui(new Ui::homescreenconfigui)
{
    _ui->setupUi(this);
    // The editor is a plain child of the page, never a window of its own.
    _ui->wgHomeScreenConfig->setWindowFlags(Qt::Widget);
    _ui->pbMsg->hide();
    _msgTimer.setSingleShot(true);
    connect(&_msgTimer, &QTimer::timeout, this, &homescreenconfigui::slot_resetMsg);
    connect(_ui->wgHomeScreenConfig, &homescreenconfig::homescreenconfig::sig_settingsChanged, this,
        &homescreenconfigui::slot_onHomeScreenConfigSettingsChanged);
    const SequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
    // Uploads already under way when the page opens count as activity, so their end is announced
    // as well.
    _uploadsWereActive = queue->runningCount() > 0 || !queue->pendingDelegates().isEmpty();
    _ui->btnRefresh->hide();
}

homescreenconfigui::~homescreenconfigui()
{
    // The delegates call back into this page: they go before the form.
    _ui->wgHomeScreenConfig->setConfigDelegate(nullptr);
    _ui->wgHomeScreenConfig->setBackgroundSettingDelegate(nullptr);
    // This frees only the struct of widget pointers; the widgets are children that QWidget's
    // destructor deletes later. The delegates therefore have to be removed above, while the editor
    // can still be reached through it.
    delete _ui;
}

void homescreenconfigui::setOption(int option)
{
    _ui->wgHomeScreenConfig->setOption(option);
    // Other values leave the title alone. Since setDevices() may put a single device's name there,
    // calling this afterwards would replace that name with the selection's.
    if (option >= 1 && option <= 3) {
        _ui->label_Title->setText(Messages::getInstance()->get(272) + QStringLiteral(" - ")
            + __homescreenconfigui::selectionTitle());
    }
}

void homescreenconfigui::setMultiDeviceMode(bool on)
{
    _ui->wgHomeScreenConfig->setMultiDeviceMode(on);
}

void homescreenconfigui::setDevices(const QList<Device *> &devices)
{
    const __homescreenconfigui::DoneCallback done { &homescreenconfigui::closeEntry, this };
    const __homescreenconfigui::ProgressCallback progress { &homescreenconfigui::progressEntry, this };
    // The editor keeps both delegates in owning pointers. A new background delegate starts with no
    // remembered jobs, so failures seen for the previous devices are not carried over.
    _ui->wgHomeScreenConfig->setConfigDelegate(
        new __homescreenconfigui::_HomeScreenConfigDelegate(devices, done));
    _ui->wgHomeScreenConfig->setBackgroundSettingDelegate(
        new __homescreenconfigui::_HomeScreenBGDelegate(devices, done, progress));
    // Opened for one device (its row's house button), the page names that device rather than the
    // selection it was opened from.
    if (devices.size() == 1 && devices.constFirst()) {
        const Device *device = devices.constFirst();
        _ui->label_Title->setText(Messages::getInstance()->get(272) + QStringLiteral(" - ")
                                  + device->getInfo(Device::DeviceInfo::e_Device_ID) + QStringLiteral(" (")
                                  + device->getInfo(Device::DeviceInfo::e_Device_IP) + QLatin1Char(')'));
    }
    // The shared mode has to be applied before the height is worked out, because the height
    // depends on it.
    on_btnRefresh_clicked();
    slot_onHomeScreenConfigSettingsChanged();
}

void homescreenconfigui::closePage()
{
    emit sig_aboutToClose();
    hide();
    close();
}

void homescreenconfigui::closeEntry(void *context)
{
    // The context is the page that setDevices() passed in; the destructor removes the delegates
    // first, so the pointer is valid whenever this runs.
    static_cast<homescreenconfigui *>(context)->closePage();
}

void homescreenconfigui::progressEntry(void *context, Device *device, int kind, double percent)
{
    static_cast<homescreenconfigui *>(context)->showUploadProgress(device, kind, percent);
}

void homescreenconfigui::on_btnRefresh_clicked(bool)
{
    _ui->wgHomeScreenConfig->setMode(homescreenconfig::homescreenconfig::currentMode());
    _ui->wgHomeScreenConfig->scheduleRefresh();
}

void homescreenconfigui::on_btn_ok_clicked(bool)
{
    closePage();
}

void homescreenconfigui::slot_onHomeScreenConfigSettingsChanged()
{
    const homescreenconfig::homescreenconfig *editor = _ui->wgHomeScreenConfig;
    // The page grows by its title bar, which the editor's own heights do not count.
    const int titleBar = std::max(_ui->frame_top->height(), _ui->frame_top->minimumHeight());
    // The title bar is subtracted here and extra is subtracted again below, so the bar ends up
    // added. With a 40 pixel bar, option 3, the layout section open and usage info on, extra is
    // -40 and the height 440; with option 1 it is -5 and 405. With both sections collapsed the
    // height stays 200.
    const int extra = (editor->option() == 3 ? 0 : 35) - titleBar;
    int height = 200;
    switch (homescreenconfig::homescreenconfig::currentMode()) {
    case 1:
        height = (editor->getLayoutOptions().usageInfo ? 400 : 310) - extra;
        break;
    case 2:
        height
            = (!editor->getBackgroundSetting().images.isEmpty() || editor->isCustomBackgroundSelected() ? 485
                                                                                                        : 230)
            - extra;
        break;
    default:
        break;
    }
    setFixedHeight(height);
}

void homescreenconfigui::showMessage(const QString &style, const QString &text)
{
    _ui->lbMsg->setStyleSheet(style);
    _ui->lbMsg->setText(text);
}

void homescreenconfigui::showUploadProgress(Device *device, int kind, double percent)
{
    const Messages *messages = Messages::getInstance();
    const QString prefix
        = device ? QStringLiteral("[%1] ").arg(HomeScreenBackgroundJobs::jobKey(device)) : QString();
    const QString blue = QStringLiteral("color: blue;");
    // A batch that starts while the page is open counts as activity too: without this, the end
    // of such a batch, and a device that failed in it, would never be told.
    if (kind == 1 || kind == 2)
        _uploadsWereActive = true;
    switch (kind) {
    case 1:
        // A running job still at 0 falls through and is shown like a waiting one, with the bar
        // hidden.
        if (percent != 0.0) { // NaN too: an odd report still says the device uploads
            showMessage(blue,
                prefix + messages->get(95) + QLatin1Char(' ') + QString::number(percent, 'g', 6)
                    + QLatin1Char('%'));
            // The text shows the value as reported while the bar is kept within range: 42.7 gives
            // 42, and 130 gives 100. NaN is caught first because converting it to int is
            // undefined.
            _ui->pbMsg->setValue(std::isnan(percent) ? 0 : std::clamp(int(percent), 0, 100));
            _ui->pbMsg->show();
            break;
        }
        [[fallthrough]];
    case 2:
        if (percent == 0.0) {
            showMessage(blue, prefix + messages->get(51));
            _ui->pbMsg->hide();
        }
        break;
    case 0:
        // The flag is cleared below, so the end of a batch is shown once and later idle reports
        // leave the message alone.
        if (_uploadsWereActive) {
            showMessage(blue, messages->get(49));
            _ui->pbMsg->setValue(100);
            _ui->pbMsg->show();
        }
        _uploadsWereActive = false;
        break;
    case 3:
        // The delegate keeps reporting a remembered failure on each call; the flag keeps it from
        // being shown again each time.
        if (_uploadsWereActive) {
            showMessage(QStringLiteral("color: red;"), prefix + messages->get(4));
            _ui->pbMsg->setValue(100);
            _ui->pbMsg->show();
        }
        _uploadsWereActive = false;
        break;
    default:
        break;
    }
    // Starting a running timer restarts its countdown, so the message is cleared only after a full
    // timeout without any report, idle ones included.
    _msgTimer.start(MessageTimeoutMs);
}

void homescreenconfigui::slot_resetMsg()
{
    _ui->lbMsg->clear();
    _ui->pbMsg->hide();
}
