/*
 * Runs records of five types through creation, change, commit, rollback, copying, comparison,
 * casting and dumping, and checks the text codes of DataSet. Tables filled by the slots ending in
 * _data feed the test of the same name, which builds its records anew for each row. The recurring
 * theme is that a record holds a current value and a baseline per key plus a modified mark and an
 * in-use number, and that the operations treat these differently. The credential source and the
 * message handler are global, so the tests that set them put them back before their first check.
 */
#include "storage/batchdescriptordata.h"
#include "storage/dataset.h"
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/userdata.h"

#include <QTest>

using RecordPtr = QSharedPointer<DataObj>;

namespace {

// Any name outside the first four falls through to a batch descriptor. A misspelt row name would
// therefore still give a record, and it is the typeName() comparison in newRecords() that would
// catch it.
RecordPtr makeRecord(const QString &typeName)
{
    if (typeName == QLatin1String("User"))
        return RecordPtr(new UserData);
    if (typeName == QLatin1String("Group"))
        return RecordPtr(new GroupData);
    if (typeName == QLatin1String("Device"))
        return RecordPtr(new DeviceData);
    if (typeName == QLatin1String("Ownership"))
        return RecordPtr(new Ownership);
    return RecordPtr(new BatchDescriptorData);
}

// "key=default" of every pair, in record order.
QStringList layout(const DataObj &record)
{
    // Walking by index from 0 to count() - 1 makes the comparison cover key names, defaults and
    // their order together, so moving one key fails the row.
    QStringList out;
    for (int i = 0; i < record.count(); ++i)
        out << record.keyName(i) + QLatin1Char('=') + record.value(i);
    return out;
}

// Kept at namespace level because a Qt message handler is a plain function pointer and cannot
// carry a target list of its own. It keeps its lines between uses, so it has to be cleared before
// a capture.
QStringList capturedLines;

// Ignores severity and context and forwards nothing, so while it is installed a message of any
// type goes into the list and not to the console.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLines << message;
}

QString testCredential()
{
    return QStringLiteral("Initial7");
}

} // namespace

