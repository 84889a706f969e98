/*
 * Runs the firmware upgrade of one device from a local package folder. run() opens a UDP socket,
 * checks package and device against each other, uploads images and then descriptors, triggers the
 * upgrade and polls until the device is done. Questions are sent first and their replies picked up
 * inside _wait(), after which the callers test the reply flags and the device data. Helpers record
 * state and error code in members, and run() emits the outcome at its end. setCancel() sets a flag
 * that waits and step boundaries look at.
 */
#include "localUpgradeServer/communication/cupgradecommandclient.h"

#include "core/plainfilename.h"
#include "localUpgradeServer/communication/upgradepackagetables.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUdpSocket>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// The version of a package information file lies in its first 128 bytes; reading more of a file
// that a package brings along would only cost memory.
constexpr qint64 InfoXmlHeadBytes = 4096;

using Entry = LocalUpgradeStatusEntry;
using Version = std::pair<qint32, qint32>;

// A descriptor file that opened and parsed, or a null document.
bool loadDescriptor(const QString &filePath, QDomDocument &doc, bool *opened = nullptr)
{
    QFile file(filePath);
    // Cleared first, so that the caller's log can tell a file that could not be opened from one
    // that opened but did not parse.
    if (opened != nullptr)
        *opened = false;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    if (opened != nullptr)
        *opened = true;
    return static_cast<bool>(doc.setContent(file.readAll()));
}

// The element under a "Response" root with "ErrorCode" "00" when it is the root's first child and
// carries that name, else a null element.
QDomElement responseBody(const QDomDocument &doc, const QString &bodyName)
{
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("Response")
        || root.attribute(QStringLiteral("ErrorCode")) != QLatin1String("00"))
        return {};
    const QDomElement body = root.firstChild().toElement();
    return body.tagName() == bodyName ? body : QDomElement();
}

void ensureCurlGlobalInit()
{
    // The flag is shared by the whole process: the first constructor runs the set-up, and one on
    // another thread waits until it is complete.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

} // namespace

// source_url is used as a local folder: descriptors and images are opened as paths directly below
// it.
CUpgradeCommandClient::CUpgradeCommandClient(const UpgradeWorkerParams &params, const UpgradeTiming &timing)
    : m_qsTaskUuid(params.task_id)
    , m_qsDeviceUuid(params.entry_id)
    , m_deviceIndex(params.device_index)
    , m_qsDeviceId(params.device_id)
    , m_qsIp(params.device_ip)
    , m_qsUpgradeFolderPath(params.source_url)
    , m_qsUserPassword(params.device_password)
    , m_qsUrlPath(QStringLiteral("https://%1:%2").arg(params.device_ip).arg(timing.upgradeHttpsPort))
    , m_timing(timing)
{
    // Before any worker thread runs: libcurl's global set-up must not race with transfers.
    ensureCurlGlobalInit();
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : CUpgradeCommandClient : m_qsIp=") + m_qsIp;
}

CUpgradeCommandClient::~CUpgradeCommandClient() = default;

UpgradeWorker *CUpgradeCommandClientFactory::createWorker(const UpgradeWorkerParams &params)
{
    // Nothing here keeps the pointer, so the new worker belongs to the caller. The factory's
    // timing goes along and sets the worker's waits, cycle counts and HTTPS port.
    return new CUpgradeCommandClient(params, m_timing);
}

// The flag has to be set before the wake-up: a waiter woken first would find it clear and go back
// to sleep. The upgrade does not stop inside this call; run() notices the flag at its next check
// and reports the cancelled state itself.
void CUpgradeCommandClient::setCancel()
{
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : CUpgradeCommandClient : setCancel");
    m_bIsCancel = true;
    _wakeWaiter();
}

// Sleeps until the time is up, the condition holds or the upgrade is cancelled. False means
// cancelled and nothing else: a timeout also returns true, so callers that pass a condition must
// test it again afterwards. A zero or negative duration returns at once, after one look at the
// condition if there is one.
bool CUpgradeCommandClient::_wait(qint64 msecs, const std::function<bool()> &done)
{
    QDeadlineTimer deadline(msecs);
    for (;;) {
        if (m_bIsCancel)
            return false;
        const qint64 left = deadline.remainingTime();
        if (done) {
            // Replies are read here, on the waiting thread, because the condition depends on flags
            // that change when a reply is taken in. The time left was measured before this read,
            // so a reply that arrives just before the deadline is still seen.
            slot_upgradeUdpSocket_readyRead();
            if (done())
                return true;
        }
        if (left <= 0)
            return !m_bIsCancel;
        // With a condition the sleep is cut into slices, since the socket is read between them:
        // 1000 ms with a check interval of 100 ms gives about ten reads. Without one, a single
        // sleep covers all the time left.
        const qint64 slice = done ? std::min<qint64>(left, m_timing.replyCheckMs) : left;
        QMutexLocker lock(&m_pUpgradeUdpDataMutex);
        // The flag is read under the lock that setCancel wakes under, so no wake-up is lost.
        if (m_bIsCancel)
            return false;
        // An early or spurious wake-up does no harm, because the loop measures the remaining time
        // again and sleeps on.
        m_upgradeUdpDataWaitCond.wait_for(m_pUpgradeUdpDataMutex, std::chrono::milliseconds(slice));
    }
}

