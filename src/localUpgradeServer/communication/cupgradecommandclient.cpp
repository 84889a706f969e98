#include "localUpgradeServer/communication/cupgradecommandclient.h"

#include "localUpgradeServer/communication/upgradepackagetables.h"

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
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

// Image ids become paths inside the package folder: only a plain file name may.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String(".."));
}

} // namespace

CUpgradeCommandClient::CUpgradeCommandClient(const UpgradeWorkerParams &params)
    : m_qsTaskUuid(params.task_id)
    , m_qsDeviceUuid(params.entry_id)
    , m_deviceIndex(params.device_index)
    , m_qsDeviceId(params.device_id)
    , m_qsIp(params.device_ip)
    , m_qsUpgradeFolderPath(params.source_url)
    , m_qsUserPassword(params.device_password)
{
    qDebug().noquote() << m_qsDeviceUuid << ": CUpgradeCommandClient : m_qsIp=" << m_qsIp;
}

CUpgradeCommandClient::~CUpgradeCommandClient() = default;

void CUpgradeCommandClient::setCancel()
{
    qDebug().noquote() << m_qsDeviceUuid << ": CUpgradeCommandClient : setCancel";
    m_bIsCancel = true;
}

void CUpgradeCommandClient::run()
{
    // The device channel is not wired yet: end with one final report rather than leave the task
    // handler waiting for a worker that never finishes.
    m_upgradeState = m_bIsCancel ? Entry::UpgradeStateCancelled : Entry::UpgradeStateError;
    m_errorCode = m_bIsCancel ? Entry::UpgradeErrorNone : Entry::UpgradeErrorUnknown;
    Q_EMIT sigUpgradeState(m_qsTaskUuid, m_deviceIndex, m_upgradeState, m_errorCode);
}

void CUpgradeCommandClient::_debugLine(const char *operation, const QString &text) const
{
    qDebug().noquote() << m_qsDeviceUuid + QStringLiteral(" : ") + QLatin1String(operation) + QStringLiteral(" : ")
            + text;
}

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
    return LocalUpgradeHelperFunc::distinctPackageInfoXMLver(file.read(InfoXmlHeadBytes));
}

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

bool CUpgradeCommandClient::_isSupportDeviceUpgrade(const QString &modelName) const
{
    for (const UpgradePackageTables::ModelMapping &row : UpgradePackageTables::modelMappings()) {
        if (modelName == QLatin1String(row.modelName))
            return true;
    }
    return false;
}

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
    if (pkg.bsp_version_from == pkg.bsp_version_to)
        return PackageRange::Direct;

    const QStringList from = pkg.bsp_version_from.split(QLatin1Char('.'));
    const QStringList to = pkg.bsp_version_to.split(QLatin1Char('.'));
    if (from.size() != 2 || to.size() != 2) {
        _fail(Entry::UpgradeErrorPackageFileError, operation,
              QStringLiteral("version format failed : ") + range);
        return PackageRange::Rejected;
    }
    const Version fromVersion{from.at(0).toInt(), from.at(1).toInt()};
    const Version toVersion{to.at(0).toInt(), to.at(1).toInt()};
    if (fromVersion < toVersion) {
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
    if (limit.allowed && Version{dev.majorVersion, dev.minorVersion} >= Version{limit.minMajor, limit.minMinor})
        return true;
    return _fail(Entry::UpgradeErrorUnSupportedDevice, operation,
                 QStringLiteral("%1 : %2 : %3").arg(QLatin1String(limit.reason), dev.updateNum, dev.swEdition));
}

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
            if (m_bIsGetNormalUpgrade) {
                m_bIsGetNormalUpgrade = false;
                files.clear();
                break;
            }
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
        record.UpdateNoMajor = std::abs(numbers.at(0).toInt());
        record.UpdateNoMinor = numbers.size() > 1 ? numbers.at(1).toInt() : 0;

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
        if (imageModel.compare(dev.modelName, Qt::CaseInsensitive) != 0
            && imageModel.compare(dev.xmlModelName, Qt::CaseInsensitive) != 0) {
            return fail(Entry::UpgradeErrorUnSupportedPackage,
                        QStringLiteral("update file isn't mapping device : %1 : %2").arg(imageModel, dev.modelName));
        }
        if (m_bIsGetNormalUpgrade && Version{image.UpdateNoMajor, image.UpdateNoMinor} <= device)
            continue;
        // The id comes from a file inside the package; a path in it would send any file on this
        // PC to the device.
        if (!isPlainFileName(image.PatchInfo.id)) {
            return fail(Entry::UpgradeErrorPackageFileError,
                        QStringLiteral("file name is not plain, id=") + image.PatchInfo.id);
        }
        const QString path = m_qsUpgradeFolderPath + QLatin1Char('/') + image.PatchInfo.id;
        if (!QFileInfo(path).isFile())
            return fail(Entry::UpgradeErrorPackageFileError, QStringLiteral("file no found, file path=") + path);
        CImageVersionInfo_Extend taken = image;
        taken.PatchInfo.PathForDownload = path;
        m_uploadingFiles2.append(taken);
    }

    if (m_bIsGetNormalUpgrade) {
        bIsNeedUpgrade = !m_uploadingFiles2.isEmpty();
        if (!bIsNeedUpgrade)
            _debugLine(operation, QStringLiteral("update, package version is to small ") + dev.updateNum);
    } else {
        const CImageVersionInfo_Extend &last = m_uploadingFiles2.constLast();
        bIsNeedUpgrade = Version{last.UpdateNoMajor, last.UpdateNoMinor} != device;
        if (!bIsNeedUpgrade)
            _debugLine(operation, QStringLiteral("direct, package is same version ") + dev.updateNum);
    }
    return true;
}
