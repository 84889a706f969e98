/*
 * Stores new values in a device's record and carries out what each change entails. setInfo asks
 * the approval callback first and then calls _commitInfo, while a refresh event goes to
 * _commitInfo directly and so needs no approval. _commitInfo keeps the derived numbers, hashes and
 * last known values in step with the record and hands an address change to applyIpChange. An
 * address that replaces another, or comes back in a rollback, ends in _resetAfterAddressChange,
 * which drops the credentials and reports the device as down.
 */
#include "device/device.h"

#include <QDebug>

#include "device/routines/interactivecmdroutinehandler.h"
#include "device/wraplegacycmdhandler.h"
#include "device/wraprestfulcmdhandler.h"
#include "legacy/operationstatusmsg.h"

namespace {

// General error code of "No permission.".
constexpr unsigned NoPermissionError = 11;

const QString &credentialUser()
{
    static const QString user = QStringLiteral("user");
    return user;
}

} // namespace

bool Device::setInfo(int index, const QString &text)
{
    const QString old = getInfo(index);
    bool tellAfterwards = false;
    // Text equal to the stored one needs no approval but is still committed. Nothing is asked
    // during a storage update either.
    if (!storageUpdate && text != old && changeApproval.function) {
        const int answer = changeApproval.function(changeApproval.context, this, index, old, text, 1);
        if (answer == RefuseChange || answer == RefuseChangeQuietly)
            return false;
        if (answer == RefuseNoPermission) {
            // Status 4 with command -1 takes the report path without applying any result; the
            // receivers only get the message.
            _wrapCallback(getGeneralErrorMsg(NoPermissionError), true, 4, -1, -1, nullptr);
            return false;
        }
        tellAfterwards = true;
    }
    _commitInfo(index, text);
    // The callback is tested again because the commit calls out to other code, which may have
    // removed it.
    if (tellAfterwards && changeApproval.function)
        changeApproval.function(changeApproval.context, this, index, old, text, 0);
    return true;
}

bool Device::_commitInfo(int index, const QString &text)
{
    // Must be read before setValue, or the comparison would find no change.
    const QString old = getInfo(index);
    const bool changed = text != old;
    bool refresh = true;

    switch (index) {
    case DeviceInfo::e_Device_IP:
        _info->setValue(index, text);
        applyIpChange(old, text);
        break;
    case DeviceInfo::e_Device_ID: {
        qInfo() << "e_Device_ID" << "_commitInfo" << text;
        QString id = text;
        updatePlaceholderNumber(id);
        _info->setValue(index, id);
        if (changed) {
            _idNumber = parseDeviceId(id);
            // Number and generation are both updated before the notification, so a listener that
            // reacts to IdChanged already sees the new values.
            s_idGeneration.fetch_add(1, std::memory_order_relaxed);
            notify(IdChanged, 0);
        }
        break;
    }
    case DeviceInfo::e_Device_WifiMode:
    case DeviceInfo::e_Device_UserNumber:
    case DeviceInfo::e_Device_DisplayLanguage:
        // Empty text is stored as "0", so these entries read as numbers. Of the three, only a
        // changed user number reaches the refresh delegate.
        _info->setValue(index, text.isEmpty() ? QStringLiteral("0") : text);
        refresh = changed && index == DeviceInfo::e_Device_UserNumber;
        break;
    case DeviceInfo::e_Device_WifiMac:
    case DeviceInfo::e_Device_EthernetMac:
        _info->setValue(index, text);
        if (changed)
            (index == DeviceInfo::e_Device_WifiMac ? _wifiMacHash : _ethernetMacHash) = macHash(text);
        break;
    case DeviceInfo::e_Device_QdvVersion:
        _info->setValue(index, text);
        // An empty version clears the entry but leaves the last known version in place.
        if (!text.isEmpty())
            _lastKnownVersion = text;
        handleTypeVersionVerified();
        break;
    case DeviceInfo::e_Device_FirmwareName:
        _info->setValue(index, text);
        // Only a model name that maps to a device type is remembered, so an unknown name does not
        // displace the last usable one.
        if (DevDef::deviceTypeFromModelName(text) != 0)
            _lastKnownModel = text;
        handleTypeVersionVerified();
        break;
    case DeviceInfo::e_Device_PasswordData:
        _info->setValue(index, text);
        // Entered access belongs to the old password data. Code that grants access along with new
        // data must therefore do so after the commit.
        if (changed)
            clearPassword();
        break;
    default:
        _info->setValue(index, text);
        break;
    }

    if (!storageUpdate && _info->isModified(index) && infoModified.function)
        infoModified.function(infoModified.context);
    if (refresh && _infoRefreshDelegate)
        _infoRefreshDelegate->refreshed(text, index);
    return true;
}

bool Device::setInfoFlag(int index, bool value)
{
    // Flags take neither the approval nor the infoModified path, and the delegate is told even
    // when the flag keeps its value.
    _info->setFlag(index, value);
    if (_infoRefreshDelegate)
        _infoRefreshDelegate->refreshed(value ? QStringLiteral("true") : QStringLiteral("false"), index);
    return true;
}