class tst_DataObj : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The key order is the index the whole program uses and the order of the storage XML.
    void newRecords_data()
    {
        // The column names and types have to match the QFETCH calls in newRecords(), since QTest
        // looks columns up by name at run time.
        QTest::addColumn<QString>("typeName");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("user") << "User"
                              << QStringList{"user_name=", "credential=", "profile=", "last_login=",
                                             "login_info=Local User", "user_class=2", "extension1="};
        QTest::newRow("group") << "Group"
                               << QStringList{"group_name=", "description=", "owner=", "modified_time=", "DN=NULL",
                                              "extension1="};
        QTest::newRow("device") << "Device"
                                << QStringList{"ip=", "device_id=", "device_name=", "description=", "wifi_mac=",
                                               "lan_mac=", "device_type=", "access_token=", "owner=",
                                               "modified_time=", "DN=NULL", "extension1="};
        QTest::newRow("ownership") << "Ownership"
                                   << QStringList{"owner_DN=", "member_DN=", "owner_tag=", "member_tag=",
                                                  "mapping_type=", "owner=", "DN=NULL", "extension1=",
                                                  "swp_owner_DN=", "swp_member_DN=", "swp_owner_tag=",
                                                  "swp_member_tag=", "swp_mapping_type=", "swp_owner=",
                                                  "swp_DN=NULL"};
        // "BatchDesc" has no branch in makeRecord() and relies on its final return. It is also the
        // one row without an extension1 key, which the indexOf() check below takes into account.
        QTest::newRow("batch descriptor") << "BatchDesc" << QStringList{"type=None", "size=0", "data="};
    }

    void newRecords()
    {
        QFETCH(QString, typeName);
        QFETCH(QStringList, pairs);
        const RecordPtr record = makeRecord(typeName);
        QCOMPARE(record->typeName(), typeName);
        QCOMPARE(layout(*record), pairs);
        // Defaults such as "login_info=Local User" are part of the starting state and must not
        // count as a change.
        QVERIFY(!record->isModified());
        QCOMPARE(record->inUse(), 0);
        // The second record is built independently, so equality here has to come from type and
        // contents and not from a shared object.
        QVERIFY(record->equals(*makeRecord(typeName)));
        // indexOf() signals a missing key with a negative number, so the comparison expects a
        // found index for four types and a negative one for the batch descriptor.
        QCOMPARE(record->indexOf(QStringLiteral("extension1")) >= 0, typeName != QLatin1String("BatchDesc"));
        // Reading one past the last key, or at -1 below, yields empty text, so callers may probe
        // an index without checking count() first.
        QCOMPARE(record->value(record->count()), QString());
        QCOMPARE(record->value(-1), QString());
    }

    // Steps: "=text" sets the name, "commit", "rollback".
    void changeState_data()
    {
        // The steps of a row run in order on one record. The other columns describe the state
        // after the last step only.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("baseline");
        QTest::addColumn<bool>("modified");
        // "=" carries no text after the sign, so it sets the empty default again and nothing
        // changes.
        QTest::newRow("same text keeps it unmodified") << QStringList{"="} << "" << "" << false;
        QTest::newRow("new text marks it") << QStringList{"=a"} << "a" << "" << true;
        // The mark is not worked out by comparing value and baseline. After "a" and then "" both
        // are empty again, yet the record still counts as modified until a commit or rollback.
        QTest::newRow("old text back stays modified") << QStringList{"=a", "="} << "" << "" << true;
        QTest::newRow("rollback restores the baseline") << QStringList{"=a", "rollback"} << "" << "" << false;
        // Rollback goes to the baseline and not one step back: from "" through "a" and "b" the
        // result is "", not "a".
        QTest::newRow("rollback after two changes") << QStringList{"=a", "=b", "rollback"} << "" << "" << false;
        QTest::newRow("commit takes the new baseline") << QStringList{"=a", "commit"} << "a" << "a" << false;
        // The commit moves the baseline to "a", so the later "b" and "c" are both dropped and "a"
        // returns instead of the original empty text.
        QTest::newRow("changes after commit roll back to it")
            << QStringList{"=a", "commit", "=b", "=c", "rollback"} << "a" << "a" << false;
        QTest::newRow("same text after commit") << QStringList{"=a", "commit", "=a"} << "a" << "a" << false;
    }

    void changeState()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, value);
        QFETCH(QString, baseline);
        QFETCH(bool, modified);
        DeviceData record;
        for (const QString &step : steps) {
            // Set before each step, so the check at the end shows whether the last step cleared
            // it. A commit early in the list would otherwise leave 0 behind and hide what a later
            // change does.
            record.setInUse(1);
            if (step == QLatin1String("commit"))
                record.commit();
            else if (step == QLatin1String("rollback"))
                record.rollback();
            else
                record.setValue(DeviceData::e_device_name, step.mid(1));
        }
        QCOMPARE(record.value(DeviceData::e_device_name), value);
        QCOMPARE(record.baselineValue(DeviceData::e_device_name), baseline);
        QCOMPARE(record.isModified(), modified);
        // Only commit and rollback end a record's time in a request.
        const bool endedWithChange = steps.last().startsWith(QLatin1Char('='));
        QCOMPARE(record.inUse(), endedWithChange ? 1 : 0);
        // Changing, committing or rolling back the name must leave the defaults of other keys in
        // place.
        QCOMPARE(record.value(DeviceData::e_DN), QStringLiteral("NULL"));
    }

    // Index 3 is the first one past the three keys of this record. A set there or at -1 must
    // neither grow the record nor mark it modified.
    void outOfRangeSetIsIgnored()
    {
        BatchDescriptorData record;
        record.setValueAt(3, QStringLiteral("x"));
        record.setValueAt(-1, QStringLiteral("x"));
        QCOMPARE(record.count(), 3);
        QVERIFY(!record.isModified());
    }

    void equalsAndAssign()
    {
        DeviceData a;
        DeviceData b;
        a.setValue(DeviceData::e_ip, QStringLiteral("127.0.0.5"));
        QVERIFY(!a.equals(b));
        b.setValue(DeviceData::e_ip, QStringLiteral("127.0.0.5"));
        // After this commit b is unmodified while a still carries its change mark, so the two
        // differ in state but not in values.
        b.commit();
        QVERIFY2(a.equals(b), "the change state is not compared");

        GroupData group;
        group.setValue(GroupData::e_group_name, QStringLiteral("127.0.0.5"));
        QVERIFY(!group.equals(DeviceData()));

        DeviceData target;
        // Assigning across types is a silent no-op: target keeps its defaults, although group has
        // text at index 0, where a device keeps its ip.
        target.assign(group);
        QVERIFY2(target.equals(DeviceData()), "a record of another type is not assigned");

        // Set before the assignment to show that the in-use number belongs to the target and is
        // not overwritten by the 0 of the source.
        target.setInUse(1);
        target.assign(a);
        QVERIFY(target.equals(a));
        // a is modified, but assign() takes over its values alone. The target stays unmodified and
        // its baseline stays empty, unlike after a commit.
        QVERIFY(!target.isModified());
        QCOMPARE(target.inUse(), 1);
        QCOMPARE(target.baselineValue(DeviceData::e_ip), QString());
        target.rollback();
        QCOMPARE(target.value(DeviceData::e_ip), QString());
    }

    // Copy construction differs from assign(): owner, modified mark, in-use number and baseline
    // all come along.
    void copyKeepsChangeState()
    {
        DeviceData record;
        // Only the address of this local matters, as an identity to compare.
        int owner = 0;
        record.setOwner(&owner);
        record.setValue(DeviceData::e_device_id, QStringLiteral("A1"));
        record.setInUse(1);
        DeviceData copy(record);
        QCOMPARE(copy.owner(), static_cast<void *>(&owner));
        QVERIFY(copy.isModified());
        QCOMPARE(copy.inUse(), 1);
        // The copy can roll back to "" because it has the baseline too. The original must keep
        // "A1", so the two may not share their values.
        copy.rollback();
        QCOMPARE(copy.value(DeviceData::e_device_id), QString());
        QCOMPARE(record.value(DeviceData::e_device_id), QStringLiteral("A1"));
    }

    void casts_data()
    {
        QTest::addColumn<QString>("typeName");
        for (const char *name : {"User", "Group", "Device", "Ownership", "BatchDesc"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Each cast accepts exactly its own type name and a null record gives null.
    void casts()
    {
        QFETCH(QString, typeName);
        const RecordPtr record = makeRecord(typeName);
        // All five casts are tried on the same record, so a cast that accepts a foreign type fails
        // the row just as one that refuses its own.
        const QList<QPair<QString, bool>> results = {
            {"User", UserData::cast(record) != nullptr},
            {"Group", GroupData::cast(record) != nullptr},
            {"Device", DeviceData::cast(record) != nullptr},
            {"Ownership", Ownership::cast(record) != nullptr},
            {"BatchDesc", BatchDescriptorData::cast(record) != nullptr},
        };
        for (const auto &result : results)
            QCOMPARE(result.second, result.first == typeName);
        QVERIFY(!DeviceData::cast(RecordPtr()));
    }

    void userCredentialDefault()
    {
        // The source has to be in place before the record is built, because the default is fetched
        // at construction. The last check shows that a record built after the reset has an empty
        // credential.
        UserData::setDefaultCredentialSource(testCredential);
        UserData user;
        // Reset ahead of the checks, since a failing QCOMPARE returns from the function at once
        // and would leave the source set for later tests.
        UserData::setDefaultCredentialSource(nullptr);
        QCOMPARE(user.value(UserData::e_credential), QStringLiteral("Initial7"));
        QVERIFY(!user.isModified());
        user.setValue(UserData::e_credential, QStringLiteral("changed"));
        // The supplied text is the baseline as well as the value, so rollback returns to
        // "Initial7" and not to empty text.
        user.rollback();
        QCOMPARE(user.value(UserData::e_credential), QStringLiteral("Initial7"));
        QCOMPARE(UserData().value(UserData::e_credential), QString());
    }

    void dumpHidesSecrets()
    {
        UserData user;
        user.setValue(UserData::e_user_name, QStringLiteral("alice"));
        user.setValue(UserData::e_credential, QStringLiteral("s3cr3t-pw"));
        user.setValue(UserData::e_extension1, QStringLiteral("token-abc"));
        DeviceData device;
        device.setValue(DeviceData::e_access_token, QStringLiteral("token-xyz"));
        device.setValue(DeviceData::e_device_name, QStringLiteral("Room 4"));

        capturedLines.clear();
        // The handler is process-wide. No check stands between installing and restoring it,
        // because an early return would leave later messages captured.
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
        user.dump();
        device.dump();
        qInstallMessageHandler(previous);

        const QString all = capturedLines.join(QLatin1Char('\n'));
        QCOMPARE(capturedLines.first(), QStringLiteral("============ \"User\" ============"));
        // One line per key plus one heading per record: 7 + 12 + 2 = 21. Keys with hidden values
        // therefore still get their line, and only the text is withheld.
        QCOMPARE(capturedLines.size(), user.count() + device.count() + 2);
        QVERIFY(all.contains(QStringLiteral("\"user_name\" \"alice\"")));
        QVERIFY(all.contains(QStringLiteral("\"device_name\" \"Room 4\"")));
        // Passing the text as the message makes a failure name the one that leaked into the
        // output.
        for (const char *secret : {"s3cr3t-pw", "token-abc", "token-xyz"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }

    void dataSetTexts_data()
    {
        // The numbers are written out instead of using the enum, so renumbering an operation fails
        // here.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("create or update") << 0 << "CU";
        QTest::newRow("write") << 1 << "W";
        QTest::newRow("delete") << 2 << "D";
        QTest::newRow("delete all") << 3 << "DALL";
        QTest::newRow("check") << 4 << "CHK";
    }

    void dataSetTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(DataSet::optToText(code), text);
        QCOMPARE(DataSet::optFromText(text), code);
        // Matching is case-sensitive: "cu" gives -1, the same answer as for unknown text.
        QCOMPARE(DataSet::optFromText(text.toLower()), -1);
    }

    void dataSetUnknown()
    {
        // 5 is the first number after the known codes. The check asks for a null string, which is
        // stricter than an empty one.
        QVERIFY(DataSet::optToText(5).isNull());
        QVERIFY(DataSet::optToText(-1).isNull());
        QCOMPARE(DataSet::optFromText(QString()), -1);
        // The trailing blank shows that the text is compared as it stands, without trimming.
        QCOMPARE(DataSet::optFromText(QStringLiteral("CU ")), -1);
    }
};

QTEST_GUILESS_MAIN(tst_DataObj)
#include "tst_dataobj.moc"
