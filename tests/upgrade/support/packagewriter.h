#pragma once

#include <QByteArray>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>
#include <zlib.h>

#include "localupgrade/localupgradehelperfunc.h"
#include "upgrade/localupgradepackagehandler.h"

// Makes upgrade packages the way they are made for real: entries encrypted with the pass phrase,
// deflated at the fastest level so that the tests and the benchmark spend their time unpacking.
namespace PackageWriter {

// Firmware-like content: it compresses to about half.
inline QByteArray image(qint64 size, quint32 seed = 2463534242u)
{
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = seed | 1;
    for (qint64 i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char((x & 0x0f) + 'a');
    }
    return data;
}

inline bool addEntry(QuaZip &zip, const QString &name, const QByteArray &data, const QByteArray &password)
{
    QuaZipFile file(&zip);
    // Traditional zip encryption needs the CRC before the data.
    const quint32 crc = crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()));
    if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name), password.constData(), crc, Z_DEFLATED, Z_BEST_SPEED))
        return false;
    file.write(data);
    file.close();
    return file.getZipError() == 0;
}

inline QByteArray infoXml(const QString &packageId, const QString &name)
{
    LocalUpgradeHelperFunc::PackageInfoXmlValue value;
    value.package_id = packageId;
    value.package_name = name;
    value.series = QStringLiteral("ZB-B");
    value.model = QStringLiteral("ZB-B8");
    value.bsp_version_from = QStringLiteral("4.0.0");
    value.bsp_version_to = QStringLiteral("4.7.2");
    value.sw_version = QStringLiteral("4.7.2.1188");
    value.entry_list.append({QStringLiteral("standard")});
    return LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value);
}

// A package with its information, its update documents and an image of imageSize bytes.
inline bool writePackage(const QString &path, const QString &packageId, qint64 imageSize, bool withInfo = true,
                  const QByteArray &password = LocalUpgradePackageHandler::DefaultPassPhrase)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = true;
    if (withInfo)
        ok = PackageWriter::addEntry(zip, QStringLiteral("info.xml"), infoXml(packageId, QStringLiteral("ZeloBeam B8 4.7.2")), password);
    ok = ok && PackageWriter::addEntry(zip, QStringLiteral("update.xml"), "<update/>", password)
        && PackageWriter::addEntry(zip, QStringLiteral("image.bin"), PackageWriter::image(imageSize), password);
    zip.close();
    return ok && zip.getZipError() == 0;
}

} // namespace PackageWriter
