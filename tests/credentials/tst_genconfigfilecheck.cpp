/*
 * Drives GenConfigFileCheck::check() through a table of form entries and compares the first
 * complaint it reports, as message text plus the field to blame. Small builder functions start
 * from entries that pass, and each row then changes only what its case needs. The expected texts
 * come from the same message catalogue by id, so rewording a message there does not break a row.
 * The last rows hold several faults at once and so pin the order in which the checks run.
 */
#include <QTest>

#include "core/messages.h"
#include "credentials/genconfigfilecheck.h"

using GenConfigFileCheck::Entries;
using GenConfigFileCheck::Field;

// QTest::addColumn and QFETCH need both types known to Qt's meta-type system. The macro has to
// stand outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(GenConfigFileCheck::Entries)
Q_DECLARE_METATYPE(GenConfigFileCheck::Field)

namespace {

QString catalogueText(int id)
{
    return Messages::getInstance()->get(id);
}

constexpr int LongRuleType = 1;
constexpr int ShortRuleType = 20;

// Entries that pass: long-rule device, nothing typed, Wi-Fi unchanged, nothing switched on.
Entries passing()
{
    Entries entries;
    entries.deviceType = LongRuleType;
    // Three dots with no digits stand for an address field left blank. The rows at Enable and
    // Disable below rely on this same text.
    entries.reportAddress = QStringLiteral("...");
    return entries;
}

Entries wifi(int security, const QString &ssid, const QString &password, const QString &identity = QString())
{
    Entries entries = passing();
    entries.security = security;
    entries.ssid = ssid;
    entries.wifiPassword = password;
    entries.identity = identity;
    return entries;
}

} // namespace

class tst_GenConfigFileCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs the two slots by name: check_data() fills the table first, then check() runs
    // once per row. Renaming one without the other breaks the link.
    void check_data();
    void check();
};

