/*
 * Fills the announcement editor through setData, types into its child widgets, presses its buttons
 * and compares data() with what should come back. The widgets are found by object name, so
 * renaming one in the form breaks these tests. Warnings go to a recording sink instead of a
 * message box, which lets a refused Apply run to its end without a user. Accept and reject are
 * observed as signals, and the editor's visibility tells whether it closed.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include "announcements/colorpickerbutton.h"
#include "announcements/myplaintextedit.h"
#include "announcements/zpalertconfigdialog.h"
#include "core/messages.h"

namespace {

// Collects the editor's warnings as "title|text"; it is handed over as the sink's context pointer,
// so it has to live as long as the editor can warn.
struct Warnings
{
    static void record(void *context, const QString &title, const QString &text)
    {
        static_cast<Warnings *>(context)->shown.append(title + QLatin1Char('|') + text);
    }
    QStringList shown;
};

// Fields other than name and text keep the record's defaults.
DevDef::DEVICE_ALERT_MSG record(const QString &name, const QString &text = QStringLiteral("Text"))
{
    DevDef::DEVICE_ALERT_MSG r;
    r.name = name;
    r.text = text;
    return r;
}

// Null when no descendant has both this object name and type T; the callers use the result
// unchecked.
template<typename T>
T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

} // namespace

// The announcement editor: what it shows for an entry, the checks of Apply, and the record it
// gives back.
class tst_ZpAlertConfigDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applyChecksTheFields_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // The warning's message id, 0 when Apply is accepted.
        QTest::addColumn<int>("warning");
        QTest::addColumn<QString>("savedName");

        // Index -1 stands for a new entry; 0 and 1 are the "Fire" and "Lunch" set up by the test.
        QTest::newRow("blank name") << -1 << "   " << "Hello" << 321 << "";
        // Both fields are wrong here, and 321 rather than 322 shows that the name is checked
        // first.
        QTest::newRow("blank name before empty message") << -1 << "" << "" << 321 << "";
        QTest::newRow("empty message") << -1 << "New" << "  " << 322 << "";
        QTest::newRow("another entry's name") << 0 << "Lunch" << "Hello" << 323 << "";
        QTest::newRow("new entry with a taken name") << -1 << "Fire" << "Hello" << 323 << "";
        // The entry being edited is left out of the duplicate check, otherwise no entry could be
        // saved under its old name.
        QTest::newRow("own name kept") << 0 << "Fire" << "Hello" << 0 << "Fire";
        // Names are compared case-sensitively, so "fire" may stand beside "Fire".
        QTest::newRow("differs in case only") << -1 << "fire" << "Hello" << 0 << "fire";
        QTest::newRow("trimmed") << 1 << "  Break  " << " Hello " << 0 << "Break";
    }

    void applyChecksTheFields()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(int, warning);
        QFETCH(QString, savedName);

        ZpAlertConfigDialog editor;
        Warnings warnings;
        editor.warningSink = {&Warnings::record, &warnings};
        // Has to come before the typing below, as it fills the same fields from the chosen entry.
        editor.setData(index, {record("Fire"), record("Lunch")});
        // Shown so that isVisible() can later tell a closed editor from one kept open.
        editor.show();
        child<QLineEdit>(editor, "leName")->setText(name);
        child<MyPlainTextEdit>(editor, "teMessage")->setPlainText(message);
        QSignalSpy accepted(&editor, &ZpAlertConfigDialog::accept);
        child<QPushButton>(editor, "btnOk")->click();

        if (warning) {
            QCOMPARE(warnings.shown,
                     QStringList{Messages::getInstance()->get(318) + '|' + Messages::getInstance()->get(warning)});
            QVERIFY(accepted.isEmpty());
            QVERIFY(editor.isVisible());
            // A refused Apply leaves the typed name as it was, blanks included: "   " is not
            // trimmed in the field.
            QCOMPARE(child<QLineEdit>(editor, "leName")->text(), name);
            return;
        }
        QVERIFY(warnings.shown.isEmpty());
        QCOMPARE(accepted.size(), 1);
        QVERIFY(!editor.isVisible());
        QCOMPARE(editor.data().name, savedName);
        QCOMPARE(editor.data().text, message.trimmed());
    }

    void outOfRangeShowsTheDefaults_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("new") << -1;
        // The list has two entries, so 2 is the first index beyond it.
        QTest::newRow("past the end") << 2;
    }

    void outOfRangeShowsTheDefaults()
    {
        QFETCH(int, index);
        ZpAlertConfigDialog editor;
        DevDef::DEVICE_ALERT_MSG other = record("Fire", "Leave");
        other.fontSize = 200;
        other.layoutDirection = 1;
        // Loads an entry with values of its own first, so the next call has to reset the widgets
        // rather than find them untouched.
        editor.setData(0, {other, record("Lunch")});
        editor.setData(index, {other, record("Lunch")});
        // The index is kept as given, even 2, while the fields show a new entry's defaults.
        QCOMPARE(editor.editIndex(), index);
        QCOMPARE(editor.data(), DevDef::DEVICE_ALERT_MSG());
        QCOMPARE(child<QComboBox>(editor, "cbDirection")->currentText(), QStringLiteral("Right To Left"));
        QCOMPARE(child<QTimeEdit>(editor, "teDuration")->text(), QStringLiteral("00:03"));
        QCOMPARE(child<QLabel>(editor, "lbTextCount")->text(), QStringLiteral("0/512"));
        QVERIFY(child<QLabel>(editor, "lbDuration")->text().endsWith(" (" + Messages::getInstance()->get(112) + ")"));
    }

    void entryRoundTrips()
    {
        DevDef::DEVICE_ALERT_MSG entry = record("Fire", "Leave now");
        entry.fontSize = 120;
        // The low alpha here and the fully transparent background below make sure that alpha
        // survives the trip too.
        entry.textColor = QColor(1, 2, 3, 4);
        entry.backgroundColor = QColor(0, 0, 0, 0);
        entry.duration = QTime(1, 30);
        entry.layoutDirection = 1;
        ZpAlertConfigDialog editor;
        editor.setData(0, {entry});
        QCOMPARE(editor.data(), entry);
        // "Leave now" has 9 characters, counted as soon as the entry is loaded.
        QCOMPARE(child<QLabel>(editor, "lbTextCount")->text(), QStringLiteral("9/512"));
    }

    void fontSizeIsClamped_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("below") << 10 << 70;
        QTest::newRow("above") << 900 << 600;
        QTest::newRow("inside") << 300 << 300;
    }

    void fontSizeIsClamped()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        DevDef::DEVICE_ALERT_MSG entry = record("Fire");
        entry.fontSize = stored;
        ZpAlertConfigDialog editor;
        editor.setData(0, {entry});
        QCOMPARE(child<QSpinBox>(editor, "sbFontSize")->value(), shown);
        // The clamped value is what gets saved: an entry stored with 10 comes back as 70 even if
        // nobody touches the field.
        QCOMPARE(editor.data().fontSize, shown);
    }

    void cancelHidesWithoutAccepting()
    {
        ZpAlertConfigDialog editor;
        editor.show();
        QSignalSpy accepted(&editor, &ZpAlertConfigDialog::accept);
        QSignalSpy rejected(&editor, &ZpAlertConfigDialog::reject);
        child<QPushButton>(editor, "btnCancel")->click();
        QCOMPARE(rejected.size(), 1);
        QVERIFY(accepted.isEmpty());
        QVERIFY(!editor.isVisible());
    }
};

QTEST_MAIN(tst_ZpAlertConfigDialog)
#include "tst_zpalertconfigdialog.moc"
