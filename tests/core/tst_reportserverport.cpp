/*
 * Stores a text as the report port and checks the number that ReportServerPort makes of it.
 * Numbers are forced into the range 1025 to 65535, and text that is no number gives 20142.
 */
#include "core/mysetting.h"
#include "core/reportserverport.h"

#include <QFile>
#include <QTest>

// The one reading of the report port that the listener, the auto-configuration wizard, the
// reporting dialog and the preferences share: what the listener binds is what devices are told.
class tst_ReportServerPort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("port");

        // A null string means that nothing is stored, unlike the last row, which stores an empty
        // text.
        QTest::newRow("absent: the default") << QString() << 20142;
        QTest::newRow("a port of the range") << QStringLiteral("30111") << 30111;
        QTest::newRow("blanks around it") << QStringLiteral(" 20150 ") << 20150;
        QTest::newRow("the lowest port") << QStringLiteral("1025") << 1025;
        QTest::newRow("a privileged port is raised to the range") << QStringLiteral("80") << 1025;
        QTest::newRow("negative") << QStringLiteral("-1") << 1025;
        QTest::newRow("above 65535") << QStringLiteral("70000") << 65535;
        QTest::newRow("not a number: the default") << QStringLiteral("port") << 20142;
        QTest::newRow("empty: the default") << QStringLiteral("") << 20142;
    }

    void readsTheSetting()
    {
        QFETCH(QString, stored);
        QFETCH(int, port);

        MySetting *settings = MySetting::getInstance();
        // The rows share one settings file, so a port left by an earlier row would hide the
        // default.
        QFile::remove(settings->settingsFilePath());
        if (!stored.isNull())
            settings->set(MySetting::keyText(MySetting::REPORT_SERVER_PORT), stored);
        QCOMPARE(int(ReportServerPort::setting()), port);
        // Parsing the text directly must agree with reading it through the settings.
        if (!stored.isNull())
            QCOMPARE(int(ReportServerPort::fromText(stored)), port);
    }
};

QTEST_GUILESS_MAIN(tst_ReportServerPort)
#include "tst_reportserverport.moc"
