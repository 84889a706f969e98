/*
 * Pins the number scheme of protocol operations: how an option id and a sub-operation id form one
 * opcode, how the registry finds an operation by them, and when two operations count as equal or
 * as reply and request. A small subclass makes operations with arbitrary ids, so the edges can be
 * tried without catalogue entries. Lookup and registration work on one registry shared by the
 * slots, which keeps pointers and holds options and sub-operations in separate maps.
 */
#include "devopt/operation.h"

#include <QTest>

namespace {

// An operation with any ids, as the catalogue classes and the protocol's reply results make them.
class AnyOperation : public Operation
{
public:
    AnyOperation(int optionId, int subOperationId, const QString &keyword = QString(), int accessKind = na)
        : Operation(accessKind)
    {
        // The fields belong to the base class, so they are assigned here and cannot stand in the
        // initializer list. No range is checked, which lets the rows pass ids such as -1 or 1024.
        _optionId = optionId;
        _subOperationId = subOperationId;
        _keyword = keyword;
    }
};

int optionCount()
{
    return DevOptDef::operationRegistry()->options.size();
}

int subOperationCount()
{
    return DevOptDef::operationRegistry()->subOperations.size();
}

} // namespace

class tst_Operation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opcode_data()
    {
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("subOperationId");
        QTest::addColumn<int>("opcode");

        // The opcode is the option times 256 plus the sub-operation: 58 * 256 + 1 = 14849.
        QTest::newRow("device name set") << 58 << 1 << 14849;
        QTest::newRow("smallest") << 0 << 0 << 0;
        // 1022 * 256 + 255 = 261887. Option 1023 gets no opcode, although it can still be
        // registered as an option.
        QTest::newRow("largest: option 1022, sub-operation 255") << 1022 << 255 << 261887;
        QTest::newRow("option 1023 has none") << 1023 << 0 << -1;
        QTest::newRow("negative option") << -1 << 0 << -1;
        QTest::newRow("sub-operation 256") << 58 << 256 << -1;
        // A sub-operation of -1 means the option itself. It has no opcode, so such a lookup goes
        // by the option id instead.
        QTest::newRow("option as a whole") << 58 << -1 << -1;
        QTest::newRow("names nothing") << -1 << -1 << -1;
    }

    void opcode()
    {
        QFETCH(int, optionId);
        QFETCH(int, subOperationId);
        QFETCH(int, opcode);
        QCOMPARE(Operation::opcode(AnyOperation(optionId, subOperationId)), opcode);
    }

    void find_data()
    {
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("subOperationId");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("foundOptionId");
        QTest::addColumn<int>("foundSubOperationId");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("accessKind");

        // Access kinds appear as numbers: 0 is na, 1 is rd, 2 is wr and 3 is rw. Qt Test stores
        // the plain string literals as QString, which matches the column type.
        QTest::newRow("sub-operation by its pair") << 58 << 1 << true << 58 << 1 << "SET" << 2;
        QTest::newRow("-1 names the option") << 58 << -1 << true << 58 << -1 << "DEVICE_NAME" << 3;
        QTest::newRow("sub-operation above 255 names the option") << 58 << 300 << true << 58 << -1 << "DEVICE_NAME"
                                                                   << 3;
        // An unregistered sub-operation between 0 and 255 is a miss and does not fall back to the
        // option, unlike -1 and 300 above. A miss returns an operation with both ids -1, an empty
        // keyword and access kind 0.
        QTest::newRow("undefined sub-operation") << 58 << 7 << false << -1 << -1 << "" << 0;
        QTest::newRow("keep-alive query: opcode 0") << 0 << 0 << true << 0 << 0 << "QUERY" << 1;
        QTest::newRow("keep-alive option: option key 0") << 0 << -1 << true << 0 << -1 << "KEEP_ALIVE" << 1;
        // Option 1 with sub-operation 0 has opcode 1 * 256 + 0 = 256, the same number as option id
        // 256. This row and the next would collide if both kinds shared one map.
        QTest::newRow("option key 256 is not opcode 256") << 256 << -1 << true << 256 << -1 << "GROUP_MEMBER_LIST"
                                                           << 3;
        QTest::newRow("opcode 256 is not option key 256") << 1 << 0 << true << 1 << 0 << "QUERY" << 1;
        QTest::newRow("option 1023 has no sub-operations") << 1023 << 0 << false << -1 << -1 << "" << 0;
        QTest::newRow("option 1024") << 1024 << -1 << false << -1 << -1 << "" << 0;
        // A negative option is a miss with either form of sub-operation, so the ids of an empty
        // result can be looked up again.
        QTest::newRow("negative option, sub-operation 0") << -1 << 0 << false << -1 << -1 << "" << 0;
        QTest::newRow("negative option as a whole") << -1 << -1 << false << -1 << -1 << "" << 0;
    }

    void find()
    {
        QFETCH(int, optionId);
        QFETCH(int, subOperationId);
        QFETCH(bool, found);

        // Starts as the opposite of the expected value, so the check below fails if the flag is
        // left unwritten.
        bool wasFound = !found;
        const Operation op = Operation::find(optionId, subOperationId, &wasFound);
        QCOMPARE(wasFound, found);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(op.optionId(), "foundOptionId");
        QTEST(op.subOperationId(), "foundSubOperationId");
        QTEST(op.keyword(), "keyword");
        QTEST(op.accessKind(), "accessKind");
        QCOMPARE(op.subOperationCount(), 0); // a copy is a plain Operation

        // The flag is optional.
        QCOMPARE(Operation::find(optionId, subOperationId).keyword(), op.keyword());
    }

    void registration()
    {
        // The catalogue has already filled the registry, so only the difference from these
        // starting counts has a meaning here.
        const int options = optionCount();
        const int subOperations = subOperationCount();

        // The first object of a key stays; later ones are dropped silently.
        const AnyOperation impostor(58, 1, QStringLiteral("IMPOSTOR"), Operation::rd);
        const AnyOperation impostorOption(58, -1, QStringLiteral("IMPOSTOR"), Operation::rd);
        // The registry keeps pointers and these objects end with the slot. That works only because
        // both keys are already taken, so neither pointer is stored.
        DevOptDef::registerOperation(&impostor);
        DevOptDef::registerOperation(&impostorOption);
        QCOMPARE(Operation::find(58, 1).keyword(), QStringLiteral("SET"));
        QCOMPARE(Operation::find(58, -1).keyword(), QStringLiteral("DEVICE_NAME"));

        // Out of range: ignored.
        const AnyOperation option1024(1024, -1, QStringLiteral("TOO_HIGH"));
        const AnyOperation subOf1023(1023, 0, QStringLiteral("TOO_HIGH"));
        const AnyOperation negative(-1, -1, QStringLiteral("NEGATIVE"));
        // Option keys run from 0 to 1023 and a sub-operation needs a valid opcode, so 1024, 1023/0
        // and -1 all fall outside. A null pointer is ignored as well.
        DevOptDef::registerOperation(&option1024);
        DevOptDef::registerOperation(&subOf1023);
        DevOptDef::registerOperation(&negative);
        DevOptDef::registerOperation(nullptr);
        QCOMPARE(optionCount(), options);
        QCOMPARE(subOperationCount(), subOperations);

        // Option 1023 still has a key of its own. The registry keeps the pointer, so the object
        // must live as long as the process.
        static const AnyOperation option1023(1023, -1, QStringLiteral("TOP"), Operation::wr);
        DevOptDef::registerOperation(&option1023);
        bool found = false;
        const Operation op = Operation::find(1023, -1, &found);
        QVERIFY(found);
        QCOMPARE(op.keyword(), QStringLiteral("TOP"));
        QCOMPARE(op.accessKind(), int(Operation::wr));
        // Of all the registrations in this slot, only the last one added an option.
        QCOMPARE(optionCount(), options + 1);
    }

    void matchesReply_data()
    {
        QTest::addColumn<int>("replyOptionId");
        QTest::addColumn<int>("replySubOperationId");
        QTest::addColumn<int>("requestOptionId");
        QTest::addColumn<int>("requestSubOperationId");
        QTest::addColumn<bool>("matches");

        // The object is the reply and the arguments are the request. The option ids must agree,
        // and normally the sub-operations too.
        QTest::newRow("same pair") << 58 << 1 << 58 << 1 << true;
        QTest::newRow("other sub-operation") << 58 << 0 << 58 << 1 << false;
        QTest::newRow("other option") << 59 << 1 << 58 << 1 << false;
        // A reply sub-operation of -1 matches any request under the same option, except under
        // option 64 below.
        QTest::newRow("option as a whole answers a sub-operation") << 58 << -1 << 58 << 1 << true;
        QTest::newRow("slideshow: any sub-operation") << 63 << 2 << 63 << 0 << true;
        QTest::newRow("slideshow: whole option") << 63 << -1 << 63 << 5 << true;
        // Under option 64 the sub-operations 0 and 1 answer each other. Everything else there goes
        // by equality, so -1 matches only -1.
        QTest::newRow("device id: advanced answers plain") << 64 << 1 << 64 << 0 << true;
        QTest::newRow("device id: plain answers advanced") << 64 << 0 << 64 << 1 << true;
        QTest::newRow("device id: -1 is no wildcard") << 64 << -1 << 64 << 0 << false;
        QTest::newRow("device id: -1 answers -1") << 64 << -1 << 64 << -1 << true;
        QTest::newRow("device id: other sub-operations by equality") << 64 << 2 << 64 << 0 << false;
        QTest::newRow("device id: 2 answers 2") << 64 << 2 << 64 << 2 << true;
    }

    void matchesReply()
    {
        QFETCH(int, replyOptionId);
        QFETCH(int, replySubOperationId);
        QFETCH(int, requestOptionId);
        QFETCH(int, requestSubOperationId);
        QTEST(AnyOperation(replyOptionId, replySubOperationId).matchesReply(requestOptionId, requestSubOperationId),
              "matches");
    }

    void equals_data()
    {
        QTest::addColumn<int>("optionA");
        QTest::addColumn<int>("subA");
        QTest::addColumn<int>("optionB");
        QTest::addColumn<int>("subB");
        QTest::addColumn<bool>("equal");

        QTest::newRow("same pair") << 58 << 1 << 58 << 1 << true;
        QTest::newRow("other sub-operation") << 58 << 1 << 58 << 0 << false;
        // Two operations without an opcode are unequal even when their ids agree: comparing -1
        // with -1 must not count as a match.
        QTest::newRow("options as a whole never equal") << 58 << -1 << 58 << -1 << false;
        QTest::newRow("nothing equals nothing") << -1 << -1 << -1 << -1 << false;
        QTest::newRow("option 1023 has no opcode") << 1023 << 0 << 1023 << 0 << false;
    }

    void equals()
    {
        QFETCH(int, optionA);
        QFETCH(int, subA);
        QFETCH(int, optionB);
        QFETCH(int, subB);
        QFETCH(bool, equal);

        // Only the numbers count, not the keyword or the access kind.
        const AnyOperation a(optionA, subA, QStringLiteral("A"), Operation::rd);
        const AnyOperation b(optionB, subB, QStringLiteral("B"), Operation::wr);
        QCOMPARE(a.equals(b), equal);
        // Must agree with equals in each row, including those without an opcode.
        QCOMPARE(a.matches(b), equal);
    }
};

QTEST_GUILESS_MAIN(tst_Operation)
#include "tst_operation.moc"
