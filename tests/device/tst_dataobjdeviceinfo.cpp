/*
 * Checks how the device info view and the stored record behind it stay in step. Each test builds a
 * view on a fresh record from storedDevice, changes entries through the view and compares both
 * sides, including their modified marks. Some entries are written through to the record, some live
 * in the view alone, and empty values for certain entries are refused. Commit and rollback have to
 * act on view and record together.
 */
#include "device/dataobjdeviceinfo.h"
#include "device/devicevalues.h"
#include "devopt/devicetype.h"
#include "storage/dataobjgroupinfo.h"
#include "storage/devicedata.h"
#include "storage/parametersets.h"

#include <QTest>

namespace {

QString extensionText(const QString &plain)
{
    // Reads plain text and writes it in the stored form. extensionParam passes true when reading,
    // so the two helpers have to agree on that flag.
    return KeyValueText(plain, false).toString(true);
}

QSharedPointer<DeviceData> storedDevice()
{
    auto record = QSharedPointer<DeviceData>::create();
    record->setValue(DeviceData::e_ip, QStringLiteral("10.0.0.5"));
    record->setValue(DeviceData::e_device_id, QStringLiteral("ID5"));
    record->setValue(DeviceData::e_device_name, QStringLiteral("Hall"));
    record->setValue(DeviceData::e_description, QStringLiteral("left"));
    record->setValue(DeviceData::e_wifi_mac, QStringLiteral("aa:bb"));
    // Two parameters, so that a test changing ID can also see whether Other survives.
    record->setValue(DeviceData::e_extension1, extensionText(QStringLiteral("ID=E1&Other=keep")));
    // Set on purpose: builtFromRecord can then show that building a view clears the mark, which a
    // record unmarked from the start would not prove.
    record->setModified(true);
    return record;
}

QString extensionParam(const DataObj &record, const QByteArray &name)
{
    return QString::fromUtf8(KeyValueText(record.value(DeviceData::e_extension1), true).pairs.value(name));
}

} // namespace

