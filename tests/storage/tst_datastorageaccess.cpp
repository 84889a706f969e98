/*
 * Checks the storage access object with no network behind it. A context whose send step does
 * nothing leaves queued work where it is, so a test calls a public operation and then reads the
 * change, read, login or result queue in the shared context data. The operations that need a
 * current user find the one that logIn puts there by hand. The last test stands apart: it sorts
 * read records into lists by type and needs no access object.
 */
#include "storage/devicedata.h"
#include "storage/groupdata.h"
#include "storage/ownership.h"
#include "storage/remote/datasetlists.h"
#include "storage/remote/internalaccessctx.h"

#include <QTest>

#include <functional>

namespace {

class QueueOnlyCtx final : public InternalAccessCtx
{
public:
    // With nothing sent, whatever an operation queued stays there for the checks to count.
    void sendRequest() override {}
};

class QueueOnlyAccess final : public DataStorageAccess
{
public:
    QueueOnlyAccess()
        : DataStorageAccess(QSharedPointer<QueueOnlyCtx>::create())
    {
    }
    // Returns a reference to the live context data, so a write through it, as in logIn, changes
    // what the next operation sees.
    __InternalAccessCtx::_Data &data() { return internalContext()->data(); }
    // Sets the user directly and bypasses the login queue, so the next operation passes the login
    // check at once. The name matters: removeOwnedData uses it as the owner of what it deletes.
    void logIn(const QString &name)
    {
        data().currentUser = QSharedPointer<UserData>::create();
        data().currentUser->setValue(UserData::e_user_name, name);
    }
};

using Operation = std::function<int(DataStorageAccess &)>;

} // namespace

// Lets a QTest data column hold the std::function. The macro specializes a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Operation)

