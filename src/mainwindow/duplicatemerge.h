#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "devicemanager/devicemanager.h"

// How duplicate device records (devices bearing one device ID) are merged into one: which sets
// need the user to choose, which device of a set stays, and the description the kept device ends
// up with. Pure functions over the manager's duplicate sets; the main window asks the questions
// and sends the requests.
namespace DuplicateMerge {

// Device ID key to the devices bearing it, in list order, ordered by the key.
using DuplicateRecords = QMap<quint32, DeviceManager::pDuplicateList>;

struct SplitSets
{
    // Sets whose devices sit in different groups: the user picks the device to keep.
    DuplicateRecords conflicting;
    // Sets whose devices all sit in the same groups: merged without a choice.
    DuplicateRecords consistent;
};

// One device kept and the devices that go in its favour.
struct MergeStep
{
    Device *kept = nullptr;
    QList<Device *> discarded;
};

// Sets of two or more devices, split by whether the group list of any device differs from that of
// the device before it. Sets of one device are left out.
SplitSets splitDuplicateSets(const DuplicateRecords &records);

// The first online device of the set, else its first; null for an empty set.
Device *keptDevice(const QList<Device *> &set);

// The kept device (first online, else first) and the rest of each consistent set.
QList<MergeStep> consistentMergeSteps(const DuplicateRecords &consistent);

// The user's choice: for each key the first device of kept stays and the devices listed under the
// same key in discarded go. Keys without a kept device are skipped.
QList<MergeStep> chosenMergeSteps(const DuplicateRecords &kept, const DuplicateRecords &discarded);

// The kept description followed by each discarded description, joined with " | ". Empty texts add
// nothing, so the result never starts or ends with a separator.
QString mergedDescription(const QString &kept, const QStringList &discarded);

// The description the kept device gets when the step is carried out.
QString mergedDescription(const MergeStep &step);

} // namespace DuplicateMerge
