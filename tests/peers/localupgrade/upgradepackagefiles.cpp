/*
 * Builds the text and bytes of an upgrade package in memory and writes nothing to disk. The XML is
 * joined from strings without escaping, so arguments must already be fit for an XML attribute.
 * release11 ties the other functions together: the same byte arrays go into the returned files and
 * into the MD5 values of the image list, which keeps the two in agreement.
 */
#include "peers/localupgrade/upgradepackagefiles.h"

#include "localupgrade/localupgradehelperfunc.h"

#include <QCryptographicHash>

namespace UpgradePackageFiles {

QByteArray releasesXml(const QStringList &releases)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Response ErrorCode=\"00\"><UpgradeReleases>\n";
    for (const QString &release : releases) {
        // A plain "11.0" becomes a Release element with UpdateNo="11.0"; an item such as "<!-- x
        // -->" goes in untouched, which lets a caller place odd content in the list.
        if (release.startsWith(QLatin1Char('<')))
            xml += release.toUtf8();
        else
            xml += "  <Release UpdateNo=\"" + release.toUtf8() + "\" Updated=\"2026-01-01\"/>";
        xml += '\n';
    }
    xml += "</UpgradeReleases></Response>\n";
    return xml;
}

QByteArray versionElement(const QString &dataType, const QString &updateNo, const QString &id, const QString &model,
                          const QByteArray &content)
{
    // Hashed over the raw image bytes, giving 32 lowercase hex digits.
    const QByteArray md5 = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    // SizeInKB stays 1 whatever the content's length, and updateNo fills both UpdateNo and
    // version.
    return "  <Version DataType=\"" + dataType.toUtf8() + "\" UpdateNo=\"" + updateNo.toUtf8()
        + "\" Updated=\"2026-01-01\"><Patch id=\"" + id.toUtf8() + "\" boardName=\"B1\" modelName=\"" + model.toUtf8()
        + "\" MD5=\"" + md5 + "\" SizeInKB=\"1\" attribute=\"a\" version=\"" + updateNo.toUtf8() + "\" URL=\"\"/></Version>\n";
}

QByteArray versionsXml(const QByteArray &elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Response ErrorCode=\"00\"><Versions>\n" + elements
        + "</Versions></Response>\n";
}

QList<QPair<QString, QByteArray>> release11(const QString &model, const QByteArray &rootfs, int timeoutSecs)
{
    LocalUpgradeHelperFunc::PackageInfoXmlValue info;
    info.package_id = QStringLiteral("pkg-1");
    info.package_name = QStringLiteral("Release 11");
    info.model = model;
    info.bsp_version_from = QStringLiteral("10.0");
    info.bsp_version_to = QStringLiteral("11.0");
    info.sw_version = QStringLiteral("11.0");
    info.connection_timeout_secs = timeoutSecs;
    info.entry_list.append({QStringLiteral("STD")});
    const QString updateNo = QStringLiteral("11.0");
    const QByteArray kernel = "image kernel.bin of 11.0";
    // An empty rootfs means the default text, so the second image is never empty.
    const QByteArray root = rootfs.isEmpty() ? QByteArray("image rootfs.img.bin of 11.0") : rootfs;
    const QString patch = QStringLiteral("Patch");
    // The Patch ids below equal the file names here; rename both together.
    return {
        {QStringLiteral("info.xml"), LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(info)},
        {QStringLiteral("update.xml"), releasesXml({updateNo})},
        {QStringLiteral("kernel.bin"), kernel},
        {QStringLiteral("rootfs.img.bin"), root},
        {QStringLiteral("update_11.x.xml"),
         versionsXml(versionElement(patch, updateNo, QStringLiteral("kernel.bin"), model, kernel)
                     + versionElement(patch, updateNo, QStringLiteral("rootfs.img.bin"), model, root))},
    };
}

} // namespace UpgradePackageFiles
