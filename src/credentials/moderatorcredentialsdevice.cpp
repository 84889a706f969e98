// The credentials page's device side: the poll of the single device, upload, load and remove or
// clear on one device or on several, the reports of MODERATOR_CREDENTIAL and the connection light.

#include "credentials/moderatorcredentialsui.h"

#include <QDebug>
#include <QStringDecoder>

#include <utility>

#include "command/interface/interactivecmdhandler.h"
#include "core/messages.h"
#include "credentials/credentiallists.h"
#include "devicemanager/deviceauthdelegate.h"
#include "devopt/operation.h"
#include "devopt/replydata.h"
#include "devopt/replyfactoryregistry.h"
#include "pages/devicemanager/dm.h"
#include "pages/devicemanager/groupeddevicelistui.h"
#include "ui_moderatorcredentialsui.h"

namespace {

constexpr int kOption = 103; // MODERATOR_CREDENTIAL
constexpr int kQuery = 0;
constexpr int kRemove = 1;
constexpr int kUpload = 100;
constexpr int kDownload = 101;
constexpr int kUploadRfidList = 102;
constexpr int kDownloadRfidList = 103;
// The query's answer: the device holds moderator credentials, or none.
constexpr int kHoldsCredentials = 19;
constexpr int kHoldsNone = 20;
// The interval of the RFID poll after a load by hand, which stops the timer; it replaces the one
// startPolling chose.
constexpr int kLoadPollMs = 2000;
// What a device operation came to stays until the next action writes its own.
constexpr int kOutcomeTicks = -1;

// These two stay inside the page and pick the handler call. They are not to be compared with a
// report's subopt, which uses the codes above.
constexpr int kUploadOperation = 0;
constexpr int kRemoveOperation = 1;

QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

// Credential lists travel on the legacy path whichever handler the device prefers.
QSharedPointer<InteractiveCmdHandler> credentialsHandler(const Device *device)
{
    // A null device yields a null handler, so callers need to test only the handler.
    return device ? device->commandHandlerFor(kOption) : QSharedPointer<InteractiveCmdHandler>();
}

// The valid tag lines of a list text.
int countTagLines(const QString &text)
{
    int count = 0;
    for (const QString &line : credentialTextLines(text)) {
        QString rest;
        RfidSerialRecord record;
        // Lines of another type and tag lines that do not parse are left out. Two good tag lines
        // and one malformed one count as 2; a text without a good one counts as 0, which the
        // reports treat as no list on the device.
        if (credentialLineType(line, &rest) == 2 && parseRfidSerialRecord(rest, &record))
            ++count;
    }
    return count;
}

// A device as a warning names it: its name and address.
QString deviceLabel(const Device &device)
{
    const QString name = device.getInfo(Device::DeviceInfo::e_Device_Name);
    const QString ip = device.getInfo(Device::DeviceInfo::e_Device_IP);
    return name.isEmpty() ? ip : QStringLiteral("%1 (%2)").arg(name, ip);
}

QString decodedList(const QByteArray &data)
{
    // The list ends at the first NUL byte, if there is one: the bytes "ab", NUL, "cd" decode to
    // "ab". Without a NUL all the data is taken.
    const qsizetype end = data.indexOf('\0');
    return QStringDecoder(QStringDecoder::Utf8).decode(end < 0 ? data : data.left(end));
}

} // namespace

bool ModeratorCredentialsUI::takesRfidLoginLists(const Device *device)
{
    // Support is judged by whether the device has a handler for the option at all; no request is
    // sent to find out.
    return bool(credentialsHandler(device));
}

// Binding.

void ModeratorCredentialsUI::bindDevice(Device *device)
{
    // The device must not be null. Unique connections keep a repeated bind of the same device from
    // running the slots twice. A device bound earlier is not let go here, so releaseDevice has to
    // come first when the device changes.
    _device = device;
    // The manager's word comes as the device leaves its list; the device's own end is the word
    // of a manager without a page.
    if (DM *dm = DM::existingInstance())
        connect(dm, &DM::deviceUninstalled, this, &ModeratorCredentialsUI::deviceUninstalled, Qt::UniqueConnection);
    connect(device, &QObject::destroyed, this, &ModeratorCredentialsUI::deviceLeft, Qt::UniqueConnection);
    connect(device, &Device::g_connected, this, &ModeratorCredentialsUI::g_connected, Qt::UniqueConnection);
    connect(device, &Device::g_disconnected, this, &ModeratorCredentialsUI::g_disconnected, Qt::UniqueConnection);
    connect(device, &Device::s_idleModeStateChanged, this, &ModeratorCredentialsUI::slot_onIdleModeStateChanged,
            Qt::UniqueConnection);
    static const int codes[] = {kOption};
    // The callback is a plain function with this page as its raw context, so it must be cleared
    // through releaseDevice before the page is destroyed.
    device->setReplyCallback({&ModeratorCredentialsUI::_replyEntry, this}, 1, codes);
}

