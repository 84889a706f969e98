/*
 * Checks how lists of device and job facts become the upload figures of groups. collect turns both
 * lists into UploadStatusGroup entries: the named groups in the order given, then the devices
 * without a group, then a group of every device. The tests read these entries directly or pass
 * them on to groupProgress, groupScheduleButtons, merge and groupRows. Facts and jobs share only
 * the device pointer, so a job belongs to the device built with the same number.
 */
#include "content/slideshowuploadstatus.h"

#include "core/messages.h"

#include <QTest>

using namespace SlideshowUploadStatus;

namespace {

QString msg(int id)
{
    // Expected texts are looked up by id instead of being written out, so a change of wording does
    // not break a comparison.
    return Messages::getInstance()->get(id);
}

// The functions only compare devices, so distinct tokens stand in for them.
Device *token(int n)
{
    // These pointers must never be dereferenced. n starts at 1, since 0 would give a null device.
    return reinterpret_cast<Device *>(quintptr(n) * 64);
}

// An empty groups list makes an unassigned device. Uploading and pending both count as busy when a
// group's active type is chosen.
DeviceFacts device(int n, int type, const QStringList &groups, bool uploading = false, bool pending = false)
{
    return { token(n), type, groups, uploading, pending };
}

// State 0 is a job that has not ended, 1 finished, 2 failed and 3 cancelled, as the history checks
// show. enqueued comes last here because few tests need it, but second in the struct, so the order
// of the braces matters.
JobFacts job(int n, int state, double progress = 0.0, int enqueued = 1)
{
    return { token(n), enqueued, state, progress };
}

// The result points into the list passed in and is valid only as long as that list. The tests
// dereference it unchecked, so the name must be one that was given to collect.
const UploadStatusGroup *named(const QList<UploadStatusGroup> &groups, const QString &name)
{
    for (const UploadStatusGroup &group : groups) {
        if (group.name == name)
            return &group;
    }
    return nullptr;
}

} // namespace

// The signage page's status figures from scripted devices and jobs.
class tst_SlideshowUploadStatus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void groupsByTypeAndActiveType();
    void groupProgressAndButtons();
    void buttons_data();
    void buttons();
    void mergeOfAGroupList();
    void groupTableLeavesOutUnassignedAndAll();
};

void tst_SlideshowUploadStatus::groupsByTypeAndActiveType()
{
    // Type 2 uploads in "Lab"; type 5 waits on an unassigned device; type 0 is unknown.
    const QList<DeviceFacts> devices { device(1, 2, { "Lab" }, true), device(2, 2, { "Lab", "Hall" }),
        device(3, 5, {}, false, true), device(4, 0, { "Lab" }, true), device(5, 7, { "Hall" }) };
    const QList<JobFacts> jobs { job(1, 0, 20), job(3, 0), job(5, 1), job(2, 2, 0, 0) };
    // No device here has type -1, so the 5 checked later must have been written by collect.
    int active = -1;
    const QList<UploadStatusGroup> groups = collect({ "Lab", "Hall" }, devices, jobs, &active);

    QCOMPARE(groups.size(), 4);
    QCOMPARE(groups.at(2).name, QString());
    QCOMPARE(groups.at(3).name, UploadStatusGroup::allName());
    const UploadStatusGroup *lab = named(groups, "Lab");
    QCOMPARE(lab->ofType(2).uploading, QList<Device *> { token(1) });
    QCOMPARE(lab->ofType(2).idle, QList<Device *> { token(2) });
    QCOMPARE(lab->ofType(2).all.size(), 2);
    QCOMPARE(lab->types, QList<int> { 2 }); // the unknown model stays out
    // Device 4 is busy too and comes after device 1, but its type 0 cannot become the active type.
    QCOMPARE(lab->activeType, 2);
    // Devices 2 and 5 are both idle, and a group with no busy device has active type 0.
    QCOMPARE(named(groups, "Hall")->activeType, 0);
    QCOMPARE(named(groups, "Hall")->types, (QList<int> { 2, 7 }));
    QCOMPARE(groups.at(2).ofType(5).pending, QList<Device *> { token(3) });
    QCOMPARE(groups.at(2).activeType, 5);
    // The group of every device comes last: its last busy device decides.
    QCOMPARE(groups.at(3).activeType, 5);
    QCOMPARE(active, 5);

    // Histories per group; a job never queued is not scheduled, but its end still counts.
    QCOMPARE(lab->history.scheduled, QList<Device *> { token(1) });
    QCOMPARE(lab->history.failed, QList<Device *> { token(2) });
    QCOMPARE(named(groups, "Hall")->history.finished, QList<Device *> { token(5) });
    // Jobs 1, 3 and 5 were queued. Job 2 has enqueued 0 and is left out.
    QCOMPARE(groups.at(3).history.scheduled.size(), 3);
    QCOMPARE(jobHistory(jobs, devices, "Hall").failed, QList<Device *> { token(2) });
    // Device 5 belongs to Hall, so a null name here is not limited to the unassigned devices.
    QCOMPARE(jobHistory(jobs, devices, QString()).finished, QList<Device *> { token(5) });
}

