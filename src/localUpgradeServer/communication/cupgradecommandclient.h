#pragma once

#include "localUpgradeServer/communication/cimageversioninfo.h"
#include "localUpgradeServer/communication/upgradedeviceinfo.h"
#include "localUpgradeServer/communication/upgradetiming.h"
#include "localUpgradeServer/main/upgradeworker.h"
#include "localupgrade/localupgradeentry.h"
#include "localupgrade/localupgradehelperfunc.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>

class QFile;
class QJsonObject;
class QUdpSocket;
class tst_CUpgradeCommandClient;
class tst_CUpgradeCommandClientRun;
struct multiPartDataInfo;

// The upgrade worker of one device. Before anything is sent to the device it decides from the
// unpacked package's descriptors (info.xml, update.xml and the update_x.x.xml files) and from what
// the device said about itself whether the package fits, which images must go out and whether the
// device needs them at all. Those decisions touch only the worker's own fields and no socket, so
// they run and are tested without the thread; every refusal sets m_errorCode to a
// LocalUpgradeStatusEntry::UpgradeError value.
//
// run() then drives the device on the worker's own thread: the device-info and password-state
// queries and the password proof over the device's UDP upgrade channel, then over HTTPS (libcurl)
// the start, the image and descriptor uploads and the trigger, and the poll until the device says
// it is done. Every wait is a timed wait on one condition that setCancel wakes from any thread,
// and every request is bounded, so a silent or stalled device ends the worker in bounded time.
class CUpgradeCommandClient final : public UpgradeWorker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUpgradeCommandClient)

public:
    explicit CUpgradeCommandClient(const UpgradeWorkerParams &params, const UpgradeTiming &timing = {});
    ~CUpgradeCommandClient() override;

    void setCancel() override;

    // The release list of an update.xml: the names (relative to the package folder) of the
    // update_x.x.xml files that apply to this device. Also sets which kind of release it offers;
    // a file that mixes direct and normal releases gives an empty list.
    QStringList GetFileFromUpdateXml(const QString &filePath);

    // Reads and parses every datagram that has reached the upgrade socket. Called by the worker
    // itself after each wait, on its thread; the socket is not watched by an event loop.
    void slot_upgradeUdpSocket_readyRead();

protected:
    void run() override;

