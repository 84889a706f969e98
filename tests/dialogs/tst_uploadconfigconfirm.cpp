/*
 * Checks that the confirmation dialog closes with the right result for each answer: one button
 * accepts, while the other button and the Escape key reject. Each row names a button by its object
 * name and is tried on a new dialog, which is shown without a nested event loop so that the test
 * can send the input itself.
 */
#include <QPushButton>
#include <QTest>

#include "dialogs/uploadconfigconfirm.h"

class tst_UploadConfigConfirm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

void tst_UploadConfigConfirm::answers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("Reset accepts") << "pushButton" << int(QDialog::Accepted);
    QTest::newRow("Close rejects") << "pushButton_2" << int(QDialog::Rejected);
    // An empty button name makes the test press Escape instead of clicking.
    QTest::newRow("Escape rejects") << "" << int(QDialog::Rejected);
}

void tst_UploadConfigConfirm::answers()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    UploadConfigConfirm dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Forget Password?"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    dialog.show();
    // Accepted first, so a rejection is seen as a change.
    dialog.setResult(result == QDialog::Accepted ? QDialog::Rejected : QDialog::Accepted);
    if (button.isEmpty())
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(dialog.result(), result);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_UploadConfigConfirm)
#include "tst_uploadconfigconfirm.moc"