void CUpgradeCommandClient::_updateUpgradeState()
{
    Q_EMIT sigUpgradeState(m_qsTaskUuid, m_deviceIndex, m_upgradeState, m_errorCode);
}

// Only records the failure; the signal goes out at the end of run(), so a later step may still
// replace the code.
void CUpgradeCommandClient::_setError(UpgradeError error)
{
    m_upgradeState = Entry::UpgradeStateError;
    m_errorCode = error;
}

// Drives the upgrade from start to end and reports one final state: finished, cancelled or error.
// The two local flags remember how far the device got, which decides at the end whether it must be
// told to cancel.
void CUpgradeCommandClient::run()
{
    auto log = [this](const char *text) {
        qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : CUpgradeCommandClient : ") + QLatin1String(text);
    };
    log("start");
    bool bIsStartUpgrade = false;
    bool bIsWaitUpgradeReady = false;

    // The steps sit in a lambda called on the spot, so that a return from any of them still
    // reaches the common ending below, which cancels on the device, settles the state and closes
    // the socket.
    [&] {
        if (!_openUpgradeSocket()) {
            _setError(Entry::UpgradeErrorNetworkErr);
            return;
        }
        bool bIsNeedUpgrade = false;
        bool bIsDeviceCurrentUpgrading = false;
        if (!_getDeviceDataFromUpgrade(bIsNeedUpgrade, bIsDeviceCurrentUpgrading)) {
            log("_getDeviceDataFromUpgrade failed");
            return;
        }
        log("_getDeviceDataFromUpgrade success");

        // Reports the device upgrading and polls it until it says it is done.
        auto watchUpgrade = [&](const char *success, const char *failure) {
            m_upgradeState = Entry::UpgradeStateUpgrading;
            _updateUpgradeState();
            // Set before polling starts: from here on the device is upgrading by itself, and the
            // ending must not send it a cancel even if the polling fails.
            bIsWaitUpgradeReady = true;
            if (!m_bIsCancel && _queryDeviceUpdateCommpleted()) {
                m_upgradeState = Entry::UpgradeStateFinished;
                log(success);
                return;
            }
            log(failure);
            _setError(Entry::UpgradeErrorNetworkErr);
        };
        // An upgrade that is already running is only watched; nothing is uploaded or started.
        if (bIsDeviceCurrentUpgrading) {
            log("device is current upgrading");
            watchUpgrade("current upgrading : success", "current upgrading : query finished failed");
            return;
        }
        if (!bIsNeedUpgrade) {
            m_upgradeState = Entry::UpgradeStateFinished;
            log("no need upgrade");
            return;
        }

        m_uploadFileIndex = 0;
        // Two images and one descriptor, for example, give a total of 4.
        m_uploadFileTotal = uint(m_uploadingFiles2.size() + m_updateXmlList.size() + 1);
        log("send start");
        if (m_bIsCancel || !_upgradeStart()) {
            log("_upgradeStart failed");
            _setError(Entry::UpgradeErrorNetworkErr);
            return;
        }
        log("send image");
        bIsStartUpgrade = true;
        // Cleared so that a no-space code found after the upload can only come from this upload.
        m_errorCode = Entry::UpgradeErrorNone;
        if (m_bIsCancel || !uploadImagesToDevice()) {
            log("uploadImagesToDevice failed");
            // A full device keeps its own error code; other upload failures are reported as
            // network errors.
            _setError(m_errorCode == Entry::UpgradeErrorDeviceNoSpace ? Entry::UpgradeErrorDeviceNoSpace
                                                                      : Entry::UpgradeErrorNetworkErr);
            return;
        }
        log("send xml");
        if (m_bIsCancel || !uploadXmlsToDevice()) {
            log("uploadXmlsToDevice failed");
            _setError(Entry::UpgradeErrorNetworkErr);
            return;
        }
        log("send upgrade");
        if (m_bIsCancel || !triggerUpgrade()) {
            log("triggerUpgrade failed");
            _setError(Entry::UpgradeErrorNetworkErr);
            return;
        }
        log("wait finished");
        watchUpgrade("success", "query finished failed");
    }();

    if (m_upgradeState != Entry::UpgradeStateFinished) {
        if (bIsStartUpgrade && !bIsWaitUpgradeReady) {
            // The device took the start: leave it ready for the next attempt.
            if (m_bIsCancel || m_errorCode != Entry::UpgradeErrorNetworkErr) {
                log("send cancel");
                cancelUpgrade();
            } else {
                log("no need send cancel");
            }
        }
        // A step cut short by a cancel has usually recorded a network error on its way out. The
        // cancelled state replaces it and the code is cleared, so the user's own action is not
        // shown as a failure.
        if (m_bIsCancel) {
            m_upgradeState = Entry::UpgradeStateCancelled;
            m_errorCode = Entry::UpgradeErrorNone;
            log("cancel");
        } else {
            // A step that recorded the error state keeps its own code; one that returned without
            // doing so is given the network error.
            if (m_upgradeState != Entry::UpgradeStateError)
                _setError(Entry::UpgradeErrorNetworkErr);
            log("failed");
        }
    }
    _updateUpgradeState();
    // The socket was opened in this run and is released here too, on the same thread, because a Qt
    // socket must not be used or destroyed from another one.
    m_upgradeUdpSocket.reset();
}

