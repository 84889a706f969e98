#pragma once

#include "localupgrade/localupgradehelperfunc.h"

#include <QList>
#include <QString>

namespace __LocalUpgradeSelectDialog {

// A package an earlier run unpacked into the package store.
struct StoredPackage
{
    QString folder; // absolute path of its folder in the store
    LocalUpgradeHelperFunc::PackageInfoXmlValue info;
};

// The store's packages, newest folder first, read afresh on every call; a folder whose
// "info.xml" does not read is no package.
QList<StoredPackage> storedPackages();

} // namespace __LocalUpgradeSelectDialog