void tst_SlideshowUploadStatus::groupProgressAndButtons()
{
    // 4 scheduled: 1 finished, 1 failed, 2 uploading at 50 % and 30 %, plus 1 device not yet.
    const QList<DeviceFacts> devices { device(1, 3, { "G" }), device(2, 3, { "G" }),
        device(3, 3, { "G" }, true), device(4, 3, { "G" }, true), device(5, 3, { "G" }) };
    const QList<JobFacts> jobs { job(1, 1, 100), job(2, 2), job(3, 0, 50), job(4, 0, 30) };
    const QList<UploadStatusGroup> groups = collect({ "G" }, devices, jobs, nullptr);
    const UploadStatusGroup &g = *named(groups, "G");
    // The two ended jobs of four scheduled give 50. The uploads average (50 + 30) / 2 = 40, and 40
    // / 4 adds 10, which makes 60. Device 5 has no job and does not enlarge the divisor.
    QCOMPARE(groupProgress(g, 3, jobs), 60);
    QCOMPARE(groupProgress(g, 4, jobs), 50); // no device of that type uploads: ended ones only
    // The temporary list lives until the whole expression ends, so the pointer from named is still
    // valid inside groupProgress. Without jobs nothing is scheduled, and the result is 0 instead
    // of a division by zero.
    QCOMPARE(groupProgress(*named(collect({ "G" }, devices, {}, nullptr), "G"), 3, {}), 0);
}

void tst_SlideshowUploadStatus::buttons_data()
{
    QTest::addColumn<int>("scheduled");
    QTest::addColumn<int>("uploading");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("add");
    QTest::addColumn<bool>("addEnabled");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<bool>("cancelEnabled");

    // Five devices of the type in the group.
    QTest::newRow("free and active") << 2 << 1 << 1 << msg(103) + " (3)" << true << msg(50) + " (2)" << true;
    QTest::newRow("free only") << 2 << 0 << 0 << msg(103) + " (3)" << true << msg(50) << false;
    QTest::newRow("all scheduled, one active")
        << 5 << 1 << 0 << msg(103) << false << msg(50) + " (1)" << true;
    QTest::newRow("all scheduled and ended") << 5 << 0 << 0 << msg(103) << false << msg(50) << false;
}

void tst_SlideshowUploadStatus::buttons()
{
    QFETCH(int, scheduled);
    QFETCH(int, uploading);
    QFETCH(int, waiting);
    QList<DeviceFacts> devices;
    QList<JobFacts> jobs;
    for (int n = 1; n <= 5; ++n) {
        // Devices are filled in order: first the uploading ones, then the waiting ones, then idle
        // ones. With 2, 1 and 1, device 1 uploads, device 2 waits, and both get a job in state 0.
        // Keep uploading + waiting no larger than scheduled in a row, or a busy device would have
        // no job.
        devices.append(device(n, 4, { "G" }, n <= uploading, n > uploading && n <= uploading + waiting));
        if (n <= scheduled)
            jobs.append(job(n, n <= uploading + waiting ? 0 : 1));
    }
    const ScheduleButtons b = groupScheduleButtons(*named(collect({ "G" }, devices, jobs, nullptr), "G"), 4);
    QTEST(b.addText, "add");
    QTEST(b.addEnabled, "addEnabled");
    QTEST(b.cancelText, "cancel");
    QTEST(b.cancelEnabled, "cancelEnabled");
}

void tst_SlideshowUploadStatus::mergeOfAGroupList()
{
    // Device 2 is in both groups and must be counted once.
    const QList<DeviceFacts> devices { device(1, 2, { "A" }, true), device(2, 2, { "A", "B" }),
        device(3, 6, { "B" }), device(4, 2, { "C" }) };
    const QList<JobFacts> jobs { job(1, 0, 10), job(2, 3), job(4, 1) };
    const QList<UploadStatusGroup> groups = collect({ "A", "B", "C" }, devices, jobs, nullptr);
    const UploadStatusGroup merged = merge(groups, "A | B");
    QCOMPARE(merged.name, QStringLiteral("A | B"));
    QCOMPARE(merged.ofType(2).all, (QList<Device *> { token(1), token(2) }));
    QCOMPARE(merged.ofType(6).all, QList<Device *> { token(3) });
    QCOMPARE(merged.types, (QList<int> { 2, 6 }));
    // Job 2 reaches the merge through both A and B, so the history needs the same removal of
    // duplicates as the device lists.
    QCOMPARE(merged.history.cancelled, QList<Device *> { token(2) });
    QVERIFY(merged.history.finished.isEmpty()); // C is not named
    QCOMPARE(merged.activeType, 2);
    // A plain name is itself.
    QCOMPARE(merge(groups, "C").history.finished, QList<Device *> { token(4) });
}

void tst_SlideshowUploadStatus::groupTableLeavesOutUnassignedAndAll()
{
    // Device 5 has no group, so collect returns an unassigned entry as well as the one for every
    // device. Neither may turn up among the rows.
    const QList<DeviceFacts> devices { device(1, 2, { "Busy" }, true),
        device(2, 2, { "Waiting" }, false, true), device(3, 2, { "Waiting" }, false, true),
        device(4, 2, { "Done" }), device(5, 2, {}), device(6, 9, { "Other" }) };
    const QList<JobFacts> jobs { job(1, 0), job(2, 0), job(3, 0), job(4, 1), job(6, 1) };
    const QList<GroupRow> rows
        = groupRows(collect({ "Busy", "Waiting", "Done", "Other" }, devices, jobs, nullptr), 2);
    QStringList names;
    QStringList statuses;
    for (const GroupRow &row : rows) {
        names << row.name;
        statuses << row.status;
    }
    QCOMPARE(names, (QStringList { "Busy", "Waiting", "Done", "Other" }));
    // A group without devices of the type is idle even with ended jobs of another type.
    QCOMPARE(statuses, (QStringList { msg(95), msg(92) + " (2)", msg(49), msg(94) }));
    // Total and finished count devices of type 2 only, here just device 4 with its finished job.
    QCOMPARE(rows.at(2).total, 1);
    QCOMPARE(rows.at(2).finished, 1);
}

QTEST_GUILESS_MAIN(tst_SlideshowUploadStatus)
#include "tst_slideshowuploadstatus.moc"
