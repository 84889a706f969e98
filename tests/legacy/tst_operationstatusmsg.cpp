/*
 * Turns an option, a sub-operation, a status and an error code into the text for the user, checked
 * row by row, and does the same for the lookup of a bare error code. Each _data slot fills a
 * table, and the slot of the same name fetches one row at a time and compares the result with the
 * expected string. The rows pin exact texts, so a new wording in either lookup has to be matched
 * here. The lookups are plain function calls: no row needs set-up or depends on another row.
 */
#include "legacy/operationstatusmsg.h"

#include <QTest>

class tst_OperationStatusMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operationTexts_data()
    {
        // QTestData checks the type of each value against its column, so the code needs its u
        // suffix: a plain 0 is an int and would stop the test.
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("status");
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("expected");

        const QString fail = QStringLiteral("Fail");
        const QString success = QStringLiteral("Success");
        // An expected QString() stands for no text. QCOMPARE treats a null and an empty string as
        // equal, so these rows don't tell the two apart.
        QTest::newRow("name set in progress has no text") << 58 << 1 << 1 << 0u << QString();
        QTest::newRow("name set succeeded") << 58 << 1 << 2 << 0u
                                            << QStringLiteral("Device Name is changed successfully.");
        QTest::newRow("name set refused by the device") << 58 << 1 << 3 << 9u
                                                        << QStringLiteral("Password should have 3~12 characters or digits.");
        QTest::newRow("name query has no text") << 58 << 0 << 2 << 0u << QString();
        QTest::newRow("option without rows failed") << 64 << 0 << 0 << 0u << fail;
        QTest::newRow("option without rows in progress") << 64 << 0 << 1 << 0u << QString();
        QTest::newRow("option without rows succeeded") << 64 << 7 << 2 << 0u << success;
        // Code 37 changes nothing here since option 64 has no texts of its own; with option 74
        // below, the same code selects the sleep message.
        QTest::newRow("option without rows, device code ignored") << 64 << 0 << 3 << 37u << fail;
        QTest::newRow("reset file refused while users online")
            << 79 << 0 << 3 << 24u << QStringLiteral("Upload Reset Password File is not allowed with online users.");
        // The code for online users depends on the option: 24 for option 79, but 23 for option 80.
        // Under 79, code 23 gives the plain upload failure, so the two options can't share one
        // check.
        QTest::newRow("reset file, other code")
            << 79 << 0 << 3 << 23u << QStringLiteral("Failed to upload Password Reset File.");
        QTest::newRow("home screen configuration refused while users online")
            << 80 << 4 << 3 << 23u << QStringLiteral("Upload Configuration File is not allowed with online users.");
        // The marker is a fixed prefix with the decimal code appended, so code 14 gives
        // "[__GERR__]14". Code 19 is still turned into a marker, while 20 falls back to "Fail".
        QTest::newRow("autoplay set, general code becomes a marker") << 401 << 1 << 3 << 14u
                                                                     << QStringLiteral("[__GERR__]14");
        QTest::newRow("playlist query, last general code") << 400 << 0 << 3 << 19u << QStringLiteral("[__GERR__]19");
        QTest::newRow("autoplay set, code above the general ones") << 401 << 1 << 3 << 20u << fail;
        // Code 5 is below the limit of 19 seen above, yet option 455 answers with a fixed text and
        // not with a marker.
        QTest::newRow("background upload failed") << 455 << 0 << 3 << 5u << QStringLiteral("Upload Failed.");
        QTest::newRow("background, code above the general ones") << 455 << 1 << 3 << 20u << fail;
        // Statuses outside 0 to 3 give no text, both for an option with its own rows (58) and for
        // one without (64).
        QTest::newRow("status 4") << 58 << 1 << 4 << 0u << QString();
        QTest::newRow("status -1") << 64 << 0 << -1 << 0u << QString();
        QTest::newRow("scheduled reset in progress keeps the space")
            << 62 << 1 << 1 << 0u << QStringLiteral("In progress. ...");
        QTest::newRow("sleep timer in progress") << 66 << 1 << 1 << 0u << QStringLiteral("In progress...");
        QTest::newRow("password set in progress") << 51 << 1 << 1 << 0u << QStringLiteral("Set Password...");
        QTest::newRow("generic row failed") << 33 << 0 << 0 << 0u << QStringLiteral("Sorry, something went wrong.");
        QTest::newRow("generic row refused uses the device text")
            << 74 << 1 << 3 << 37u << QStringLiteral("Device is asleep. Please try again after device is awake.");
        // Sub-operation 42 is an arbitrary number: the text must not depend on the sub-operation
        // for this option.
        QTest::newRow("every WiFi sub-operation") << 59 << 42 << 2 << 0u
                                                  << QStringLiteral("Network is configured successfully.");
        QTest::newRow("upload moderator settings, fixed failure text")
            << 103 << 100 << 3 << 1u << QStringLiteral("Failed to upload moderator settings.");
        QTest::newRow("log download refusal ignores the code")
            << 73 << 1 << 3 << 9u << QStringLiteral("Sorry, something went wrong.");
        QTest::newRow("hub member list refused") << 256 << 3 << 3 << 2u << QStringLiteral("Failed to update Hub");
        QTest::newRow("stop session failed") << 257 << 2 << 0 << 0u << QStringLiteral("Failed to stop Session");
    }

    void operationTexts()
    {
        QFETCH(int, option);
        QFETCH(int, sub);
        QFETCH(int, status);
        QFETCH(unsigned, code);
        QFETCH(QString, expected);
        QCOMPARE(getOperationStatusMsg(option, sub, status, code), expected);
    }

    void generalErrors_data()
    {
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("expected");

        QTest::newRow("no error") << 0u << QString();
        QTest::newRow("busy") << 1u << QStringLiteral("System is busy.");
        QTest::newRow("busy, second code") << 4u << QStringLiteral("System is busy.");
        QTest::newRow("connect failed") << 3u << QStringLiteral("Failed to connect to device.");
        QTest::newRow("wrong password") << 6u << QStringLiteral("Password doesn't match.");
        // Code 15 lies between codes that have a text, so a range check alone is not enough: the
        // entry itself has to be empty.
        QTest::newRow("hole in the table") << 15u << QString();
        QTest::newRow("firmware too old") << 16u
                                          << QStringLiteral("Your software needs to be upgraded to work with this Zelo device.");
        QTest::newRow("offline") << 17u << QStringLiteral("Device is offline.");
        QTest::newRow("last code") << 19u << QStringLiteral("Sorry, something went wrong.");
        QTest::newRow("above the table") << 20u << QString();
        // The largest 32-bit code would become -1 if it were converted to int and would then pass
        // a check against the upper end only.
        QTest::newRow("huge") << 0xFFFFFFFFu << QString();
    }

    void generalErrors()
    {
        QFETCH(unsigned, code);
        QFETCH(QString, expected);
        QCOMPARE(getGeneralErrorMsg(code), expected);
    }
};

QTEST_GUILESS_MAIN(tst_OperationStatusMsg)
#include "tst_operationstatusmsg.moc"
