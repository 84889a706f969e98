/*
 * Reads texts from Messages by id and checks both the English wording and its translation. Each
 * catalogue row compares the English text first, then loads a test translation, reads the same id
 * again and removes the translator before the second compare. The remaining tests separate ids
 * without a text, which give a null string, from an id whose text is empty, and count the ids that
 * have one. All tests share the one object from Messages::getInstance.
 */
#include "core/messages.h"

#include <QTest>
#include <QTranslator>

class tst_Messages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void catalogue_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("translated");

        QTest::newRow("first row") << 0 << "Offline" << "Hors ligne";
        QTest::newRow("line feed inside") << 62 << "Cannot open file:\n%1" << "Impossible d'ouvrir :\n%1";
        // Equal columns mean that the text must come back unchanged, odd wording and double spaces
        // included, while the test translator is installed.
        QTest::newRow("quoted bar kept") << 84 << "Group Name must NOT contains \"|\" character"
                                         << "Group Name must NOT contains \"|\" character";
        QTest::newRow("two spaces kept") << 119 << "Sleep Timer has been set up  successfully."
                                         << "Sleep Timer has been set up  successfully.";
        QTest::newRow("misspelling kept") << 277 << "Wound you like to cancel the upload?"
                                          << "Wound you like to cancel the upload?";
        QTest::newRow("never translated") << 297 << "RFID Login Credentials (*.csv)" << "RFID Login Credentials (*.csv)";
        QTest::newRow("sign stays, text follows") << 101 << QStringLiteral("\u00A9 %1 Zelo. All rights reserved.")
                                                  << QStringLiteral("\u00A9 %1 Zelo. Tous droits réservés.");
        QTest::newRow("last row") << 346 << "Applying autoplay settings may turn off the sleep timer feature, do you want to continue?"
                                  << "Applying autoplay settings may turn off the sleep timer feature, do you want to continue?";
    }

    void catalogue()
    {
        QFETCH(int, id);
        QFETCH(QString, english);
        QFETCH(QString, translated);

        Messages *messages = Messages::getInstance();
        QCOMPARE(messages->get(id), english);

        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(":/test/messages_test.qm")));
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The text is taken while the translator is installed but compared after its removal,
        // because a failing QCOMPARE leaves the function at once.
        const QString inFrench = messages->get(id);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(inFrench, translated);
    }

    void idsWithoutText_data()
    {
        QTest::addColumn<int>("id");

        QTest::newRow("negative") << -1;
        // Texts stop at 331 and resume at 345, so 332 and 344 are the two ends of the gap.
        QTest::newRow("gap before 345") << 332;
        QTest::newRow("gap end") << 344;
        QTest::newRow("just above the last") << 347;
        QTest::newRow("far above") << 1000;
    }

    void idsWithoutText()
    {
        QFETCH(int, id);
        QVERIFY(Messages::getInstance()->get(id).isNull());
    }

    void emptyTextIsNotNull()
    {
        const QString text = Messages::getInstance()->get(53);
        QVERIFY(text.isEmpty());
        QVERIFY(!text.isNull());
    }

    void everyIdWithARow()
    {
        // Rows 0 to 331, 345 and 346; a text shared by two ids stays under both.
        int withText = 0;
        // The loop starts below 0 and runs past 346, so a text at a wrong id on either side would
        // raise the count. Expected are 332 ids from 0 to 331 plus 2, which makes 334.
        for (int id = -5; id < 400; ++id)
            withText += Messages::getInstance()->get(id).isNull() ? 0 : 1;
        QCOMPARE(withText, 334);
        QCOMPARE(Messages::getInstance()->get(16), Messages::getInstance()->get(217));
    }
};

QTEST_GUILESS_MAIN(tst_Messages)

#include "tst_messages.moc"