void ModeratorCredentialsUI::releaseDevice()
{
    // When the device's destroyed signal leads here, the guarded pointer already reads null,
    // because QObject clears such pointers before it emits the signal. Nothing is then called on a
    // half-destroyed device.
    if (Device *device = _device.data()) {
        disconnect(device, nullptr, this, nullptr);
        // Disconnecting covers the signals only. The empty callback, set for all codes, stops the
        // reports that would reach the page through its context pointer.
        device->setReplyCallback({}, InteractiveCmdHandler::AllCodes, nullptr);
    }
    _device = nullptr;
}

void ModeratorCredentialsUI::deviceUninstalled(Device *device)
{
    // Only the page's single device matters here. With several devices the departure is ignored,
    // and the loops over them skip each pointer that has become null.
    if (!_severalDevices && device && device == _device.data())
        deviceLeft();
}

void ModeratorCredentialsUI::deviceLeft()
{
    // The lists on the page stay for saving or exporting; what needs the device goes, and an
    // operation under way ends, as its report will never come.
    releaseDevice();
    _pollTimer.stop();
    setEditingLocked(false);
    _state = StateIdle;
    setDeviceActionsEnabled(false);
    updateButtons();
    setConnectionLed("led_red.png");
    showDeviceGone();
}

void ModeratorCredentialsUI::showDeviceGone()
{
    showStatusMessage(tr("The device is no longer in the device list."), true, -1);
}

void ModeratorCredentialsUI::_replyEntry(void *context, const QString &message, bool isError, int status, int cmd,
                                         int subopt, const QByteArray *data)
{
    static_cast<ModeratorCredentialsUI *>(context)->deviceReplyCallback(message, isError, status, cmd, subopt, data);
}

bool ModeratorCredentialsUI::requestDeviceAccess()
{
    // The guarded copy tells apart what can happen during the question: it turns null if the
    // device is deleted, and differs from _device if the page released it or took another. Either
    // way the answer is false, even when access was granted.
    const QPointer<Device> device = _device;
    const bool granted = Device::requestSettingsAccess(device.data(), Device::e_BindToNextOperation).status == 0;
    // The password question runs its own event loop: the device may be gone afterwards.
    return granted && device && device == _device;
}

QList<Device *> ModeratorCredentialsUI::devices() const
{
    // The result holds raw pointers, so it is good only until control returns to an event loop;
    // ask again after that.
    QList<Device *> live;
    for (const QPointer<Device> &device : _devices) {
        if (device)
            live.append(device.data());
    }
    return live;
}

bool ModeratorCredentialsUI::promptForDevices(QList<QPointer<Device>> *granted)
{
    DM *dm = DM::existingInstance();
    const QString title = dm ? dm->currentGroupTitle() : QString();
    // Kept before the prompt, whose event loop may see devices go.
    const QList<QPointer<Device>> devices = _devices;
    // A refused prompt returns false and leaves granted as it was. After a granted one the list
    // holds the devices still alive, which may be none.
    if (!promptDevicesPassword(title, this->devices()))
        return false;
    granted->clear();
    for (const QPointer<Device> &device : std::as_const(devices)) {
        if (device)
            granted->append(device);
    }
    return true;
}

bool ModeratorCredentialsUI::sendOperation(Device *device, int operation, const QByteArray &text)
{
    // Mode and operation together choose one of four calls, and text matters for the uploads
    // alone. True means only that there was a handler to call; the outcome comes through the
    // reports, perhaps before this returns.
    const QSharedPointer<InteractiveCmdHandler> handler = credentialsHandler(device);
    if (!handler)
        return false;
    if (_mode == kModeRfidLogin) {
        if (operation == kUploadOperation)
            handler->uploadRfidLoginList(text);
        else
            handler->clearRfidLoginList();
    } else if (operation == kUploadOperation) {
        handler->uploadModeratorCredentials(text);
    } else {
        handler->removeModeratorCredentials();
    }
    return true;
}

// The poll.