// Asks for the device information and the password state until both have arrived or the cycles are
// used up. True means both replies are in; false means cancelled, or failed with the network error
// recorded.
bool CUpgradeCommandClient::_queryDeviceData()
{
    // Flags and data are cleared together, so a reply kept from an earlier query cannot pass for a
    // new one.
    m_bIsGetDeviceInfo = false;
    m_bIsGetPasswordState = false;
    _resetUpgradeDeviceInfoData();
    const auto haveBoth = [this] { return m_bIsGetDeviceInfo && m_bIsGetPasswordState; };
    for (int cycle = 0; cycle < m_timing.queryCycles && !haveBoth(); ++cycle) {
        if (m_bIsCancel)
            return false;
        // Only the missing question is repeated. If the first cycle brought the device information
        // but no password state, the second asks for the password state alone.
        if ((!m_bIsGetDeviceInfo && !_getDeviceInfoFromUpgrade())
            || (!m_bIsGetPasswordState && !_getDevicePasswordStateFromUpgrade())) {
            _setError(Entry::UpgradeErrorNetworkErr);
            return false;
        }
        // The wait ends early once both replies are in. False can only mean a cancel here, so no
        // error is recorded.
        if (!_wait(m_timing.queryCycleMs, haveBoth))
            return false;
    }
    if (!haveBoth()) {
        _setError(Entry::UpgradeErrorNetworkErr);
        return false;
    }
    return true;
}

// Decides what run() has to do. True with both outputs false means the device is up to date;
// bIsDeviceCurrentUpgrading means watch only; bIsNeedUpgrade means upload. The package's own
// description is checked before the device is asked, so a broken package fails without network
// traffic.
bool CUpgradeCommandClient::_getDeviceDataFromUpgrade(bool &bIsNeedUpgrade, bool &bIsDeviceCurrentUpgrading)
{
    const char *const operation = "_getDeviceDataFromUpgrade";
    bIsNeedUpgrade = false;
    bIsDeviceCurrentUpgrading = false;

    const QString infoPath = m_qsUpgradeFolderPath + QStringLiteral("/info.xml");
    const QString version = _getPackageInfoXmlVersion(infoPath);
    if (version != QLatin1String("1.0")) {
        _setError(Entry::UpgradeErrorPackageFileError);
        _debugLine(operation, QStringLiteral("info.xml version failed, version = ") + version);
        return false;
    }
    if (!LocalUpgradeHelperFunc::getPackageInfoXmlValue(infoPath, &m_pkgXmlInfo)) {
        _setError(Entry::UpgradeErrorPackageFileError);
        _debugLine(operation, QStringLiteral("read info.xml failed"));
        return false;
    }
    const LocalUpgradeHelperFunc::PackageInfoXmlValue &pkg = m_pkgXmlInfo;
    _debugLine(operation, QStringLiteral("package_id=") + pkg.package_id);
    _debugLine(operation, QStringLiteral("package_name=") + pkg.package_name);
    _debugLine(operation, QStringLiteral("model=") + pkg.model);
    _debugLine(operation, QStringLiteral("bsp_version_from=") + pkg.bsp_version_from);
    _debugLine(operation, QStringLiteral("bsp_version_to=") + pkg.bsp_version_to);
    _debugLine(operation, QStringLiteral("sw_version=") + pkg.sw_version);
    _debugLine(operation, QStringLiteral("connection_timeout_secs=") + QString::number(pkg.connection_timeout_secs));
    for (const auto &entry : pkg.entry_list)
        _debugLine(operation, QStringLiteral("sw_edition=") + entry.sw_edition);

    if (!_queryDeviceData())
        return false;
    // A reference to the member, so after the second query below it shows the new replies.
    upgradeDeviceInfo &dev = m_stUpgradeDeviceInfo;
    _debugLine(operation, QStringLiteral("qsUIDeviceId=") + dev.qsUIDeviceId);
    // The device did not say whether it is upgrading. It gets one pause and one more query; if the
    // answer is still empty, it is treated as not upgrading.
    if (dev.qsIsUpgrading.isEmpty()) {
        if (!_wait(m_timing.upgradingUnknownPauseMs) || !_queryDeviceData())
            return false;
    }
    // This check has to stay ahead of the password proof and of every upload.
    if (!_isExpectedDevice()) {
        _setError(Entry::UpgradeErrorUnSupportedDevice);
        _debugLine(operation, QStringLiteral("device id isn't mapping : ") + dev.qsDeviceId);
        return false;
    }
    // Returns before the package checks, since the package is not going to be used on a device
    // that is already upgrading.
    if (dev.qsIsUpgrading == QLatin1String("true")) {
        bIsDeviceCurrentUpgrading = true;
        return true;
    }

    // A device that reports a protocol version is judged by the package description alone. One
    // that reports none must also appear in the model table and, for one model, meet the edition
    // limits.
    if (!dev.qsProtocolVersion.isEmpty()) {
        if (dev.qsProtocolVersion != QLatin1String("1.0") && dev.qsProtocolVersion != QLatin1String("2.0")) {
            _setError(Entry::UpgradeErrorUnSupportedDevice);
            _debugLine(operation, QStringLiteral("this device isn't support model=") + dev.modelName
                           + QStringLiteral(", ProtocolVersion=") + dev.qsProtocolVersion);
            return false;
        }
        _debugLine(operation, QStringLiteral("qsProtocolVersion = ") + dev.qsProtocolVersion);
        if (!_isCanUsedThisPackageFor1_0()) {
            // The range check has already stored the error code, so only the state is set;
            // _setError() would overwrite the more precise code.
            m_upgradeState = Entry::UpgradeStateError;
            _debugLine(operation, QStringLiteral("package isn't mapping"));
            return false;
        }
    } else {
        _debugLine(operation, QStringLiteral("no Protocol version control"));
        if (!_isSupportDeviceUpgrade(dev.modelName)) {
            _setError(Entry::UpgradeErrorUnSupportedDevice);
            _debugLine(operation, QStringLiteral("this device isn't support model=") + dev.modelName);
            return false;
        }
        if (!_isCanUsedThisPackage()) {
            m_upgradeState = Entry::UpgradeStateError;
            _debugLine(operation, QStringLiteral("package isn't mapping"));
            return false;
        }
    }
    if (!_praseXmlFileData(bIsNeedUpgrade))
        return false;
    // The password is checked only when there is something to upload and the public key needed to
    // encrypt it is at hand.
    if (!bIsNeedUpgrade || m_qsRsaPublickKey.isEmpty())
        return true;
    return _proveDevicePassword();
}

