/*
 * Assembles the frameless main window and routes what the user and the device manager ask for.
 * Tool bar signals arrive in slots that start dialogs, slide between the stacked pages or send
 * requests to the device manager; its signals come back to drive the tool bar, the report listener
 * and the restart prompt. IP correction is paused around saves and duplicate merges, so a path
 * that pauses it must also lead to a resume. The last part paints the border and resizes the
 * window by its edges.
 */
#include "mainwindow/customwindow.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "core/notifyaddrchange.h"
#include "devicemanager/datastoragedevicemanager.h"
#include "mainwindow/devicemanagerpage.h"
#include "mainwindow/duplicatemerge.h"
#include "mainwindow/ftp.h"
#include "mainwindow/hovermovefilter.h"
#include "mainwindow/localupgradestateprovider.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/usbreadernotifier.h"
#include "mainwindow/windowprompter.h"
#include "platform/usbdevicewatcher.h"
#include "widgets/slidingstackedwidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace {

// The window constructed last. It is set in the constructor and cleared in the destructor just
// when it still names that window.
CustomWindow *g_window = nullptr;
// Only one restart prompt shows at a time, whichever signal asks for it.
bool g_restartPromptShowing = false;

// Also the inset in pixels of the painted window body, which leaves room for the rings around it.
constexpr int kShadowRings = 8;
// How far from an edge, in pixels and on both sides of it, the pointer still grabs that edge.
constexpr int kEdgeZone = 8;
constexpr int kSideMargin = 16;

// A rounded rectangle whose corners span 2 % of the shorter side and as much, relative to its
// own length, of the longer one, so the corners look round at any size.
QPainterPath roundedRect(const QRectF &rect)
{
    const qreal shorter = qMin(rect.width(), rect.height());
    const qreal longer = qMax(rect.width(), rect.height());
    // For 1200 x 800 this is 2 * 800 / 1200 = 1.33, cut to 1, so the relative radii are 1 across
    // and 2 down. The test keeps an empty rectangle from dividing by zero.
    const qreal alongLonger = longer > 0 ? std::trunc(2 * shorter / longer) : 0;
    const bool wide = rect.width() >= rect.height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, wide ? alongLonger : 2, wide ? 2 : alongLonger, Qt::RelativeSize);
    return path;
}

// The removals of one duplicate merge. IP correction stays paused until the save they cause ends;
// when every one of them has ended and none was carried out, no save follows, and the last one
// to end resumes the correction instead.
struct MergeRemovals
{
    std::function<void()> resume;
    // Counts the removals the device manager accepted and has not ended yet; refused ones are
    // never added.
    int unfinished = 0;
    bool anyRemoved = false;
};

// One watch belongs to one removal request. It lives on the heap until the request's release hook
// deletes it, and it holds a share of the common state so that this outlives the slot that started
// the merge.
struct MergeRemovalWatch
{
    QSharedPointer<MergeRemovals> merge;
    bool ended = false;
};

void endMergeRemoval(MergeRemovalWatch *watch, bool removed)
{
    // A request that completes is released afterwards as well, so both hooks arrive here; without
    // this test it would be counted off twice.
    if (watch->ended)
        return;
    watch->ended = true;
    MergeRemovals &merge = *watch->merge;
    merge.anyRemoved = merge.anyRemoved || removed;
    // With three removals of which one succeeds, the count reaches 0 but `anyRemoved` is set, so
    // the end of the save resumes the correction. If all three fail, the last one calls `resume`
    // here.
    if (--merge.unfinished == 0 && !merge.anyRemoved && merge.resume)
        merge.resume();
}

void mergeRemovalFinished(void *context, DeviceManager::Result *result)
{
    // A pending result is not an end and leaves the count alone. The watch is not deleted here,
    // because the release hook still needs it.
    if (result->code != DeviceManager::e_Pending)
        endMergeRemoval(static_cast<MergeRemovalWatch *>(context), result->code == DeviceManager::e_Done);
}

// A request dropped before it ended removed nothing.
void releaseMergeRemoval(void *context, DeviceManager::Result *)
{
    auto *watch = static_cast<MergeRemovalWatch *>(context);
    // Without effect if the completion was already counted; then just the deletion remains.
    endMergeRemoval(watch, false);
    delete watch;
}

QString message(int id)
{
    return Messages::getInstance()->get(id);
}

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

CustomWindow::CustomWindow(QWidget *parent)
    : CustomWindow(std::make_unique<MainWindowParts>(), ToolBar::Timing{}, parent)
{
}

