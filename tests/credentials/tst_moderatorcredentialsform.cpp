/*
 * Checks the generated form and the two table filler functions apart from the page class that uses
 * them. The first test runs setupUi on a bare widget and reads the starting state; the second
 * refills plain QTableWidgets and looks at rows and current cell. The tests share no state, so
 * their order does not matter.
 */
#include <QStackedWidget>
#include <QTest>

#include "credentials/credentialtables.h"
#include "credentials/rfidreaderactionsbutton.h"
#include "ui_moderatorcredentialsui.h"
#include "widgets/mytablewidget.h"

// The form of the moderator credentials page as the page finds it after setupUi, and its two
// table fillers.
class tst_ModeratorCredentialsForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void afterSetup()
    {
        QWidget page;
        // Code generated by uic names the widget only if its name is empty, so a name set before
        // setupUi has to survive it.
        page.setObjectName(QStringLiteral("kept"));
        Ui::ModeratorCredentialsUI form;
        form.setupUi(&page);
        QCOMPARE(page.objectName(), QStringLiteral("kept"));
        QCOMPARE(form.stkContent->currentWidget(), form.pgTable);
        QCOMPARE(form.stkInit->currentWidget(), form.pgSelector);
        QCOMPARE(form.stkRfidToolbar->currentWidget(), form.pgRfidToolbarType2);
        QCOMPARE(form.stkInit->indexOf(form.pgDetect), 1);
        QCOMPARE(form.stkInit->indexOf(form.pgSummary), 2);
        QCOMPARE(form.btnRfidReadersActions->text(), QStringLiteral("RFID Readers"));
        // The form's own text carries no count; clearing the items makes the button write one,
        // here "(0)".
        form.btnRfidReadersActions->clearItems();
        QVERIFY(form.btnRfidReadersActions->text().endsWith(QStringLiteral("(0)")));
        for (QTableWidget *table : {static_cast<QTableWidget *>(form.tbRfidReader), static_cast<QTableWidget *>(form.tableWidget)})
            QVERIFY(table->horizontalHeader()->isHidden());
        // The page is never shown, so isVisible would be false for every child; isHidden tells
        // only what was hidden explicitly.
        QVERIFY(form.tbRfidReader->verticalHeader()->isHidden());
        QVERIFY(!form.tableWidget->verticalHeader()->isHidden());
        QCOMPARE(form.tbRfidReader->columnCount(), 4);
        QCOMPARE(form.tableWidget->columnCount(), 2);
        QCOMPARE(form.tableWidget->horizontalHeaderItem(1)->text(), QStringLiteral("Password"));
        QCOMPARE(form.lbTotalMsg->text(), QStringLiteral("Total:"));
    }

    void fillers()
    {
        QTableWidget readers(0, 4);
        fillRfidReaderTable({{"0", "1d6b", "0104", "Reader A"}, {"1", "08ff", "0009", "Reader B"}}, &readers);
        QCOMPARE(readers.rowCount(), 2);
        QCOMPARE(readers.item(1, 3)->text(), QStringLiteral("Reader B"));
        QCOMPARE(readers.item(0, 1)->text(), QStringLiteral("1d6b"));
        QVERIFY(!readers.currentIndex().isValid());
        // An empty list does not empty the table: the two rows stay.
        fillRfidReaderTable({}, &readers);
        QCOMPARE(readers.rowCount(), 2);

        QTableWidget credentials(0, 2);
        fillCredentialTable({{"alice", "pw1"}, {"bob", "pw2"}, {"carol", "pw3"}}, &credentials);
        // A current cell in row 2 lets the refill, which shrinks three rows to one, show that no
        // current index is left behind.
        credentials.setCurrentCell(2, 1);
        fillCredentialTable({{"dave", "pw4"}}, &credentials);
        QCOMPARE(credentials.rowCount(), 1);
        QCOMPARE(credentials.item(0, 0)->text(), QStringLiteral("dave"));
        QVERIFY(!credentials.currentIndex().isValid());
        fillCredentialTable({}, &credentials);
        QCOMPARE(credentials.rowCount(), 1);
    }
};

QTEST_MAIN(tst_ModeratorCredentialsForm)
#include "tst_moderatorcredentialsform.moc"