bool CUpgradeCommandClient::_isExpectedDevice()
{
    // A device that took over the address must neither be upgraded nor be offered the password
    // the task holds for another device.
    if (m_qsDeviceId.isEmpty())
        return true;
    const upgradeDeviceInfo &dev = m_stUpgradeDeviceInfo;
    // A device that reports no qsDeviceId is refused even if its qsUIDeviceId matches the task.
    return !dev.qsDeviceId.isEmpty() && (m_qsDeviceId == dev.qsDeviceId || m_qsDeviceId == dev.qsUIDeviceId);
}

// Sends the encrypted password and waits for the verdict. Only silence leads to another attempt; a
// mismatch ends the upgrade at once, so a wrong password is not sent again and again.
bool CUpgradeCommandClient::_proveDevicePassword()
{
    for (int attempt = 0; attempt < m_timing.queryCycles; ++attempt) {
        if (m_bIsCancel)
            return false;
        // Both flags are cleared before sending, so the verdict read below belongs to this attempt
        // or a late reply to the one before, not to an earlier run.
        m_bIsGetPasswordVerify = false;
        m_bIsPasswordMatch = false;
        if (!_setDeviceEncryptedPassword(m_qsUserPassword)) {
            _setError(Entry::UpgradeErrorNetworkErr);
            return false;
        }
        if (!_wait(m_timing.queryCycleMs, [this] { return m_bIsGetPasswordVerify; }))
            return false;
        if (m_bIsGetPasswordVerify) {
            if (m_bIsPasswordMatch)
                return true;
            _setError(Entry::UpgradeErrorPasswordMismatch);
            return false;
        }
    }
    _setError(Entry::UpgradeErrorNetworkErr);
    return false;
}