class tst_DataStorageAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operationsNeedALoggedInUser_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::newRow("writeUser") << Operation([](DataStorageAccess &a) { return a.writeUser(UserData()); });
        QTest::newRow("removeUsers") << Operation([](DataStorageAccess &a) { return a.removeUsers({"a"}); });
        // With a user logged in an empty list returns 0, so this row shows that the login check
        // comes before the shortcut for empty input.
        QTest::newRow("empty removeUsers") << Operation([](DataStorageAccess &a) { return a.removeUsers({}); });
        QTest::newRow("readUser") << Operation([](DataStorageAccess &a) { return a.readUser("x"); });
        QTest::newRow("readAllUsers") << Operation([](DataStorageAccess &a) { return a.readAllUsers(); });
        QTest::newRow("readAccessData") << Operation([](DataStorageAccess &a) { return a.readAccessData(); });
        QTest::newRow("removeOwnedData") << Operation([](DataStorageAccess &a) { return a.removeOwnedData(); });
        QTest::newRow("submit") << Operation([](DataStorageAccess &a) {
            return a.submit(DataSet{0, QSharedPointer<GroupData>::create()});
        });
    }
    void operationsNeedALoggedInUser()
    {
        QFETCH(Operation, operation);
        QueueOnlyAccess access;
        // The refusal must come before anything is queued, so both queues are still empty after
        // the error.
        QCOMPARE(operation(access), int(DataStorageErr::e_NotLoggedIn));
        QVERIFY(access.data().changeQueue.isEmpty());
        QVERIFY(access.data().readQueue.isEmpty());

        // A login clears the user until its reply arrives.
        access.logIn("u");
        QCOMPARE(access.login("u", "secret", {}), 0);
        QCOMPARE(access.data().loginQueue.size(), 1);
        // No reply can come in this test, so the access stays logged out although login returned 0
        // and a user was set just before.
        QCOMPARE(operation(access), int(DataStorageErr::e_NotLoggedIn));
    }

    // Unlike writeUser, saveUser accepts a record with no current user. The name must still count
    // as modified in the queue, so the record may not be committed on its way there.
    void savingAUserNeedsNoLogin()
    {
        QueueOnlyAccess access;
        UserData user;
        user.setValue(UserData::e_user_name, "new");
        QCOMPARE(access.saveUser(user), 0);
        QCOMPARE(access.data().changeQueue.size(), 1);
        const DataSet saved = access.data().changeQueue.first().first();
        QCOMPARE(saved.opt, int(DataSet::e_createUpdate));
        QCOMPARE(saved.data->value(UserData::e_user_name), QStringLiteral("new"));
        QVERIFY(saved.data->isModified());
    }

    // A call adds at most one batch to the change queue. Two names give one batch of two deletes,
    // the two empty calls return 0 and add nothing, and removeOwnedData adds the second batch, so
    // four calls leave a size of 2.
    void queuedBatches()
    {
        QueueOnlyAccess access;
        access.logIn("u");
        QCOMPARE(access.removeUsers({"a", "b"}), 0);
        QCOMPARE(access.removeUsers({}), 0);
        QCOMPARE(access.submit(QList<DataSet>()), 0);
        QCOMPARE(access.removeOwnedData(), 0);
        const auto &queue = access.data().changeQueue;
        QCOMPARE(queue.size(), 2);
        QCOMPARE(queue.at(0).size(), 2);
        QCOMPARE(queue.at(0).at(0).data->value(UserData::e_user_name), QStringLiteral("a"));
        QCOMPARE(queue.at(0).at(1).data->value(UserData::e_user_name), QStringLiteral("b"));
        QCOMPARE(queue.at(0).at(1).opt, int(DataSet::e_delete));

        // Three records in a fixed order, each with its owner field set to the current user's
        // name. They carry the delete-all option, not the plain delete used for named users above.
        const QList<DataSet> owned = queue.at(1);
        QCOMPARE(owned.size(), 3);
        QCOMPARE(owned.at(0).data->typeName(), QStringLiteral("Group"));
        QCOMPARE(owned.at(0).data->value(GroupData::e_owner), QStringLiteral("u"));
        QCOMPARE(owned.at(1).data->typeName(), QStringLiteral("Device"));
        QCOMPARE(owned.at(1).data->value(DeviceData::e_owner), QStringLiteral("u"));
        QCOMPARE(owned.at(2).data->typeName(), QStringLiteral("Ownership"));
        QCOMPARE(owned.at(2).data->value(Ownership::e_owner), QStringLiteral("u"));
        for (const DataSet &item : owned)
            QCOMPARE(item.opt, int(DataSet::e_deleteAll));

        // Reads have a queue of their own, in which the entries stand in the order of the calls.
        QCOMPARE(access.readAllUsers(), 0);
        QCOMPARE(access.readAccessData(), 0);
        QCOMPARE(access.data().readQueue.at(0).kind, int(ReadRequest::e_readUserAll));
        QCOMPARE(access.data().readQueue.at(1).kind, int(ReadRequest::e_readAll));
    }

    // The commit makes old the baseline, and the second setValue changes only the current value.
    // The queued record must carry both, or the name the user had before the rename would be lost.
    void writingAUserKeepsItsBaseline()
    {
        QueueOnlyAccess access;
        access.logIn("u");
        UserData user;
        user.setValue(UserData::e_user_name, "old");
        user.commit();
        user.setValue(UserData::e_user_name, "renamed");
        QCOMPARE(access.writeUser(user), 0);
        const DataSet written = access.data().changeQueue.first().first();
        QCOMPARE(written.opt, int(DataSet::e_write));
        QCOMPARE(written.data->value(UserData::e_user_name), QStringLiteral("renamed"));
        QCOMPARE(written.data->baselineValue(UserData::e_user_name), QStringLiteral("old"));
    }

    // takeResult replaces the caller's list when a result is waiting, so the DeviceData put in
    // beforehand is gone. With no result left it returns -1 and leaves the list untouched, so the
    // records of the first call survive the second.
    void resultsAreTakenOnce()
    {
        QueueOnlyAccess access;
        const QList<DataSet> records{{-1, QSharedPointer<GroupData>::create()}};
        access.data().resultQueue.append(records);
        QList<DataSet> taken{{0, QSharedPointer<DeviceData>::create()}};
        QVERIFY(access.context()->hasResult());
        QCOMPARE(access.context()->takeResult(taken), 0);
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.first().data, records.first().data);
        QCOMPARE(access.context()->takeResult(taken), -1);
        QCOMPARE(taken.first().data, records.first().data);
    }

    // split keeps the input order within each type, so d1 stays ahead of d2 although other entries
    // stand between them. A null pointer is skipped and lands in none of the lists.
    void recordsOfAReadAreSortedByType()
    {
        const QSharedPointer<DataObj> d1(new DeviceData), u(new UserData), d2(new DeviceData),
            o(new Ownership), g(new GroupData);
        const DataSetLists lists = DataSetLists::split({d1, u, nullptr, d2, o, g});
        QCOMPARE(lists.users, (QList<QSharedPointer<DataObj>>{u}));
        QCOMPARE(lists.groups, (QList<QSharedPointer<DataObj>>{g}));
        QCOMPARE(lists.devices, (QList<QSharedPointer<DataObj>>{d1, d2}));
        QCOMPARE(lists.ownerships, (QList<QSharedPointer<DataObj>>{o}));
    }
};

QTEST_GUILESS_MAIN(tst_DataStorageAccess)
#include "tst_datastorageaccess.moc"
