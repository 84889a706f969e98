#pragma once

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "devicemanager/cmdtcpserver.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/windowtitlebar.h"

class FTP;
class NotifyAddrChange;
class QEvent;
class QObject;
class QVBoxLayout;
class SlidingStackedWidget;
class UsbReaderNotifier;
struct HID_DEVICE_EVENT;

namespace Platform {
class UsbDeviceWatcher;
}

// The program's one top-level window: frameless and translucent, it paints its own body and
// shadow, resizes from its left, right and bottom edges, and stacks the title bar, the tool bar
// and the pages (0 the device manager, 1 firmware update, 2 announcements). It turns tool-bar
// commands into page switches and dialogs, starts the report listener and the device-list lookup
// server once the device manager has loaded, exports and imports the device list, merges
// duplicate records and asks for a restart when the backend session is lost. What lives above
// this library comes in through MainWindowParts, which the window owns. The window built last is
// the instance, the parent of the program's dialogs. GUI thread only.
class CustomWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomWindow)

public:
    class GlobalUiEventHandler;

    static constexpr int MinimumWidth = 1000;
    static constexpr int MinimumHeight = 720;
    static constexpr int MaximumInitialWidth = 1280;
    static constexpr int MaximumInitialHeight = 768;
    static constexpr int FadeInMs = 1000;
    static constexpr int PageSlideMs = 300;
    // Consecutive lost backend connections before the restart prompt shows.
    static constexpr int ConnectionFailuresBeforePrompt = 5;

    enum PageIndex {
        e_DeviceManagerPage = 0,
        e_FirmwareUpdatePage = 1,
        e_AnnouncementPage = 2,
    };

    // Without parts every later part is absent: empty pages, dialogs that do nothing.
    explicit CustomWindow(QWidget *parent = nullptr);
    explicit CustomWindow(std::unique_ptr<MainWindowParts> parts, QWidget *parent = nullptr);
    CustomWindow(std::unique_ptr<MainWindowParts> parts, const ToolBar::Timing &toolBarTiming,
        QWidget *parent = nullptr);
    ~CustomWindow() override;

    // The window built last, or null before one is built and after it is gone.
    static CustomWindow *instance();

    // The size the window starts with on a screen of that geometry, centred on its available area.
    static QRect initialGeometry(const QRect &screen, const QRect &available);

    // The application-wide event hook, made and installed on the application object on first use.
    static QSharedPointer<GlobalUiEventHandler> globalUiEventHandler();

    // Runs closeApp() once, msec milliseconds from now; 0 means on the next pass of the event loop.
    void closeAppLater(int msec);
    // Closes the program on the next pass of the event loop and starts it anew.
    void restartLater();
    void setBackButtonEnabled(bool enabled);

    // Where the device-list lookup server listens once it is made; tests bind loopback and a free
    // port.
    void setLookupServerAddress(const QHostAddress &address, quint16 port);

    MainWindowParts *parts() const { return _parts.get(); }
    ToolBar *toolBar() { return &_toolBar; }
    WindowTitleBar *titleBar() { return &_titleBar; }
    SlidingStackedWidget *pageStack() const { return _pageStack; }
    cmdTcpServer *lookupServer() const { return _lookupServer; }
    quint8 connectionFailures() const { return _connectionFailures; }

    // Edge resizing, fed by the window's hover filter with positions in window coordinates.
    void hoverMoved(const QPoint &pos, const QPoint &oldPos);

    // The listener for reader arrivals and removals; set and cleared by the page that waits for a
    // reader.
    void (*hidEventCallback)(void *context, const HID_DEVICE_EVENT *event) = nullptr;
    void *hidEventContext = nullptr;
    // Replaces the system's device watcher behind the listener; only before the window's first
    // activation.
    void setUsbDeviceWatcher(std::unique_ptr<Platform::UsbDeviceWatcher> watcher);

Q_SIGNALS:
    void WindowTitleChanged();

public Q_SLOTS:
    void confirmRestartApp();
    void remoteConnectionUp();
    void remoteConnectionDown();
    // Lets the local upgrade client forget its task and the device manager page go, then ends
    // the event loop.
    void closeApp();
    void addrChange(const QNetworkInterface &, const QString &, const QString &) {}
    void Device_clciked();
    void FirmwareUpdate_clciked();
    void reporting_clicked();
    void gen_config_file();
    void slidingStackedAction(int, int) {}
    void slidingStackedAnimationFinished(int index);
    void cmdClientExit(int, const QString &) {}
    void zpLiveHubsClicked();
    void zpAlertClicked();
    void preferences_clicked();
    void backCliced();
    void slot_discardDuplicateDevices();
    void slot_DMsaveDataBegin();
    void slot_DMsaveDataFinished(int status);
    void slot_onDeviceManagerReady();
    void slot_onImportDeviceListClicked();
    void slot_onExportDeviceListClicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void _wireToolBar();
    void _wireDeviceManager();
    QWidget *_pageWidget(QWidget *widget);
    // Leaves the device manager page for page index of the stack, shown by page; nothing without it.
    void _showSubPage(WindowSubPage *page, int index);
    // Shows a critical box over parent and, once it is closed, restarts the program. A prompt
    // asked for while one is showing is dropped.
    void _popRestartDlg(QWidget *parent, const QString &text);
    ReportListener *_reportListener() const;
    void _pauseIpCorrection();
    void _resumeIpCorrection();

    std::unique_ptr<MainWindowParts> _parts;
    QPointer<FTP> _ftpDialog;
    QVBoxLayout *_mainLayout = nullptr;
    cmdTcpServer *_lookupServer = nullptr;
    QHostAddress _lookupAddress = QHostAddress(QHostAddress::AnyIPv4);
    quint16 _lookupPort = cmdTcpServer::DefaultPort;
    SlidingStackedWidget *_pageStack = nullptr;
    WindowTitleBar _titleBar;
    ToolBar _toolBar;
    DeviceManagerPage *_dm = nullptr;
    NotifyAddrChange *_addrWatcher = nullptr;
    std::unique_ptr<UsbReaderNotifier> _usbReaders;
    WindowSubPage *_firmwareUpdatePage = nullptr;
    WindowSubPage *_alertPage = nullptr;
    int _pressX = 0;
    int _pressY = 0;
    bool _pressed = false;
    bool _onLeftEdge = false;
    bool _onRightEdge = false;
    bool _onBottomEdge = false;
    bool _backendMode = false;
    quint8 _connectionFailures = 0;
    // The report listener is told of the manager's devices once.
    bool _reportListenerWired = false;
};

// The process-wide hook through which pages see every event of the application: a delegate that
// answers true swallows the event, and the delegates after it are not asked. Delegates are not
// owned; each removes itself before it goes.
class CustomWindow::GlobalUiEventHandler
{
public:
    class EventDelegate
    {
    public:
        virtual ~EventDelegate();
        virtual bool eventFilter(QObject *watched, QEvent *event) = 0;
    };

    virtual ~GlobalUiEventHandler();

    // Appends the delegate unless it is listed already.
    void addDelegate(EventDelegate *delegate);
    // Removes every occurrence.
    void removeDelegate(EventDelegate *delegate);

protected:
    QList<EventDelegate *> delegates;
};