// Polls the device until it says the upgrade is over or the package's time limit passes. It
// returns false on a cancel, a failed send or the time limit, without recording an error; the
// caller does that.
bool CUpgradeCommandClient::_queryDeviceUpdateCommpleted()
{
    const char *const operation = "_queryDeviceUpdateCommpleted";
    // Copied before the reset below, because the polls refill the device data and their id is
    // compared with this one.
    const QString rememberedId = m_stUpgradeDeviceInfo.qsDeviceId;
    // Widened before multiplying, so that a large number of seconds does not overflow 32 bits. A
    // limit of 600 gives 600000 ms; a limit of 0 skips the loop and fails.
    const qint64 upgradeTimeoutMsec = qint64(m_pkgXmlInfo.connection_timeout_secs) * 1000;
    m_bIsGetDeviceInfo = false;
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : _queryDeviceUpdateCommpleted wait");
    _resetUpgradeDeviceInfoData();

    if (m_bIsCancel || !_wait(m_timing.pollPauseMs))
        return false;
    _debugLine(operation, QStringLiteral("start detect, timeout = ") + QString::number(upgradeTimeoutMsec));
    QElapsedTimer overall;
    overall.start();
    int counter = 0;
    while (overall.elapsed() < upgradeTimeoutMsec) {
        if (m_bIsCancel)
            return false;
        QElapsedTimer cycle;
        cycle.start();
        m_bIsGetDeviceInfo = false;
        if (!_getDeviceInfoFromUpgrade())
            return false;
        if (!_wait(m_timing.pollCycleMs, [this] { return m_bIsGetDeviceInfo; }))
            return false;
        // Silence breaks the run of counted replies. The wait above has already used up the whole
        // cycle, so the next question can go out at once.
        if (!m_bIsGetDeviceInfo) {
            counter = 0;
            continue;
        }
        const upgradeDeviceInfo &dev = m_stUpgradeDeviceInfo;
        // If either side has no id, the two cannot be compared and the reply is taken as coming
        // from the expected device.
        const bool noId = dev.qsDeviceId.isEmpty() || rememberedId.isEmpty();
        if (noId || dev.qsDeviceId == rememberedId) {
            const QString kind = noId ? QStringLiteral("get no id") : QStringLiteral("get id");
            ++counter;
            _debugLine(operation, kind + QStringLiteral(", count = ") + QString::number(counter));
            // Covers devices that answer without an upgrading state. Ten such replies in a row
            // bring the counter to 10; the eleventh makes it 11 and counts as success.
            if (counter > 10) {
                _debugLine(operation, kind + QStringLiteral(" full, count = ") + QString::number(counter));
                return true;
            }
            if (dev.qsIsUpgrading == QLatin1String("false")) {
                _debugLine(operation, kind + QStringLiteral(" upgrade ok"));
                return true;
            }
            // A state that is present but not "false" means the upgrade is still going on, so
            // counting starts over.
            if (!dev.qsIsUpgrading.isEmpty())
                counter = 0;
        } else {
            counter = 0;
        }
        // Fills up the cycle so that questions keep an even pace: a reply after 300 ms of a 1000
        // ms cycle leaves 700 ms to wait.
        if (!_wait(m_timing.pollCycleMs - cycle.elapsed()))
            return false;
    }
    _debugLine(operation, QStringLiteral("failed"));
    return false;
}

void CUpgradeCommandClient::_debugLine(const char *operation, const QString &text) const
{
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : ") + QLatin1String(operation) + QStringLiteral(" : ")
            + text;
}

// Stores the error code and logs the reason, but leaves the upgrade state to the caller, unlike
// _setError(). The fixed false result lets a check end with a single return statement.
bool CUpgradeCommandClient::_fail(UpgradeError error, const char *operation, const QString &reason)
{
    m_errorCode = error;
    _debugLine(operation, reason);
    return false;
}

