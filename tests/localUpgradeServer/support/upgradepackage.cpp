/*
 * Writes the XML descriptors and image files of a package below one folder, which the constructor
 * creates. The other write methods all go through writeFile(), with most of the XML built by
 * UpgradePackageFiles. A check that fails in here returns from the method it stands in, not from
 * the calling test.
 */
#include "support/upgradepackage.h"

#include "peers/localupgrade/upgradepackagefiles.h"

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
    writeFile(QStringLiteral("update.xml"), UpgradePackageFiles::releasesXml(releases));
}

void UpgradePackage::writeImages(const QStringList &lines, const QStringList &missing,
                                 const QHash<QString, QByteArray> &contents) const
{
    QMap<QString, QByteArray> lists;
    QStringList order;
    for (const QString &line : lines) {
        // Single spaces part the fields, so "update_10.x.xml 10.5 b.bin ZB-B8" has four and takes
        // "Patch" as its data type.
        const QStringList f = line.split(QLatin1Char(' '));
        QVERIFY2(f.size() == 4 || f.size() == 5, qPrintable(line));
        const QString &file = f.at(0), &updateNo = f.at(1), &id = f.at(2), &model = f.at(3);
        const QString dataType = f.size() == 5 ? f.at(4) : QStringLiteral("Patch");
        const QByteArray content = contents.value(id, "image " + id.toUtf8() + " of " + updateNo.toUtf8());
        // An image listed as missing still gets its element below, so the descriptor names a file
        // that is not there.
        if (!missing.contains(id))
            writeFile(id, content);
        // Has to come before lists[file] below, which creates the key; after it, no name would
        // reach order and no descriptor would be written.
        if (!lists.contains(file))
            order.append(file);
        lists[file] += UpgradePackageFiles::versionElement(dataType, updateNo, id, model, content);
    }
    for (const QString &file : std::as_const(order))
        writeFile(file, UpgradePackageFiles::versionsXml(lists.value(file)));
}

void UpgradePackage::writeRelease11(const QString &model, const QByteArray &rootfs, int timeoutSecs) const
{
    for (const auto &[path, bytes] : UpgradePackageFiles::release11(model, rootfs, timeoutSecs))
        writeFile(path, bytes);
}