CustomWindow::CustomWindow(std::unique_ptr<MainWindowParts> parts, QWidget *parent)
    : CustomWindow(std::move(parts), ToolBar::Timing{}, parent)
{
}

// Null parts are replaced by default ones, so the rest of the class uses `_parts` without a check.
// The body depends on its order: the pages are fetched before the stack takes over their widgets,
// and the signals are connected once their senders exist.
CustomWindow::CustomWindow(std::unique_ptr<MainWindowParts> parts, const ToolBar::Timing &toolBarTiming,
    QWidget *parent)
    : QWidget(parent)
    , _parts(parts ? std::move(parts) : std::make_unique<MainWindowParts>())
    , _mainLayout(new QVBoxLayout)
    , _titleBar(this)
    , _toolBar(toolBarTiming, this)
    , _usbReaders(std::make_unique<UsbReaderNotifier>(this))
{
    _addrWatcher = NotifyAddrChange::getInstance();
    g_window = this;

    setWindowIcon(QIcon(QStringLiteral(":/icons/icons/icon.png")));

    auto *fadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    fadeIn->setDuration(FadeInMs);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);

    // `hoverMoved` has to see the pointer near an edge before a button is pressed, hence tracking
    // and hover events with no button down.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, true);
    installEventFilter(new HoverMoveFilter(this));
    setMinimumSize(MinimumWidth, MinimumHeight);

    // Connected before the title is set and the signal emitted below, so the title bar receives
    // the first title too.
    connect(this, &CustomWindow::WindowTitleChanged, &_titleBar, &WindowTitleBar::UpdateWindowTitle);
    connect(&_titleBar, &WindowTitleBar::sig_aboutToQuit, this, &CustomWindow::closeApp);
    setWindowTitle(tr("ZeloBeam Lantern Suite"));
    Q_EMIT WindowTitleChanged();

    // Without a system frame the window has to draw its own border and handle resizing itself,
    // which `paintEvent` and `hoverMoved` do.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Lets the desktop show through where `paintEvent` leaves pixels unpainted, outside the
    // rounded body and between the shadow rings.
    setAttribute(Qt::WA_TranslucentBackground, true);

    _wireToolBar();

    _dm = _parts->deviceManagerPage();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    _wireDeviceManager();

    // The comparison is exact: "True" turns the mode on, while "true", "1" or a missing entry
    // leaves it off.
    _backendMode = MySetting::getInstance()->get(QStringLiteral("EnableBackendServer"), QStringLiteral("False"))
        == QLatin1String("True");

    _firmwareUpdatePage = _parts->firmwareUpdatePage();
    _alertPage = _parts->announcementPage();

    _pageStack = new SlidingStackedWidget(this);
    connect(_pageStack, &SlidingStackedWidget::animationStart, this, &CustomWindow::slidingStackedAction);
    connect(_pageStack, &SlidingStackedWidget::animationFinished, this, &CustomWindow::slidingStackedAnimationFinished);
    // The order of these three calls fixes the page indexes that `slideInIdx` is given later. A
    // page that is not there still takes its place with an empty widget.
    _pageStack->addWidget(_pageWidget(_dm ? _dm->takePageWidget() : nullptr));
    _pageStack->addWidget(_pageWidget(_firmwareUpdatePage ? _firmwareUpdatePage->takeWidget() : nullptr));
    _pageStack->addWidget(_pageWidget(_alertPage ? _alertPage->takeWidget() : nullptr));
    _pageStack->setAnimation(QEasingCurve::InOutExpo);
    _pageStack->setSpeed(PageSlideMs);

    _mainLayout->setSpacing(0);
    _mainLayout->setContentsMargins(0, 0, 0, 0);
    _mainLayout->addWidget(&_titleBar);
    _mainLayout->addWidget(&_toolBar);
    _mainLayout->addWidget(_pageStack);
    setLayout(_mainLayout);

    if (QScreen *shown = screen()) {
        const QRect geometry = initialGeometry(shown->geometry(), shown->availableGeometry());
        resize(geometry.size());
        move(geometry.topLeft());
    }

    if (_dm)
        connect(_dm, &DeviceManagerPage::ui_ready, this, &CustomWindow::slot_onDeviceManagerReady);

    // A child of this window, so it goes with it, but shown as a window of its own that does not
    // block this one.
    _ftpDialog = new FTP(this);
    _ftpDialog->setWindowFlag(Qt::Window, true);
    _ftpDialog->setModal(false);
    connect(_addrWatcher, &NotifyAddrChange::addrChange, _ftpDialog.data(), &FTP::addrChange);
    connect(_addrWatcher, &NotifyAddrChange::addrChange, this, &CustomWindow::addrChange);

    globalUiEventHandler();
}

