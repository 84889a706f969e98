#include "widgets/maskedinput.h"

#include <QLineEdit>
#include <QTest>

// An address field under its mask: typing after a click into the empty field fills it from the
// start, wherever the click fell; a field that holds an address keeps the cursor where it is put.
class tst_MaskedInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyFieldTakesTypingFromItsStart_data()
    {
        // The character of the shown mask the click falls on.
        QTest::addColumn<int>("at");
        QTest::newRow("click after the first separator") << 5;
        QTest::newRow("click in the middle") << 8;
        QTest::newRow("click past the last blank") << 20;
    }
    void emptyFieldTakesTypingFromItsStart()
    {
        QFETCH(int, at);
        QLineEdit edit;
        edit.setInputMask(QStringLiteral("000.000.000.000"));
        MaskedInput::typeFromStartWhileEmpty(&edit);
        edit.resize(240, edit.sizeHint().height());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));

        const QString shown = edit.displayText();
        const int x = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() + edit.fontMetrics().horizontalAdvance(shown.left(at));
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(qMin(x, edit.width() - 4), edit.height() / 2));
        QCOMPARE(edit.cursorPosition(), 0);
        QTest::keyClicks(&edit, QStringLiteral("127.0.0.23"));
        QCOMPARE(edit.text(), QStringLiteral("127.0.0.23"));

        // With an address in it, a click puts the cursor where it fell, as in any field.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 4, edit.height() / 2));
        QVERIFY(edit.cursorPosition() > 0);
    }
};

QTEST_MAIN(tst_MaskedInput)
#include "tst_maskedinput.moc"
