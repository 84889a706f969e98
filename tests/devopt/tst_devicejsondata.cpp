/*
 * Checks the JSON readers and writers for app status and feature lists, and the text form of
 * generic error codes. The reader tests start from a filled list or map, so a row shows whether
 * the reader kept, replaced or cleared what the caller passed in. Qt Test runs a slot once per row
 * of the slot with the same name plus _data, and a row's values must follow the order in which the
 * columns were added.
 */
#include "devopt/devicejsondata.h"
#include "devopt/genericerror.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace DevDef;

namespace {
// For the enable status, 0 means not stated, 1 enabled and 2 disabled. The name and icon stay at
// their defaults, which the writer leaves out.
APP_STATUS_INFO app(const QString &package, int enable = 0, int config = 0)
{
    APP_STATUS_INFO info;
    info.packageName = package;
    info.enableStatus = enable;
    info.configStatus = config;
    return info;
}

// The entry a caller already holds. Its 1 and 4 differ from the app() defaults, so an untouched
// list cannot be mistaken for a freshly read one.
QList<APP_STATUS_INFO> previousList()
{
    return {app(QStringLiteral("com.example.kept"), 1, 4)};
}
} // namespace

class tst_DeviceJsonData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appStatusRoundTrip()
    {
        APP_STATUS_INFO full = app(QStringLiteral("com.example.viewer"), 1, 3);
        full.name = QStringLiteral("Viewer \u00e9");
        // The explicit length 10 keeps the zero byte and the 0xff after it. Without it QByteArray
        // would stop at the zero, and the test would no longer show that binary icons survive the
        // trip.
        full.icon = QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10);
        // An enable status of 0 would not come back equal: the writer omits it, and the reader
        // takes an absent value as 2.
        const QList<APP_STATUS_INFO> apps = {full, app(QStringLiteral("com.example.off"), 2)};
        QList<APP_STATUS_INFO> read;
        QVERIFY(fromDeviceAppStatusJsonData(toDeviceAppStatusJsonData(apps), read));
        QCOMPARE(read, apps);
    }

    void appStatusWriterLeavesOutUnstatedFields()
    {
        QVERIFY(toDeviceAppStatusJsonData({}).isNull());
        const QJsonArray array = QJsonDocument::fromJson(toDeviceAppStatusJsonData({app(QStringLiteral("p"))})).array();
        QCOMPARE(array.size(), 1);
        QCOMPARE(array.first().toObject(), QJsonObject({{QStringLiteral("package_name"), QStringLiteral("p")}}));
        // The writer passes -3 through, while the reader turns a negative config status into 0, so
        // the two are not exact inverses.
        const QJsonObject disabled =
            QJsonDocument::fromJson(toDeviceAppStatusJsonData({app(QStringLiteral("p"), 2, -3)})).array().first().toObject();
        QCOMPARE(disabled.value(QStringLiteral("enable_status")), QJsonValue(false));
        QCOMPARE(disabled.value(QStringLiteral("config_status")).toInt(), -3);
    }

    void appStatusReader_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<APP_STATUS_INFO>>("expected");
        const QList<APP_STATUS_INFO> kept = previousList();
        QTest::newRow("not JSON: false, list kept") << QByteArray("[{") << false << kept;
        QTest::newRow("empty payload: false, list kept") << QByteArray() << false << kept;
        QTest::newRow("empty array: true, list kept") << QByteArray("[]") << true << kept;
        QTest::newRow("object: true, list kept") << QByteArray(R"({"package_name":"x"})") << true << kept;
        QTest::newRow("bare string: true, list kept") << QByteArray(R"("x")") << true << kept;
        // A non-empty array discards the old list even when the result is false. Here false means
        // that no entry had a package name, unlike the rows above, where the payload did not
        // parse.
        QTest::newRow("no package names: false, list cleared")
            << QByteArray(R"([{"name":"a"},{"enable_status":true}])") << false << QList<APP_STATUS_INFO>();
        QTest::newRow("absent enable status reads as disabled, negative config as 0")
            << QByteArray(R"([{"package_name":"p","config_status":-3}])") << true
            << QList<APP_STATUS_INFO>{app(QStringLiteral("p"), 2, 0)};
        // The length 51 is 43 bytes of JSON, the zero byte and 7 bytes of garbage, so the text
        // after the zero really reaches the reader.
        QTest::newRow("read only up to a zero byte")
            << QByteArray("[{\"package_name\":\"p\",\"enable_status\":true}]\0garbage", 51) << true
            << QList<APP_STATUS_INFO>{app(QStringLiteral("p"), 1, 0)};
        // Only the 17 bytes before the zero are parsed. They form an unfinished object, so the
        // outcome is the one for text that is not JSON.
        QTest::newRow("a zero byte inside cuts the JSON short")
            << QByteArray("[{\"package_name\":\0\"p\"}]", 23) << false << kept;
    }
    void appStatusReader()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, result);
        QFETCH(QList<APP_STATUS_INFO>, expected);
        QList<APP_STATUS_INFO> apps = previousList();
        QCOMPARE(fromDeviceAppStatusJsonData(payload, apps), result);
        QCOMPARE(apps, expected);
    }

    void featureListReader_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("keys");
        const QStringList old = {QStringLiteral("old_support")};
        QTest::newRow("object replaces the whole map")
            << QByteArray(R"({"a_support":true,"b_support":false})") << true
            << QStringList{QStringLiteral("a_support"), QStringLiteral("b_support")};
        QTest::newRow("empty object empties the map") << QByteArray("{}") << true << QStringList();
        QTest::newRow("not JSON keeps the map") << QByteArray("{\"a_support\":") << false << old;
        // A top level of the wrong kind gives false here, whereas the app status reader returns
        // true for an object or a bare string.
        QTest::newRow("array keeps the map") << QByteArray("[1]") << false << old;
        QTest::newRow("number keeps the map") << QByteArray("1") << false << old;
        QTest::newRow("empty payload keeps the map") << QByteArray() << false << old;
        QTest::newRow("read only up to a zero byte")
            << QByteArray("{\"x_support\":1}\0{", 17) << true << QStringList{QStringLiteral("x_support")};
    }
    void featureListReader()
    {
        QFETCH(QByteArray, payload);
        QFETCH(bool, result);
        QFETCH(QStringList, keys);
        QVariantMap map{{QStringLiteral("old_support"), true}};
        QCOMPARE(fromDeviceFeatureListData(payload, map), result);
        // QVariantMap returns its keys sorted, so the keys column must list them in ascending
        // order. The values are not compared.
        QCOMPARE(map.keys(), keys);
    }

    void genericErrorParse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isError");
        QTest::addColumn<int>("code");
        QTest::newRow("marker and number") << QStringLiteral("[__GERR__]7") << true << 7;
        QTest::newRow("negative number") << QStringLiteral("[__GERR__]-2") << true << -2;
        // 19 is the fallback both for a marker without a proper number and for text without the
        // marker. The code alone cannot tell these apart; isGenericError can.
        QTest::newRow("marker alone") << QStringLiteral("[__GERR__]") << true << 19;
        QTest::newRow("number and a letter") << QStringLiteral("[__GERR__]7a") << true << 19;
        QTest::newRow("lower-case marker") << QStringLiteral("[__gerr__]7") << false << 19;
        QTest::newRow("marker not at the start") << QStringLiteral("x[__GERR__]7") << false << 19;
        QTest::newRow("plain text") << QStringLiteral("OK") << false << 19;
    }
    void genericErrorParse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isError);
        QFETCH(int, code);
        QCOMPARE(isGenericError(text), isError);
        QCOMPARE(parseGenericErrorCode(text), code);
    }

    void genericErrorFormat()
    {
        QCOMPARE(formatGenericError(4), QStringLiteral("[__GERR__]4"));
        QCOMPARE(formatGenericError(-12), QStringLiteral("[__GERR__]-12"));
        QCOMPARE(parseGenericErrorCode(formatGenericError(123456)), 123456);
    }
};

QTEST_GUILESS_MAIN(tst_DeviceJsonData)
#include "tst_devicejsondata.moc"