QString CUpgradeCommandClient::_getPackageInfoXmlVersion(const QString &filePath) const
{
    QFile file(filePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A missing or unreadable file gives an empty version above, which the caller refuses like any
    // version other than "1.0".
    return LocalUpgradeHelperFunc::distinctPackageInfoXMLver(file.read(InfoXmlHeadBytes));
}

// Finds the model name that the package descriptors use for this device. A device with a protocol
// version goes by its own name; for others the table translates it, and an unlisted model leaves
// the name empty.
void CUpgradeCommandClient::_mappingDeviceInfoToXmlData()
{
    upgradeDeviceInfo &info = m_stUpgradeDeviceInfo;
    if (!info.qsProtocolVersion.isEmpty()) {
        info.xmlModelName = info.modelName;
        return;
    }
    info.xmlModelName.clear();
    for (const UpgradePackageTables::ModelMapping &row : UpgradePackageTables::modelMappings()) {
        if (info.modelName == QLatin1String(row.modelName)) {
            info.xmlModelName = QLatin1String(row.xmlModelName);
            return;
        }
    }
}

// The comparison is case-sensitive, unlike the comparison of model names with the package.
bool CUpgradeCommandClient::_isSupportDeviceUpgrade(const QString &modelName) const
{
    for (const UpgradePackageTables::ModelMapping &row : UpgradePackageTables::modelMappings()) {
        if (modelName == QLatin1String(row.modelName))
            return true;
    }
    return false;
}

// Checks model, edition and firmware range in that order and tells the two package kinds apart. A
// rejection has stored its error code through _fail(), while setting the error state is left to
// the callers of the two wrappers below.
CUpgradeCommandClient::PackageRange CUpgradeCommandClient::_checkPackageRange(const char *operation)
{
    const LocalUpgradeHelperFunc::PackageInfoXmlValue &pkg = m_pkgXmlInfo;
    const upgradeDeviceInfo &dev = m_stUpgradeDeviceInfo;
    const QString range
        = QStringLiteral("from %1 to %2 : %3").arg(pkg.bsp_version_from, pkg.bsp_version_to, dev.updateNum);

    if (pkg.model.isEmpty() || pkg.entry_list.isEmpty()) {
        _fail(Entry::UpgradeErrorPackageFileError, operation, QStringLiteral("data is empty"));
        return PackageRange::Rejected;
    }
    if (pkg.model.toUpper() != dev.modelName.toUpper()) {
        _fail(Entry::UpgradeErrorUnSupportedPackage, operation,
              QStringLiteral("model name isn't mapping : %1 : %2").arg(pkg.model, dev.modelName));
        return PackageRange::Rejected;
    }
    const QString edition = dev.swEdition.toUpper();
    // The loop runs on after a match, so that the message can name all the editions in the
    // package.
    bool editionListed = false;
    QStringList editions;
    for (const LocalUpgradeHelperFunc::PackageInfoXmlValue::Entry &entry : pkg.entry_list) {
        editions.append(entry.sw_edition);
        editionListed = editionListed || entry.sw_edition.toUpper() == edition;
    }
    if (!editionListed) {
        _fail(Entry::UpgradeErrorUnSupportedPackage, operation,
              QStringLiteral("sw_edition isn't mapping : %1 : %2").arg(editions.join(QLatin1Char(',')), dev.swEdition));
        return PackageRange::Rejected;
    }
    if (pkg.bsp_version_from.isEmpty() || pkg.bsp_version_to.isEmpty()) {
        _fail(Entry::UpgradeErrorPackageFileError, operation,
              QStringLiteral("version isn't mapping : ") + range);
        return PackageRange::Rejected;
    }
    // Equal texts mark a direct package, for example from "5.2" to "5.2". It is accepted here
    // whatever firmware the device runs.
    if (pkg.bsp_version_from == pkg.bsp_version_to)
        return PackageRange::Direct;

    const QStringList from = pkg.bsp_version_from.split(QLatin1Char('.'));
    const QStringList to = pkg.bsp_version_to.split(QLatin1Char('.'));
    if (from.size() != 2 || to.size() != 2) {
        _fail(Entry::UpgradeErrorPackageFileError, operation,
              QStringLiteral("version format failed : ") + range);
        return PackageRange::Rejected;
    }
    // Pairs compare as numbers, major first: 4.10 is newer than 4.7, which a text comparison would
    // get wrong. A part that is not a number becomes 0.
    const Version fromVersion{from.at(0).toInt(), from.at(1).toInt()};
    const Version toVersion{to.at(0).toInt(), to.at(1).toInt()};
    if (fromVersion < toVersion) {
        // For a package from 4.7 to 5.2, a device on 4.5 is too old and refused, while 4.7 and
        // 4.10 pass. The upper end is not compared with the device; images that are not newer are
        // left out later.
        if (Version{dev.majorVersion, dev.minorVersion} < fromVersion) {
            _fail(Entry::UpgradeErrorUnSupportedPackage, operation,
                  QStringLiteral("version is unsupport pkg : ") + range);
            return PackageRange::Rejected;
        }
        return PackageRange::Normal;
    }
    // Also equal numbers written differently (4.07 and 4.7): the package does not say which
    // firmware it replaces.
    _fail(Entry::UpgradeErrorPackageFileError, operation, QStringLiteral("version isn't mapping : ") + range);
    return PackageRange::Rejected;
}

bool CUpgradeCommandClient::_isCanUsedThisPackageFor1_0()
{
    return _checkPackageRange("_isCanUsedThisPackageFor1_0") != PackageRange::Rejected;
}

// Adds to the range check a minimum firmware for one model, which depends on the device's edition
// and on whether the package is direct or normal.
bool CUpgradeCommandClient::_isCanUsedThisPackage()
{
    const char *const operation = "_isCanUsedThisPackage";
    const PackageRange range = _checkPackageRange(operation);
    if (range == PackageRange::Rejected)
        return false;
    const upgradeDeviceInfo &dev = m_stUpgradeDeviceInfo;
    if (dev.modelName != QLatin1String(UpgradePackageTables::LimitedModel))
        return true;

    using UpgradePackageTables::PackageKind;
    const UpgradePackageTables::EditionLimit &limit = UpgradePackageTables::editionLimit(
        range == PackageRange::Direct ? PackageKind::Direct : PackageKind::Normal, dev.swEdition);
    // The device passes only if its edition is allowed at all and its firmware is at or above the
    // minimum; otherwise the table's reason goes to the log.
    if (limit.allowed && Version{dev.majorVersion, dev.minorVersion} >= Version{limit.minMajor, limit.minMinor})
        return true;
    return _fail(Entry::UpgradeErrorUnSupportedDevice, operation,
                 QStringLiteral("%1 : %2 : %3").arg(QLatin1String(limit.reason), dev.updateNum, dev.swEdition));
}

// Reads update.xml and returns the names of the descriptors to use, leaving in two member flags
// whether they are normal or direct. The flags hold until the next call, and _praseXmlFileData()
// relies on them. An empty list means unreadable, nothing suitable, or both kinds mixed.
QStringList CUpgradeCommandClient::GetFileFromUpdateXml(const QString &filePath)
{
    m_bIsGetNormalUpgrade = false;
    m_bIsGetDirectUpgrade = false;
    QStringList files;
    qint32 max = 0;

    QDomDocument doc;
    if (!loadDescriptor(filePath, doc))
        return files;
    const QDomElement releases = responseBody(doc, QStringLiteral("UpgradeReleases"));
    if (releases.isNull())
        return files;

    // The walk ends at the first sibling that is not an element, as the devices' own reader does.
    for (QDomNode node = releases.firstChildElement(QStringLiteral("Release")); node.isElement();
         node = node.nextSibling()) {
        const QString updateNo = node.toElement().attribute(QStringLiteral("UpdateNo"));
        if (updateNo.isEmpty())
            continue;
        qDebug().noquote() << "GetFileFromUpdateXml : returnStr = " + updateNo;
        if (updateNo.startsWith(QLatin1Char('-'))) {
            // Once a normal release has been taken, a direct one makes the package ambiguous: the
            // list is emptied and the caller reports a package error. The branch below does the
            // same the other way round.
            if (m_bIsGetNormalUpgrade) {
                m_bIsGetNormalUpgrade = false;
                files.clear();
                break;
            }
            // The leading minus is cut off before the major number is read: "-5.2" gives 5 and the
            // name update_-5.x.xml.
            const int major = updateNo.mid(1).section(QLatin1Char('.'), 0, 0).toInt();
            files.append(QStringLiteral("update_-%1.x.xml").arg(major));
            m_bIsGetDirectUpgrade = true;
        } else {
            if (m_bIsGetDirectUpgrade) {
                m_bIsGetDirectUpgrade = false;
                files.clear();
                break;
            }
            const int major = updateNo.section(QLatin1Char('.'), 0, 0).toInt();
            // Takes one descriptor per major number, provided the numbers rise. For a device on
            // major 4, releases 3.9, 4.7, 4.9 and 5.2 give update_4.x.xml and update_5.x.xml: 3 is
            // too old, and 4.9 does not exceed the 4 already seen.
            if (major > max) {
                max = major;
                if (major >= m_stUpgradeDeviceInfo.majorVersion) {
                    m_bIsGetNormalUpgrade = true;
                    files.append(QStringLiteral("update_%1.x.xml").arg(major));
                }
            }
        }
    }
    return files;
}

// Appends the images of one descriptor to m_ImageInfoListFromServer. The list gathers the images
// of several calls, so the caller must empty it before the first one.
bool CUpgradeCommandClient::_getStructExtendFromUpdate2Xml(const QString &filePath)
{
    const char *const operation = "_getStructExtendFromUpdate2Xml";
    QDomDocument doc;
    bool opened = false;
    if (!loadDescriptor(filePath, doc, &opened)) {
        _debugLine(operation, opened ? QStringLiteral("xml content failed") : QStringLiteral("xml open failed"));
        return false;
    }

    const QDomElement versions = responseBody(doc, QStringLiteral("Versions"));
    // With a wrong root, error code or body the element is null, so the loop does not run and no
    // image is added.
    for (QDomElement version = versions.firstChildElement(QStringLiteral("Version")); !version.isNull();
         version = version.nextSiblingElement()) {
        const QString dataType = version.attribute(QStringLiteral("DataType"));
        const QString updateNo = version.attribute(QStringLiteral("UpdateNo"));
        const bool isImage = dataType.compare(QLatin1String("Patch"), Qt::CaseInsensitive) == 0
            || dataType.compare(QLatin1String("BSP"), Qt::CaseInsensitive) == 0;
        if (!isImage || updateNo.isEmpty())
            continue;

        CImageVersionInfo_Extend record;
        record.Updated = version.attribute(QStringLiteral("Updated"));
        record.UpdateNo = updateNo;
        record.DataType = dataType;
        const QStringList numbers = updateNo.split(QLatin1Char('.'));
        // The sign only marks a direct release and is dropped here: "-5.2" gives major 5 and minor
        // 2, and "5" alone gives minor 0.
        record.UpdateNoMajor = std::abs(numbers.at(0).toInt());
        record.UpdateNoMinor = numbers.size() > 1 ? numbers.at(1).toInt() : 0;

        // If the first child is not an element, this is a null element whose attributes read as
        // empty, and the size falls back to 0.
        const QDomElement patch = version.firstChild().toElement();
        CImageDataTypeInfo &info = record.PatchInfo;
        info.id = patch.attribute(QStringLiteral("id"));
        info.boardName = patch.attribute(QStringLiteral("boardName"));
        info.modelName = patch.attribute(QStringLiteral("modelName"));
        info.MD5 = patch.attribute(QStringLiteral("MD5"));
        info.SizeInKB = patch.attribute(QStringLiteral("SizeInKB"), QStringLiteral("0")).toLongLong();
        info.attribute = patch.attribute(QStringLiteral("attribute"));
        info.version = patch.attribute(QStringLiteral("version"));
        info.URL = patch.attribute(QStringLiteral("URL"));
        m_ImageInfoListFromServer.append(record);
    }

    if (m_ImageInfoListFromServer.isEmpty()) {
        _debugLine(operation, QStringLiteral("xml list failed"));
        return false;
    }
    return true;
}

// Collects the images to upload into m_uploadingFiles2 and decides whether the device needs them.
// False means the package cannot be used, with state and code recorded; a device that is already
// up to date is a success with bIsNeedUpgrade false.
bool CUpgradeCommandClient::_praseXmlFileData(bool &bIsNeedUpgrade)
{
    const char *const operation = "_praseXmlFileData";
    bIsNeedUpgrade = false;
    auto fail = [this, operation](UpgradeError error, const QString &reason) {
        m_upgradeState = Entry::UpgradeStateError;
        return _fail(error, operation, reason);
    };
    const upgradeDeviceInfo &dev = m_stUpgradeDeviceInfo;

    const QString updateXml = m_qsUpgradeFolderPath + QStringLiteral("/update.xml");
    if (!QFileInfo::exists(updateXml))
        return fail(Entry::UpgradeErrorPackageFileError, QStringLiteral("xml file no found"));
    m_updateXmlList = GetFileFromUpdateXml(updateXml);
    // Emptied here because the calls below only append; images of an earlier run would otherwise
    // be uploaded again.
    m_ImageInfoListFromServer.clear();
    if (m_updateXmlList.isEmpty())
        return fail(Entry::UpgradeErrorPackageFileError, QStringLiteral("xml file parse failed"));

    for (const QString &name : std::as_const(m_updateXmlList)) {
        _debugLine(operation, QStringLiteral("latestUpdateXml = ") + name);
        const QString path = m_qsUpgradeFolderPath + QLatin1Char('/') + name;
        if (!QFileInfo::exists(path))
            return fail(Entry::UpgradeErrorPackageFileError, QStringLiteral("x.x.xml file no found"));
        if (!_getStructExtendFromUpdate2Xml(path))
            return fail(Entry::UpgradeErrorPackageFileError, QStringLiteral("x.x.xml parse failed"));
    }

    m_uploadingFiles2.clear();
    const Version device{dev.majorVersion, dev.minorVersion};
    for (const CImageVersionInfo_Extend &image : std::as_const(m_ImageInfoListFromServer)) {
        const QString &imageModel = image.PatchInfo.modelName;
        // Either name will do: the one the device reports or the one the descriptors use for it.
        // One image for another model refuses the whole package, even if its version would have
        // been skipped.
        if (imageModel.compare(dev.modelName, Qt::CaseInsensitive) != 0
            && imageModel.compare(dev.xmlModelName, Qt::CaseInsensitive) != 0) {
            return fail(Entry::UpgradeErrorUnSupportedPackage,
                        QStringLiteral("update file isn't mapping device : %1 : %2").arg(imageModel, dev.modelName));
        }
        // A normal upgrade takes only newer images: on a device with 4.7, those for 4.5 and 4.7
        // are left out and 4.9 is taken. A direct one takes them all.
        if (m_bIsGetNormalUpgrade && Version{image.UpdateNoMajor, image.UpdateNoMinor} <= device)
            continue;
        // The id comes from a file inside the package; a path in it would send any file on this
        // PC to the device.
        // Image ids become paths inside the package folder: only a plain file name may.
        if (!isPlainFileName(image.PatchInfo.id)) {
            return fail(Entry::UpgradeErrorPackageFileError,
                        QStringLiteral("file name is not plain, id=") + image.PatchInfo.id);
        }
        const QString path = m_qsUpgradeFolderPath + QLatin1Char('/') + image.PatchInfo.id;
        if (!QFileInfo(path).isFile())
            return fail(Entry::UpgradeErrorPackageFileError, QStringLiteral("file no found, file path=") + path);
        // The list being walked stays unchanged; only the copy gets the path, so an image with a
        // path is one whose file was found.
        CImageVersionInfo_Extend taken = image;
        taken.PatchInfo.PathForDownload = path;
        m_uploadingFiles2.append(taken);
    }

    if (m_bIsGetNormalUpgrade) {
        // Nothing left after the filter means the device already has the newest firmware in the
        // package, and run() then reports it as finished.
        bIsNeedUpgrade = !m_uploadingFiles2.isEmpty();
        if (!bIsNeedUpgrade)
            _debugLine(operation, QStringLiteral("update, package version is to small ") + dev.updateNum);
    } else {
        // The list cannot be empty here: a direct upgrade skips no image, and a descriptor set
        // without images was refused above.
        const CImageVersionInfo_Extend &last = m_uploadingFiles2.constLast();
        // The last image stands for the version of the package. The test is for a difference, not
        // for newer, so a direct package with 5.2 is also installed on a device with 5.4.
        bIsNeedUpgrade = Version{last.UpdateNoMajor, last.UpdateNoMinor} != device;
        if (!bIsNeedUpgrade)
            _debugLine(operation, QStringLiteral("direct, package is same version ") + dev.updateNum);
    }
    return true;
}
