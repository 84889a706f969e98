#pragma once

#include "localUpgradeServer/communication/cimageversioninfo.h"
#include "localUpgradeServer/communication/upgradedeviceinfo.h"
#include "localUpgradeServer/main/upgradeworker.h"
#include "localupgrade/localupgradeentry.h"
#include "localupgrade/localupgradehelperfunc.h"

#include <QString>
#include <QStringList>

#include <atomic>

class tst_CUpgradeCommandClient;

// The upgrade worker of one device. Before anything is sent to the device it decides from the
// unpacked package's descriptors (info.xml, update.xml and the update_x.x.xml files) and from what
// the device said about itself whether the package fits, which images must go out and whether the
// device needs them at all. Those decisions touch only the worker's own fields and no socket, so
// they run and are tested without the thread; every refusal sets m_errorCode to a
// LocalUpgradeStatusEntry::UpgradeError value.
class CUpgradeCommandClient final : public UpgradeWorker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CUpgradeCommandClient)

public:
    explicit CUpgradeCommandClient(const UpgradeWorkerParams &params);
    ~CUpgradeCommandClient() override;

    void setCancel() override;

    // The release list of an update.xml: the names (relative to the package folder) of the
    // update_x.x.xml files that apply to this device. Also sets which kind of release it offers;
    // a file that mixes direct and normal releases gives an empty list.
    QStringList GetFileFromUpdateXml(const QString &filePath);

protected:
    void run() override;

private:
    friend class tst_CUpgradeCommandClient;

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

    UpgradeState m_upgradeState = LocalUpgradeStatusEntry::UpgradeStateUploading;
    UpgradeError m_errorCode = LocalUpgradeStatusEntry::UpgradeErrorNone;
    std::atomic_bool m_bIsCancel = false;

    LocalUpgradeHelperFunc::PackageInfoXmlValue m_pkgXmlInfo;
    upgradeDeviceInfo m_stUpgradeDeviceInfo;

    CImageVersionInfoList m_uploadingFiles2;
    QStringList m_updateXmlList;
    CImageVersionInfoList m_ImageInfoListFromServer;
    bool m_bIsGetDirectUpgrade = false;
    bool m_bIsGetNormalUpgrade = false;
};