CustomWindow::~CustomWindow()
{
    // Dialogs opened later must not find a window that is gone.
    if (g_window == this)
        g_window = nullptr;
    // The server and the pages use the parts' manager, which goes with the parts after this body:
    // they go first, and what the parts do on their way out no longer reaches the window.
    if (_dm)
        disconnect(_dm, nullptr, this, nullptr);
    delete _lookupServer;
    _lookupServer = nullptr;
    delete _pageStack;
    _pageStack = nullptr;
}

CustomWindow *CustomWindow::instance()
{
    return g_window;
}

// The size comes from the whole screen, the centre from the area free of task bars. On a 1920 x
// 1080 screen with 1920 x 1040 available, the size before the maximums apply is 1824 x 999. With
// that size x is 1919 / 2 - 912 = 47 and y is 1039 / 2 - 499 = 20, in whole numbers.
QRect CustomWindow::initialGeometry(const QRect &screen, const QRect &available)
{
    const int width = qMin(static_cast<int>(screen.width() * 0.95), MaximumInitialWidth);
    const int height = qMin(static_cast<int>(screen.height() * 0.925), MaximumInitialHeight);
    const int x = (available.left() + available.right()) / 2 - width / 2;
    const int y = (available.top() + available.bottom()) / 2 - height / 2;
    return QRect(x, y, width, height);
}

void CustomWindow::closeAppLater(int msec)
{
    // A negative delay counts as zero, and the timer dies with the window, so a late shot cannot
    // reach a deleted object.
    QTimer::singleShot(qMax(0, msec), this, &CustomWindow::closeApp);
}

void CustomWindow::restartLater()
{
    // The new process starts once this one has let its parts go and its event loop is ending.
    QTimer::singleShot(0, this, [this] {
        // `quit()` inside this call just asks the event loop to end and returns, so the restart
        // below still runs.
        closeApp();
        _parts->restartProgram();
    });
}

void CustomWindow::setUsbDeviceWatcher(std::unique_ptr<Platform::UsbDeviceWatcher> watcher)
{
    _usbReaders->setWatcher(std::move(watcher));
}

bool CustomWindow::event(QEvent *event)
{
    // Readers are watched from the first time the window is active, as a page can only wait
    // for one from then on.
    if (event->type() == QEvent::WindowActivate)
        _usbReaders->activate();
    // Handed on in each case, because `QWidget::event` is what calls the paint, resize, show and
    // mouse handlers further down.
    return QWidget::event(event);
}

void CustomWindow::setBackButtonEnabled(bool enabled)
{
    _toolBar.setBackButtonEnabled(enabled);
}

// Just stores the values. The server reads them once, when the device manager first reports ready,
// so a later call does not move a server that already exists.
void CustomWindow::setLookupServerAddress(const QHostAddress &address, quint16 port)
{
    _lookupAddress = address;
    _lookupPort = port;
}

void CustomWindow::_wireToolBar()
{
    connect(&_toolBar, &ToolBar::Device_clciked, this, &CustomWindow::Device_clciked);
    connect(&_toolBar, &ToolBar::FirmwareUpdate_clciked, this, &CustomWindow::FirmwareUpdate_clciked);
    connect(&_toolBar, &ToolBar::reporting_clicked, this, &CustomWindow::reporting_clicked);
    connect(&_toolBar, &ToolBar::gen_config_file, this, &CustomWindow::gen_config_file);
    connect(&_toolBar, &ToolBar::discardDuplicateDevices, this, &CustomWindow::slot_discardDuplicateDevices);
    connect(&_toolBar, &ToolBar::ZpLiveHubs_clciked, this, &CustomWindow::zpLiveHubsClicked);
    connect(&_toolBar, &ToolBar::ZpAlert_clicked, this, &CustomWindow::zpAlertClicked);
    connect(&_toolBar, &ToolBar::preferences_clicked, this, &CustomWindow::preferences_clicked);
    connect(&_toolBar, &ToolBar::back_clicked, this, &CustomWindow::backCliced);
    connect(&_toolBar, &ToolBar::importDeviceListClicked, this, &CustomWindow::slot_onImportDeviceListClicked);
    connect(&_toolBar, &ToolBar::exportDeviceListClicked, this, &CustomWindow::slot_onExportDeviceListClicked);
}

