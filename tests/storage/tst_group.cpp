/*
 * Exercises groups and live hubs: the hook that may refuse a change, the member list with the hub
 * actions it causes, and groups laid over a stored record. Hook calls and hub actions are recorded
 * as text, so a test can compare their exact sequence. Values go through the group's info object,
 * which holds them itself or, with a record behind it, writes them through to that record. Commit
 * and rollback on such an info object reach the record as well.
 */
#include "storage/dataobjgroupinfo.h"
#include "storage/groupdata.h"
#include "storage/internalzplivehub.h"
#include "storage/parametersets.h"
#include "storage/zplivehubactions.h"

#include <QTest>

namespace {

// Records every call of the change hook as "phase:index:old>new" and answers with allow.
struct HookRecorder
{
    QStringList calls;
    // The answer given to the group; false in the call before a change stops that change.
    bool allow = true;

    // A static function that finds its recorder through the context pointer. before is 1 ahead of
    // the change and 0 after it, so renaming A to B records 1:0:A>B and then 0:0:A>B.
    static bool hook(void *context, Group *, int index, const QString &oldText, const QString &newText, int before)
    {
        auto *self = static_cast<HookRecorder *>(context);
        // The last arg call fills both texts in one pass, so a percent sign inside the old text is
        // not taken for a place marker.
        self->calls.append(QStringLiteral("%1:%2:%3>%4").arg(before).arg(index).arg(oldText, newText));
        return self->allow;
    }
    // The hook holds a bare pointer to this recorder, so the recorder must exist for as long as
    // the hook can be called.
    Group::ChangeHook asHook() { return {&HookRecorder::hook, this}; }
};

// The hub actions a hub asked for, with device addresses from the devices' object names.
class ActionRecorder final : public ZpLiveHubActions
{
public:
    QStringList actions;

    void updateZpLiveHub(const QString &hubName) override { actions.append(QStringLiteral("update ") + hubName); }
    void deleteZpLiveHub(const QString &hubName, const QString &hubId, const QString &deviceAddress) override
    {
        actions.append(QStringLiteral("delete %1 %2 %3").arg(hubName, hubId, deviceAddress));
    }
    QString deviceAddress(QObject *device) const override { return device->objectName(); }
};

// The commit makes these values the baseline, so a later isModified speaks only of what came
// after.
QSharedPointer<GroupData> hubRecord(const QString &extension)
{
    auto record = QSharedPointer<GroupData>::create();
    record->setValue(GroupData::e_group_name, QStringLiteral("Hall"));
    record->setValue(GroupData::e_extension1, extension);
    record->commit();
    return record;
}

// Parses the extension text stored in the record, so a check sees what was really written there
// and not what the view reports.
QString extensionParam(const GroupData &record, int key)
{
    return GroupExtension::value(KeyValueText(record.value(GroupData::e_extension1), true), key);
}

} // namespace

