/*
 * Checks what a line edit reports beyond its usual behaviour: a paste by Ctrl+V, with the
 * clipboard's text, and the gain or loss of the focus. Pasting by other routes is tried as well,
 * to pin down that these stay silent. The clipboard is shared by the whole application, so the
 * tests that paste set its text themselves first.
 */
#include "widgets/mylineedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

class tst_MyLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardPaste_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("reported");

        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        // An added Shift makes it a different key combination, so the match on the modifiers has
        // to be exact.
        QTest::newRow("Ctrl+Shift+V") << int(Qt::Key_V) << (Qt::ControlModifier | Qt::ShiftModifier) << false;
    }

    // The report carries the clipboard as read, not the part the length limit let in.
    void keyboardPaste()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, reported);

        QApplication::clipboard()->setText(QStringLiteral("192.168.10.20"));
        MyLineEdit edit;
        edit.setMaxLength(7);
        QSignalSpy pasted(&edit, &MyLineEdit::pasted);
        QTest::keyClick(&edit, Qt::Key(key), modifiers);

        QCOMPARE(pasted.count(), reported ? 1 : 0);
        if (reported) {
            QCOMPARE(pasted.at(0).at(0).toString(), QStringLiteral("192.168.10.20"));
            QCOMPARE(edit.text(), QStringLiteral("192.168"));
        }
    }

    void contextMenuPasteIsNotReported()
    {
        QApplication::clipboard()->setText(QStringLiteral("from the menu"));
        MyLineEdit edit;
        QSignalSpy pasted(&edit, &MyLineEdit::pasted);
        // The caller owns the menu this returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QAction *paste = nullptr;
        for (QAction *action : menu->actions()) {
            // Only the start is compared, since Qt may append the shortcut to the action's text.
            if (action->text().startsWith(QStringLiteral("&Paste")))
                paste = action;
        }
        QVERIFY(paste);
        paste->trigger();

        QCOMPARE(edit.text(), QStringLiteral("from the menu"));
        QCOMPARE(pasted.count(), 0);
    }

    void focusChangesAreReported()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *first = new MyLineEdit(&window);
        auto *second = new MyLineEdit(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        window.activateWindow();
        // Widgets receive the focus only in an active window, so nothing can be tested before
        // this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The second field gets the focus first, so that one later setFocus() causes both a gain
        // and a loss. The spies are created afterwards and so miss this preparation.
        second->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(second->hasFocus(), 2000);

        QSignalSpy firstFocus(first, &MyLineEdit::focussed);
        QSignalSpy secondFocus(second, &MyLineEdit::focussed);
        first->setFocus();
        QTRY_COMPARE_WITH_TIMEOUT(firstFocus.count(), 1, 2000);
        QCOMPARE(firstFocus.at(0).at(0).toBool(), true);
        QCOMPARE(secondFocus.count(), 1);
        QCOMPARE(secondFocus.at(0).at(0).toBool(), false);
        // Reported after the edit's own handling: the field has the focus by then.
        QVERIFY(first->hasFocus());
    }
};

QTEST_MAIN(tst_MyLineEdit)
#include "tst_mylineedit.moc"
