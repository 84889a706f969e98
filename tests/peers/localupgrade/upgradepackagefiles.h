#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The files of an unpacked upgrade package as a device's upgrade service takes them: the release
// list (update.xml), the image lists (update_x.x.xml) with each image's MD5, and the images.
// The tests write them into folders; zelo-simpackage packs them into a .zpkg.
namespace UpgradePackageFiles {

// update.xml with one "Release" element per release number; an item that starts with "<" is
// written as it stands (a comment, another element).
QByteArray releasesXml(const QStringList &releases);

// One "Version" element of an image list, for the image id of that content.
QByteArray versionElement(const QString &dataType, const QString &updateNo, const QString &id, const QString &model,
                          const QByteArray &content);

// An image list of the given "Version" elements.
QByteArray versionsXml(const QByteArray &elements);

// A whole package for model from 10.0 to 11.0 ("STD" edition) with two images, kernel.bin and
// rootfs.img.bin; the second holds rootfs when it is not empty, else a short text. Each file is
// its path in the package and its bytes, info.xml first.
QList<QPair<QString, QByteArray>> release11(const QString &model, const QByteArray &rootfs = {}, int timeoutSecs = 5);

} // namespace UpgradePackageFiles
