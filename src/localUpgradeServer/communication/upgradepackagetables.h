#pragma once

#include <QString>
#include <QtGlobal>

#include <span>

// The fixed tables behind the package compatibility check: which older devices (those that do not
// announce an upload protocol) can be upgraded at all and under which model name the update
// descriptors list them, and which firmware a "ZB-B8" must already run, by software edition,
// before a package may be sent to it.
namespace UpgradePackageTables {

struct ModelMapping
{
    const char *modelName;
    const char *xmlModelName;
};

// Exact, case-sensitive model names.
std::span<const ModelMapping> modelMappings();

// The one model whose editions carry firmware limits.
inline constexpr char LimitedModel[] = "ZB-B8";

enum class PackageKind { Direct, Normal };

// One row of the edition limits. A null edition is the row for every edition no other row of the
// same kind names; a row that is not allowed refuses the package whatever the device runs.
struct EditionLimit
{
    PackageKind kind;
    const char *edition;
    bool allowed;
    // The lowest device firmware (major, minor) that may take the package.
    qint32 minMajor;
    qint32 minMinor;
    // The reason of the refusal in the debug line.
    const char *reason;
};

// The row for a package kind and a device edition (compared exactly); never null.
const EditionLimit &editionLimit(PackageKind kind, const QString &swEdition);

} // namespace UpgradePackageTables
