/*
 * Turns the reports a device sends for the hub commands into what its table row shows and what the
 * page is told. onReport() sorts a report by command and sub-option, a handler decodes it and
 * compares it with the hub the manager holds, and _show() writes the text and passes on a result
 * code. Some reports still in progress go to the progress callback instead. Changes to the row
 * must come before _show(), because this object may be gone when it returns.
 */
#include "announcements/zpliveactiondelegate.h"

#include <QDebug>
#include <QTableWidgetItem>

#include "announcements/zpliveactionsitemwidget.h"
#include "core/messages.h"
#include "core/timercallback.h"
#include "device/device.h"
#include "devopt/genericerror.h"
#include "devopt/selfdecodingreplyrecords.h"
#include "legacy/operationstatusmsg.h"
#include "storage/zplivehub.h"

namespace __ZpLiveHubDeviceListUI {

namespace {

constexpr int MessageSomethingWrong = 45;
constexpr int MessageHubConflict = 218;
// The generic error number that stands for "no particular reason": the device's own text is kept.
constexpr int GenericErrorUnspecified = 19;
constexpr int StatusInProgress = 1;

using Info = DeviceInfo;

} // namespace

const int ZpLiveActionDelegate::Commands[3] = {GroupMemberListOpt, GroupBroadcastingOpt, ZpLiveAppStateOpt};

ZpLiveActionDelegate::ZpLiveActionDelegate(QTableWidgetItem *statusItem, QTableWidgetItem *moderatorItem,
                                           Device *device, ZpLiveActionsItemWidget *roleWidget, const HubLookup &hub,
                                           const QSharedPointer<TimerCallback> &statusTimer,
                                           RunningStates *runningStates)
    : _statusItem(statusItem)
    , _moderatorItem(moderatorItem)
    , _device(device)
    , _roleWidget(roleWidget)
    , _hub(hub)
    , _statusTimer(statusTimer)
    , _runningStates(runningStates)
{
    // The timer can come from an earlier listener of the same row, so a pending timeout is stopped
    // before the timer is pointed at this object. The context must be a listener, because
    // _clearStatusEntry() casts it back without a check.
    if (_statusTimer) {
        _statusTimer->timer.stop();
        _statusTimer->function = &ZpLiveActionDelegate::_clearStatusEntry;
        _statusTimer->context = this;
    }
}

ZpLiveActionDelegate::~ZpLiveActionDelegate()
{
    // The page may keep the timer for the next listener of the row: it must not call this one.
    if (_statusTimer && _statusTimer->context == this) {
        _statusTimer->timer.stop();
        _statusTimer->function = nullptr;
        _statusTimer->context = nullptr;
    }
}

bool ZpLiveActionDelegate::install(Device *device, ZpLiveActionDelegate *listener)
{
    // Without a device there is no owner to hand the listener to, so it is deleted here and the
    // caller's pointer must not be used again.
    if (!device) {
        delete listener;
        return false;
    }
    return device->setReplyListener(listener, int(std::size(Commands)), Commands);
}

bool ZpLiveActionDelegate::isErrorCode(int code)
{
    switch (code) {
    case e_HubConflict:
    case e_HubQueryFailed:
    case e_HubStoreFailed:
    case e_SessionStartFailed:
    case e_SessionStopFailed:
    case e_AppStateFailed:
        return true;
    default:
        return false;
    }
}

void ZpLiveActionDelegate::onReport(const QString &message, bool error, int status, int cmd, int subopt,
                                    const QByteArray *data)
{
    // Both items must exist before a handler runs, since _show() and _setModeratorMark() rely on
    // this test; the optional role widget is tested at each use.
    if (!_statusItem || !_moderatorItem)
        return;
    // For the hub record, sub-option 1 is a store and 2 a query; for the session, 1 is a start and
    // 2 a stop. Other combinations are dropped without a result for the page.
    switch (cmd) {
    case GroupMemberListOpt:
        if (subopt == 1)
            _onHubStored(message, error, status);
        else if (subopt == 2)
            _onHubQuery(message, error, status, data);
        return;
    case GroupBroadcastingOpt:
        // Progress is tested before the error flag, so a session report in progress yields no
        // result code even with error set.
        if (status == StatusInProgress)
            _progress();
        else if (subopt == 1)
            _show(error ? e_SessionStartFailed : e_SessionStarted, message, data);
        else if (subopt == 2)
            _show(error ? e_SessionStopFailed : e_SessionStopped, message, data);
        return;
    case ZpLiveAppStateOpt:
        if (subopt == 1)
            _onAppState(message, error, status, data);
        return;
    default:
        return;
    }
}

void ZpLiveActionDelegate::_onHubStored(const QString &message, bool error, int status)
{
    if (status == StatusInProgress) {
        _progress();
        return;
    }
    if (!error) {
        _show(e_HubStored, message, nullptr);
        return;
    }
    QString text = message;
    const int code = DevDef::parseGenericErrorCode(message);
    if (code != GenericErrorUnspecified)
        text = getGeneralErrorMsg(unsigned(code));
    _show(e_HubStoreFailed, text, nullptr);
}

void ZpLiveActionDelegate::_onHubQuery(const QString &message, bool error, int status, const QByteArray *data)
{
    if (error) {
        if (_roleWidget)
            _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Moderator, false);
        _show(e_HubQueryFailed, message, data);
        return;
    }
    // The record is read only from a report in progress that carries data. A closing report
    // without an error is dropped, so it does not give the page a second result.
    if (status != StatusInProgress || !data)
        return;

