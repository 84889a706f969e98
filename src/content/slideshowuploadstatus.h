#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Device;

// The signage page's upload status, worked out from plain facts about the devices and the jobs
// of the signage queue, so the view's numbers can be checked without devices or widgets. The
// page gathers the facts once per tick (one pass over devices and jobs) and hands them here.

// The ended and scheduled jobs of one group, or of every device.
struct UploadJobHistory {
    QList<Device *> scheduled; // queued at least once
    QList<Device *> finished;
    QList<Device *> failed;
    QList<Device *> cancelled;

    bool hasEnded() const { return !finished.isEmpty() || !failed.isEmpty() || !cancelled.isEmpty(); }
};

// The devices of one group by device type, with the group's job history.
struct UploadStatusGroup {
    static constexpr int TypeCount = 26;
    // The name of the group that stands for every device.
    static QString allName();

    struct TypeLists {
        QList<Device *> uploading;
        QList<Device *> pending;
        QList<Device *> idle;
        QList<Device *> all;
    };

    QString name; // empty for the unassigned devices
    std::array<TypeLists, TypeCount + 1> perType; // index = device type; 0 unused
    int activeType = 0; // type of the last uploading or pending device
    UploadJobHistory history;
    QList<int> types; // types with devices, ascending

    const TypeLists &ofType(int type) const;
};

namespace SlideshowUploadStatus {

// What the page knows of one device at a tick.
struct DeviceFacts {
    Device *device = nullptr;
    int type = 0; // 0 when its model names no known type: then it is in no per-type list
    QStringList groups; // empty for an unassigned device
    bool uploading = false;
    bool pending = false;
};

// What the page knows of one job of the signage queue.
struct JobFacts {
    Device *device = nullptr; // the owner of the job's handler
    int enqueueCount = 0;
    int state = 0; // 0 running or waiting, 1 finished, 2 failed, 3 cancelled
    double progress = 0.0;
};

// The history of the jobs whose device is in the group; a null name takes every job.
UploadJobHistory jobHistory(
    const QList<JobFacts> &jobs, const QList<DeviceFacts> &devices, const QString &group);

// One status group per name of groupNames, then the unassigned devices, then every device under
// UploadStatusGroup::allName(). activeType gets the last non-zero active type of the list.
QList<UploadStatusGroup> collect(const QStringList &groupNames, const QList<DeviceFacts> &devices,
    const QList<JobFacts> &jobs, int *activeType);

// The groups named by a " | " list merged into one, named with the list.
UploadStatusGroup merge(const QList<UploadStatusGroup> &groups, const QString &groupName);

// The share of group (normally every device's) that devices hold, named name: for a page opened
// on devices whose title names no group, such as the whole list or the unassigned devices.
UploadStatusGroup subset(const UploadStatusGroup &group, const QList<Device *> &devices, const QString &name);

// How far a group is with the devices of a type, 0 to 100: ended jobs count whole, the
// uploading devices of the type by their average progress, over the scheduled devices.
int groupProgress(const UploadStatusGroup &group, int type, const QList<JobFacts> &jobs);

struct ScheduleButtons {
    QString addText;
    bool addEnabled = false;
    QString cancelText;
    bool cancelEnabled = false;
};

// "Add" offers the devices of the type not scheduled yet, "Cancel" the ones uploading or waiting.
ScheduleButtons groupScheduleButtons(const UploadStatusGroup &group, int type);

// One row of the group table: name, status, total, finished, failed, cancelled.
struct GroupRow {
    QString name;
    QString status;
    int total = 0;
    int finished = 0;
    int failed = 0;
    int cancelled = 0;
};

// The rows of the group table: every group but the unassigned devices and all devices.
QList<GroupRow> groupRows(const QList<UploadStatusGroup> &groups, int type);

} // namespace SlideshowUploadStatus
