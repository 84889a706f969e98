#include <QSignalSpy>
#include <QTest>

#include "announcements/myplaintextedit.h"

// The one-line message box: pasted line breaks and overlong texts are repaired after one pass of
// the event loop, and Enter never makes a line.
class tst_MyPlainTextEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pastedTextBecomesOneShortLine_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("three lines") << "one\ntwo\r\nthree" << "onetwothree";
        QTest::newRow("600 characters") << QString(600, 'x') << QString(512, 'x');
        QTest::newRow("long lines") << QString(300, 'a') + "\n" + QString(300, 'b')
                                    << QString(300, 'a') + QString(212, 'b');
        QTest::newRow("short line stays") << "hello" << "hello";
    }

    void pastedTextBecomesOneShortLine()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        MyPlainTextEdit edit;
        edit.insertPlainText(pasted);
        // Nothing changes inside the notification; one pass of the event loop repairs the text.
        QCOMPARE(edit.toPlainText().size() > MyPlainTextEdit::MaxLength || edit.toPlainText().contains('\n'),
                 result != pasted);
        QCoreApplication::processEvents();
        QCOMPARE(edit.toPlainText(), result);
    }

    void enterIsSwallowed()
    {
        MyPlainTextEdit edit;
        edit.show();
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Enter);
        QTest::keyClicks(&edit, QStringLiteral("c"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(tst_MyPlainTextEdit)
#include "tst_myplaintextedit.moc"