    // The text starts as the device's own message and is replaced when a check fails. matches
    // becomes true only if the record decodes, the hub id agrees and the device is listed.
    QString text = message;
    bool matches = false;
    DevOptDef::ZP_LIVE_GROUP_INFO_DATA record;
    if (!_parse(GroupMemberListOpt, 2, *data, &record)) {
        text = Messages::getInstance()->get(MessageSomethingWrong);
    } else {
        // _device needs no test here, because _parse() fails when it is null.
        const QString address = _device->getInfo(Info::e_Device_IP);
        // If the hub has left the manager, _hubField() gives an empty text, and a record with a
        // non-empty hub id then ends in a conflict.
        const bool sameHub = record.groupId == _hubField(ZpLiveHub::e_HubId);
        if (!sameHub) {
            qDebug() << "ZpLiveActionDelegate::update dev" << address << "has inconsistent hub id with database";
            text = Messages::getInstance()->get(MessageHubConflict);
        }
        const QString deviceId = _device->getInfo(Info::e_Device_ID);
        bool listed = false;
        for (const DevOptDef::ZP_LIVE_GROUP_MEMBER &member : std::as_const(record.members)) {
            // One member entry must hold both the id and the current address: a device listed
            // under its id but with only a former address ends in e_HubConflict.
            if (member.deviceId == deviceId && member.addresses.contains(address)) {
                listed = true;
                break;
            }
        }
        if (!listed) {
            qDebug() << "ZpLiveActionDelegate::update dev" << address << "is not found in hub host list";
            text = Messages::getInstance()->get(MessageHubConflict);
        }
        matches = sameHub && listed;
    }

    if (matches) {
        // The moderator is taken from the manager's hub, not from the record the device sent.
        const bool isModerator = _device->getInfo(Info::e_Device_ID) == _hubField(ZpLiveHub::e_Moderator);
        _setModeratorMark(isModerator);
        _show(e_HubMatches, text, data);
        return;
    }
    if (_roleWidget) {
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Screen, false);
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Receiver, false);
    }
    _setModeratorMark(false);
    _show(e_HubConflict, text, data);
}

void ZpLiveActionDelegate::_onAppState(const QString &message, bool error, int status, const QByteArray *data)
{
    // Success without data stays readable and is passed on as e_AppStateReceived, but it changes
    // neither the role highlights nor the running map.
    bool readable = !error;
    if (!error && data) {
        DevOptDef::ZP_LIVE_APP_STATE_DATA state;
        readable = _parse(ZpLiveAppStateOpt, 1, *data, &state);
        if (readable) {
            // The second value tells a screen, the first a receiver; 2 is active.
            if (_roleWidget) {
                // Screen is tested first: with value1 and value2 both 2 the row shows a screen,
                // with 2 and 0 a receiver, with 0 and 0 neither.
                if (state.value2 == 2) {
                    _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Screen, true);
                } else if (state.value1 == 2) {
                    _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Receiver, true);
                } else {
                    _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Screen, false);
                    _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Receiver, false);
                }
            }
            // Either role counts as running, so values 2 and 0 store true, and 1 and 1 store
            // false. The insert replaces the device's former entry.
            if (_runningStates)
                _runningStates->insert(_device, state.value1 == 2 || state.value2 == 2);
        }
    }

    if (readable) {
        // An answered state leaves the status text as it is.
        if (status != StatusInProgress)
            _setModeratorMark(_device && _device->getInfo(Info::e_Device_ID) == _hubField(ZpLiveHub::e_Moderator));
        _show(e_AppStateReceived, QString(), data);
        return;
    }
    // A failed or undecodable answer counts as no role and not running, rather than leaving the
    // state of an earlier answer in place.
    if (_roleWidget) {
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Screen, false);
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Receiver, false);
    }
    if (_runningStates)
        _runningStates->insert(_device, false);
    if (status != StatusInProgress)
        _setModeratorMark(false);
    _show(e_AppStateFailed, message, data);
}

