/*
 * Drives the preferences dialog through its own widgets and checks what it shows, what it writes
 * to the settings, which listener calls it makes and whether it asks for a restart. A test stores
 * its starting values through settings() first and then builds a Bench, because the dialog is
 * expected to open with what is stored at that moment. A BoxAnswerer has to exist before the click
 * that may raise a message box, since the box is answered while that click is still being handled.
 * The settings object is shared by the whole process, so init() removes its file before each run.
 */
#include "mainwindow/support/modalcloser.h"

#include "core/messages.h"
#include "core/mysetting.h"
#include "mainwindow/mainwindowparts.h"
#include "mainwindow/preferencesdialog.h"
#include "support/layoutcheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

MySetting *settings()
{
    return MySetting::getInstance();
}

// The fallback text tells a key that was not written apart from one stored with an empty value.
QString stored(const QString &key)
{
    return settings()->get(key, QStringLiteral("<absent>"));
}

// The listener's calls in order, as "restart" and "ipCorrection:<state>".
class RecordingListener final : public ReportListener
{
public:
    // The device callbacks and the pause and resume pair leave no trace in calls, so comparing
    // that list says nothing about whether they ran.
    void deviceInstalled(Device *) override {}
    void deviceUninstalled(Device *) override {}
    void deviceIpChanged(Device *) override {}
    void deviceIdChanged(Device *) override {}
    void restart() override { calls.append(QStringLiteral("restart")); }
    void setIpCorrectionEnabled(bool enabled) override
    {
        calls.append(QStringLiteral("ipCorrection:%1").arg(enabled ? "true" : "false"));
    }
    void pauseIpCorrection() override {}
    void resumeIpCorrection() override {}

    QStringList calls;
};

// The dialog under test with its widgets, a recording listener and a counted restart.
struct Bench
{
    // The restart callback is a function and context pair that holds this Bench's address, so a
    // Bench has to stay where it was built. Settings the dialog should open with must be stored
    // before this runs.
    Bench()
        : dialog(nullptr, &listener, {&Bench::countRestart, this})
    {
        // A child's isVisible() is true only while its window is shown, so the checks on visible
        // panels depend on this call. It does not wait for exposure; tests that need that wait
        // themselves.
        dialog.show();
    }

    // Looks at any depth for a child with both this type and this object name. A miss ends the
    // whole run through qFatal, so callers can use the result without a null check.
    template<typename T>
    T *widget(const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    QComboBox *language() { return widget<QComboBox>("cbLangID"); }
    QSpinBox *reportPort() { return widget<QSpinBox>("spinBox_report_port"); }
    QCheckBox *backend() { return widget<QCheckBox>("cbEnableBackendServer"); }
    QLineEdit *backendIp() { return widget<QLineEdit>("leBsServerIp"); }
    // Sends a press and release to the button, so a disabled button does not react, just as for a
    // user.
    void click(const char *button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }

    // Static so that it fits a plain function pointer; the context is the this pointer passed in
    // the constructor.
    static void countRestart(void *context) { ++static_cast<Bench *>(context)->restarts; }

    // The listener and the counter are declared before the dialog, so they are ready when its
    // constructor receives them and are destroyed after it.
    RecordingListener listener;
    int restarts = 0;
    PreferencesDialog dialog;
};

// Answers every box with its OK button, keeping the texts it showed.
struct BoxAnswerer
{
    // Declared before closer, whose callback appends here, so the list outlives the callback.
    QStringList texts;
    ModalCloser closer{[this](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        // The text is read before the click, because the click ends the box.
        texts.append(box->text());
        box->button(QMessageBox::Ok)->click();
    }};
};

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the test
// of the same name, and init() runs before each row, not just once per test.
class tst_PreferencesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Removing the file rather than clearing keys lets tests check for absent keys, and even for a
    // file that was not written at all.
    void init() { QFile::remove(settings()->settingsFilePath()); }