void ModeratorCredentialsUI::startPolling()
{
    // A call while the timer runs does nothing, so the first load is not begun a second time.
    if (!_device || _severalDevices || _pollTimer.isActive())
        return;
    if (_mode == kModeRfidLogin) {
        if (takesRfidLoginLists(_device)) {
            // The page stays locked until the first final kDownloadRfidList report, good or bad.
            // Moderator mode has no such first load and is not locked here.
            _state = StateFirstLoad;
            setEditingLocked(true);
        } else {
            // No list would ever come, so the first load would never unlock the page.
            showStatusMessage(tr("This device does not support RFID login lists."), true, -1);
        }
    }
    // The timer also starts for a device without list support, as its ticks count the status
    // message down. The direct call makes the first request at once instead of one interval later.
    _pollTimer.start(_pollIntervalMs[_mode == kModeRfidLogin ? 1 : 0]);
    timer_timeout();
}

void ModeratorCredentialsUI::restartPoll(int msecs)
{
    // Unlike startPolling, this restarts a running timer, leaves state and lock alone and sends no
    // request until the interval has passed.
    if (_device && !_severalDevices)
        _pollTimer.start(msecs);
}

void ModeratorCredentialsUI::timer_timeout()
{
    // The count is in poll ticks, not seconds: a message given 3 is cleared on the third tick. A
    // negative count, such as kOutcomeTicks, is neither lowered nor cleared.
    if (_statusCountdown > 0)
        --_statusCountdown;
    if (_statusCountdown == 0)
        showStatusMessage(QString(), false, -1);

    if (!_device || _severalDevices || !_device->isOnline())
        return;
    const QSharedPointer<InteractiveCmdHandler> handler = credentialsHandler(_device);
    if (!handler)
        return;
    // The two polls differ in weight: the RFID one fetches the whole list, whose tag lines are
    // then counted, while the moderator one only asks whether the device holds credentials.
    if (_mode == kModeRfidLogin) {
        if (takesRfidLoginLists(_device))
            handler->downloadRfidLoginList();
    } else {
        handler->query(Operation::find(kOption, -1));
    }
}

// The operations.

bool ModeratorCredentialsUI::mayStartOnDevice()
{
    // Each refusal returns before anything is locked or any state is set, so callers can simply
    // give up on false. The support test comes after the access question, which has made sure that
    // the device is still the bound one.
    if (!_device) {
        showDeviceGone();
        return false;
    }
    if (!requestDeviceAccess())
        return false;
    if (_mode == kModeRfidLogin && !takesRfidLoginLists(_device)) {
        showStatusMessage(tr("This device does not support RFID login lists."), true, -1);
        return false;
    }
    return true;
}

void ModeratorCredentialsUI::runOperation(int operation, const QByteArray &text)
{
    if (!_severalDevices) {
        if (!mayStartOnDevice())
            return;
        // Lock and state come before the send, because a refusal may be reported from inside it
        // and the report must find the operation it ends.
        setEditingLocked(true);
        _state = operation == kUploadOperation ? StateUploading : StateRemoving;
        // Without a handler no report will come, so the page is unlocked here.
        if (!sendOperation(_device, operation, text))
            endOperationOn(true);
        return;
    }
    // Guarded pointers again, as a device may go between one send and the next.
    QList<QPointer<Device>> devices;
    if (!promptForDevices(&devices))
        return;
    // The page closes first; each device goes on on its own, and its row in the device manager's
    // grouped table shows its outcome: pending until its last report, failed when none comes.
    on_btnCancel_clicked();
    DM *dm = DM::existingInstance();
    GroupedDeviceListUI *table = dm ? dm->groupedTable() : nullptr;
    QStringList notSent;
    for (const QPointer<Device> &device : std::as_const(devices)) {
        if (!device)
            continue;
        // Pending first: a handler may report a refusal before it returns.
        const bool shown = table && table->awaitReply(device.data(), kOption);
        if (!sendOperation(device, operation, text)) {
            notSent.append(deviceLabel(*device));
            continue;
        }
        // A missing manager, table or row does not stop the send; this line in the log is then the
        // only trace on the page's side.
        if (!shown)
            qInfo() << "ModeratorCredentialsUI: no row shows the outcome on"
                    << device->getInfo(DeviceInfo::e_Device_IP);
    }
    // A device that cannot take the list is named, never skipped in silence.
    if (!notSent.isEmpty())
        warnLater(catalogueText(290), tr("Not sent to: %1").arg(notSent.join(QStringLiteral(", "))));
}

