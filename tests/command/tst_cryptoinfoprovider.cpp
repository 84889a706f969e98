/*
 * Feeds _CryptoInfoProvider a table of control flags, feature maps and action numbers and checks
 * which actions it makes available for an encrypted session. A row's flags and features go into a
 * Facts object, the provider reads the device through it, and the answer is compared with the
 * row's last column. The key text must also come back as it went in.
 */
#include "command/datachannel/cryptoinfoprovider.h"

#include <QTest>

namespace {

// Device type and version are fixed here, so to the provider the rows differ just in their flags
// and features.
class Facts final : public DataChannelDeviceFacts {
public:
    Facts(int ctlFlags, const QVariantMap &features)
        : _ctlFlags(ctlFlags)
        , _features(features)
    {
    }
    int deviceType() const override { return 0; }
    QString deviceVersion() const override { return QStringLiteral("9.9.9"); }
    int ctlFlags() const override { return _ctlFlags; }
    DevDef::DEVICE_FEATURE_LIST featureList() const override { return _features; }

private:
    int _ctlFlags;
    DevDef::DEVICE_FEATURE_LIST _features;
};

} // namespace

// Which data-channel actions may run in an encrypted session.
class tst_CryptoInfoProvider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void availability_data()
    {
        QTest::addColumn<int>("ctlFlags");
        QTest::addColumn<QVariantMap>("features");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("available");
        // An empty map is not the same case as dataOff: there the feature is present and false,
        // here it is absent.
        const QVariantMap none;
        const QVariantMap dataOn { { QStringLiteral("data_excg_server_proto_encrypt_support"), true } };
        const QVariantMap dataOff { { QStringLiteral("data_excg_server_proto_encrypt_support"), false } };
        const QVariantMap appssOn { { QStringLiteral("appss_proto_encrypt_support"), true } };
        QTest::newRow("data exchange: control flag 2") << 2 << none << 1 << true;
        // Flag and feature list disagree here: flag 2 is set, the list holds an explicit false,
        // and the flag has to win.
        QTest::newRow("data exchange: flag 2 beats a feature list that says no") << 2 << dataOff << 18 << true;
        QTest::newRow("data exchange: feature list says yes") << 0 << dataOn << 10 << true;
        QTest::newRow("data exchange: feature list says no") << 0 << dataOff << 10 << false;
        QTest::newRow("data exchange: no flag, no list, unknown firmware") << 0 << none << 4 << false;
        QTest::newRow("app service: flag 4") << 4 << none << 20 << true;
        QTest::newRow("app service: flag 2 is not enough") << 2 << none << 24 << false;
        QTest::newRow("app service: feature list says yes") << 0 << appssOn << 19 << true;
        QTest::newRow("app service: the data-exchange feature is not enough") << 0 << dataOn << 19 << false;
        QTest::newRow("signage: always") << 0 << none << 26 << true;
        // 6 is 2 + 4, so both flags are set and the data-exchange feature is on; actions 0 and 28
        // must still come out as unavailable.
        QTest::newRow("no action") << 6 << dataOn << 0 << false;
        QTest::newRow("unknown action") << 6 << dataOn << 28 << false;
    }
    void availability()
    {
        QFETCH(int, ctlFlags);
        QFETCH(QVariantMap, features);
        QFETCH(int, action);
        QFETCH(bool, available);
        _CryptoInfoProvider provider(QStringLiteral("key"), QSharedPointer<const Facts>::create(ctlFlags, features));
        QCOMPARE(provider.isDataCryptoSessionAvailableForAction(action), available);
        QCOMPARE(provider.keyText(), QStringLiteral("key"));
    }
};

QTEST_GUILESS_MAIN(tst_CryptoInfoProvider)
#include "tst_cryptoinfoprovider.moc"
