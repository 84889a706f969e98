#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/languages.h"
#include "core/messages.h"
#include "core/mysetting.h"
#include "dialogs/inputpasswordprompter.h"
#include "mainwindow/toolbar.h"
#include "pages/devicesettings/devicesetting.h"
#include "peers/device/simulatedlegacyprotocol.h"
#include "support/settingspage.h"
#include "support/socketthreadsettle.h"
#include "ui_devicesetting.h"

namespace {

using namespace SettingsPeer;

constexpr int English = 5;
// The catalogue's text of an import's outcome box: its title and its button.
constexpr int ImportTitle = 318;
constexpr int CloseButton = 140;

ToolBar::Timing quietBar()
{
    ToolBar::Timing timing;
    timing.pollMs = 3600 * 1000;
    timing.updateCheckDelayMs = 3600 * 1000;
    return timing;
}

} // namespace

// The window in another language: the translation chosen by LanguageID reaches the tool bar's
// form, the catalogue's message boxes and the settings page's time-zone names, while what goes
// to the device stays the same.
class tst_DeviceSettingLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { PeerDevice::setUpRoutineTiming(); }
    void cleanup()
    {
        Languages::getInstance()->load(English);
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QString::number(English));
    }
    void cleanupTestCase() { QVERIFY(settleSocketThreads()); }

    void windowSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("firmwareUpdate");
        QTest::addColumn<QString>("moscow");
        QTest::newRow("Deutsch") << 50 << QStringLiteral("Firmware-Update") << QStringLiteral("Moskau (GMT+4:00)");
        QTest::newRow("日本語") << 70 << QStringLiteral("ファームウェア更新") << QStringLiteral("モスクワ (GMT+4:00)");
        QTest::newRow("Русский") << 85 << QStringLiteral("Обновление прошивки") << QStringLiteral("Москва (GMT+4:00)");
    }

    void windowSpeaksTheLanguage()
    {
        QFETCH(int, id);
        QFETCH(QString, firmwareUpdate);
        QFETCH(QString, moscow);
        MySetting::getInstance()->set(QStringLiteral("LanguageID"), QString::number(id));
        Languages::getInstance()->load(id);

        ToolBar bar(quietBar());
        QCOMPARE(bar.findChild<QPushButton *>(QStringLiteral("btn_firmwareUpdate"))->text(), firmwareUpdate);

        // A message box of the catalogue's texts, read while it is up.
        Messages *texts = Messages::getInstance();
        QVERIFY(texts->get(ImportTitle) != QLatin1String("Announcement"));
        QStringList shown;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()), 5000);
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            shown << box->windowTitle() << box->text() << box->buttons().value(0)->text();
            box->accept();
        });
        ManagerMessageBox().showMessage(DeviceManagerMessageBox::e_Information, texts->get(ImportTitle), texts->get(0),
                                        texts->get(CloseButton));
        QCOMPARE(shown, (QStringList{texts->get(ImportTitle), texts->get(0), texts->get(CloseButton)}));

        // The time-zone box names the zones in the language; the device is set by the zone's id.
        LoadedPage loaded;
        loaded.peer.state().timeZone = QStringLiteral("Europe/Moscow");
        QVERIFY(loaded.start());
        QComboBox *zones = loaded.form()->cbTimeZone;
        QTRY_COMPARE_WITH_TIMEOUT(zones->currentText(), moscow, Wait);
        zones->setCurrentIndex(zones->findData(QStringLiteral("Asia/Taipei")));
        loaded.form()->btnSetTimeZone->click();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.peer.state().timeZone, QStringLiteral("Asia/Taipei"), Wait);
    }
};

QTEST_MAIN(tst_DeviceSettingLanguages)

#include "tst_devicesettinglanguages.moc"
