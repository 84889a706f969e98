#include "device/defaultdeviceinfo.h"
#include "device/deviceuserdata.h"

#include <QRegularExpression>
#include <QScopedPointer>
#include <QTest>

#include <quacrc32.h>

using namespace DeviceUserData;

namespace {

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
        QCOMPARE(Register::findKey(identity, true), -1);

        QScopedPointer<NamedRegister> second(new NamedRegister("RowVisibility"));
        NamedRegister other("AlertText");
        QCOMPARE(second->key(), first->key());
        QVERIFY(other.key() != first->key());

        const int key = first->key();
        first.reset();
        QCOMPARE(Register::findKey(identity, false), key);
        QCOMPARE(second->typeId(), identity);
        second.reset();
        QCOMPARE(Register::findKey(identity, false), -1);
        QVERIFY(Register::findKey(nameIdentity("AlertText"), false) >= 0);
    }

    void anonymousRegistersAreDistinct()
    {
        NamedRegister named("TableRow");
        AnonymousRegister a;
        AnonymousRegister b;
        QVERIFY(QRegularExpression(QStringLiteral("^[A-Fa-f0-9]{16}$")).match(QString::fromLatin1(a.name())).hasMatch());
        QCOMPARE(Register::findKey(nameIdentity(a.name()), false), a.key());
        QVERIFY(a.key() != b.key());
        QVERIFY(a.key() != named.key());
        QVERIFY(a.typeId() != named.typeId());
    }

    void featureListAsUserData()
    {
        DefaultDeviceInfo info;
        QVERIFY2(getDeviceFeatureList(info).isEmpty(), "a record without the list gives an empty one");

        DeviceFeatureList list;
        list.setFeature(DevDef::FEATURE_ZP_ALERT, true);
        setDeviceFeatureList(info, list);
        QVERIFY(getDeviceFeatureList(info).isFeatureSupported(DevDef::FEATURE_ZP_ALERT));

        const int key = customTypeKey<DeviceFeatureList>();
        QVERIFY(key >= 0);
        QCOMPARE(info.userData(key).metaType(), QMetaType::fromType<DeviceFeatureList>());
        QCOMPARE(QMetaType::fromName("DeviceUserData::DeviceFeatureList"), QMetaType::fromType<DeviceFeatureList>());

        info.setUserData(key, QStringLiteral("not a list"));
        QVERIFY2(getDeviceFeatureList(info).isEmpty(), "data of another type gives an empty list");

        QScopedPointer<DeviceInfo> copy(info.clone());
        QVERIFY2(!copy->userData(key).isValid(), "user data stays with its record");
    }

    void customTypeRegisterSharesTheTypeKey()
    {
        registerCustomTypes();
        const int key = customTypeKey<DeviceFeatureList>();
        {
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