void ModeratorCredentialsUI::on_btnUpload_clicked()
{
    if (_mode == kModeRfidLogin && ui->tbRfidReader->rowCount() == 0) {
        warnLater(catalogueText(290), catalogueText(309));
        return;
    }
    const QString text = buildCredentialsText();
    // Held until the device reports success, when it becomes _registeredText; a failed upload
    // leaves the registered text alone.
    if (_mode == kModeModerators)
        _uploadedText = text;
    runOperation(kUploadOperation, text.toUtf8());
}

void ModeratorCredentialsUI::on_btnLoadFromDevice_clicked()
{
    if (_severalDevices)
        return;
    // Tested before the question or the save, so that neither is put to the user for a device that
    // has gone. mayStartOnDevice tests again, as the device may leave in the meantime.
    if (!_device) {
        showDeviceGone();
        return;
    }
    if (_mode == kModeRfidLogin) {
        if (askYesNo(catalogueText(290), catalogueText(306)) == QMessageBox::No)
            return;
    } else {
        doSave();
    }
    if (!mayStartOnDevice())
        return;
    const QSharedPointer<InteractiveCmdHandler> handler = credentialsHandler(_device);
    if (!handler)
        return;
    setEditingLocked(true);
    _state = StateLoading;
    if (_mode == kModeRfidLogin) {
        // The poll requests the same list under the same code, so it pauses to keep further
        // requests from mixing with this load; the report handler starts it again. The moderator
        // poll can go on, since its answers carry kQuery and not kDownload.
        _pollTimer.stop();
        handler->downloadRfidLoginList();
    } else {
        handler->downloadModeratorCredentials();
    }
}

void ModeratorCredentialsUI::on_btnRemoveFromDevice_clicked()
{
    if (askYesNo(catalogueText(290), _mode == kModeRfidLogin ? catalogueText(308) : catalogueText(78)) == QMessageBox::No)
        return;
    // The user has agreed by now, but the device is not yet checked: runOperation does that, for
    // one device or for several.
    runOperation(kRemoveOperation, QByteArray());
}

// The reports.

void ModeratorCredentialsUI::endOperationOn(bool final)
{
    // A report in between leaves lock and state as they are, so that the final one still finds the
    // operation running.
    if (!final)
        return;
    setEditingLocked(false);
    _state = StateIdle;
}

