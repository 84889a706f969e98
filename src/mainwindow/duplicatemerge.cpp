/*
 * Turns sets of devices that share an ID into merge steps and a joined description.
 * splitDuplicateSets sorts the sets first; consistent ones go to consistentMergeSteps, which picks
 * the kept device itself, while a user's choice comes in through chosenMergeSteps. The steps hold
 * plain device pointers, so they are good only while those devices exist.
 */
#include "mainwindow/duplicatemerge.h"

namespace DuplicateMerge {

SplitSets splitDuplicateSets(const DuplicateRecords &records)
{
    SplitSets split;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        const DeviceManager::pDuplicateList &set = it.value();
        if (!set || set->size() < 2)
            continue;
        bool conflicting = false;
        // Comparing neighbours is enough: if each equals the one before, all are equal. Groups A,
        // A, B stop the loop at i = 2 with a conflict.
        for (qsizetype i = 1; i < set->size() && !conflicting; ++i)
            conflicting = set->at(i)->getInfo(DeviceInfo::e_Device_Group)
                != set->at(i - 1)->getInfo(DeviceInfo::e_Device_Group);
        (conflicting ? split.conflicting : split.consistent).insert(it.key(), set);
    }
    return split;
}

Device *keptDevice(const QList<Device *> &set)
{
    for (Device *device : set) {
        if (device->info()->flag(DeviceInfo::e_Device_Online))
            return device;
    }
    return set.isEmpty() ? nullptr : set.first();
}

QList<MergeStep> consistentMergeSteps(const DuplicateRecords &consistent)
{
    QList<MergeStep> steps;
    for (const DeviceManager::pDuplicateList &set : consistent) {
        if (!set)
            continue;
        MergeStep step;
        step.kept = keptDevice(*set);
        if (!step.kept)
            continue;
        for (Device *device : std::as_const(*set)) {
            // Compared by pointer, so the kept device is left out wherever it stands: of a
            // (offline), b (online), c (offline), b stays and a, c go in list order.
            if (device != step.kept)
                step.discarded.append(device);
        }
        steps.append(step);
    }
    return steps;
}

QList<MergeStep> chosenMergeSteps(const DuplicateRecords &kept, const DuplicateRecords &discarded)
{
    QList<MergeStep> steps;
    for (auto it = kept.cbegin(); it != kept.cend(); ++it) {
        if (!it.value() || it.value()->isEmpty() || !it.value()->first())
            continue;
        MergeStep step;
        step.kept = it.value()->first();
        // A key missing from discarded gives a null list here; the step is still added, with
        // nothing to discard.
        if (const DeviceManager::pDuplicateList others = discarded.value(it.key())) {
            for (Device *device : std::as_const(*others)) {
                if (device && device != step.kept)
                    step.discarded.append(device);
            }
        }
        steps.append(step);
    }
    return steps;
}

QString mergedDescription(const QString &kept, const QStringList &discarded)
{
    QString merged = kept;
    for (const QString &description : discarded) {
        if (description.isEmpty())
            continue;
        // The first text that is not empty starts the result without a separator: kept "" with
        // discarded "", "A", "B" gives "A | B".
        if (merged.isEmpty())
            merged = description;
        else
            merged += QStringLiteral(" | ") + description;
    }
    return merged;
}

QString mergedDescription(const MergeStep &step)
{
    QStringList discarded;
    discarded.reserve(step.discarded.size());
    for (const Device *device : step.discarded)
        discarded.append(device->getInfo(DeviceInfo::e_Device_Description));
    return mergedDescription(step.kept->getInfo(DeviceInfo::e_Device_Description), discarded);
}

} // namespace DuplicateMerge