void CustomWindow::_wireDeviceManager()
{
    if (!_dm)
        return;
    connect(_dm, &DeviceManagerPage::deviceDuplicateHint, &_toolBar, &ToolBar::setDeviceDiscoveryWarning);
    connect(_dm, &DeviceManagerPage::saveDataBegin, this, &CustomWindow::slot_DMsaveDataBegin);
    connect(_dm, &DeviceManagerPage::saveDataFinished, this, &CustomWindow::slot_DMsaveDataFinished);
    connect(_dm, &DeviceManagerPage::databaseSyncRequired, &_toolBar, &ToolBar::setSyncButtonEnable);
    // The same signal that enables the sync button also clears the count of connection failures,
    // so only failures with no such signal in between add up to the restart prompt.
    connect(_dm, &DeviceManagerPage::databaseSyncRequired, this, &CustomWindow::remoteConnectionUp);
    connect(_dm, &DeviceManagerPage::databaseSessionExpired, this, &CustomWindow::confirmRestartApp);
    connect(_dm, &DeviceManagerPage::databaseConnectionDown, this, &CustomWindow::remoteConnectionDown);
    connect(&_toolBar, &ToolBar::sync_clicked, _dm, &DeviceManagerPage::databaseSync);
}

// Never returns null: a missing page becomes an empty widget, which keeps the indexes of the pages
// after it. The stack takes ownership once the widget is added.
QWidget *CustomWindow::_pageWidget(QWidget *widget)
{
    if (!widget)
        widget = new QWidget;
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return widget;
}

ReportListener *CustomWindow::_reportListener() const
{
    return _parts->reportListener();
}

// Does nothing without a listener. A caller that pauses must see to the resume on each way out,
// either directly or through the end of a save.
void CustomWindow::_pauseIpCorrection()
{
    if (ReportListener *listener = _reportListener())
        listener->pauseIpCorrection();
}

void CustomWindow::_resumeIpCorrection()
{
    if (ReportListener *listener = _reportListener())
        listener->resumeIpCorrection();
}

// May run more than once. The listener is wired and the server created just the first time, while
// the tool bar's import and export state is worked out again at each call.
void CustomWindow::slot_onDeviceManagerReady()
{
    qDebug() << "CustomWindow::slot_onDeviceManagerReady";
    ReportListener *listener = _reportListener();
    if (!_dm || !listener)
        return;

    if (!_reportListenerWired) {
        _reportListenerWired = true;
        // The window is the context object of these connections, so they end with it. The lambdas
        // keep the plain listener pointer, which therefore has to stay valid as long as the window
        // does.
        connect(_dm, &DeviceManagerPage::deviceInstalled, this, [listener](Device *device) { listener->deviceInstalled(device); });
        connect(_dm, &DeviceManagerPage::deviceUninstalled, this, [listener](Device *device) { listener->deviceUninstalled(device); });
        connect(_dm, &DeviceManagerPage::deviceIpChanged, this, [listener](Device *device) { listener->deviceIpChanged(device); });
        connect(_dm, &DeviceManagerPage::deviceIdChanged, this, [listener](Device *device) { listener->deviceIdChanged(device); });
        // Set before the restart, so the listener starts with the stored choice.
        listener->setIpCorrectionEnabled(
            MySetting::getInstance()->get(QStringLiteral("EnableIpCorrection"), QStringLiteral("False"))
            == QLatin1String("True"));
        listener->restart();
    }

    DataStorageDeviceManager *manager = _dm->manager();
    if (!_lookupServer) {
        qDebug() << "CustomWindow::slot_onDeviceManagerReady start Zelo Lookup Server";
        _lookupServer = new cmdTcpServer(manager, this);
        // A port that cannot be opened is logged and the program goes on. The server object stays,
        // so the next ready signal does not try again.
        if (!_lookupServer->listen(_lookupAddress, _lookupPort))
            qWarning() << "CustomWindow::slot_onDeviceManagerReady the lookup server cannot listen on port"
                       << _lookupPort << ":" << _lookupServer->errorString();
        // Direct, so the slot has run before the server's emit returns.
        connect(_lookupServer, &cmdTcpServer::ClientExit, this, &CustomWindow::cmdClientExit, Qt::DirectConnection);
    }

    // The backend server keeps the database; a device list file has no say there.
    if (manager->backendInUse())
        return;
    // Import depends on the right to write, export on there being something to write out; a list
    // with groups but no devices can still be exported.
    const bool exportEnabled = !manager->groupList().isEmpty() || !manager->deviceList().isEmpty();
    _toolBar.setDeviceListMaintenanceEnabled(manager->mayWrite(), exportEnabled);
}

