/*
 * Checks the operation catalogue for inner consistency and against a list of exceptional entries.
 * The registry is walked to compare counts, class names, keywords and base classes, using the
 * run-time type of the registered objects, which a copy from the lookup would have lost. Further
 * slots pin sparse or absent ids, show that unregistered local instances carry the same numbers as
 * registered ones, and test the mapping from an operation to a feature index. Adding or removing a
 * catalogue entry means adjusting the totals here.
 */
#include "devopt/optioncatalogue.h"

#include <QTest>

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace {

// The C++ name of an object's dynamic class, as written in the source.
QString className(const Operation &op)
{
    int status = 0;
    // typeid on a reference to a polymorphic object gives its dynamic class, but as a mangled name
    // under the Itanium C++ ABI that GCC and Clang follow. This call turns it back into source
    // form.
    char *name = abi::__cxa_demangle(typeid(op).name(), nullptr, nullptr, &status);
    // With a non-zero status there is no demangled buffer, so the raw name is used. QString copies
    // the characters, so the result outlives the buffer.
    const QString result = QString::fromLatin1(status == 0 ? name : typeid(op).name());
    // The demangler allocates with malloc and leaves the buffer to the caller; free also accepts
    // the null pointer of a failed call.
    std::free(name);
    return result;
}

// The access kind the object's base class stands for.
int accessOfBase(const Operation &op)
{
    // The answer comes from the class hierarchy and not from the stored number, so that the two
    // can be compared.
    if (dynamic_cast<const __Operation::__na *>(&op))
        return Operation::na;
    if (dynamic_cast<const __Operation::__rd *>(&op))
        return Operation::rd;
    if (dynamic_cast<const __Operation::__wr *>(&op))
        return Operation::wr;
    if (dynamic_cast<const __Operation::__rw *>(&op))
        return Operation::rw;
    // None of the four bases matched. -1 equals no access kind, so the caller's comparison fails.
    return -1;
}

} // namespace