bool ZpLiveActionDelegate::_parse(int cmd, int subopt, const QByteArray &data, DevOptDef::REPLY_DATA *record) const
{
    if (!_device)
        return false;
    // Hub reports arrive in the legacy layout even while the RESTful handler is preferred, and
    // only the legacy decoder reads that layout.
    for (const int kind : {Device::e_PreferredHandler, Device::e_LegacyHandler}) {
        // Decoding alone is not enough: the record must also report itself valid, or the next
        // handler is tried with the same record object. A missing handler just skips its turn.
        const QSharedPointer<InteractiveCmdHandler> handler = _device->commandHandler(kind);
        if (handler && handler->parseReply(cmd, subopt, data, record) && record->isValid())
            return true;
    }
    return false;
}

void ZpLiveActionDelegate::_setModeratorMark(bool isModerator)
{
    if (_roleWidget)
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Moderator, isModerator);
    _moderatorItem->setText(isModerator ? QStringLiteral("true") : QStringLiteral("false"));
}

QString ZpLiveActionDelegate::_hubField(int index) const
{
    // The result is empty when there is no lookup, no hub or no hub info, so callers compare it
    // without testing for these.
    const ZpLiveHub *hub = _hub.function ? _hub.function(_hub.context) : nullptr;
    return hub && hub->info() ? hub->info()->value(index) : QString();
}

void ZpLiveActionDelegate::_progress()
{
    if (progressCallback.function)
        progressCallback.function(progressCallback.context);
}

void ZpLiveActionDelegate::_show(int code, const QString &message, const QByteArray *data)
{
    const bool isError = isErrorCode(code);
    if (code == e_AppStateFailed && _roleWidget) {
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Screen, false);
        _roleWidget->setActionHighlight(ZpLiveActionsItemWidget::e_Receiver, false);
    }
    // A failure the command layer left without words (a time-out of some options) still shows
    // as failed in the row.
    const QString text = message.isEmpty() && isError ? Messages::getInstance()->get(MessageSomethingWrong) : message;
    // Without a status timer no text is written, yet the result code still goes to the page. A
    // note starts the timer with statusClearMs, 10000 ms unless changed.
    if (_statusTimer && !text.isEmpty()) {
        _statusItem->setText(text);
        _statusItem->setForeground(isError ? QColor(Qt::red) : QColor(Qt::blue));
        if (!isError) {
            _statusTimer->remaining = 1;
            _statusTimer->timer.start(statusClearMs);
        }
    }
    // The page counts one hub answer per row and Refresh: a device's answer to an earlier
    // Refresh, or a second one, would stand in for a row that has not answered yet.
    const bool hubAnswer = code == e_HubMatches || code == e_HubConflict || code == e_HubQueryFailed;
    // With refreshRound at 3, the first hub answer sets _countedRound to 3 and reaches the page; a
    // second one in that round still updates the row but stops here. The start value -1 lets round
    // 0 count its first answer. Result codes of the other commands are not held back.
    if (hubAnswer && refreshRound) {
        if (_countedRound == *refreshRound)
            return;
        _countedRound = *refreshRound;
    }
    // The page may delete this listener inside the call.
    const ResultCallback callback = resultCallback;
    if (callback.function)
        callback.function(callback.context, code, data);
}

void ZpLiveActionDelegate::_clearStatusEntry(void *context)
{
    auto *self = static_cast<ZpLiveActionDelegate *>(context);
    // Stopping the timer makes the clearing happen once per note. The context is still alive here,
    // because the destructor stops the timer and detaches itself.
    self->_statusTimer->timer.stop();
    if (self->_statusItem) {
        self->_statusItem->setText(QString());
        self->_statusItem->setForeground(QColor(Qt::blue));
    }
}

} // namespace __ZpLiveHubDeviceListUI