void CustomWindow::Device_clciked()
{
    if (_dm)
        _dm->addDevice(nullptr, true);
}

// Shared way into the stacked pages; `backCliced` is the way back. Without a page it returns
// before touching anything, so the current view stays as it is.
void CustomWindow::_showSubPage(WindowSubPage *page, int index)
{
    if (!page) {
        qDebug() << "CustomWindow: page" << index << "is not built in";
        return;
    }
    // The device manager's view is shut down before the slide and is started again by `ui_init` in
    // `backCliced`.
    if (_dm)
        _dm->ui_unInit();
    _pageStack->slideInIdx(index, SlidingStackedWidget::RightToLeft);
    _toolBar.showSingleText();
    page->activate();
    page->startLoadingDevices();
}

void CustomWindow::FirmwareUpdate_clciked()
{
    _showSubPage(_firmwareUpdatePage, e_FirmwareUpdatePage);
}

void CustomWindow::zpLiveHubsClicked()
{
    // Hub mode belongs to the device manager's own page, so the stack does not slide and just the
    // tool bar changes around it.
    if (!_dm || !_dm->hubModeAvailable()) {
        qDebug() << "CustomWindow::zpLiveHubsClicked: no hub view is built in";
        return;
    }
    _toolBar.showSingleText();
    _toolBar.setSingleText(message(210));
    _dm->enterHubMode();
}

void CustomWindow::zpAlertClicked()
{
    _showSubPage(_alertPage, e_AnnouncementPage);
}

// Does not ask which page is showing: both sub pages are stopped, whichever was open, and the
// stack returns to the device manager.
void CustomWindow::backCliced()
{
    if (_firmwareUpdatePage) {
        _firmwareUpdatePage->stopTimer();
        _firmwareUpdatePage->deactivate();
    }
    if (_alertPage) {
        _alertPage->stopTimer();
        _alertPage->deactivate();
    }
    _pageStack->slideInIdx(e_DeviceManagerPage, SlidingStackedWidget::LeftToRight);
    _toolBar.showButtons();
    if (!_dm)
        return;
    // Hub mode was entered without the `ui_unInit` that `_showSubPage` does, so it is left by its
    // own call and not through `ui_init`.
    if (_dm->hubMode())
        _dm->leaveHubMode();
    else
        _dm->ui_init();
}

void CustomWindow::slidingStackedAnimationFinished(int)
{
    // A press still held when the slide ends must not go on as an edge drag; the next one has to
    // start with a new press.
    _pressed = false;
}

void CustomWindow::reporting_clicked()
{
    QList<DeviceManagerPage::pDeviceRecord> selected;
    if (!_parts->runReportingDevicesDialog(this, &selected) || !_dm)
        return;
    // One selected device is added singly and several go in as a bulk. An accepted dialog with
    // nothing selected changes nothing. The plain pointer is valid during the call because
    // `selected` still holds the record.
    if (selected.size() == 1)
        _dm->addDevice(selected.constFirst().data(), true);
    else if (selected.size() > 1)
        _dm->newDeviceBulk(selected);
}

void CustomWindow::gen_config_file()
{
    _parts->runGenConfigFile(this);
}

void CustomWindow::preferences_clicked()
{
    _parts->runPreferences(this);
}

void CustomWindow::slot_DMsaveDataBegin()
{
    _pauseIpCorrection();
}

void CustomWindow::slot_DMsaveDataFinished(int)
{
    // The signal's number is ignored, so the correction resumes however the save ended.
    _resumeIpCorrection();
}

void CustomWindow::slot_onExportDeviceListClicked()
{
    if (!_dm)
        return;
    // The time down to the second goes into the proposed name, so exports made at different
    // seconds do not propose the same file.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const QString proposed = documentsFolder() + QStringLiteral("/ZeloFleetConsoleDeviceList_") + stamp;
    const QString fileName = _parts->prompter()->saveFileName(this, message(256) + QStringLiteral("..."), proposed,
        QStringLiteral("*.xml"));
    if (fileName.isEmpty())
        return;
    _dm->manager()->requestExportXmlData(fileName);
}

