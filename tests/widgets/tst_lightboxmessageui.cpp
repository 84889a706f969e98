/*
 * Clicks the OK and Cancel buttons of a message panel and checks what it announces. Each data row
 * names a button; the test finds it by object name, clicks it and expects one myClose signal with
 * the panel's name and whether the user accepted.
 */
#include "widgets/lightboxmessageui.h"

#include <QFrame>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class tst_LightBoxMessageUI : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("OK accepts") << "btn_ok" << "OK" << true;
        QTest::newRow("Cancel declines") << "btn_cancel" << "Cancel" << false;
    }

    // The form's buttons reach their slots by name; each closes with the panel's name.
    void buttonsClose()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(bool, accepted);

        LightBoxMessageUI panel;
        QVERIFY(panel.contentFrame());
        QCOMPARE(panel.contentFrame()->objectName(), QStringLiteral("frame_main"));
        QSignalSpy closed(&panel, &LightBoxMessageUI::myClose);
        // findChild() returns null when the form has no such button, so it is checked before use.
        // Renaming a button in the form breaks this lookup.
        auto *pushButton = panel.findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        QCOMPARE(pushButton->text(), text);

        QTest::mouseClick(pushButton, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("LightBoxMessageUI"));
        QCOMPARE(closed.at(0).at(1).toBool(), accepted);
    }
};

QTEST_MAIN(tst_LightBoxMessageUI)
#include "tst_lightboxmessageui.moc"