class tst_OptionCatalogue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registryHoldsTheWholeCatalogue()
    {
        const auto registry = DevOptDef::operationRegistry();
        QCOMPARE(registry->options.size(), 59);
        // A duplicate key would leave a total short, because registration silently drops the later
        // object.
        QCOMPARE(registry->subOperations.size(), 139);

        // Each option's count is the number of its registered sub-operations, so no two rows
        // share a key and no sub-operation hangs under the wrong option.
        QMap<int, int> registeredPerOption;
        for (const Operation *sub : registry->subOperations)
            ++registeredPerOption[sub->optionId()];
        for (const Operation *option : registry->options) {
            QCOMPARE(option->subOperationId(), -1);
            QVERIFY2(option->subOperationCount() > 0, qPrintable(option->keyword()));
            // Compares the count stated by the option's class with what the registry holds.
            // value() gives 0 for a missing option without inserting it, so the size checked below
            // stays true.
            QCOMPARE(registeredPerOption.value(option->optionId()), option->subOperationCount());
        }
        // There are 59 options with at least one sub-operation each, so a 60th key here would mean
        // a sub-operation whose option is not registered.
        QCOMPARE(registeredPerOption.size(), 59);
    }

    void classesMatchTheirKeywordsAndAccess()
    {
        const auto registry = DevOptDef::operationRegistry();
        for (const Operation *option : registry->options) {
            // For option 58 the keyword DEVICE_NAME gives DevOptDef::DEVICE_NAME_OPT, and its
            // sub-operation SET gives DevOptDef::DEVICE_NAME_OPT::SET_OPT. Renaming only the class
            // or only the keyword breaks this check.
            QCOMPARE(className(*option), QStringLiteral("DevOptDef::%1_OPT").arg(option->keyword()));
            QCOMPARE(accessOfBase(*option), option->accessKind());
        }
        for (const Operation *sub : registry->subOperations) {
            const Operation option = Operation::find(sub->optionId(), -1);
            QCOMPARE(className(*sub), QStringLiteral("DevOptDef::%1_OPT::%2_OPT").arg(option.keyword(), sub->keyword()));
            QCOMPARE(accessOfBase(*sub), sub->accessKind());
            // Only an option may be rw. DEVICE_NAME, for example, is rw while its SET is wr.
            QVERIFY2(sub->accessKind() != Operation::rw, qPrintable(className(*sub)));
            QCOMPARE(sub->subOperationCount(), 0);
        }
    }

    void irregularRows_data()
    {
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("subOperationId");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("accessKind");

        QTest::newRow("102/10 sparse ids") << 102 << 10 << true << "QUERY_APP_STORE_APP_STATUS" << 1;
        // An absent pair yields an empty keyword and access kind 0. As 0 also means na, the access
        // kind alone does not tell a miss from option 500.
        QTest::newRow("102/0 absent") << 102 << 0 << false << "" << 0;
        QTest::newRow("500 is na") << 500 << -1 << true << "EXT_PROTOCOL" << 0;
        QTest::newRow("500/1 na") << 500 << 1 << true << "CONNECTION_CHALLENGE" << 0;
        // The access kind of an option does not limit its sub-operations; each row states its own.
        QTest::newRow("500/2 wr under an na option") << 500 << 2 << true << "CONNECTION_CHALLENGE_ANSWER" << 2;
        QTest::newRow("80 is wr") << 80 << -1 << true << "ZELO_CONFIGURATION" << 2;
        QTest::newRow("80/3 rd under a wr option") << 80 << 3 << true << "GET_HOME_SCREEN_CONFIG" << 1;
        QTest::newRow("80/1 absent") << 80 << 1 << false << "" << 0;
        QTest::newRow("50/5") << 50 << 5 << true << "QUERY_NETWORK_INFO" << 1;
        // addRow formats its name like printf, which gives each generated row a distinct name.
        for (int sub = 1; sub <= 4; ++sub)
            QTest::addRow("50/%d absent", sub) << 50 << sub << false << "" << 0;
        QTest::newRow("76/0 absent") << 76 << 0 << false << "" << 0;
        QTest::newRow("76/102") << 76 << 102 << true << "GET_STATUS" << 1;
        QTest::newRow("103/101 download is a set") << 103 << 101 << true << "DOWNLOAD" << 2;
        QTest::newRow("103/103") << 103 << 103 << true << "DOWNLOAD_RFID_LOGIN_LIST" << 2;
        QTest::newRow("60/1 response is a query") << 60 << 1 << true << "RESPONSE" << 1;
        QTest::newRow("256/0 absent") << 256 << 0 << false << "" << 0;
        QTest::newRow("256/1") << 256 << 1 << true << "SET" << 2;
        QTest::newRow("258/1") << 258 << 1 << true << "QUERY" << 1;
        QTest::newRow("51/3 QUERY2 is its own") << 51 << 3 << true << "QUERY2" << 1;
        QTest::newRow("52 and 67 distinct") << 67 << -1 << true << "DISPLAY_SETTING_2" << 3;
        QTest::newRow("50 and 70 distinct") << 70 << -1 << true << "NETWORK_INTERFACE_1" << 1;
        QTest::newRow("85") << 85 << -1 << true << "GOOGLECAST_SETTING" << 3;
        QTest::newRow("86/3") << 86 << 3 << true << "QUERY_ENABLED" << 1;
        QTest::newRow("option 77 absent") << 77 << -1 << false << "" << 0;
    }

    void irregularRows()
    {
        QFETCH(int, optionId);
        QFETCH(int, subOperationId);
        bool found = false;
        const Operation op = Operation::find(optionId, subOperationId, &found);
        QTEST(found, "found");
        QTEST(op.keyword(), "keyword");
        QTEST(op.accessKind(), "accessKind");
    }

    void localInstancesNameOperations()
    {
        const auto registry = DevOptDef::operationRegistry();
        const int registered = registry->options.size() + registry->subOperations.size();

        // The argument false keeps these objects out of the registry, as the unchanged total below
        // confirms. They end with the slot, while the registry holds plain pointers.
        const DevOptDef::DEVICE_NAME_OPT::SET_OPT setName(false);
        const DevOptDef::DISPLAY_SETTING_2_OPT displaySetting2(false);
        const DevOptDef::WIFI_SETTING_OPT wifiSetting(false);
        const DevOptDef::SERVICE_OPERATION_OPT serviceOperation(false);
        QCOMPARE(registry->options.size() + registry->subOperations.size(), registered);
        // The key 14849 must still lead to the catalogue's own object and not to this local one.
        QVERIFY(registry->subOperations.value(Operation::opcode(setName)) != &setName);

        QCOMPARE(Operation::opcode(setName), 14849);
        QVERIFY(setName.equals(Operation::find(58, 1)));
        QCOMPARE(setName.keyword(), QStringLiteral("SET"));
        // Unlike copies returned by find, which answer 0, these objects keep their class and with
        // it their own count.
        QCOMPARE(displaySetting2.subOperationCount(), 9);
        QCOMPARE(wifiSetting.subOperationCount(), 7);
        QCOMPARE(serviceOperation.subOperationCount(), 2);
        // The cast gives both sides the type int, as QCOMPARE expects operands of one type.
        QCOMPARE(DevOptDef::EXT_PROTOCOL_OPT::CONNECTION_CHALLENGE_ANSWER_OPT(false).accessKind(), int(Operation::wr));
    }

    void operationFeatureIndex_data()
    {
        QTest::addColumn<int>("optionId");
        QTest::addColumn<int>("subOperationId");
        QTest::addColumn<int>("index");

        // Under option 86 the sub-operations 1 and 3 give index 20, while 0, 4 and -1 give 19.
        QTest::newRow("86/3 password switch") << 86 << 3 << 20;
        QTest::newRow("86/1 password switch") << 86 << 1 << 20;
        QTest::newRow("86/0 setting") << 86 << 0 << 19;
        QTest::newRow("86/-1 setting") << 86 << -1 << 19;
        QTest::newRow("86/4 setting") << 86 << 4 << 19;
        QTest::newRow("62/2 scheduled reboot") << 62 << 2 << 16;
        QTest::newRow("62/0 ungoverned") << 62 << 0 << -1;
        QTest::newRow("62/-1 ungoverned") << 62 << -1 << -1;
        QTest::newRow("258/any") << 258 << 1 << 13;
        // The mapping does not ask whether a sub-operation exists: under option 258 even an unused
        // id gives 13.
        QTest::newRow("258/unused id") << 258 << 200 << 13;
        QTest::newRow("258/-1") << 258 << -1 << 13;
        QTest::newRow("67/6 screen lock") << 67 << 6 << 18;
        QTest::newRow("67/7 home-screen setting") << 67 << 7 << 8;
        // Option 67 is mapped per sub-operation: 6 gives 18 and 7 gives 8. An id past the end must
        // give -1 and not a value belonging to another option.
        QTest::newRow("67/9 past the row") << 67 << 9 << -1;
        QTest::newRow("50/5") << 50 << 5 << 31;
        QTest::newRow("50/0") << 50 << 0 << -1;
        QTest::newRow("103/102 RFID list") << 103 << 102 << 11;
        QTest::newRow("103/101 moderator list") << 103 << 101 << -1;
        QTest::newRow("455/any") << 455 << 0 << 4;
        QTest::newRow("58 ungoverned") << 58 << 1 << -1;
        // Option ids above 511 have no feature index, although the registry accepts them up to
        // 1023.
        QTest::newRow("600 above 511") << 600 << 0 << -1;
        QTest::newRow("negative option") << -1 << -1 << -1;
    }

    void operationFeatureIndex()
    {
        QFETCH(int, optionId);
        QFETCH(int, subOperationId);
        QTEST(DevOptDef::operationFeatureIndex(optionId, subOperationId), "index");
    }
};

QTEST_GUILESS_MAIN(tst_OptionCatalogue)
#include "tst_optioncatalogue.moc"
