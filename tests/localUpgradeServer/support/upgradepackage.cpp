#include "support/upgradepackage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

UpgradePackage::UpgradePackage(const QString &folder)
    : m_folder(folder)
{
    QDir().mkpath(folder);
}

void UpgradePackage::writeFile(const QString &relativePath, const QByteArray &data) const
{
    const QString path = m_folder + QLatin1Char('/') + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(data), data.size());
}

void UpgradePackage::writeInfo(const LocalUpgradeHelperFunc::PackageInfoXmlValue &info) const
{
    writeFile(QStringLiteral("info.xml"), LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(info));
}

void UpgradePackage::writeReleases(const QStringList &releases) const
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Response ErrorCode=\"00\"><UpgradeReleases>\n";
    for (const QString &release : releases) {
        if (release.startsWith(QLatin1Char('<')))
            xml += release.toUtf8();
        else
            xml += "  <Release UpdateNo=\"" + release.toUtf8() + "\" Updated=\"2026-01-01\"/>";
        xml += '\n';
    }
    xml += "</UpgradeReleases></Response>\n";
    writeFile(QStringLiteral("update.xml"), xml);
}

void UpgradePackage::writeImages(const QStringList &lines, const QStringList &missing,
                                 const QHash<QString, QByteArray> &contents) const
{
    QMap<QString, QByteArray> lists;
    QStringList order;
    for (const QString &line : lines) {
        const QStringList f = line.split(QLatin1Char(' '));
        QVERIFY2(f.size() == 4 || f.size() == 5, qPrintable(line));
        const QString &file = f.at(0), &updateNo = f.at(1), &id = f.at(2), &model = f.at(3);
        const QString dataType = f.size() == 5 ? f.at(4) : QStringLiteral("Patch");
        const QByteArray content = contents.value(id, "image " + id.toUtf8() + " of " + updateNo.toUtf8());
        if (!missing.contains(id))
            writeFile(id, content);
        const QByteArray md5 = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
        if (!lists.contains(file))
            order.append(file);
        lists[file] += "  <Version DataType=\"" + dataType.toUtf8() + "\" UpdateNo=\"" + updateNo.toUtf8()
            + "\" Updated=\"2026-01-01\"><Patch id=\"" + id.toUtf8() + "\" boardName=\"B1\" modelName=\""
            + model.toUtf8() + "\" MD5=\"" + md5 + "\" SizeInKB=\"1\" attribute=\"a\" version=\"" + updateNo.toUtf8()
            + "\" URL=\"\"/></Version>\n";
    }
    for (const QString &file : std::as_const(order)) {
        writeFile(file,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Response ErrorCode=\"00\"><Versions>\n"
                      + lists.value(file) + "</Versions></Response>\n");
    }
}

void UpgradePackage::writeRelease11(const QString &model, const QByteArray &rootfs, int timeoutSecs) const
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
    writeInfo(info);
    writeReleases({QStringLiteral("11.0")});
    QHash<QString, QByteArray> contents;
    if (!rootfs.isEmpty())
        contents.insert(QStringLiteral("rootfs.img.bin"), rootfs);
    writeImages({QStringLiteral("update_11.x.xml 11.0 kernel.bin ") + model,
                 QStringLiteral("update_11.x.xml 11.0 rootfs.img.bin ") + model},
                {}, contents);
}
