/*
 * Tests how a device's feature list, read from JSON, combines with the firmware table to decide
 * what a device supports. A capability code is mapped to a feature index and the index to a JSON
 * key; an entry under that key decides, and without one the device type and firmware version are
 * looked up. The tests follow that path from the key and index mappings through editing the list
 * to the combined decision, then cover two special cases: the dongle feature and the implied
 * sample rate.
 */
#include "devopt/devicefeaturelist.h"
#include "devopt/devicejsondata.h"
#include "devopt/devicetype.h"
#include "devopt/firmwarerequirementtable.h"

#include <QTest>

using namespace DevDef;
using namespace DevOptDef;

class tst_DeviceFeatureList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void featureKeys()
    {
        QCOMPARE(featureListKey(0), QStringLiteral("cmd_proto_encrypt_support"));
        QCOMPARE(featureListKey(FEATURE_KICKSTICK_DONGLE), QStringLiteral("kickstick_dongle_support"));
        QCOMPARE(featureListKey(31), QStringLiteral("independent_wireless_network_configure_support"));
        int keyed = 0;
        for (int index = 0; index < FEATURE_INDEX_COUNT; ++index) {
            // These two indexes have no key, and asking for one would log a message and return an
            // empty string. Skipping them leaves 30 of the 32 indexes, which the count below
            // confirms.
            if (index == 23 || index == 26)
                continue;
            const QString key = featureListKey(index);
            QVERIFY2(key.endsWith(QLatin1String("_support")), qPrintable(key));
            ++keyed;
        }
        QCOMPARE(keyed, 30);
    }

    void indexWithoutKeyIsLogged_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("gap in the table") << 26;
        QTest::newRow("past the table") << 32;
        QTest::newRow("negative") << -1;
    }
    void indexWithoutKeyIsLogged()
    {
        QFETCH(int, index);
        // The expectation must be set before the call. It also makes the test fail if the message
        // never appears, so the logging itself is checked.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("key unhandled feature %1").arg(index)));
        QVERIFY(featureListKey(index).isEmpty());
    }

    void capabilityToIndex_data()
    {
        QTest::addColumn<int>("capability");
        QTest::addColumn<int>("index");
        QTest::newRow("first mapped code") << 659 << 13;
        QTest::newRow("last mapped code") << 690 << 31;
        QTest::newRow("signage") << 661 << 17;
        // The result -1 means that no feature index belongs to the code. It is expected on both
        // sides of the mapped range 659 to 690 as well as for gaps inside it.
        QTest::newRow("below the mapped range") << 658 << -1;
        QTest::newRow("mapped range, no key") << 662 << -1;
        QTest::newRow("program-side code") << 689 << -1;
        QTest::newRow("above the mapped range") << 691 << -1;
        QTest::newRow("outside the code space, low") << 87 << -1;
        QTest::newRow("outside the code space, high") << 768 << -1;
    }
    void capabilityToIndex()
    {
        QFETCH(int, capability);
        QFETCH(int, index);
        QCOMPARE(featureListIndex(capability), index);
    }

    void setFeatureReplaces()
    {
        DEVICE_FEATURE_LIST list;
        QVERIFY(!list.hasFeature(FEATURE_SLEEP_TIMER));
        QVERIFY(!list.isFeatureSupported(FEATURE_SLEEP_TIMER));
        list.setFeature(FEATURE_SLEEP_TIMER, true);
        QVERIFY(list.isFeatureSupported(FEATURE_SLEEP_TIMER));
        // Setting the feature again overwrites its entry, so the map still holds one. The feature
        // is now present but unsupported, which differs from the absent state checked at the
        // start.
        list.setFeature(FEATURE_SLEEP_TIMER, 0);
        QVERIFY(list.hasFeature(FEATURE_SLEEP_TIMER));
        QVERIFY(!list.isFeatureSupported(FEATURE_SLEEP_TIMER));
        QCOMPARE(list.map().size(), 1);

        QTest::ignoreMessage(QtDebugMsg, "key unhandled feature 23");
        // An index without a key has nothing to be stored under, so the call only logs and the map
        // keeps its size.
        list.setFeature(23, true);
        QCOMPARE(list.map().size(), 1);
    }

    // Type 8 firmware 4.1.0 passes the table for signage (4.0.0), so only the list can refuse it.
    void listDecidesOverFirmware_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("signage");
        QTest::newRow("list says false, firmware would allow")
            << QByteArray(R"({"signage_setting_support":false})") << QStringLiteral("4.1.0") << false;
        QTest::newRow("list says true, firmware too old")
            << QByteArray(R"({"signage_setting_support":true})") << QStringLiteral("3.0.0") << true;
        QTest::newRow("key absent, firmware allows")
            << QByteArray(R"({"sleep_timer_support":true})") << QStringLiteral("4.1.0") << true;
        // Versions 3.9.9 and 4.0.0 bracket the firmware limit for signage. The sleep timer entry
        // says nothing about signage, so the table alone decides here.
        QTest::newRow("key absent, firmware too old")
            << QByteArray(R"({"sleep_timer_support":true})") << QStringLiteral("3.9.9") << false;
        QTest::newRow("empty list, firmware allows") << QByteArray("{}") << QStringLiteral("4.0.0") << true;
        QTest::newRow("unknown keys are kept but do not decide")
            << QByteArray(R"({"future_support":false})") << QStringLiteral("4.0.0") << true;
    }
    void listDecidesOverFirmware()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, version);
        QFETCH(bool, signage);
        DEVICE_FEATURE_LIST list;
        QVERIFY(fromDeviceFeatureListData(json, list));
        QCOMPARE(isCapabilitySupported(list, DEVICE_TYPE_ZELO_ZB_H52, version, FW_CAP_SIGNAGE), signage);
    }

    void featureOnlyTestsFailWithoutList()
    {
        const DEVICE_FEATURE_LIST empty;
        // Codes with no table entries and features with no capability have nothing to fall back on.
        for (const int capability : {686, 687, 688, 690})
            QVERIFY(!isCapabilitySupported(empty, 8, QStringLiteral("9.9.9"), capability));
        // The capability -1 stands for none, so even a high version such as 9.9.9 cannot make the
        // feature supported.
        QVERIFY(!isFeatureOrFirmwareSupported(empty, FEATURE_MIRACAST_SETTING, 8, QStringLiteral("9.9.9"), -1));

        DEVICE_FEATURE_LIST list;
        list.setFeature(FEATURE_LIVE_RECEIVER, true);
        list.setFeature(FEATURE_ZELO_DS, true);
        // Type 0 and an empty version give the firmware table nothing to work with, so the list
        // entry alone has to be enough.
        QVERIFY(isCapabilitySupported(list, 0, QString(), FW_CAP_LIVE_RECEIVER));
        QVERIFY(isFeatureOrFirmwareSupported(list, FEATURE_ZELO_DS, 0, QString(), FW_CAP_SIGNAGE));
    }

    void dongleCountsWhenUnnamed()
    {
        DEVICE_FEATURE_LIST list;
        // This query treats a missing entry as supported, the reverse of isFeatureSupported.
        // Neither an empty list nor one naming other features turns the dongle off; only an
        // explicit false does.
        QVERIFY(list.isFeatureSupportedOrUnnamed(FEATURE_KICKSTICK_DONGLE));
        list.setFeature(FEATURE_SLEEP_TIMER, true);
        QVERIFY(list.isFeatureSupportedOrUnnamed(FEATURE_KICKSTICK_DONGLE));
        list.setFeature(FEATURE_KICKSTICK_DONGLE, false);
        QVERIFY(!list.isFeatureSupportedOrUnnamed(FEATURE_KICKSTICK_DONGLE));
    }

    void audioImpliesSampleRate_data()
    {
        QTest::addColumn<QByteArray>("json");
        // An invalid QVariant means that the key must stay absent, while a valid one carries the
        // value the entry must have.
        QTest::addColumn<QVariant>("sampleRate");
        QTest::newRow("audio true, rate absent: added")
            << QByteArray(R"({"audio_setting_support":true})") << QVariant(true);
        QTest::newRow("audio true, rate false: kept")
            << QByteArray(R"({"audio_setting_support":true,"audio_setting_sample_rate_support":false})")
            << QVariant(false);
        QTest::newRow("audio false: unchanged") << QByteArray(R"({"audio_setting_support":false})") << QVariant();
        QTest::newRow("audio absent: unchanged") << QByteArray("{}") << QVariant();
    }
    void audioImpliesSampleRate()
    {
        QFETCH(QByteArray, json);
        QFETCH(QVariant, sampleRate);
        DEVICE_FEATURE_LIST list;
        QVERIFY(fromDeviceFeatureListData(json, list));
        // The sample rate is added only when audio is true and the list does not name the rate
        // itself, so an explicit false from the device survives.
        list.addImpliedFeatures();
        QCOMPARE(list.map().value(featureListKey(FEATURE_AUDIO_SETTING_SAMPLE_RATE)).toBool(), sampleRate.toBool());
        // A missing entry and a false one both read as false in the line above; only the presence
        // check tells them apart.
        QCOMPARE(list.hasFeature(FEATURE_AUDIO_SETTING_SAMPLE_RATE), sampleRate.isValid());
    }
};

QTEST_GUILESS_MAIN(tst_DeviceFeatureList)
#include "tst_devicefeaturelist.moc"