void CustomWindow::slot_onImportDeviceListClicked()
{
    if (!_dm)
        return;
    // The tool bar offers the import only to a user who may change the list; the check holds here
    // too, as the import adds devices without going through the request queue's rights.
    if (!_dm->manager()->mayWrite()) {
        qWarning() << "CustomWindow::slot_onImportDeviceListClicked the device list may not be changed";
        return;
    }
    const QString fileName = _parts->prompter()->openFileName(this, message(59), documentsFolder(), message(260));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        _parts->prompter()->warning(this, message(60), message(62).arg(fileName));
        return;
    }
    // An empty file would be dropped without a word further down, and a device list is never
    // near the limit; both are refused here as a bad device file.
    constexpr qint64 MaxImportBytes = qint64(64) * 1024 * 1024;
    // Reading one byte beyond the limit catches a file that grew after its size was checked.
    // Exactly 64 MiB passes; one byte more is either not read at all or read and found too long,
    // and both end in the refusal below.
    const QByteArray data = file.size() <= MaxImportBytes ? file.read(MaxImportBytes + 1) : QByteArray();
    file.close();
    if (data.isEmpty() || data.size() > MaxImportBytes) {
        _parts->prompter()->warning(this, message(261), message(269));
        return;
    }
    _dm->manager()->requestImportXmlData(data, true);
}

// Conflicting sets are put to the user in a dialog; if there are just consistent ones, a yes or no
// question is enough. The answers become merge steps, each with a device to keep and devices to
// discard. The kept device gets the merged description and removals are requested for the others.
// Cancelling either prompt leaves all the sets as they were, the consistent ones included.
void CustomWindow::slot_discardDuplicateDevices()
{
    if (!_dm)
        return;
    using namespace DuplicateMerge;
    DataStorageDeviceManager *manager = _dm->manager();
    const SplitSets sets = splitDuplicateSets(DataStorageDeviceManager::groupDuplicateRecords(manager->deviceList()));
    // The dialog and the question run their own event loop, in which a reload or a backend load
    // may take devices away: only those still there afterwards are merged or removed.
    QList<QPointer<Device>> guarded;
    for (const DuplicateRecords *records : {&sets.conflicting, &sets.consistent}) {
        for (const DeviceManager::pDuplicateList &set : *records) {
            // A null set counts as an empty one here and in `dropGone`.
            for (Device *device : set ? *set : QList<Device *>())
                guarded.append(device);
        }
    }
    // Compares addresses and never follows a pointer from the records, as that device may be
    // deleted. If B has gone from a set of A, B and C, then A and C remain in order. A set that
    // loses all its devices keeps its key with an empty list.
    const auto dropGone = [&guarded](const DuplicateRecords &records) {
        QSet<const Device *> live;
        for (const QPointer<Device> &device : std::as_const(guarded)) {
            if (device)
                live.insert(device.data());
        }
        DuplicateRecords left;
        for (auto it = records.cbegin(); it != records.cend(); ++it) {
            auto devices = DeviceManager::pDuplicateList::create();
            for (Device *device : it.value() ? *it.value() : QList<Device *>()) {
                if (live.contains(device))
                    devices->append(device);
            }
            left.insert(it.key(), devices);
        }
        return left;
    };
    QList<MergeStep> steps;
    if (!sets.conflicting.isEmpty()) {
        // Paused before the dialog opens, so the correction does not change addresses while the
        // user compares them.
        _pauseIpCorrection();
        DuplicateRecords kept;
        DuplicateRecords discarded;
        if (!_parts->runDuplicateList(this, sets.conflicting, sets.consistent, &kept, &discarded)) {
            _resumeIpCorrection();
            return;
        }
        steps = chosenMergeSteps(dropGone(kept), dropGone(discarded));
    } else if (!sets.consistent.isEmpty()) {
        _pauseIpCorrection();
        const bool merge = _parts->prompter()->question(this, message(224),
            message(225).arg(sets.consistent.size()), message(228), message(50));
        if (!merge) {
            _resumeIpCorrection();
            return;
        }
    }
    // Reached after the dialog as well, so the consistent sets are merged together with the
    // choices made for the conflicting ones.
    steps += consistentMergeSteps(dropGone(sets.consistent));

    QList<Device *> deletions;
    // The description changes are requested ahead of the removals, while the discarded devices are
    // still there to be read.
    for (const MergeStep &step : std::as_const(steps)) {
        deletions += step.discarded;
        _dm->requestDeviceInfoChange(step.kept, DeviceInfo::e_Device_Description, mergedDescription(step));
    }
    if (deletions.isEmpty()) {
        _parts->prompter()->information(this, message(224), message(226));
        // Nothing is saved, so no save end would resume the correction paused above.
        if (!sets.conflicting.isEmpty() || !sets.consistent.isEmpty())
            _resumeIpCorrection();
        return;
    }
    qDebug() << "CustomWindow::slot_discardDuplicateDevices delete" << deletions.size();
    const auto removals = QSharedPointer<MergeRemovals>::create();
    // The last removal may end after the window has gone, so the callback watches the window and
    // does not hold a plain `this`.
    removals->resume = [window = QPointer<CustomWindow>(this)] {
        if (window)
            window->_resumeIpCorrection();
    };
    for (Device *device : std::as_const(deletions)) {
        qDebug() << "CustomWindow::slot_discardDuplicateDevices" << device->getInfo(DeviceInfo::e_Device_IP)
                 << device->getInfo(DeviceInfo::e_Device_Group);
        const DeviceManager::pResult request = manager->requestRemoveDevice(device);
        if (!request)
            continue;
        // Counted before the hooks are attached, so an end reported through them finds its own
        // count to take off.
        ++removals->unfinished;
        auto *watch = new MergeRemovalWatch{removals};
        request->completion = {&mergeRemovalFinished, watch};
        // From here on the release hook owns the watch and deletes it.
        request->releaseHook = {&releaseMergeRemoval, watch};
    }
    // Every removal refused at once: nothing will be saved.
    if (removals->unfinished == 0) {
        qWarning() << "CustomWindow::slot_discardDuplicateDevices the device manager took no removal";
        _resumeIpCorrection();
    }
}

