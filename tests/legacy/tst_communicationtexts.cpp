/*
 * Pins the exact texts that two static lookups return for a device error code and for an upgrade
 * state, so a changed wording or a shifted table entry fails a row. The lookups treat numbers out
 * of range differently: an error code past the table gives "Fail", an upgrade state outside its
 * range gives an empty text.
 */
#include "legacy/communication.h"

#include <QTest>

class tst_CommunicationTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deviceErrors_data()
    {
        // Qt Test requires each streamed value to have the type of its column, hence the u suffix
        // in the rows.
        QTest::addColumn<unsigned>("code");
        QTest::addColumn<QString>("expected");

        const QString busy = QStringLiteral("Someone is connecting to the device. Please try again when nobody is online.");
        QTest::newRow("zero") << 0u << QStringLiteral("Fail");
        QTest::newRow("success") << 1u << QStringLiteral("Success");
        QTest::newRow("in progress") << 3u << QStringLiteral("In progress.");
        QTest::newRow("own text") << 4u << QStringLiteral("Firmware is up to date.");
        QTest::newRow("password length") << 9u << QStringLiteral("Password should have 3~12 characters or digits.");
        QTest::newRow("first busy code") << 6u << busy;
        QTest::newRow("busy between own texts") << 14u << busy;
        // Codes 19 and 32 lie inside the table without a text, and they give an empty string
        // rather than "Fail".
        QTest::newRow("no text") << 19u << QString();
        QTest::newRow("no text, later") << 32u << QString();
        QTest::newRow("hotspot") << 21u << QStringLiteral("Hotspot mode is disabled when LAN is in use.");
        QTest::newRow("not supported") << 46u << QStringLiteral("Not Supported");
        QTest::newRow("went wrong") << 35u << QStringLiteral("Sorry, something went wrong.");
        QTest::newRow("asleep") << 37u << QStringLiteral("Device is asleep. Please try again after device is awake.");
        QTest::newRow("fail inside the table") << 39u << QStringLiteral("Fail");
        QTest::newRow("last busy code") << 50u << busy;
        QTest::newRow("screen lock joins two texts")
            << 51u << QStringLiteral("Screen Lock : Passwords can't be empty. Try again?");
        // Checks the upper bound: 51 still has its own text, 52 does not.
        QTest::newRow("first code above the table") << 52u << QStringLiteral("Fail");
        QTest::newRow("far above") << 200u << QStringLiteral("Fail");
        // The conversion wraps to the largest unsigned value, so a negative code ends up far above
        // the table.
        QTest::newRow("minus one as unsigned") << unsigned(-1) << QStringLiteral("Fail");
    }

    void deviceErrors()
    {
        QFETCH(unsigned, code);
        QFETCH(QString, expected);
        QCOMPARE(Communication::getDeviceErrorMsg(code), expected);
    }

    void upgradeStates_data()
    {
        QTest::addColumn<unsigned>("state");
        QTest::addColumn<QString>("expected");

        // States run from 1 to 11, and the rows for 0 and 12 probe just outside each end.
        QTest::newRow("not a state") << 0u << QString();
        QTest::newRow("first") << 1u << QStringLiteral("Start.");
        QTest::newRow("download") << 5u << QStringLiteral("Download is in progress.");
        QTest::newRow("last") << 11u << QStringLiteral("Your software is up-to-date.");
        QTest::newRow("past the last") << 12u << QString();
    }

    void upgradeStates()
    {
        QFETCH(unsigned, state);
        QFETCH(QString, expected);
        QCOMPARE(Communication::getUpgradeStatusMsg(state), expected);
    }
};

QTEST_GUILESS_MAIN(tst_CommunicationTexts)
#include "tst_communicationtexts.moc"
