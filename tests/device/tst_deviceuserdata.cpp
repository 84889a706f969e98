/*
 * Checks how keys for user data are handed out and how typed values are kept under them on a
 * device info record. A register object claims a key for its name or type; registers with the same
 * identity share it, and it is given up when the last of them is destroyed. The typed getters and
 * setters use the key of their type, and the getters fall back to an empty value when data is
 * missing or has another type.
 */
#include "device/defaultdeviceinfo.h"
#include "device/deviceuserdata.h"

#include <QRegularExpression>
#include <QScopedPointer>
#include <QSet>
#include <QTest>

#include <quacrc32.h>

using namespace DeviceUserData;

namespace {

// The identity expected for a named register is the CRC-32 of its name. The checksum is unsigned,
// so values above 2147483647 turn negative as int.
int nameIdentity(const char *name)
{
    return int(QuaCrc32().calculate(QByteArray(name)));
}

} // namespace

class tst_DeviceUserData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namedRegistersShareAKey()
    {
        const int identity = nameIdentity("RowVisibility");
        QScopedPointer<NamedRegister> first(new NamedRegister("RowVisibility"));
        QVERIFY(first->key() >= 0);
        QCOMPARE(first->typeId(), identity);
        QCOMPARE(QByteArray(first->name()), QByteArray("RowVisibility"));
        QCOMPARE(Register::findKey(identity, false), first->key());
        // The flag selects a separate group of identities: the same number is unknown when looked
        // up with true.
        QCOMPARE(Register::findKey(identity, true), -1);

        QScopedPointer<NamedRegister> second(new NamedRegister("RowVisibility"));
        NamedRegister other("AlertText");
        QCOMPARE(second->key(), first->key());
        QVERIFY(other.key() != first->key());

        // Saved because first is destroyed on the next line, while the key must live on as long as
        // second holds it.
        const int key = first->key();
        first.reset();
        QCOMPARE(Register::findKey(identity, false), key);
        QCOMPARE(second->typeId(), identity);
        second.reset();
        QCOMPARE(Register::findKey(identity, false), -1);
        // Giving up one name's key must not disturb the other register, which is still in scope.
        QVERIFY(Register::findKey(nameIdentity("AlertText"), false) >= 0);
    }

    void anonymousRegistersAreDistinct()
    {
        NamedRegister named("TableRow");
        AnonymousRegister a;
        AnonymousRegister b;
        // An anonymous register makes up its own name of 16 hex digits, and its identity follows
        // from that name in the same way as for a named one.
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Fa-f0-9]{16}$")).match(QString::fromLatin1(a.name())).hasMatch());
        QCOMPARE(Register::findKey(nameIdentity(a.name()), false), a.key());
        QVERIFY(a.key() != b.key());
        QVERIFY(a.key() != named.key());
        QVERIFY(a.typeId() != named.typeId());
    }

    void typedAccessors()
    {
        DefaultDeviceInfo info;
        QVERIFY2(getDeviceFeatureList(info).isEmpty(), "a record without the list gives an empty one");
        QVERIFY(getDeviceAlertMsgList(info).isEmpty());
        QVERIFY(getDeviceTimezoneList(info).isEmpty());
        QCOMPARE(getDeviceAlertMsg(info), DevDef::DEVICE_ALERT_MSG());

        DeviceFeatureList features;
        features.setFeature(DevDef::FEATURE_ZP_ALERT, true);
        DevDef::DEVICE_ALERT_MSG message;
        message.name = QStringLiteral("Fire drill");
        message.text = QStringLiteral("Leave by the east stairs");
        DevDef::DEVICE_TIMEZONE zone{QStringLiteral("12"), QStringLiteral("+01:00"), QStringLiteral("Paris")};
        setDeviceFeatureList(info, features);
        setDeviceAlertMsgList(info, {message, message});
        setDeviceAlertMsg(info, message);
        setDeviceTimezoneList(info, {zone});

        QVERIFY(getDeviceFeatureList(info).isFeatureSupported(DevDef::FEATURE_ZP_ALERT));
        QCOMPARE(getDeviceAlertMsgList(info), (DeviceAlertMsgList{message, message}));
        QCOMPARE(getDeviceAlertMsg(info), message);
        QCOMPARE(getDeviceTimezoneList(info), DeviceTimezoneList{zone});

        const QList<int> keys = {customTypeKey<DeviceFeatureList>(), customTypeKey<DeviceAlertMsgList>(),
                                 customTypeKey<DevDef::DEVICE_ALERT_MSG>(), customTypeKey<DeviceTimezoneList>()};
        for (int key : keys)
            QVERIFY(key >= 0);
        // A set drops duplicates, so it would be smaller than the list if two types shared a key.
        QCOMPARE(QSet<int>(keys.cbegin(), keys.cend()).size(), keys.size());
        for (const char *alias : {"DeviceUserData::DeviceFeatureList", "DeviceUserData::DeviceAlertMsgList",
                                  "DeviceUserData::DeviceTimezoneList"})
            QVERIFY2(QMetaType::fromName(alias).isValid(), alias);

        info.setUserData(customTypeKey<DeviceFeatureList>(), QStringLiteral("not a list"));
        QVERIFY2(getDeviceFeatureList(info).isEmpty(), "data of another type gives an empty list");
        // Stores a list of alert messages under the time-zone key, so the getter has to check the
        // element type and not just that some list is there.
        info.setUserData(customTypeKey<DeviceTimezoneList>(), QVariant::fromValue(DeviceAlertMsgList{message}));
        QVERIFY(getDeviceTimezoneList(info).isEmpty());

        QScopedPointer<DeviceInfo> copy(info.clone());
        // The alert list is still present in the original, so its absence here shows that clone()
        // leaves user data behind.
        QVERIFY2(!copy->userData(customTypeKey<DeviceAlertMsgList>()).isValid(), "user data stays with its record");
    }

    void customTypeRegisterSharesTheTypeKey()
    {
        registerCustomTypes();
        const int key = customTypeKey<DeviceFeatureList>();
        {
            // Lives only in this block. Its end must not release the key, which
            // registerCustomTypes() still holds.
            CustomTypeRegister<DeviceFeatureList> again;
            QCOMPARE(again.key(), key);
            QCOMPARE(again.typeId(), QMetaType::fromType<DeviceFeatureList>().id());
            QCOMPARE(QByteArray(again.name()), QByteArray(QMetaType::fromType<DeviceFeatureList>().name()));
        }
        QCOMPARE(customTypeKey<DeviceFeatureList>(), key);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceUserData)
#include "tst_deviceuserdata.moc"