private:
    friend class tst_CUpgradeCommandClient;
    friend class tst_CUpgradeCommandClientRun;
    friend struct multiPartDataInfo;

    using UpgradeState = LocalUpgradeStatusEntry::UpgradeState;
    using UpgradeError = LocalUpgradeStatusEntry::UpgradeError;
    enum class PackageRange { Rejected, Direct, Normal };

    // The version of the package information file at that path, empty when it cannot be read.
    QString _getPackageInfoXmlVersion(const QString &filePath) const;
    // Sets xmlModelName from modelName once the device facts are in.
    void _mappingDeviceInfoToXmlData();
    // True for the older models the update descriptors know (exact name).
    bool _isSupportDeviceUpgrade(const QString &modelName) const;
    // The compatibility check for devices that announce an upload protocol.
    bool _isCanUsedThisPackageFor1_0();
    // The compatibility check for devices without one.
    bool _isCanUsedThisPackage();
    // Appends the image records of one update_x.x.xml; true when any record is held now.
    bool _getStructExtendFromUpdate2Xml(const QString &filePath);
    // The whole file selection; on false the state is already UpgradeStateError.
    bool _praseXmlFileData(bool &bIsNeedUpgrade);

    // The upgrade channel.
    bool _openUpgradeSocket();
    bool _sendUpgradeUdpCmd(QUdpSocket *socket, quint8 cmd, quint8 arg1, quint8 arg2, const QByteArray &payload);
    bool _getDeviceInfoFromUpgrade();
    bool _getDevicePasswordStateFromUpgrade();
    bool _setDeviceEncryptedPassword(const QString &password);
    void _praseDeviceInfoFromUpgrade(const QString &payload);
    void _praseDevicePasswordFromUpgrade(const QString &payload);
    void _praseDevicePasswordVerifyFromUpgrade(const QString &payload);
    static quint32 _bytesToInt(const QByteArray &bytes);
    void _resetUpgradeDeviceInfoData();
    void _wakeWaiter();

    // Waits up to msecs or until the cancel; with a done test, reads the replies as they come and
    // ends as soon as done() holds. False only on cancel.
    bool _wait(qint64 msecs, const std::function<bool()> &done = {});
    // The sequence steps of run().
    bool _getDeviceDataFromUpgrade(bool &bIsNeedUpgrade, bool &bIsDeviceCurrentUpgrading);
    bool _queryDeviceData();
    bool _proveDevicePassword();
    bool _isExpectedDevice();
    bool _queryDeviceUpdateCommpleted();
    void _updateUpgradeState();
    void _setError(UpgradeError error);

    // HTTPS.
    bool _getUrlResponeData(const QString &url, int connectTimeoutSecs, QByteArray &reply);
    // endsOnCancel false: the request runs to its end even for a cancelled worker.
    bool _postUrlResponeData(const QString &url, int connectTimeoutSecs, const QByteArray &body, QByteArray &reply,
                             bool endsOnCancel = true);
    bool _upgradeStart();
    bool triggerUpgrade();
    bool cancelUpgrade();
    bool uploadImagesToDevice();
    bool uploadImagesToDeviceStandard();
    bool uploadImagesToDeviceV2_0();
    bool uploadXmlsToDevice();
    // Opens the file of an upload and starts its progress clock; false (logged) when it cannot.
    bool _openUploadFile(const char *operation, const QString &fileName, QFile &file);
    bool uploadSmallFileViaPost(const QString &url, const QString &filePath, const QString &fileName);
    bool uploadFileCheckMd5ViaPost(const QString &url, const QString &filePath, const QString &fileName);
    bool uploadFileCheckMd5ViaPostV2_0(const QString &url, const QString &filePath, const QString &fileName);
    // One image body (a whole file or one piece) through the multi loop; true when the device
    // answered with a status, which is then in httpCode.
    bool _runStreamedUpload(multiPartDataInfo &body, const QString &url, const char *operation, long &httpCode);
    void _updateUploadFileProgress(qint64 bytes, qint64 total);
    void _updateUploadFileProgressV2_0(qint64 bytes, qint64 total, qint64 pkgNum, qint64 pkgIndex);
    bool _uploadEachImage(const std::function<bool(const CImageVersionInfo_Extend &, const QString &)> &sendOnce);
    // The value of a reply key as text: strings as they stand, booleans as "true" or "false",
    // numbers in their shortest form; empty when absent or when the reply is no JSON object.
    static QString _jsonValueText(const QJsonObject &object, const char *key);
    static QString _jsonReplyValue(const QByteArray &reply, const char *key);
    static QString _json_getUploadFileResponseMessage(const QByteArray &reply);
    static QString _json_getFileMd5(const QByteArray &reply);
    static QString _json_parseStatusCode(const QByteArray &reply);

    // The steps both compatibility checks share: model, edition and the package's version range.
    PackageRange _checkPackageRange(const char *operation);
    bool _fail(UpgradeError error, const char *operation, const QString &reason);
    void _debugLine(const char *operation, const QString &text) const;

    QString m_qsTaskUuid;
    QString m_qsDeviceUuid;
    uint m_deviceIndex = 0;
    QString m_qsDeviceId;
    QString m_qsIp;
    QString m_qsUpgradeFolderPath;
    // A secret: never logged.
    QString m_qsUserPassword;
    QString m_qsUrlPath;
    UpgradeTiming m_timing;

    UpgradeState m_upgradeState = LocalUpgradeStatusEntry::UpgradeStateUploading;
    UpgradeError m_errorCode = LocalUpgradeStatusEntry::UpgradeErrorNone;
    std::atomic_bool m_bIsCancel = false;

    LocalUpgradeHelperFunc::PackageInfoXmlValue m_pkgXmlInfo;
    upgradeDeviceInfo m_stUpgradeDeviceInfo;
    QString m_qsRsaPublickKey;
    bool m_bIsGetDeviceInfo = false;
    bool m_bIsGetPasswordState = false;
    bool m_bIsGetPasswordVerify = false;
    bool m_bIsPasswordMatch = false;

    // Made in run(), on the thread that uses it.
    std::unique_ptr<QUdpSocket> m_upgradeUdpSocket;
    QMutex m_pUpgradeUdpDataMutex;
    // Standard: it unlocks and relocks the mutex in this code, where ThreadSanitizer sees it.
    std::condition_variable_any m_upgradeUdpDataWaitCond;

    CImageVersionInfoList m_uploadingFiles2;
    QStringList m_updateXmlList;
    CImageVersionInfoList m_ImageInfoListFromServer;
    bool m_bIsGetDirectUpgrade = false;
    bool m_bIsGetNormalUpgrade = false;

    QString m_md5ForCurrentFile;
    QElapsedTimer m_upgradeProgressTime;
    qint64 m_uploadFileSize = 0;
    uint m_uploadFileIndex = 0;
    uint m_uploadFileTotal = 0;
};

// Makes the device upgrade worker for the program's task handler.
class CUpgradeCommandClientFactory final : public UpgradeWorkerFactory
{
public:
    explicit CUpgradeCommandClientFactory(const UpgradeTiming &timing = {})
        : m_timing(timing)
    {
    }
    UpgradeWorker *createWorker(const UpgradeWorkerParams &params) override;

private:
    const UpgradeTiming m_timing;
};