    // keysAndValues is a flat list of alternating keys and values. The width in size is compared
    // exactly, the height as a minimum.
    void opensWithStoredSettings_data()
    {
        QTest::addColumn<QStringList>("keysAndValues");
        QTest::addColumn<int>("languageIndex");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("ipCorrection");
        QTest::addColumn<bool>("backend");
        QTest::addColumn<QSize>("size");

        QTest::newRow("nothing stored") << QStringList{} << 0 << 20142 << false << false << QSize(500, 260);
        // The index is the entry's position in the list and does not follow from the ID by a
        // formula: "70" is at 7, while languageChoiceEnablesSet finds "50" at 2 and "60" at 3.
        QTest::newRow("stored values")
            << QStringList{"LanguageID", "70", "REPORT_SERVER_PORT", "30000", "EnableIpCorrection", "True",
                   "EnableBackendServer", "True", "BackendServerIp", "10.0.0.1"}
            << 7 << 30000 << true << true << QSize(500, 320);
        // An unknown ID falls back to the first entry, and port 80 is raised to 1025. The
        // lower-case "true" leaves the box unchecked, because the stored spelling must be exactly
        // "True".
        QTest::newRow("unknown language and a port out of range")
            << QStringList{"LanguageID", "42", "REPORT_SERVER_PORT", "80", "EnableIpCorrection", "true"} << 0
            << 1025 << false << false << QSize(500, 260);
    }

    void opensWithStoredSettings()
    {
        QFETCH(QStringList, keysAndValues);
        QFETCH(int, languageIndex);
        QFETCH(int, port);
        QFETCH(bool, ipCorrection);
        QFETCH(bool, backend);
        QFETCH(QSize, size);

        // The bound i + 1 < size copes with an empty list and would skip a key left without a
        // value.
        for (qsizetype i = 0; i + 1 < keysAndValues.size(); i += 2)
            settings()->set(keysAndValues.at(i), keysAndValues.at(i + 1));
        Bench bench;
        QCOMPARE(bench.dialog.windowTitle(), QStringLiteral("System Preferences"));
        QCOMPARE(bench.language()->count(), 14);
        QCOMPARE(bench.language()->currentIndex(), languageIndex);
        // Set stays disabled while the language shown is the one the dialog opened with.
        QVERIFY(!bench.widget<QPushButton>("btnSetLanguage")->isEnabled());
        QCOMPARE(bench.reportPort()->value(), port);
        QCOMPARE(bench.widget<QCheckBox>("cbIpCorrection")->isChecked(), ipCorrection);
        QCOMPARE(bench.backend()->isChecked(), backend);
        QCOMPARE(bench.widget<QWidget>("wgBsParams")->isVisible(), backend);
        QVERIFY(bench.widget<QSpinBox>("sbBsServerPort")->isReadOnly());
        // The dialog's heights are floors: fonts that need more room get it (formFitsItsSize).
        QCOMPARE(bench.dialog.width(), size.width());
        QVERIFY(bench.dialog.height() >= size.height());
    }

    // Only the report port changed: it applies at once, every other key is written as shown,
    // and the program goes on.
    void reportPortAppliesWithoutRestart()
    {
        Bench bench;
        BoxAnswerer boxes;
        bench.reportPort()->setValue(20150);
        bench.click("btn_ok");
        QCOMPARE(bench.dialog.result(), int(QDialog::Accepted));
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(bench.restarts, 0);
        // The new port is followed by the IP correction state, which is passed on even though its
        // check box was not touched.
        QCOMPARE(bench.listener.calls, (QStringList{"restart", "ipCorrection:false"}));
        QCOMPARE(stored("REPORT_SERVER_PORT"), QStringLiteral("20150"));
        QCOMPARE(stored("EnableIpCorrection"), QStringLiteral("False"));
        QCOMPARE(stored("EnableBackendServer"), QStringLiteral("False"));
        QCOMPARE(stored("BackendServerPort"), QStringLiteral("8080"));
        QCOMPARE(stored("EnableAdAutoLogin"), QStringLiteral("False"));
        // OK leaves the language alone; that key is written by the Set button.
        QCOMPARE(stored("LanguageID"), QStringLiteral("<absent>"));
    }

    void resetRestoresTheDefaultPort()
    {
        Bench bench;
        bench.reportPort()->setValue(30000);
        bench.click("btn_set_report_server_port_default");
        QCOMPARE(bench.reportPort()->value(), 20142);
    }

