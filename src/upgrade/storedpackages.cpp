/*
 * Walks the package handler's folder list in its order and makes one metadata lookup per folder on
 * each call; with no readable folder the list is empty.
 */
#include "upgrade/storedpackages.h"

#include "upgrade/localupgradepackagehandler.h"

namespace __LocalUpgradeSelectDialog {

QList<StoredPackage> storedPackages()
{
    QList<StoredPackage> packages;
    for (const QString &folder : LocalUpgradePackageHandler::listPackageFolders()) {
        StoredPackage package{folder, {}};
        if (LocalUpgradeHelperFunc::getPackageInfoXmlValue(folder + QStringLiteral("/info.xml"), &package.info))
            packages.append(package);
    }
    return packages;
}

} // namespace __LocalUpgradeSelectDialog