// The message box runs its own event loop, in which further connection signals can arrive; the
// flag drops their prompts. The user gets no choice: once the box is closed the restart follows.
void CustomWindow::_popRestartDlg(QWidget *parent, const QString &text)
{
    if (g_restartPromptShowing)
        return;
    g_restartPromptShowing = true;
    _parts->prompter()->critical(parent, QStringLiteral("Zelo Fleet Console"), text);
    qDebug() << "_popRestartDlg";
    g_restartPromptShowing = false;
    restartLater();
}

void CustomWindow::confirmRestartApp()
{
    _popRestartDlg(this, message(88) + QStringLiteral(", ") + message(89));
}

void CustomWindow::remoteConnectionDown()
{
    // Stops at 255, as one more step would wrap the 8-bit count to 0 and silence the prompt. From
    // the threshold on, each further failure asks for the prompt again until `remoteConnectionUp`
    // clears the count.
    if (_connectionFailures < std::numeric_limits<quint8>::max())
        ++_connectionFailures;
    if (_connectionFailures >= ConnectionFailuresBeforePrompt)
        _popRestartDlg(this, message(81) + QStringLiteral(", ") + message(89));
}

void CustomWindow::remoteConnectionUp()
{
    _connectionFailures = 0;
}

// Shared by the title bar's quit, the delayed close and the restart. The upgrade state is reset
// and the device manager's view shut down before the event loop is told to end.
void CustomWindow::closeApp()
{
    qDebug() << "CustomWindow::closeApp";
    if (LocalUpgradeStateProvider *upgrades = LocalUpgradeStateProvider::installed())
        upgrades->reset();
    if (_dm)
        _dm->ui_unInit();
    QCoreApplication::quit();
}

void CustomWindow::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setColorAt(0, QColor(_backendMode ? "#56615A" : "#E9E9E9"));
    gradient.setColorAt(1, QColor(_backendMode ? "#474F4A" : "#AAAAAA"));

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A maximized window has no shadow or round corners, so the gradient fills it to the edges.
    if (_titleBar.isMaximized()) {
        painter.fillRect(QRect(0, 0, w, h), gradient);
        return;
    }
    // A 1000 x 600 window gets a body of 984 x 584 starting at 8, 8; the shadow takes the strip
    // around it.
    painter.fillPath(roundedRect(QRectF(kShadowRings, kShadowRings, w - 2 * kShadowRings, h - 2 * kShadowRings)),
        gradient);

    painter.setBrush(Qt::NoBrush);
    for (int n = kShadowRings; n >= 1; --n) {
        // The shadow fades outwards with the square root of the distance. Rings 8 down to 3 get
        // alpha 128, 73, 50, 32, 18 and 5; rings 2 and 1 come out negative and are skipped.
        const int alpha = static_cast<int>(128 - std::sqrt(static_cast<double>(kShadowRings - n)) * 55);
        if (alpha < 0)
            continue;
        QPen pen(QColor(0, 0, 0, alpha), 1);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawPath(roundedRect(QRectF(n, n, w - 2 * n, h - 2 * n)));
    }
}

