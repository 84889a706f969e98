#pragma once

#include "localupgrade/localupgradehelperfunc.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Writes an unpacked upgrade package into a folder: info.xml, update.xml and update_x.x.xml
// descriptors and small image files with their MD5, so tests never need binary fixtures.
class UpgradePackage final
{
public:
    explicit UpgradePackage(const QString &folder);

    const QString &folder() const { return m_folder; }

    void writeInfo(const LocalUpgradeHelperFunc::PackageInfoXmlValue &info) const;
    // update.xml with one "Release" element per release number; an item that starts with "<" is
    // written as it stands (a comment, another element).
    void writeReleases(const QStringList &releases) const;
    // Image lines "file updateNo id model [dataType]": the update_x.x.xml files they name, each
    // with its "Version" elements in line order, and (unless listed in missing) the image files,
    // whose id is taken as a path relative to the package folder. An image listed in contents
    // gets those bytes instead of a short text.
    void writeImages(const QStringList &lines, const QStringList &missing = {},
                     const QHash<QString, QByteArray> &contents = {}) const;
    // A whole package for model from 10.0 to 11.0 ("STD" edition) with two images, kernel.bin and
    // rootfs.img.bin; the second holds rootfs when it is not empty, else a short text.
    void writeRelease11(const QString &model, const QByteArray &rootfs = {}, int timeoutSecs = 5) const;
    // Writes one file relative to the package folder, creating its parent folders.
    void writeFile(const QString &relativePath, const QByteArray &data) const;

private:
    QString m_folder;
};