    void languageChoiceEnablesSet()
    {
        settings()->set(QStringLiteral("LanguageID"), QStringLiteral("50"));
        Bench bench;
        auto *set = bench.widget<QPushButton>("btnSetLanguage");
        QCOMPARE(bench.language()->currentIndex(), 2);
        bench.language()->setCurrentIndex(3);
        QVERIFY(set->isEnabled());
        // Going back to the opening entry disables Set again, so the button follows the difference
        // from that entry and not the mere fact of a change.
        bench.language()->setCurrentIndex(2);
        QVERIFY(!set->isEnabled());

        bench.language()->setCurrentIndex(3);
        BoxAnswerer boxes;
        bench.click("btnSetLanguage");
        // Comparing the whole list proves that exactly one box appeared. The language is then
        // stored and the restart requested without a click on OK.
        QCOMPARE(boxes.texts, QStringList{Messages::getInstance()->get(83)});
        QCOMPARE(stored("LanguageID"), QStringLiteral("60"));
        QCOMPARE(bench.restarts, 1);
    }

    void invalidBackendAddressSavesNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << QString();
        QTest::newRow("part missing") << QStringLiteral("192.168.1");
        QTest::newRow("part too large") << QStringLiteral("192.168.300.1");
    }

    void invalidBackendAddressSavesNothing()
    {
        QFETCH(QString, address);
        Bench bench;
        // The address is checked only with the backend on; storedBackendAddressIsKept accepts a
        // half-typed one with it off.
        bench.backend()->click();
        QVERIFY(bench.dialog.width() == 500 && bench.dialog.height() >= 320);
        bench.backendIp()->setText(address);
        BoxAnswerer boxes;
        bench.click("btn_ok");
        QCOMPARE(boxes.texts, QStringList{Messages::getInstance()->get(87)});
        QVERIFY(bench.dialog.isVisible());
        // Rejected is also the result of a dialog that has not finished, so together with
        // isVisible() this means it is still open.
        QCOMPARE(bench.dialog.result(), int(QDialog::Rejected));
        QVERIFY(bench.listener.calls.isEmpty());
        // The file was removed by init(), so its absence shows that no other key was written
        // either.
        QVERIFY(!QFile::exists(settings()->settingsFilePath()));
    }

    // Digits typed after a click in the middle of the empty address land from its start, and the
    // address is taken as typed.
    void backendAddressTypedAfterAClick()
    {
        Bench bench;
        bench.backend()->click();
        QVERIFY(QTest::qWaitForWindowExposed(&bench.dialog));
        QLineEdit *edit = bench.backendIp();
        QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
        QTest::keyClicks(edit, QStringLiteral("127.0.0.23"));
        QCOMPARE(edit->text(), QStringLiteral("127.0.0.23"));
        BoxAnswerer boxes;
        bench.click("btn_ok");
        QCOMPARE(boxes.texts, QStringList{Messages::getInstance()->get(83)});
        QCOMPARE(stored("BackendServerIp"), QStringLiteral("127.0.0.23"));
    }

    void backendToggledBackNeedsNoRestart()
    {
        Bench bench;
        bench.backend()->click();
        // Two clicks restore the opening state. The need for a restart is judged by comparing
        // values, not by counting toggles.
        bench.backend()->click();
        QVERIFY(bench.dialog.width() == 500 && bench.dialog.height() >= 260);
        BoxAnswerer boxes;
        bench.click("btn_ok");
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(bench.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(bench.restarts, 0);
    }

    // A backend change restarts the program, and the address is stored as an unambiguous
    // dotted decimal.
    void backendChangeRestartsWithANormalisedAddress()
    {
        Bench bench;
        bench.backend()->click();
        // Parts are read as decimal: "001" becomes 1 and "010" becomes 10, not the octal 8.
        bench.backendIp()->setText(QStringLiteral("192.168.001.010"));
        bench.widget<QCheckBox>("cbBsAutoLogin")->click();
        BoxAnswerer boxes;
        bench.click("btn_ok");
        QCOMPARE(boxes.texts, QStringList{Messages::getInstance()->get(83)});
        // Three values changed, yet one restart is requested for all of them.
        QCOMPARE(bench.restarts, 1);
        QCOMPARE(stored("EnableBackendServer"), QStringLiteral("True"));
        QCOMPARE(stored("BackendServerIp"), QStringLiteral("192.168.1.10"));
        QCOMPARE(stored("EnableAdAutoLogin"), QStringLiteral("True"));
    }

    // The stored address is the one the program reads: an old text with leading zeros asks for
    // no restart when nothing changed, and a half-typed address with the backend off keeps it.
    void storedBackendAddressIsKept_data()
    {
        QTest::addColumn<bool>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");

        QTest::newRow("leading zeros, nothing changed")
            << true << QString() << QStringLiteral("192.168.1.10");
        // With the backend off the typed text is neither checked nor stored, so the old text
        // survives with its zeros.
        QTest::newRow("backend off, address half typed")
            << false << QStringLiteral("10.0.") << QStringLiteral("192.168.001.010");
    }

    void storedBackendAddressIsKept()
    {
        QFETCH(bool, backend);
        QFETCH(QString, typed);
        QFETCH(QString, kept);

        settings()->set(QStringLiteral("EnableBackendServer"), backend ? QStringLiteral("True") : QStringLiteral("False"));
        settings()->set(QStringLiteral("BackendServerIp"), QStringLiteral("192.168.001.010"));
        Bench bench;
        // isNull() rather than isEmpty() keeps "leave the field alone" distinct from typing an
        // empty address.
        if (!typed.isNull())
            bench.backendIp()->setText(typed);
        BoxAnswerer boxes;
        bench.click("btn_ok");
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(bench.dialog.result(), int(QDialog::Accepted));
        QCOMPARE(bench.restarts, 0);
        QCOMPARE(stored("BackendServerIp"), kept);
    }

    void returnAndEnterDoNotClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void returnAndEnterDoNotClose()
    {
        QFETCH(int, key);
        settings()->set(QStringLiteral("EnableBackendServer"), QStringLiteral("True"));
        Bench bench;
        bench.backendIp()->setFocus();
        QTest::keyClick(bench.backendIp(), Qt::Key(key));
        QVERIFY(bench.dialog.isVisible());
        QCOMPARE(bench.dialog.result(), int(QDialog::Rejected));
        // Storing the backend flag above may already have created the file, so a missing address
        // key is accepted as well as a missing file.
        QVERIFY(!QFile::exists(settings()->settingsFilePath()) || stored("BackendServerIp") == QStringLiteral("<absent>"));

        // Escape still closes the dialog; the block concerns just Return and Enter.
        QTest::keyClick(&bench.dialog, Qt::Key_Escape);
        QVERIFY(!bench.dialog.isVisible());
    }

    // An empty result means the text was rejected. Blanks around digits are dropped, but a sign or
    // a fourth digit is refused even where the number itself would fit, as in "0004".
    void normalisesAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address");
        QTest::newRow("leading zeros") << "010.001.000.255" << "10.1.0.255";
        QTest::newRow("blanks of the input mask") << " 10. 0 . 0.  1" << "10.0.0.1";
        QTest::newRow("mask separators only") << "..." << "";
        QTest::newRow("sign") << "+1.2.3.4" << "";
        QTest::newRow("four digits") << "1.2.3.0004" << "";
    }

    void normalisesAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        QCOMPARE(PreferencesDialog::normalizedIpv4(text), address);
    }

    // Laid out at the size it opens with, with and without the server's fields, no control lies
    // over another and no button is cut.
    void formFitsItsSize_data()
    {
        QTest::addColumn<bool>("backend");
        QTest::newRow("DB server off") << false;
        QTest::newRow("DB server on") << true;
    }
    void formFitsItsSize()
    {
        QFETCH(bool, backend);
        Bench bench;
        if (backend)
            bench.backend()->click();
        QCOMPARE(bench.backend()->isChecked(), backend);
        // Geometry is measured only after the window is exposed and pending layout events have
        // run; before that, widgets may not have their final places.
        QVERIFY(QTest::qWaitForWindowExposed(&bench.dialog));
        QApplication::processEvents();
        const QStringList overlaps = LayoutCheck::overlappingSiblings(&bench.dialog);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
        const QStringList clipped = LayoutCheck::clippedButtons(&bench.dialog);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_PreferencesDialog)
#include "tst_preferencesdialog.moc"