void ModeratorCredentialsUI::deviceReplyCallback(const QString &message, bool isError, int status, int cmd, int subopt,
                                                 const QByteArray *data)
{
    if (cmd != kOption)
        return;
    // Status 1 announces further reports; each other status ends the operation, and 2 is the one
    // handled as success.
    const bool final = status != 1;
    switch (subopt) {
    case kQuery: {
        if (status == 2) {
            // An answer that arrives during an operation is dropped, as it may describe the device
            // before the change and would set the buttons wrongly.
            if (_state != StateIdle || !data)
                return;
            DevOptDef::ENUM_REPLY_DATA<DevOptDef::MODERATOR_CREDENTIAL_OPT_QUERY_VAL> answer;
            if (!DevOptDef::parseReplyData(cmd, kQuery, *data, &answer))
                return;
            // A value other than these two leaves the buttons as they were.
            if (int(answer.value) == kHoldsCredentials)
                setDeviceActionsEnabled(true);
            else if (int(answer.value) == kHoldsNone)
                setDeviceActionsEnabled(false);
        } else if (status == 3 || status == 4) {
            showStatusMessage(message, true, kOutcomeTicks);
        }
        return;
    }
    case kRemove:
        endOperationOn(final);
        showStatusMessage(message, isError, kOutcomeTicks);
        if (status == 2)
            setDeviceActionsEnabled(false);
        return;
    case kUpload:
        endOperationOn(final);
        showStatusMessage(message, isError, kOutcomeTicks);
        if (status == 2) {
            setDeviceActionsEnabled(true);
            // The device holds the list now, as after a load from it: closing has nothing to
            // offer to save.
            if (!isError)
                _registeredText = std::exchange(_uploadedText, {});
        }
        return;
    case kDownload:
        endOperationOn(final);
        showStatusMessage(message, isError, kOutcomeTicks);
        if (isError) {
            // An error switches the device actions off, while a report with no error and no data
            // changes neither the lists nor the buttons.
            setDeviceActionsEnabled(false);
        } else if (data && !data->isEmpty()) {
            slot_incommingData(*data);
            setDeviceActionsEnabled(true);
        }
        return;
    case kUploadRfidList:
        // Upload and clearing of the RFID list both report under this code, and only _state tells
        // them apart. That is why endOperationOn is not used here: it would reset the state before
        // the branches below have read it.
        setEditingLocked(status == 1);
        showStatusMessage(message, isError, kOutcomeTicks);
        if (!final)
            return;
        if (status == 2) {
            // After a successful upload the device holds what the page built, so an empty text
            // means there is nothing there to load or remove.
            if (_state == StateUploading)
                setDeviceActionsEnabled(!buildCredentialsText().isEmpty());
            else if (_state == StateRemoving)
                setDeviceActionsEnabled(false);
        }
        if (isError) {
            if (_state == StateUploading)
                warnLater(catalogueText(290), catalogueText(314));
            else if (_state == StateRemoving)
                warnLater(catalogueText(290), catalogueText(313));
        }
        _state = StateIdle;
        return;
    case kDownloadRfidList:
        break;
    default:
        return;
    }

    // The RFID login list, for the poll and for a load.
    const OperationState state = _state;
    // A load the user asked for fails loudly, with a warning, and restarts the poll it had
    // stopped. A failed poll takes the path below and only switches the device actions off.
    if (isError && state == StateLoading) {
        setEditingLocked(false);
        _state = StateIdle;
        restartPoll(kLoadPollMs);
        showStatusMessage(message, true, kOutcomeTicks);
        warnLater(catalogueText(290), catalogueText(167));
        setDeviceActionsEnabled(false);
        return;
    }
    // Answers to poll requests can still arrive while a list is being written or cleared. They
    // must not touch the buttons then, as the operation's own report sets them.
    const bool busy = state == StateUploading || state == StateRemoving;
    if (final) {
        // Any final report ends the first load, errors included; otherwise a device that cannot
        // deliver its list would keep the page locked.
        if (state == StateFirstLoad) {
            setEditingLocked(false);
            _state = StateIdle;
        } else if (state == StateLoading) {
            setEditingLocked(false);
            showStatusMessage(message, isError, kOutcomeTicks);
            _state = StateIdle;
        }
    }
    if (isError) {
        if (!busy)
            setDeviceActionsEnabled(false);
        return;
    }
    if (!data)
        return;
    if (!data->isEmpty()) {
        if (busy)
            return;
        if (_state == StateLoading) {
            restartPoll(kLoadPollMs);
            showStatusMessage(message, false, kOutcomeTicks);
            slot_incommingData(*data);
        }
        // The count decides and not the mere presence of data: a list without one valid tag line
        // switches the actions off.
        setDeviceActionsEnabled(countTagLines(decodedList(*data)) > 0);
        return;
    }
    if (_state == StateLoading) {
        restartPoll(kLoadPollMs);
        showStatusMessage(message, false, kOutcomeTicks);
        setDeviceActionsEnabled(false);
    } else if (!busy) {
        setDeviceActionsEnabled(false);
    }
}

void ModeratorCredentialsUI::slot_incommingData(const QByteArray &data)
{
    const QString text = decodedList(data);
    qDebug() << "ModeratorCredentialsUI::slot_incommingData";
    parseCredentialsText(text, false);
    // What is kept is the text as received, not one rebuilt from the page; RFID mode keeps none.
    if (_mode == kModeModerators)
        _registeredText = text;
}

// The connection light.

void ModeratorCredentialsUI::setConnectionLed(const char *image)
{
    ui->lbConnectStatus->setPixmap(QPixmap(QStringLiteral(":/icons/icons/") + QLatin1String(image)));
}

void ModeratorCredentialsUI::g_connected()
{
    updateButtons();
    // The light follows the idle state, so a device that connects while asleep turns it orange and
    // not green.
    slot_onIdleModeStateChanged();
    // On content page 1 this button uploads and so needs the connection. On page 0 it serves the
    // reader steps, which work without a device.
    if (_mode == kModeRfidLogin && ui->stkContent->currentIndex() == 1)
        ui->btnOk->setEnabled(true);
}

void ModeratorCredentialsUI::g_disconnected()
{
    setDeviceActionsEnabled(false);
    ui->btnUpload->setEnabled(false);
    setConnectionLed("led_red.png");
    if (_mode == kModeRfidLogin && ui->stkContent->currentIndex() == 1)
        ui->btnOk->setEnabled(false);
}

void ModeratorCredentialsUI::slot_onIdleModeStateChanged()
{
    if (!_device)
        return;
    // An offline device shows red, whatever its last idle state was.
    if (!_device->isOnline())
        setConnectionLed("led_red.png");
    else
        setConnectionLed(_device->isAwake() ? "led_green.png" : "led_orange.png");
}
