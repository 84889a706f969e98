/*
 * Checks the classes that keep parameters as text pairs, the list of access rights, the user
 * filter, and the maps between storage errors and HTTP statuses. KeyValueText holds the pairs, and
 * classes such as UserPolicy or FilterParams turn an index into a key to read or write one of
 * them. The text form is plain or base64, and the flag given to KeyValueText says which. Several
 * tests are tables of input and expected result that run through one body.
 */
#include "storage/accessrights.h"
#include "storage/datastorageerr.h"
#include "storage/parametersets.h"
#include "storage/readrequest.h"
#include "storage/systeminfo.h"
#include "storage/userprofile.h"

#include <QTest>

namespace {

// The value of a data column, for use inside an expression.
template<typename T>
T fetched(const char *column)
{
    // Gives a copy of the column's value without the local variable that QFETCH declares. T must
    // be the type the column was added with.
    return *static_cast<T *>(QTest::qData(column, qMetaTypeId<T>()));
}

} // namespace

class tst_ParameterSets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An entry with an empty text can have a default, so DataAccessPolicy reads as Pub until it is
    // set. An index outside the key table, 4 here, reads as a null text.
    void readsAndWritesThroughKeyTables()
    {
        KeyValueText text(QString::fromUtf8("DataAccessPolicy=&Description=Zimmer \xC3\xA4"), false);
        // Five bytes with a zero in the middle. The pairs hold all five, but reading stops at the
        // zero and gives ab.
        text.pairs.insert("AppData", QByteArray("ab\0cd", 5));
        QCOMPARE(UserPolicy::value(text, UserPolicy::e_DataAccessPolicy), QStringLiteral("Pub"));
        QCOMPARE(UserPolicy::value(text, UserPolicy::e_Description), QString::fromUtf8("Zimmer \xC3\xA4"));
        QCOMPARE(UserPolicy::value(text, UserPolicy::e_AppData), QStringLiteral("ab"));
        QCOMPARE(UserPolicy::value(text, UserPolicy::e_ExtAppData), QStringLiteral(""));
        QVERIFY(UserPolicy::value(text, 4).isNull());

        UserPolicy::setValue(text, UserPolicy::e_DataAccessPolicy, QStringLiteral("Priv"));
        // Index 9 has no key, so nothing is added and the pairs stay at three: the two from the
        // text and AppData.
        UserPolicy::setValue(text, 9, QStringLiteral("x"));
        QCOMPARE(UserPolicy::value(text, UserPolicy::e_DataAccessPolicy), QStringLiteral("Priv"));
        QCOMPARE(text.pairs.size(), 3);

        const SystemInfo info(KeyValueText(QStringLiteral("MaxReqSize=4096&DataEncoding=gzip"), false).toString(true));
        QCOMPARE(info.value(SystemInfo::e_MaxReqSize), QStringLiteral("4096"));
        QCOMPARE(info.value(SystemInfo::e_DataEncoding), QStringLiteral("gzip"));

        KeyValueText roles;
        // The number becomes part of the key, so 99 is stored under Class99Map. The number 8 is
        // not accepted: its text is dropped, and reading it gives null, whereas 3 is merely unset
        // and reads as empty.
        _setClassMap(roles, 99, QStringLiteral("DevCtrlR:1"));
        _setClassMap(roles, 8, QStringLiteral("lost"));
        QCOMPARE(_classMapOf(roles, 99), QStringLiteral("DevCtrlR:1"));
        QCOMPARE(_classMapOf(roles, 3), QStringLiteral(""));
        QVERIFY(_classMapOf(roles, 8).isNull());
        QCOMPARE(roles.pairs.keys(), QList<QByteArray>{"Class99Map"});
    }

    // understood is what fromText must report through its pointer. A bare kind such as AD Group is
    // still accepted and gets the expiration Never.
    void userProfileFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("understood");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expiration");
        const QString b64 = KeyValueText(QStringLiteral("Type=AD User&Expiration=Auto"), false).toString(true);
        QTest::newRow("older plain kind") << "AD Group" << true << "AD Group" << "Never";
        QTest::newRow("plain pairs") << "Type=AD User&Expiration=Never" << true << "AD User" << "Never";
        QTest::newRow("base64 pairs") << b64 << true << "AD User" << "Auto";
        // One unknown part rejects the whole text: AD User is a known type, yet the type falls
        // back as well.
        QTest::newRow("unknown expiration falls back") << "Type=AD User&Expiration=Soon" << false << "Local User"
                                                       << "Never";
        QTest::newRow("unknown type falls back") << "Type=Guest&Expiration=Never" << false << "Local User"
                                                 << "Never";
        QTest::newRow("empty text is the default") << "" << true << "Local User" << "Never";
    }
    void userProfileFromText()
    {
        QFETCH(QString, text);
        QFETCH(bool, understood);
        // Starts as the opposite of the expected answer, so the check fails if fromText never
        // writes to it.
        bool answer = !understood;
        const UserProfile profile = UserProfile::fromText(text, &answer);
        QCOMPARE(answer, understood);
        QCOMPARE(profile.value(UserProfile::e_Type), fetched<QString>("type"));
        QCOMPARE(profile.value(UserProfile::e_Expiration), fetched<QString>("expiration"));
    }

    // Building a profile straight from a text adds no Expiration pair when the text has none.
    void userProfileWithoutExpiration()
    {
        const UserProfile profile(QStringLiteral("Type=AD User"), false);
        QVERIFY(!profile.pairs.contains("Expiration"));
    }

    // A bare text is taken as the setting itself and wrapped into a base64 set, and converted
    // becomes true. A text already stored as pairs is only parsed and leaves the flag alone, which
    // is why it is put back to false in between.
    void groupVisibilityConvertsPlainText()
    {
        bool converted = false;
        const KeyValueText plain = GroupVisibility::fromText(QStringLiteral("all groups"), &converted);
        QVERIFY(converted);
        QVERIFY(plain.base64());
        QCOMPARE(GroupVisibility::value(plain, GroupVisibility::e_GroupVisibleSetting), QStringLiteral("all groups"));

        converted = false;
        const QString stored = KeyValueText(QStringLiteral("GroupVisibleSetting=a"), false).toString(true);
        const KeyValueText parsed = GroupVisibility::fromText(stored, &converted);
        QVERIFY(!converted);
        QCOMPARE(GroupVisibility::value(parsed, GroupVisibility::e_GroupVisibleSetting), QStringLiteral("a"));
    }

    // granted has one digit for each right in index order, so 1010 means that rights 0 and 2 are
    // granted. written is the text that the parsed rights produce again.
    void accessRights_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("granted");
        QTest::addColumn<QString>("written");
        // The output is sorted by name. A right given as 0 is written again, while DataCtrlW,
        // which the input does not mention, is left out.
        QTest::newRow("example") << "DevCtrlR:1,DevCtrlW:0,DataCtrlR:1" << "1010" << "DataCtrlR:1,DevCtrlR:1,DevCtrlW:0";
        QTest::newRow("later part wins") << "DevCtrlR:1,DevCtrlR:0" << "0000" << "DevCtrlR:0";
        // The value is compared without trimming, so a blank before the 1 makes it a refusal,
        // written back as 0.
        QTest::newRow("blank after colon is no grant") << "DevCtrlR: 1" << "0000" << "DevCtrlR:0";
        QTest::newRow("part without colon skipped") << "DevCtrlW,DataCtrlW:1,," << "0001" << "DataCtrlW:1";
        QTest::newRow("empty text grants nothing") << "" << "0000" << "";
    }
    void accessRights()
    {
        QFETCH(QString, text);
        QFETCH(QString, granted);
        const AccessRights rights(text);
        QString got;
        for (int right = 0; right < 4; ++right)
            got += rights.has(right) ? QLatin1Char('1') : QLatin1Char('0');
        QCOMPARE(got, granted);
        QCOMPARE(rights.toString(), fetched<QString>("written"));
    }

    // The rights have the indexes 0 to 3. Setting 4 or -1 adds nothing to the text, and asking for
    // 4 gives false.
    void accessRightsSetIgnoresUnknownIndex()
    {
        AccessRights rights;
        rights.set(AccessRights::e_DataCtrlW, true);
        rights.set(4, true);
        rights.set(-1, true);
        QVERIFY(rights.has(AccessRights::e_DataCtrlW));
        QVERIFY(!rights.has(4));
        QCOMPARE(rights.toString(), QStringLiteral("DataCtrlW:1"));
    }

    // An unknown opt or mode leaves field 0 and no arguments, as the last two rows show. The mode
    // is matched by case, so EXCLUDE spoils a filter whose opt is known.
    void userFilter_data()
    {
        QTest::addColumn<QString>("opt");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("filterMode");
        QTest::addColumn<QStringList>("values");
        // Splitting at the commas keeps each position, so a,,b gives three values with an empty
        // one in the middle.
        QTest::newRow("empty parts kept") << "group_DN" << "exclude" << "a,,b" << 2 << 1 << QStringList{"a", "", "b"};
        QTest::newRow("empty arguments give one") << "user_class" << "include" << "" << 4 << 0 << QStringList{""};
        QTest::newRow("capital mode is unknown") << "user_name" << "EXCLUDE" << "a" << 0 << 0 << QStringList();
        QTest::newRow("unknown opt") << "owner" << "include" << "a" << 0 << 0 << QStringList();
    }
    void userFilter()
    {
        QFETCH(QString, opt);
        QFETCH(QString, mode);
        QFETCH(QString, arguments);
        QFETCH(int, field);
        QFETCH(QStringList, values);
        KeyValueText params;
        FilterParams::setValue(params, FilterParams::e_Opt, opt);
        FilterParams::setValue(params, FilterParams::e_Mode, mode);
        FilterParams::setValue(params, FilterParams::e_Arguments, arguments);
        const UserFilter filter = UserFilter::fromParams(params);
        QCOMPARE(filter.field, field);
        QCOMPARE(filter.mode, fetched<int>("filterMode"));
        QCOMPARE(filter.arguments, values);

        // What a filter writes, it reads back.
        if (field != 0) {
            const KeyValueText written = FilterParams::fromFilter(filter);
            QVERIFY(written.base64());
            // Goes through the base64 bytes and not the pairs in memory, so the packing is part of
            // the round trip.
            const UserFilter again = UserFilter::fromParams(KeyValueText(written.toByteArray(), true));
            QCOMPARE(again.field, filter.field);
            QCOMPARE(again.mode, filter.mode);
            QCOMPARE(again.arguments, filter.arguments);
        }
    }

    // Without a field nothing is written, even if there are arguments. An unknown mode, 5 here,
    // costs only the Mode pair; the opt and the arguments are still written.
    void filterParamsOfOddFilters()
    {
        UserFilter none;
        none.arguments = {QStringLiteral("a")};
        QVERIFY(FilterParams::fromFilter(none).pairs.isEmpty());

        UserFilter oddMode;
        oddMode.field = UserFilter::e_user_name;
        oddMode.mode = 5;
        const KeyValueText params = FilterParams::fromFilter(oddMode);
        QVERIFY(!params.pairs.contains("Mode"));
        QCOMPARE(FilterParams::value(params, FilterParams::e_Opt), QStringLiteral("user_name"));
        QVERIFY(params.pairs.contains("Arguments"));
    }

    // Kind -1 writes no pairs although the test sets an attribute. Kind 7 has no tag of its own
    // but still writes both pairs, with OptTag left empty.
    void readOptionParams_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("plain");
        QTest::newRow("no kind writes nothing") << -1 << "";
        QTest::newRow("read all users") << 3 << "Attribute=name&OptTag=RUALL";
        QTest::newRow("unknown kind has an empty tag") << 7 << "Attribute=name&OptTag=";
    }
    void readOptionParams()
    {
        ReadRequest request;
        request.kind = fetched<int>("kind");
        request.attribute = QStringLiteral("name");
        const KeyValueText params = ReadOptionParams::fromRequest(request);
        // Unlike the filter parameters above, these are written as plain text.
        QVERIFY(!params.base64());
        QCOMPARE(QString::fromLatin1(params.toByteArray()), fetched<QString>("plain"));
    }

    // status maps to code, and code maps back to statusBack. The way back can end elsewhere: 418
    // has no code of its own, becomes -7 and returns as 500.
    void storageErrorMaps_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("statusBack");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("success") << 200 << 0 << 200 << QByteArray("");
        QTest::newRow("conflict is sync required") << 409 << -4 << 409 << QByteArray("Conflict");
        QTest::newRow("too large") << 413 << -13 << 413 << QByteArray("Entity Too Large");
        QTest::newRow("internal error") << 500 << -1 << 500 << QByteArray("Internal Server Error");
        QTest::newRow("busy") << 503 << -14 << 503 << QByteArray("Service Unavailable");
        QTest::newRow("unnamed status") << 418 << -7 << 500 << QByteArray("Unknown Error");
    }
    void storageErrorMaps()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QCOMPARE(_storageErrorFromHttp(status), code);
        QCOMPARE(_httpStatusFromStorageError(code), fetched<int>("statusBack"));
        // The reason is looked up for the first status, so 418 gives Unknown Error and not the
        // text that belongs to 500.
        QCOMPARE(_httpStatusText(status), fetched<QByteArray>("reason"));
    }

    // Codes with no status of their own all become 500, and so does the positive 3. A failed
    // authentication does have one and gives 401.
    void codesWithoutStatus()
    {
        for (int code : {-2, -3, -5, -9, -10, 3, -15})
            QCOMPARE(_httpStatusFromStorageError(code), 500);
        QCOMPARE(_httpStatusFromStorageError(DataStorageErr::e_AutenticateFail), 401);
    }

};

QTEST_GUILESS_MAIN(tst_ParameterSets)
#include "tst_parametersets.moc"
