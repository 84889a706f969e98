/*
 * Turns plain snapshots of devices and jobs into per-group upload lists, and those into the
 * progress value, button texts and table rows. The collecting step sorts devices and jobs into
 * groups; merging and narrowing derive one further group from such results, and the remaining
 * functions only read them. No state is kept between calls, and Device pointers are compared and
 * copied but not dereferenced.
 */
#include "content/slideshowuploadstatus.h"

#include "core/messages.h"
#include "device/devicevalues.h"

#include <QHash>
#include <QSet>

#include <algorithm>

QString UploadStatusGroup::allName()
{
    return QStringLiteral("__$$ALL$$__");
}

// Types outside 1 to 26 read slot 0, which buildGroup leaves empty, so type 27 gives empty lists
// instead of an access past the array.
const UploadStatusGroup::TypeLists &UploadStatusGroup::ofType(int type) const
{
    return perType.at(type >= 1 && type <= TypeCount ? type : 0);
}

namespace SlideshowUploadStatus {

namespace {

QString msg(int id)
{
    return Messages::getInstance()->get(id);
}

// Scheduling and outcome are recorded independently: a job with enqueueCount 2 and state 1 is
// added once to scheduled and once to finished. Devices are not checked for duplicates, so a
// device with two jobs can appear twice.
void addJob(UploadJobHistory &history, const JobFacts &job)
{
    if (job.enqueueCount > 0)
        history.scheduled.append(job.device);
    switch (job.state) {
    case 1:
        history.finished.append(job.device);
        break;
    case 2:
        history.failed.append(job.device);
        break;
    case 3:
        history.cancelled.append(job.device);
        break;
    default:
        break;
    }
}

// Splits the devices of each type into uploading, pending and idle, which are disjoint and
// together make up all. A device whose type is out of range is left out of the lists, though its
// jobs still count in the history passed in.
UploadStatusGroup buildGroup(
    const QString &name, const QList<const DeviceFacts *> &devices, UploadJobHistory history)
{
    UploadStatusGroup group;
    group.name = name;
    for (const DeviceFacts *facts : devices) {
        if (facts->type < 1 || facts->type > UploadStatusGroup::TypeCount)
            continue;
        UploadStatusGroup::TypeLists &lists = group.perType[facts->type];
        lists.all.append(facts->device);
        // Uploading is tested first, so a device with both flags set is listed as uploading only.
        // Each active device overwrites activeType, so the last one in list order decides.
        if (facts->uploading) {
            lists.uploading.append(facts->device);
            group.activeType = facts->type;
        } else if (facts->pending) {
            lists.pending.append(facts->device);
            group.activeType = facts->type;
        } else {
            lists.idle.append(facts->device);
        }
    }
    // Counting upwards keeps types ascending and free of duplicates without a sort.
    for (int type = 1; type <= UploadStatusGroup::TypeCount; ++type) {
        if (!group.perType[type].all.isEmpty())
            group.types.append(type);
    }
    group.history = std::move(history);
    return group;
}

// Appends the entries of from that into does not hold yet.
template <typename T> void unite(QList<T> &into, const QList<T> &from)
{
    // Duplicates already in into stay, while an entry repeated in from is added once: [A, A]
    // united with [A, B, B] gives [A, A, B].
    for (const T &entry : from) {
        if (!into.contains(entry))
            into.append(entry);
    }
}

} // namespace

UploadJobHistory jobHistory(
    const QList<JobFacts> &jobs, const QList<DeviceFacts> &devices, const QString &group)
{
    UploadJobHistory history;
    // Only a null name takes this shortcut, which also counts jobs whose device is missing from
    // devices. An empty but non-null name goes through the membership test below.
    if (group.isNull()) {
        for (const JobFacts &job : jobs)
            addJob(history, job);
        return history;
    }
    QSet<const Device *> members;
    for (const DeviceFacts &facts : devices) {
        if (facts.groups.contains(group))
            members.insert(facts.device);
    }
    for (const JobFacts &job : jobs) {
        if (members.contains(job.device))
            addJob(history, job);
    }
    return history;
}

QList<UploadStatusGroup> collect(const QStringList &groupNames, const QList<DeviceFacts> &devices,
    const QList<JobFacts> &jobs, int *activeType)
{
    // One pass over the devices and one over the jobs sort both into their groups.
    QHash<QString, QList<const DeviceFacts *>> byGroup;
    QHash<const Device *, const DeviceFacts *> factsOf;
    QList<const DeviceFacts *> unassigned;
    QList<const DeviceFacts *> everyone;
    everyone.reserve(devices.size());
    for (const DeviceFacts &facts : devices) {
        // The lists and the hash point into devices, which must stay unchanged until the groups
        // are built; buildGroup copies what it needs, so none of these pointers leave the
        // function.
        everyone.append(&facts);
        factsOf.insert(facts.device, &facts);
        if (facts.groups.isEmpty())
            unassigned.append(&facts);
        // A device in two groups is listed in both, and its jobs are counted in both below.
        for (const QString &name : facts.groups)
            byGroup[name].append(&facts);
    }
    QHash<QString, UploadJobHistory> historyOf;
    UploadJobHistory unassignedHistory;
    UploadJobHistory allHistory;
    for (const JobFacts &job : jobs) {
        // Done before the device lookup, so a job whose device is not among the facts still counts
        // for all devices, but for no other group.
        addJob(allHistory, job);
        const DeviceFacts *facts = factsOf.value(job.device);
        if (!facts)
            continue;
        if (facts->groups.isEmpty())
            addJob(unassignedHistory, job);
        for (const QString &name : facts->groups)
            addJob(historyOf[name], job);
    }

    QList<UploadStatusGroup> groups;
    groups.reserve(groupNames.size() + 2);
    // A name without devices or jobs gets empty defaults here, so the result keeps one group per
    // requested name, in the given order.
    for (const QString &name : groupNames)
        groups.append(buildGroup(name, byGroup.value(name), historyOf.value(name)));
    groups.append(buildGroup(QString(""), unassigned, unassignedHistory));
    groups.append(buildGroup(UploadStatusGroup::allName(), everyone, allHistory));

    // The group of all devices comes last and sees every active device of a valid type, so it
    // settles the result: type 3 uploading followed by type 7 pending in devices gives 7.
    int active = 0;
    for (const UploadStatusGroup &group : std::as_const(groups)) {
        if (group.activeType != 0)
            active = group.activeType;
    }
    if (activeType)
        *activeType = active;
    return groups;
}

UploadStatusGroup merge(const QList<UploadStatusGroup> &groups, const QString &groupName)
{
    QStringList names = DeviceValues::splitGroupList(groupName);
    // When splitting yields nothing, the unsplit name is the one to match.
    if (names.isEmpty())
        names.append(groupName);
    UploadStatusGroup merged;
    bool first = true;
    for (const UploadStatusGroup &group : groups) {
        if (!names.contains(group.name))
            continue;
        // The first match is copied whole and later ones are united into it. Without a match the
        // default group is returned, whose name is empty rather than groupName.
        if (first) {
            merged = group;
            merged.name = groupName;
            first = false;
            continue;
        }
        for (int type = 1; type <= UploadStatusGroup::TypeCount; ++type) {
            UploadStatusGroup::TypeLists &into = merged.perType[type];
            const UploadStatusGroup::TypeLists &from = group.perType[type];
            unite(into.uploading, from.uploading);
            unite(into.pending, from.pending);
            unite(into.idle, from.idle);
            unite(into.all, from.all);
        }
        unite(merged.history.scheduled, group.history.scheduled);
        unite(merged.history.finished, group.history.finished);
        unite(merged.history.failed, group.history.failed);
        unite(merged.history.cancelled, group.history.cancelled);
        unite(merged.types, group.types);
        if (group.activeType != 0)
            merged.activeType = group.activeType;
    }
    // Uniting appends new types at the end, so [2, 5] with [3] becomes [2, 5, 3]; sorting restores
    // the ascending order.
    std::sort(merged.types.begin(), merged.types.end());
    return merged;
}

// Filters a copy of the group, leaving the original untouched. The order of devices across types
// is not stored, so activeType becomes the highest type with an active device, not the last active
// device's type.
UploadStatusGroup subset(const UploadStatusGroup &group, const QList<Device *> &devices, const QString &name)
{
    const auto keep = [&devices](QList<Device *> &list) {
        list.removeIf([&devices](Device *device) { return !devices.contains(device); });
    };
    UploadStatusGroup part = group;
    part.name = name;
    part.activeType = 0;
    part.types.clear();
    for (int type = 1; type <= UploadStatusGroup::TypeCount; ++type) {
        UploadStatusGroup::TypeLists &lists = part.perType[type];
        keep(lists.uploading);
        keep(lists.pending);
        keep(lists.idle);
        keep(lists.all);
        if (!lists.all.isEmpty())
            part.types.append(type);
        if (!lists.uploading.isEmpty() || !lists.pending.isEmpty())
            part.activeType = type;
    }
    keep(part.history.scheduled);
    keep(part.history.finished);
    keep(part.history.failed);
    keep(part.history.cancelled);
    return part;
}

// With 4 scheduled, 1 finished, 1 failed and two uploads at 50 and 100, the average is 0.75 and
// the result is (2 + 0.75) / 4 * 100 = 68.75, cut to 68. The uploads together weigh as much as one
// job.
int groupProgress(const UploadStatusGroup &group, int type, const QList<JobFacts> &jobs)
{
    const UploadJobHistory &history = group.history;
    // Also keeps the division at the end from dividing by zero.
    if (history.scheduled.isEmpty())
        return 0;
    const QList<Device *> &uploading = group.ofType(type).uploading;
    double average = 0.0;
    if (!uploading.isEmpty()) {
        double sum = 0.0;
        for (const JobFacts &job : jobs) {
            if (uploading.contains(job.device))
                sum += job.progress / 100.0;
        }
        average = sum / double(uploading.size());
    }
    const double ended = double(history.finished.size() + history.failed.size() + history.cancelled.size());
    return int((ended + average) / double(history.scheduled.size()) * 100.0);
}

ScheduleButtons groupScheduleButtons(const UploadStatusGroup &group, int type)
{
    const UploadStatusGroup::TypeLists &lists = group.ofType(type);
    // The history spans all types of the group, so this can drop below zero: 2 devices of the type
    // and 3 scheduled entries give -1, and the add button stays disabled without a count.
    const int free = int(lists.all.size()) - int(group.history.scheduled.size());
    const int active = int(lists.uploading.size() + lists.pending.size());
    const QString count = QStringLiteral(" (%1)");
    ScheduleButtons buttons;
    buttons.addText = msg(103);
    buttons.cancelText = msg(50);
    if (free > 0) {
        buttons.addText += count.arg(free);
        buttons.addEnabled = true;
    }
    if (active > 0) {
        buttons.cancelText += count.arg(active);
        buttons.cancelEnabled = true;
    }
    return buttons;
}

QList<GroupRow> groupRows(const QList<UploadStatusGroup> &groups, int type)
{
    QList<GroupRow> rows;
    for (const UploadStatusGroup &group : groups) {
        if (group.name.isEmpty() || group.name == UploadStatusGroup::allName())
            continue;
        const UploadStatusGroup::TypeLists &lists = group.ofType(type);
        GroupRow row;
        row.name = group.name;
        // The total covers the chosen type only, while the three counts after it cover the history
        // of the whole group.
        row.total = int(lists.all.size());
        row.finished = int(group.history.finished.size());
        row.failed = int(group.history.failed.size());
        row.cancelled = int(group.history.cancelled.size());
        // Uploading outranks pending. With neither, message 49 needs both a device of this type
        // and an ended job in the group; otherwise message 94 is shown.
        if (lists.uploading.isEmpty() && lists.pending.isEmpty())
            row.status = !lists.all.isEmpty() && group.history.hasEnded() ? msg(49) : msg(94);
        else if (!lists.uploading.isEmpty())
            row.status = msg(95);
        else
            row.status = msg(92) + QStringLiteral(" (%1)").arg(lists.pending.size());
        rows.append(row);
    }
    return rows;
}

} // namespace SlideshowUploadStatus