void tst_GenConfigFileCheck::check_data()
{
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("target");

    // A passing row expects no message, and QCOMPARE treats a null and an empty QString as equal.
    const QString pass;
    const QString tooLong = catalogueText(123);
    const QString ssidEmpty = catalogueText(122);
    const QString passwordEmpty = catalogueText(74);
    // The minimum length is filled into the text, so the number is compared too.
    const QString shortWifiPassword = catalogueText(124).arg(8);
    const QString addressWrong = catalogueText(87);
    const QString twoBytes = QStringLiteral("é");
    const QString threeBytes = QStringLiteral("語");

    QTest::newRow("nothing typed") << passing() << pass << Field::None;

    // This object is changed and reused from row to row. Streaming it into a row stores a copy, so
    // later edits leave earlier rows alone, but whatever is not reset carries over into the next
    // row.
    Entries entries = passing();
    entries.settingsPassword = QStringLiteral("abcd1234");
    QTest::newRow("settings password: long rule wants upper case") << entries << catalogueText(73) << Field::DevicePassword;
    // The rejected password stays in place, so only the clearing flag can explain the pass.
    entries.clearingPassword = true;
    QTest::newRow("settings password: ignored while clearing") << entries << pass << Field::None;
    entries = passing();
    entries.deviceType = ShortRuleType;
    entries.settingsPassword = QStringLiteral("abc");
    QTest::newRow("settings password: short rule wants four bytes") << entries << catalogueText(230) << Field::DevicePassword;
    entries.settingsPassword = QStringLiteral("a bc");
    QTest::newRow("settings password: four bytes pass the short rule") << entries << pass << Field::None;

    QTest::newRow("SSID of 32 ASCII characters") << wifi(0, QString(32, u'a'), {}) << pass << Field::None;
    QTest::newRow("SSID of 33 ASCII characters") << wifi(0, QString(33, u'a'), {}) << tooLong << Field::WifiSsid;
    // With a multi-byte character present the limit is tighter than the 32 allowed for plain
    // ASCII: 28 + 2 = 30 bytes pass, while 29 + 2 = 31 in the next row fail.
    QTest::newRow("SSID of 30 bytes with a two-byte character")
        << wifi(0, QString(28, u'a') + twoBytes, {}) << pass << Field::None;
    QTest::newRow("SSID of 31 bytes with a two-byte character")
        << wifi(0, QString(29, u'a') + twoBytes, {}) << tooLong << Field::WifiSsid;
    // Only 16 characters, but 16 * 3 = 48 bytes.
    QTest::newRow("SSID of 16 three-byte characters") << wifi(0, threeBytes.repeated(16), {}) << tooLong << Field::WifiSsid;
    QTest::newRow("SSID length counted without the spaces around it")
        << wifi(0, QStringLiteral("  ") + QString(32, u'a') + QStringLiteral("  "), {}) << pass << Field::None;

    QTest::newRow("WPA: both empty") << wifi(1, {}, {}) << pass << Field::None;
    QTest::newRow("WPA: password without SSID") << wifi(1, {}, QStringLiteral("password1")) << ssidEmpty << Field::WifiSsid;
    QTest::newRow("WPA: seven characters") << wifi(1, QStringLiteral("net"), QStringLiteral("1234567"))
                                           << shortWifiPassword << Field::WifiPassword;
    QTest::newRow("WPA: seven characters once trimmed") << wifi(1, QStringLiteral("net"), QStringLiteral(" 1234567 "))
                                                        << shortWifiPassword << Field::WifiPassword;
    QTest::newRow("WPA: eight characters") << wifi(1, QStringLiteral("net"), QStringLiteral("12345678")) << pass << Field::None;
    QTest::newRow("WPA: SSID without password") << wifi(1, QStringLiteral("net"), {}) << passwordEmpty << Field::WifiPassword;
    QTest::newRow("802.1x: no identity") << wifi(2, QStringLiteral("net"), QStringLiteral("12345678"))
                                         << catalogueText(86) << Field::WifiIdentity;
    // An identity by itself counts as a started Wi-Fi setup, so the SSID becomes mandatory.
    QTest::newRow("802.1x: identity alone") << wifi(2, {}, {}, QStringLiteral("me")) << ssidEmpty << Field::WifiSsid;
    QTest::newRow("802.1x: identity and SSID") << wifi(2, QStringLiteral("net"), {}, QStringLiteral("me"))
                                               << passwordEmpty << Field::WifiPassword;
    QTest::newRow("802.1x: complete") << wifi(2, QStringLiteral("net"), QStringLiteral("12345678"), QStringLiteral("me"))
                                      << pass << Field::None;
    // The same one-character password would be too short under WPA.
    QTest::newRow("unchanged security checks only the length")
        << wifi(0, QStringLiteral("net"), QStringLiteral("1")) << pass << Field::None;

    // A 40-character SSID and a missing identity would each be reported if Wi-Fi were on.
    entries = wifi(2, QString(40, u'a'), QStringLiteral("1"));
    entries.wifiDisabled = true;
    QTest::newRow("Wi-Fi switched off skips the Wi-Fi checks") << entries << pass << Field::None;

    entries = passing();
    entries.reportService = 1;
    QTest::newRow("report address blank at Enable") << entries << addressWrong << Field::ReportAddress;
    entries.reportAddress = QStringLiteral("192.168.1.");
    QTest::newRow("report address incomplete") << entries << addressWrong << Field::ReportAddress;
    entries.reportAddress = QStringLiteral("127.0.0.1");
    QTest::newRow("report address complete") << entries << pass << Field::None;
    entries.reportService = 2;
    entries.reportAddress = QStringLiteral("...");
    QTest::newRow("report address blank at Disable") << entries << pass << Field::None;

    entries = passing();
    entries.cloudService = 1;
    entries.organizationId = QStringLiteral("AB12");
    QTest::newRow("organization ID of four characters") << entries << catalogueText(229) << Field::OrganizationId;
    entries.organizationId = QStringLiteral("AB12CD34");
    QTest::newRow("organization ID of eight characters") << entries << pass << Field::None;

    // Faults in three groups at once: settings password, Wi-Fi and blank report address. Removing
    // the first must bring the Wi-Fi complaint forward; there the SSID length is reported ahead of
    // the one-character password.
    entries = wifi(1, QString(40, u'a'), QStringLiteral("1"));
    entries.settingsPassword = QStringLiteral("short");
    entries.reportService = 1;
    QTest::newRow("settings password wins over Wi-Fi and address") << entries << catalogueText(73) << Field::DevicePassword;
    entries.settingsPassword.clear();
    QTest::newRow("Wi-Fi wins over the address") << entries << tooLong << Field::WifiSsid;
}

void tst_GenConfigFileCheck::check()
{
    QFETCH(Entries, entries);
    QFETCH(QString, message);
    QFETCH(Field, target);

    const GenConfigFileCheck::Result result = GenConfigFileCheck::check(entries);
    // A failed QCOMPARE leaves the function, so a wrong message hides the target comparison for
    // that row.
    QCOMPARE(result.message, message);
    QCOMPARE(result.target, target);
}

QTEST_GUILESS_MAIN(tst_GenConfigFileCheck)
#include "tst_genconfigfilecheck.moc"