class tst_DataObjDeviceInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtFromRecord()
    {
        const QSharedPointer<DeviceData> record = storedDevice();
        _DataObjDeviceInfo info(record);
        QCOMPARE(info.value(DeviceInfo::e_Device_IP), QStringLiteral("10.0.0.5"));
        QCOMPARE(info.value(DeviceInfo::e_Device_ID), QStringLiteral("ID5"));
        QCOMPARE(info.value(DeviceInfo::e_Device_Name), QStringLiteral("Hall"));
        QCOMPARE(info.value(DeviceInfo::e_Device_EntryID), QStringLiteral("E1"));
        QCOMPARE(info.value(DeviceInfo::e_Device_WifiMac), QStringLiteral("aa:bb"));
        // Nothing in the record feeds these entries, so they start at "0" and not empty.
        for (int index : {DeviceInfo::e_Device_WifiMode, DeviceInfo::e_Device_UserNumber, DeviceInfo::e_Device_DisplayLanguage})
            QCOMPARE(info.value(index), QStringLiteral("0"));
        QVERIFY(!info.flag(DeviceInfo::e_Device_Online));
        QVERIFY(info.flag(DeviceInfo::e_Device_Awake));
        QVERIFY(!info.isModified(-1));
        QVERIFY(!record->isModified());
        // The view carries its record as user data under the group's key, and it must be the same
        // shared object, not a copy.
        QCOMPARE(info.userData(_DataObjGroupInfo::recordKey()).value<QSharedPointer<DataObj>>(),
                 QSharedPointer<DataObj>(record));

        // No real Device is needed, since the test only compares the pointer. It must not be used
        // to reach a Device, because the object behind it is the view itself.
        auto *owner = reinterpret_cast<Device *>(&info);
        info.attach(owner);
        QCOMPARE(record->owner(), static_cast<void *>(owner));
        QCOMPARE(info.device(), owner);
    }

    void ownerLinkClearedWithView()
    {
        const QSharedPointer<DeviceData> record = storedDevice();
        {
            _DataObjDeviceInfo info(record);
            info.attach(reinterpret_cast<Device *>(&info));
        }
        // The record outlives the view here. Without the clearing it would keep an owner pointer
        // to something already destroyed.
        QVERIFY(!record->owner());
    }

    // Each row sets one entry and shows where it lands in the record.
    void mapping_data()
    {
        // A key of -1 means the entry has no place in the record. The last column is what the view
        // reports, which can differ from the record: a new group marks the view as modified and
        // leaves the record alone, and a new wifi mode marks neither.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("modified");
        QTest::newRow("description") << int(DeviceInfo::e_Device_Description) << "right" << int(DeviceData::e_description)
                                     << "right" << true;
        QTest::newRow("lan mac, tracked here") << int(DeviceInfo::e_Device_EthernetMac) << "cc:dd"
                                               << int(DeviceData::e_lan_mac) << "cc:dd" << true;
        // For the refused rows the stored column holds the value from storedDevice, which has to
        // survive the empty text.
        QTest::newRow("empty ip refused") << int(DeviceInfo::e_Device_IP) << "" << int(DeviceData::e_ip) << "10.0.0.5"
                                          << false;
        QTest::newRow("empty name refused") << int(DeviceInfo::e_Device_Name) << "" << int(DeviceData::e_device_name)
                                            << "Hall" << false;
        QTest::newRow("wifi mode stays out of the record")
            << int(DeviceInfo::e_Device_WifiMode) << "2" << -1 << "" << false;
        QTest::newRow("group stays out of the record") << int(DeviceInfo::e_Device_Group) << "G" << -1 << "" << true;
    }
    void mapping()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, stored);
        QFETCH(bool, modified);
        const QSharedPointer<DeviceData> record = storedDevice();
        _DataObjDeviceInfo info(record);
        // Taken after the view is built, so that only the effect of setValue shows up in the
        // comparison.
        const QList<DataObj::Pair> before = record->values();
        info.setValue(index, text);
        QCOMPARE(info.isModified(-1), modified);
        if (key < 0) {
            QCOMPARE(record->values(), before);
            QVERIFY(!record->isModified());
        } else {
            QCOMPARE(record->value(key), stored);
            // The record may be marked only if its value really changed: "left" to "right" marks
            // it, a refused empty ip does not. Indexing with key relies on values() listing the
            // fields in key order.
            QCOMPARE(record->isModified(), stored != before.at(key).second.toString());
        }
    }

    void modelCodeStoresDisplayName()
    {
        const QString code = QStringLiteral("ZeloBeam-ZB-B8");
        // The expected text comes from the same lookup the application offers, and the literal
        // below pins its result, so a change in the lookup shows up here and not as a mapping
        // failure.
        const QString display = DeviceValues::modelDisplayName(DevDef::deviceTypeFromModelName(code), code);
        QCOMPARE(display, QStringLiteral("ZeloArc"));
        const QSharedPointer<DeviceData> record = storedDevice();
        _DataObjDeviceInfo info(record);
        info.setValue(DeviceInfo::e_Device_FirmwareName, code);
        QCOMPARE(record->value(DeviceData::e_device_type), display);
        QVERIFY(info.isModified(DeviceInfo::e_Device_FirmwareName));
        QVERIFY(info.isModified(-1));
        // Commit clears the marks on both sides and makes the display name the record's baseline
        // value.
        info.commit();
        QVERIFY(!info.isModified(DeviceInfo::e_Device_FirmwareName));
        QVERIFY(!record->isModified());
        QCOMPARE(record->baselineValue(DeviceData::e_device_type), display);
    }

    void entryIdRewritesOnlyItsParameter()
    {
        const QSharedPointer<DeviceData> record = storedDevice();
        _DataObjDeviceInfo info(record);
        info.setValue(DeviceInfo::e_Device_EntryID, QStringLiteral("E2"));
        // Both parameters share one extension text. Writing the entry id has to replace ID and
        // carry Other over unchanged.
        QCOMPARE(extensionParam(*record, "ID"), QStringLiteral("E2"));
        QCOMPARE(extensionParam(*record, "Other"), QStringLiteral("keep"));
        // An empty id is refused, so E2 stays in the view and in the record.
        info.setValue(DeviceInfo::e_Device_EntryID, QString());
        QCOMPARE(info.value(DeviceInfo::e_Device_EntryID), QStringLiteral("E2"));
        QCOMPARE(extensionParam(*record, "ID"), QStringLiteral("E2"));
    }

    void rollbackRestoresViewAndRecord()
    {
        const QSharedPointer<DeviceData> record = storedDevice();
        _DataObjDeviceInfo info(record);
        // The reference for the rollback, compared as a whole further down, so a leftover in any
        // field is noticed.
        const QList<DataObj::Pair> before = record->values();
        info.setValue(DeviceInfo::e_Device_IP, QStringLiteral("10.0.0.6"));
        info.setValue(DeviceInfo::e_Device_Description, QStringLiteral("moved"));
        // Together with the ip and description this covers the indirect writes too: one parameter
        // inside the extension text, and a model code stored as a display name.
        info.setValue(DeviceInfo::e_Device_EntryID, QStringLiteral("E9"));
        info.setValue(DeviceInfo::e_Device_FirmwareName, QStringLiteral("ZeloBeam-ZB-B8"));
        QVERIFY(info.isModified(-1));
        info.rollback();
        QVERIFY(!info.isModified(-1));
        QCOMPARE(info.value(DeviceInfo::e_Device_IP), QStringLiteral("10.0.0.5"));
        QCOMPARE(info.value(DeviceInfo::e_Device_EntryID), QStringLiteral("E1"));
        QCOMPARE(record->values(), before);
        QVERIFY(!record->isModified());

        // The caller owns the clone. It takes the values along but neither the record in the user
        // data nor the tracking of the wifi mac, while the source keeps its tracking.
        QScopedPointer<DeviceInfo> copy(info.clone());
        QCOMPARE(copy->value(DeviceInfo::e_Device_Name), QStringLiteral("Hall"));
        QVERIFY(!copy->userData(_DataObjGroupInfo::recordKey()).isValid());
        QVERIFY(!copy->isTracked(DeviceInfo::e_Device_WifiMac));
        QVERIFY(info.isTracked(DeviceInfo::e_Device_WifiMac));
    }
};

// No widgets or windows are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(tst_DataObjDeviceInfo)
#include "tst_dataobjdeviceinfo.moc"