class tst_Group : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // calls and name are the expected results. The suppressed rows show how the two kinds differ:
    // a plain group changes without calling the hook, while a hub still calls it before and after.
    void setInfoValueHooks_data()
    {
        QTest::addColumn<bool>("hub");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<bool>("allow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("name");
        QTest::newRow("rename") << false << false << true << "B" << QStringList{"1:0:A>B", "0:0:A>B"} << "B";
        QTest::newRow("same name calls nothing") << false << false << true << "A" << QStringList() << "A";
        // A refusal ahead of the change also means that the call after it is not made.
        QTest::newRow("veto keeps the name") << false << false << false << "B" << QStringList{"1:0:A>B"} << "A";
        QTest::newRow("suppressed group skips the hook") << false << true << true << "B" << QStringList() << "B";
        QTest::newRow("suppressed hub still calls it")
            << true << true << true << "B" << QStringList{"1:0:A>B", "0:0:A>B"} << "B";
        QTest::newRow("refused empty name is not announced") << false << false << true << "" << QStringList() << "A";
    }
    void setInfoValueHooks()
    {
        QFETCH(bool, hub);
        QFETCH(QString, text);
        QFETCH(QStringList, calls);
        QFETCH(QString, name);
        QScopedPointer<Group> group(hub ? new ZpLiveHub : new Group);
        // Setting the values through info and before the hook is installed keeps them out of the
        // recorded calls. The commit makes A the baseline for the last check.
        group->info()->setValue(Group::e_Name, QStringLiteral("A"));
        group->info()->setValue(ZpLiveHub::e_HubId, QStringLiteral("7"));
        group->info()->commit();
        HookRecorder recorder;
        QFETCH(bool, allow);
        recorder.allow = allow;
        group->setChangeHook(recorder.asHook());
        QFETCH(bool, suppressed);
        group->setUpdatesSuppressed(suppressed);

        // The result says whether the group now has the requested text. It is therefore true for
        // an unchanged name too, and false for a veto or a refused empty name.
        QCOMPARE(group->setInfoValue(Group::e_Name, text), name == text);
        QCOMPARE(recorder.calls, calls);
        QCOMPARE(group->info()->value(Group::e_Name), name);
        // Index -1 asks about the info object as a whole and not about one entry.
        QCOMPARE(group->info()->isModified(-1), name != QLatin1String("A"));
    }

    void infoTracksChangesAndClones()
    {
        ZpLiveHub hub;
        Group::GroupInfo *info = hub.info();
        QCOMPARE(info->count(), 5);
        QCOMPARE(info->group(), &hub);
        info->setValue(ZpLiveHub::e_Moderator, QStringLiteral("m"));
        QVERIFY(info->isModified(ZpLiveHub::e_Moderator));
        // Indexes beyond the five entries are tolerated: 5 counts as unmodified, and the value set
        // at 9 below is dropped and reads back empty.
        QVERIFY(!info->isModified(5));
        info->setValue(ZpLiveHub::e_HubId, QString());
        QCOMPARE(info->value(ZpLiveHub::e_HubId), QString());
        info->setValue(9, QStringLiteral("x"));
        QCOMPARE(info->value(9), QString());
        info->setUserData(3, 42);

        // A clone takes the values but not the change marks, the user data or the link to the
        // group. The caller owns it, hence the scoped pointer.
        QScopedPointer<Group::GroupInfo> copy(info->clone());
        QCOMPARE(copy->count(), 5);
        QCOMPARE(copy->value(ZpLiveHub::e_Moderator), QStringLiteral("m"));
        QVERIFY(!copy->isModified(-1));
        QVERIFY(!copy->userData(3).isValid());
        QVERIFY(!copy->group());

        // Modified means different from the baseline, not merely touched: putting the moderator
        // back to its empty start clears the mark.
        info->setValue(ZpLiveHub::e_Moderator, QString());
        QVERIFY(!info->isModified(-1));
        QVERIFY(info->isEditable(1));
        QVERIFY(!info->isEditable(2));
    }

    // Both calls answer whether the list changed, so repeating an add or a remove for the same
    // object gives false.
    void members()
    {
        Group group;
        QObject a, b;
        QVERIFY(group.addMember(&a));
        QVERIFY(!group.addMember(&a));
        QVERIFY(group.addMember(&b));
        QVERIFY(group.removeMember(&a));
        QVERIFY(!group.removeMember(&a));
        QCOMPARE(group.members(), QList<QObject *>{&b});
        group.clearMembers();
        QVERIFY(group.members().isEmpty());
    }

    // Each real change of membership asks for one action. Three adds and the removals of c and a
    // give five updates, and removing b, the last member, gives a delete instead. Calls that
    // return false ask for nothing.
    void hubMemberActions()
    {
        ActionRecorder queue;
        _InternalZpLiveHub hub(&queue);
        // The actions carry these values: the name goes into each update, and the name and the id
        // 17 into the delete.
        hub.info()->setValue(Group::e_Name, QStringLiteral("Hall"));
        hub.info()->setValue(ZpLiveHub::e_HubId, QStringLiteral("17"));
        QObject a, b, c;
        a.setObjectName(QStringLiteral("10.0.0.1"));
        b.setObjectName(QStringLiteral("10.0.0.2"));
        c.setObjectName(QStringLiteral("10.0.0.3"));
        QVERIFY(!hub.removeMember(&a));
        QVERIFY(hub.addMember(&a));
        QVERIFY(!hub.addMember(&a));
        QVERIFY(hub.addMember(&b));
        QVERIFY(hub.addMember(&c));
        QObject stranger;
        QVERIFY(!hub.removeMember(&stranger));
        QVERIFY(hub.removeMember(&c));
        QVERIFY(hub.removeMember(&a));
        QVERIFY(hub.removeMember(&b));
        // The delete names the address of b, the member whose removal emptied the hub.
        QCOMPARE(queue.actions, (QStringList{"update Hall", "update Hall", "update Hall", "update Hall", "update Hall",
                                             "delete Hall 17 10.0.0.2"}));
    }

    // A hub over a record takes its name and description from fields of their own and its id,
    // moderator and source from the extension text, where the source is stored as RootMember.
    void hubViewOverRecord()
    {
        // Plain pairs are read and written out again as base64, the form in which the record keeps
        // its extension.
        const QString extension = KeyValueText(QStringLiteral("ID=17&Moderator=ann&RootMember=10.0.0.1"), false).toString(true);
        const QSharedPointer<GroupData> record = hubRecord(extension);
        {
            // The inner block ends the hub's life before the record's, so the check after it can
            // show that the record no longer has an owner.
            ZpLiveHub hub(new _DataObjGroupInfo(record, TextGroupInfo::e_hub));
            Group::GroupInfo *info = hub.info();
            QCOMPARE(record->owner(), static_cast<void *>(&hub));
            QCOMPARE(info->group(), &hub);
            QCOMPARE(info->value(Group::e_Name), QStringLiteral("Hall"));
            QCOMPARE(info->value(ZpLiveHub::e_HubId), QStringLiteral("17"));
            QCOMPARE(info->value(ZpLiveHub::e_Source), QStringLiteral("10.0.0.1"));
            // Opening the view adds the type, which the text above lacks. This may not count as a
            // change, so view and record are both still unmodified.
            QCOMPARE(extensionParam(*record, GroupExtension::e_Type), QStringLiteral("ZpLiveHub"));
            QVERIFY(!info->isModified(-1));
            QVERIFY(!record->isModified());
            QCOMPARE(info->userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>(),
                     QSharedPointer<DataObj>(record));

            QVERIFY(hub.setInfoValue(ZpLiveHub::e_Moderator, QStringLiteral("bob")));
            QVERIFY(hub.setInfoValue(Group::e_Description, QStringLiteral("big hall")));
            // An empty id is refused, and 17 stays in the extension. The new moderator replaces
            // only its own pair, so the root member is kept too.
            QVERIFY(!hub.setInfoValue(ZpLiveHub::e_HubId, QString()));
            QCOMPARE(extensionParam(*record, GroupExtension::e_Moderator), QStringLiteral("bob"));
            QCOMPARE(extensionParam(*record, GroupExtension::e_ID), QStringLiteral("17"));
            QCOMPARE(extensionParam(*record, GroupExtension::e_RootMember), QStringLiteral("10.0.0.1"));
            QCOMPARE(record->value(GroupData::e_description), QStringLiteral("big hall"));
            QVERIFY(record->isModified());

            // Rolling back the view restores the record behind it as well, in its values and in
            // its modified state.
            info->rollback();
            QCOMPARE(info->value(ZpLiveHub::e_Moderator), QStringLiteral("ann"));
            QCOMPARE(extensionParam(*record, GroupExtension::e_Moderator), QStringLiteral("ann"));
            QVERIFY(!record->isModified());

            hub.setInfoValue(Group::e_Name, QStringLiteral("Aula"));
            info->commit();
            // The commit passes through too: Aula is now the record's baseline and not just its
            // current value.
            QCOMPARE(record->baselineValue(GroupData::e_group_name), QStringLiteral("Aula"));
            QVERIFY(!info->isModified(-1));
        }
        QVERIFY(!record->owner());
    }

    // Opened as a plain group, a record shows two entries and its empty extension gets no type. A
    // moderator set on it is dropped without marking the record as modified.
    void groupViewLeavesExtensionAlone()
    {
        const QSharedPointer<GroupData> record = hubRecord(QString());
        Group group(new _DataObjGroupInfo(record, TextGroupInfo::e_group));
        QCOMPARE(group.info()->count(), 2);
        QVERIFY(record->value(GroupData::e_extension1).isEmpty());
        group.info()->setValue(ZpLiveHub::e_Moderator, QStringLiteral("x"));
        QVERIFY(!record->isModified());
        // The copy keeps the values but has no record under recordKey, so it is not tied to the
        // stored group.
        QScopedPointer<Group::GroupInfo> copy(group.info()->clone());
        QCOMPARE(copy->value(Group::e_Name), QStringLiteral("Hall"));
        QVERIFY(!copy->userData(_DataObjGroupInfo::recordKey()).isValid());
    }
};

QTEST_GUILESS_MAIN(tst_Group)
#include "tst_group.moc"