void Device::applyIpChange(const QString &oldIp, const QString &newIp)
{
    // The handlers and _ipNumber keep their last address when the new one is empty.
    if (newIp.isEmpty())
        return;
    const bool changed = newIp != oldIp;
    _legacyHandler->setIp(newIp);
    if (_restfulHandler) {
        // Requests still running were meant for the old address, so they are cancelled before the
        // handler gets the new one. A first address has none to cancel.
        if (changed && !oldIp.isEmpty())
            _restfulHandler->cancelAll();
        _restfulHandler->setIp(newIp);
    }
    if (!changed)
        return;
    // A first address replaces no other device, so credentials set before it are kept.
    if (!oldIp.isEmpty())
        _resetAfterAddressChange();
    _ipNumber = ipToNumber(newIp);
}

void Device::rollbackAllChanges()
{
    if (!_info->isModified(DeviceInfo::e_Device_IP)) {
        _info->rollback();
        return;
    }
    // The rollback overwrites the entry, so the address is read once on each side of it.
    const QString from = getInfo(DeviceInfo::e_Device_IP);
    _info->rollback();
    const QString to = getInfo(DeviceInfo::e_Device_IP);
    if (to.isEmpty())
        return;
    qInfo() << "Device::rollbackAllChanges restore ip from" << from << "to" << to;
    // The rollback changes the record without _commitInfo, so the handlers and the address number
    // have to be brought back in line here.
    _ipNumber = ipToNumber(to);
    _legacyHandler->setIp(to);
    if (_restfulHandler) {
        _restfulHandler->cancelAll();
        _restfulHandler->setIp(to);
    }
    _resetAfterAddressChange();
}

void Device::_resetAfterAddressChange()
{
    // Another address may be another device: start the liveness check over, and forget every
    // credential, on both handlers, so none of them reaches the new peer.
    DeviceRoutineHandler::instance()->queueAction(InteractiveCmdRoutineHandleAction::Reset, _checkAliveRoutine);
    // The copies share the base class so that one loop serves both handlers; the RESTful one may
    // be null.
    for (const QSharedPointer<InteractiveCmdHandler> &handler :
         {QSharedPointer<InteractiveCmdHandler>(_legacyHandler), QSharedPointer<InteractiveCmdHandler>(_restfulHandler)}) {
        if (!handler)
            continue;
        handler->setAuth(credentialUser(), QString());
        handler->setOneTimeAuth(credentialUser(), QString());
    }
    clearPassword();
    handleAliveState(AliveStateEvent::Down);
}

void Device::applyDeviceInfoEvent(const DeviceInfoEvent &event)
{
    if (!event.deviceId.isEmpty()) {
        qInfo() << "data.device_id : " << event.deviceId << getInfo(DeviceInfo::e_Device_IP);
        _commitInfo(DeviceInfo::e_Device_ID, event.deviceId);
    }
    // Empty text means "not reported" for the id, the name and the entries in the list below, and
    // leaves the stored value alone.
    if (!event.deviceName.isEmpty())
        _commitInfo(DeviceInfo::e_Device_Name, event.deviceName);

    // A refresh that lost its all-data answer knows nothing of the password: the data, the
    // access it grants and the handler it picks stay as they were.
    if (event.allDataRead) {
        _commitInfo(DeviceInfo::e_Device_PasswordData, _passwordDataText(event.passwordData));
        _restfulActive = !event.passwordData.isEmpty();
    }

    const QList<QPair<int, QString>> reported = {
        {DeviceInfo::e_Device_FirmwareRegion, event.swEdition},
        {DeviceInfo::e_Device_FirmwareName, event.model},
        {DeviceInfo::e_Device_FirmwareVersion, event.bspVersion},
        {DeviceInfo::e_Device_QdvVersion, event.qdvVersion},
        {DeviceInfo::e_Device_WifiMac, event.wifiMac},
        {DeviceInfo::e_Device_EthernetMac, event.lanMac},
    };
    for (const auto &[index, text] : reported) {
        if (!text.isEmpty())
            _commitInfo(index, text);
    }

    if (event.allDataRead)
        _commitInfo(DeviceInfo::e_Device_Edition, QString::number(event.qdvEdition));
    // The refresh does not always read the display language; a language it never read must not
    // overwrite the one a display-language reply gave.
    if (event.displayLanguage >= 0)
        _commitInfo(DeviceInfo::e_Device_DisplayLanguage, QString::number(event.displayLanguage));
    // These four are committed unconditionally, so an empty address or SSID clears the stored one.
    _commitInfo(DeviceInfo::e_Device_WifiIp, event.wifiIp);
    _commitInfo(DeviceInfo::e_Device_LanIp, event.lanIp);
    _commitInfo(DeviceInfo::e_Device_Ssid, event.ssid);
    _commitInfo(DeviceInfo::e_Device_WifiMode, QString::number(event.wifiMode));
}

QString Device::_passwordDataText(const QByteArray &bytes) const
{
    if (bytes.isEmpty())
        return {};
    // Firmware with enciphered passwords keeps binary data; it is stored as hexadecimal text.
    if (isAesPasswordSupported())
        return QString::fromLatin1(bytes.toHex());
    // Plain passwords end at the first zero byte: the bytes 'a', 'b', 0, 0 give "ab". Without a
    // zero byte the whole array is the text.
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}