void CustomWindow::resizeEvent(QResizeEvent *event)
{
    // The margins keep child widgets off the shadow and the grab zones, so the window itself gets
    // the mouse there. The top has none, and `hoverMoved` offers no top edge to drag. Maximized,
    // the content takes the whole area.
    if (_titleBar.isMaximized())
        _mainLayout->setContentsMargins(0, 0, 0, 0);
    else
        _mainLayout->setContentsMargins(kSideMargin, 0, kSideMargin, kSideMargin);
    QWidget::resizeEvent(event);
}

void CustomWindow::showEvent(QShowEvent *event)
{
    // A low-priority update request is handled after the other events already queued, which gives
    // one more repaint once the window has settled.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    QWidget::showEvent(event);
}

void CustomWindow::mousePressEvent(QMouseEvent *event)
{
    if (_titleBar.isMaximized())
        return;
    // Another button clears the flag as well, so pressing it during a drag ends the resizing.
    _pressed = event->button() == Qt::LeftButton;
    if (!_pressed)
        return;
    const QPoint pos = event->position().toPoint();
    // Remembers how far from the grabbed edge the pointer went down, for `hoverMoved` to compare
    // with. In a window 1000 wide, a press at 995 on the right edge stores 5.
    if (_onLeftEdge)
        _pressX = pos.x();
    if (_onRightEdge)
        _pressX = width() - pos.x();
    if (_onBottomEdge)
        _pressY = height() - pos.y();
}

void CustomWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        _pressed = false;
}

// Works in two phases. With no press it decides which edges the pointer is on and shows the
// matching cursor; during a press those edges stay fixed and the move from `oldPos` to `pos`
// resizes the window.
void CustomWindow::hoverMoved(const QPoint &pos, const QPoint &oldPos)
{
    if (_titleBar.isMaximized())
        return;
    const int w = width();
    const int h = height();
    const int x = pos.x();
    const int y = pos.y();
    if (!_pressed) {
        // The top few pixels are left out of the side edges. In a window 1000 wide, the right edge
        // below covers x from 991 to 1007.
        _onLeftEdge = std::abs(x) <= kEdgeZone && y > 4;
        _onRightEdge = std::abs(x - (w - 1)) <= kEdgeZone && y > 4;
        _onBottomEdge = std::abs(y - (h - 1)) <= kEdgeZone;
        Qt::CursorShape shape = Qt::ArrowCursor;
        if (_onRightEdge && _onBottomEdge)
            shape = _onLeftEdge ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
        else if (_onRightEdge)
            shape = Qt::SizeHorCursor;
        else if (_onLeftEdge && _onBottomEdge)
            shape = Qt::SizeBDiagCursor;
        else if (_onLeftEdge)
            shape = Qt::SizeHorCursor;
        else if (_onBottomEdge)
            shape = Qt::SizeVerCursor;
        setCursor(shape);
        return;
    }

    const int px = oldPos.x();
    const int py = oldPos.y();
    int dx = x - px;
    QRect r = geometry();
    if (_onLeftEdge) {
        // Outward moves count just from the point where the edge was grabbed. With `_pressX` 3 and
        // a move from 10 to 1, dx goes from -9 to -2, as the pointer is 2 beyond that point.
        if (dx < 0 && _pressX < px)
            dx = qMin(dx + px - _pressX, 0);
        // Moving the left edge further than the minimum width allows would push the whole window
        // to the right. At width 1000 and a minimum of 980, a dx of 30 is cut to 20.
        if (dx > 0 && r.width() - dx < minimumWidth())
            dx = r.width() - minimumWidth();
        r.setLeft(r.left() + dx);
    }
    if (_onRightEdge) {
        if (dx > 0 && (w - x) > _pressX)
            dx = qMax(dx - ((w - x) - _pressX), 0);
        // No minimum is checked on this side: the left edge stays put, and `setGeometry` does not
        // go below the minimum size.
        r.setRight(r.right() + dx);
    }
    if (_onBottomEdge) {
        int dy = y - py;
        if (dy > 0 && (h - y) > _pressY)
            dy = qMax(dy - ((h - y) - _pressY), 0);
        r.setBottom(r.bottom() + dy);
    }
    // One call for all edges, so dragging a corner changes width and height together.
    setGeometry(r);
}
