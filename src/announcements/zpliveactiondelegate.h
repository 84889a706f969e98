#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QString>

#include "command/interface/interactivecmdhandler.h"

class Device;
class QByteArray;
class QTableWidgetItem;
class TimerCallback;
class ZpLiveActionsItemWidget;
class ZpLiveHub;

namespace DevOptDef {
class REPLY_DATA;
}

namespace __ZpLiveHubDeviceListUI {

// Whether each device's last application-state answer showed it screening or receiving; one map
// that the hub page owns and clears, written by the row listeners.
using RunningStates = QHash<Device *, bool>;

// The row result codes that the listener hands to the page; 1, 2, 4, 6, 8 and 10 are errors
// (their text red), the others notes (blue).
enum RowResult {
    e_HubMatches = 0,
    e_HubConflict = 1,
    e_HubQueryFailed = 2,
    e_HubStored = 3,
    e_HubStoreFailed = 4,
    e_SessionStarted = 5,
    e_SessionStartFailed = 6,
    e_SessionStopped = 7,
    e_SessionStopFailed = 8,
    e_AppStateReceived = 9,
    e_AppStateFailed = 10,
};

// The reply listener of one hub row. It turns each report of the hub commands (256 hub record,
// 257 session start and stop, 258 application state) into a row result code, writes the row's
// status text, moderator mark and role highlights, records the device's running state, and ends
// every report with the page's result callback: the page may rebuild its table in that call,
// which deletes this listener, so nothing of it is touched afterwards. Blue texts are cleared
// after statusClearMs by the row's status timer; red ones stay. The device owns the listener;
// the items, the role widget and the map are the page's. The hub is asked for through the
// page's lookup on each report, never kept: it may have left the manager since the row was made.
// GUI thread only.
class ZpLiveActionDelegate final : public InteractiveCmdHandler::ReplyListener
{
public:
    static constexpr int GroupMemberListOpt = 256;
    static constexpr int GroupBroadcastingOpt = 257;
    static constexpr int ZpLiveAppStateOpt = 258;
    static constexpr int StatusClearMs = 10000;
    // The command filter the listener is installed with.
    static const int Commands[3];

    struct ResultCallback
    {
        void (*function)(void *context, int code, const QByteArray *data) = nullptr;
        void *context = nullptr;
    };
    struct ProgressCallback
    {
        void (*function)(void *context) = nullptr;
        void *context = nullptr;
    };
    // The row's hub as the manager holds it now; null once it has left.
    struct HubLookup
    {
        const ZpLiveHub *(*function)(void *context) = nullptr;
        void *context = nullptr;
    };

    ZpLiveActionDelegate(QTableWidgetItem *statusItem, QTableWidgetItem *moderatorItem, Device *device,
                         ZpLiveActionsItemWidget *roleWidget, const HubLookup &hub,
                         const QSharedPointer<TimerCallback> &statusTimer, RunningStates *runningStates);
    ~ZpLiveActionDelegate() override;
    Q_DISABLE_COPY_MOVE(ZpLiveActionDelegate)

    void onReport(const QString &message, bool error, int status, int cmd, int subopt,
                  const QByteArray *data) override;

    // Installs the listener on the device for the hub commands; the device owns it from then on.
    static bool install(Device *device, ZpLiveActionDelegate *listener);

    static bool isErrorCode(int code);

    ResultCallback resultCallback;
    ProgressCallback progressCallback;
    int statusClearMs = StatusClearMs;
    // The page's Refresh number, when it counts the hub answers: only the row's first answer of
    // each Refresh reaches the result callback. The page owns it.
    const int *refreshRound = nullptr;

private:
    void _onHubStored(const QString &message, bool error, int status);
    void _onHubQuery(const QString &message, bool error, int status, const QByteArray *data);
    void _onAppState(const QString &message, bool error, int status, const QByteArray *data);
    // Through the preferred handler's decoder, else the legacy one's; true for a valid record.
    bool _parse(int cmd, int subopt, const QByteArray &data, DevOptDef::REPLY_DATA *record) const;
    void _setModeratorMark(bool isModerator);
    QString _hubField(int index) const;
    void _progress();
    // Writes the status text and hands the code to the page; the listener's last step.
    void _show(int code, const QString &message, const QByteArray *data);
    static void _clearStatusEntry(void *context);

    QTableWidgetItem *_statusItem = nullptr;
    QTableWidgetItem *_moderatorItem = nullptr;
    Device *_device = nullptr;
    ZpLiveActionsItemWidget *_roleWidget = nullptr;
    HubLookup _hub;
    QSharedPointer<TimerCallback> _statusTimer;
    RunningStates *_runningStates = nullptr;
    int _countedRound = -1;
};

} // namespace __ZpLiveHubDeviceListUI
