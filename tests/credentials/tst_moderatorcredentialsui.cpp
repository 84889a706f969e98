/*
 * Drives the credentials page through its real widgets and checks the cells, the status line, the
 * buttons, the register files and the boxes it asks for. Mode 0 is the moderator list, mode 1 the
 * RFID login list. Before each test init() removes the two register files and builds a new page
 * with a fake prompter, which records each box and answers No unless told otherwise. Tests then
 * use open() and type(), or feed text to parseCredentialsText(), and wait with the QTRY macros
 * wherever the result arrives through the event loop. The captured log is the one thing that grows
 * across tests.
 */
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTest>

#include "credentials/support/credentialtesting.h"
#include "core/messages.h"
#include "credentials/moderatorcredentialsui.h"
#include "credentials/rfidcredentialsactionsbutton.h"
#include "dialogs/support/peerdevice.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/uihelpers.h"
#include "ui_moderatorcredentialsui.h"

using namespace CredentialTesting;

namespace {

constexpr int Wait = 5000;

// The cell editor that is open on the table, if any (a closed one is hidden until it is deleted).
QLineEdit *openEditor(QTableWidget *table)
{
    // Qt makes cell editors children of the table's viewport, so the search starts there.
    const QList<QLineEdit *> editors = table->viewport()->findChildren<QLineEdit *>();
    for (QLineEdit *editor : editors) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

// Everything the page logged while a test ran.
QStringList g_log;
// Qt calls a message handler on whichever thread logs, so g_log is touched only with this lock
// held.
QMutex g_logLock;
// The handler that was in place before the suite; captureLog passes each message on to it, so the
// test output stays complete.
QtMessageHandler g_previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    {
        // The lock ends with this block, before the previous handler runs, so a handler that logs
        // in turn does not block on it.
        const QMutexLocker lock(&g_logLock);
        g_log.append(text);
    }
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

} // namespace

// The credentials page as the administrator uses it: opening in both modes, the cell editors and
// their rules, colours and totals, the filter, the status line, the list actions and closing.
class tst_ModeratorCredentialsUI : public QObject
{
    Q_OBJECT

private:
    // Declared before the page and so destroyed after it, because the page is given a pointer to
    // it.
    FakePrompter _prompter;
    std::unique_ptr<ModeratorCredentialsUI> _page;

    Ui_ModeratorCredentialsUI *form() const { return _page->form(); }
    MyTableWidget *table() const { return form()->tableWidget; }
    QString status() const { return form()->lbStatusMsg->text(); }

    // Opens the page with no device and waits for its window, which the visibility checks and the
    // typed keys need. A failed wait returns from this helper only; the calling test runs on.
    void open(int mode)
    {
        _page->openForDevices({}, mode);
        _page->show();
        QVERIFY(QTest::qWaitForWindowExposed(_page.get()));
    }

    // The table opens the editor of the cell that becomes current. An editor the page opened on
    // the next row is left with Escape first, as a user would.
    void startEditing(const QModelIndex &index)
    {
        if (QLineEdit *editor = openEditor(table())) {
            QTest::keyClick(editor, Qt::Key_Escape);
            QTRY_VERIFY_WITH_TIMEOUT(!openEditor(table()), Wait);
        }
        // Setting the index that is already current changes nothing and would open no editor, so
        // that cell is edited explicitly.
        if (table()->currentIndex() == index)
            table()->edit(index);
        else
            table()->setCurrentIndex(index);
    }

    // Opens the editor of the cell, types text and presses Enter.
    void type(int row, int at, const QString &text)
    {
        startEditing(table()->model()->index(row, at));
        QLineEdit *editor = nullptr;
        // The assignment sits inside the condition because the macro evaluates it again and again
        // until an editor appears. After a timeout only type() returns, and the caller's next
        // check has to catch it.
        QTRY_VERIFY_WITH_TIMEOUT((editor = openEditor(table())), Wait);
        // The editor opens with the cell's present text. For an empty text this line does all the
        // work, since keyClicks then sends nothing.
        editor->clear();
        QTest::keyClicks(editor, text);
        // Return hands the text to the page, which may accept it, refuse it or open another
        // editor; callers wait for the outcome they expect.
        QTest::keyClick(editor, Qt::Key_Return);
    }

private Q_SLOTS:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(captureLog); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    // The register files outlive a page, and an RFID opening fills its tables from them. They go
    // before the new page is built, or rows of an earlier test would turn up in the next one.
    void init()
    {
        for (const char *name : {"reader.csv", "serial.csv"})
            QFile::remove(registerPath(name));
        _prompter.shown.clear();
        _prompter.answerYes = false;
        _page = std::make_unique<ModeratorCredentialsUI>();
        _page->setPrompter(&_prompter);
    }
    // The page goes here and not at the next init(), so it no longer exists when the register
    // files are removed.
    void cleanup() { _page.reset(); }

    void opening_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QString>("openText");
        QTest::newRow("moderators") << 0 << QStringList{"Name", "Password"} << message(301);
        QTest::newRow("RFID login") << 1 << QStringList{"Tag ID", message(235)} << message(287);
    }
    void opening()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, headers);
        QFETCH(QString, openText);
        open(mode);
        // An empty list still shows one empty row to type into; the total below does not count it
        // and stays at 0.
        QCOMPARE(table()->rowCount(), 1);
        QCOMPARE(column(table(), 0), QStringList{QString()});
        QCOMPARE(table()->horizontalHeaderItem(0)->text(), headers.at(0));
        QCOMPARE(table()->horizontalHeaderItem(1)->text(), headers.at(1));
        QCOMPARE(form()->btnOpen->text(), openText);
        QVERIFY(!form()->btnSave->isEnabled());
        QVERIFY(!form()->btnUpload->isEnabled());
        QCOMPARE(form()->lbTotalMsg->text(), message(173) + ": 0");
        QCOMPARE(form()->stkContent->currentWidget(), form()->pgTable);
        // The toolbars and closing buttons swap with the mode: 0 shows wgToolbar and Cancel, 1
        // shows the RFID toolbar, Close and OK.
        QCOMPARE(form()->wgToolbar->isVisible(), mode == 0);
        QCOMPARE(form()->stkRfidToolbar->isVisible(), mode == 1);
        QCOMPARE(form()->btnClose->isVisible(), mode == 1);
        QCOMPARE(form()->btnCancel->isVisible(), mode == 0);
        QCOMPARE(form()->btnOk->isVisible(), mode == 1);
        QVERIFY(!form()->tbRfidReader->isVisible());
    }

    void severalDevices()
    {
        auto first = std::make_unique<Device>(nullptr, new DefaultDeviceInfo);
        auto second = std::make_unique<Device>(nullptr, new DefaultDeviceInfo);
        _page->openForDevices({first.get(), second.get()}, 1);
        QVERIFY(_page->isForSeveralDevices());
        QVERIFY2(form()->lbTitle->text().startsWith(message(290) + " - "), qPrintable(form()->lbTitle->text()));
        QVERIFY(form()->lbTitle->text().endsWith(QStringLiteral(" (2)")));
        // With two devices loading is hidden, while clearing stays on offer. The list is empty at
        // this point: Export is disabled, Import is not.
        QVERIFY(!_page->isCredentialsActionVisible(RfidCredentialsActionsMenu::e_LoadFromDevice));
        QVERIFY(_page->isCredentialsActionVisible(RfidCredentialsActionsMenu::e_ClearDevice));
        QVERIFY(_page->isCredentialsActionEnabled(RfidCredentialsActionsMenu::e_ClearDevice));
        QVERIFY(!_page->isCredentialsActionEnabled(RfidCredentialsActionsMenu::e_Export));
        QVERIFY(_page->isCredentialsActionEnabled(RfidCredentialsActionsMenu::e_Import));
        // A device for one opening only: the next one forgets the list.
        _page->openForDevice(first.get(), 0);
        QVERIFY(!_page->isForSeveralDevices());
        QVERIFY(_page->devices().isEmpty());
        QCOMPARE(_page->device(), first.get());
    }

    // The lengths sit at the edges of the accepted range: 3 is refused, 4 and 24 are taken. An
    // empty password typed over an existing one is refused like a short one.
    void passwordLengths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("three characters") << "abc" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("four") << "abcd" << true;
        QTest::newRow("twenty-four") << QString(24, 'x') << true;
    }
    void passwordLengths()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        open(0);
        table()->item(0, 0)->setText(QStringLiteral("alice"));
        // Written straight into the item, past the editor, so that a refused entry has an older
        // value to fall back to.
        table()->item(0, 1)->setText(QStringLiteral("old-password"));
        type(0, 1, typed);
        const QString warning = QStringLiteral("warning|Zelo Fleet Console|")
                                + tr("Password should have 4 ~ 24 characters or digits.");
        if (accepted) {
            QTRY_COMPARE_WITH_TIMEOUT(cell(table(), 0, 1), typed, Wait);
            QVERIFY(!_prompter.shown.contains(warning));
            QVERIFY(form()->btnSave->isEnabled());
        } else {
            // The warning is awaited first: the cell already holds the old password before the
            // entry is handled, so comparing it at once would prove nothing.
            QTRY_VERIFY_WITH_TIMEOUT(_prompter.shown.contains(warning), Wait);
            QCOMPARE(cell(table(), 0, 1), QStringLiteral("old-password"));
        }
    }

    // Enter after a password opens the next row, empty; leaving that editor for Upload is no
    // password to refuse: the list goes as typed, without a warning on the way.
    void rowOpenedByEnterAndLeftEmpty()
    {
        open(0);
        table()->item(0, 0)->setText(QStringLiteral("alice"));
        type(0, 1, QStringLiteral("pw1234"));
        QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), 2, Wait);
        QTRY_VERIFY_WITH_TIMEOUT(openEditor(table()) && table()->currentRow() == 1, Wait);
        // The open, empty row 1 adds no line to the text, and it does not keep Upload disabled
        // either.
        QCOMPARE(_page->buildCredentialsText(), QStringLiteral("alice,pw1234\n"));
        QVERIFY(form()->btnUpload->isEnabled());
        QTest::mouseClick(form()->btnUpload, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!openEditor(table()), Wait);
        // Lets events still queued run, so that a late warning would be recorded before the check
        // that there is none.
        QCoreApplication::processEvents();
        QVERIFY2(_prompter.shown.filter(QStringLiteral("warning|")).isEmpty(), qPrintable(_prompter.shown.join(u'\n')));
    }

    void commaAndLineBreakRefused()
    {
        open(1);
        // The comma separates the fields of a stored line, as in "42,Room", so a text containing
        // one would split in two. The refusal shows on the status line without a box, and the cell
        // stays empty.
        type(0, 1, QStringLiteral("Room 1, west"));
        QTRY_COMPARE_WITH_TIMEOUT(status(), tr("Commas and line breaks cannot be stored in the list."), Wait);
        QCOMPARE(cell(table(), 0, 1), QString());
        QVERIFY(_prompter.shown.isEmpty());
    }

    void validityColoursAndTotals()
    {
        open(0);
        // Row 0 is complete, row 1 has a name without a password, row 2 a password without a name.
        // Only row 1 breaks the rule: its empty password cell is coloured, and the counts come to
        // 2 valid and 1 invalid. One invalid row is enough for refreshTableState to return false
        // and for Save to be disabled.
        _page->parseCredentialsText(QStringLiteral("alice,pw12\nbob,\n,pw56\n"), false);
        QCOMPARE(table()->item(1, 1)->background().color(), QColor(QStringLiteral("#FFDDFF")));
        QCOMPARE(table()->item(1, 0)->background().color(), QColor(Qt::white));
        QCOMPARE(table()->item(2, 0)->background().color(), QColor(Qt::white));
        int valid = 0;
        int invalid = 0;
        QVERIFY(!_page->refreshTableState(&valid, &invalid));
        QCOMPARE(valid, 2);
        QCOMPARE(invalid, 1);
        QVERIFY(!form()->btnSave->isEnabled());

        // Editing the name of the row without password names the rule broken.
        type(1, 0, QStringLiteral("bobby"));
        QTRY_COMPARE_WITH_TIMEOUT(status(), message(74), Wait);

        // A disabled table paints every row in the disabled colour.
        _page->setEditingLocked(true);
        // The disabled colour covers the mark of the invalid cell too; unlocking has to bring that
        // mark back.
        QCOMPARE(table()->item(1, 1)->background().color(), QColor(239, 235, 231));
        QVERIFY(!form()->btnUpload->isEnabled());
        _page->setEditingLocked(false);
        QCOMPARE(table()->item(1, 1)->background().color(), QColor(QStringLiteral("#FFDDFF")));

        // A filter counts visible over valid rows; rows of empty cells stay.
        _page->parseCredentialsText(QStringLiteral("alice,pw12\nbob,pw34\nbad line\n"), false);
        // Blanks around the filter and its case do not count: "  ALI " finds alice and hides bob.
        // The total becomes 1/2, one visible row over two valid ones, and the row made from "bad
        // line" is in neither number.
        form()->leFilter->setText(QStringLiteral("  ALI "));
        QTRY_COMPARE_WITH_TIMEOUT(form()->lbTotalMsg->text(), message(173) + ": 1/2", Wait);
        QVERIFY(!table()->isRowHidden(0));
        QVERIFY(table()->isRowHidden(1));
        QVERIFY(!table()->isRowHidden(2));
        // Clearing also hides the filter field, and the total returns to the plain form without a
        // slash.
        _page->clearFilter();
        QTRY_COMPARE_WITH_TIMEOUT(form()->lbTotalMsg->text(), message(173) + ": 2", Wait);
        QVERIFY(!form()->leFilter->isVisible());
    }

    void duplicateTagReopensItsCell()
    {
        open(1);
        _page->parseCredentialsText(QStringLiteral("C,42,Room\nC,7,Hall\n"), false);
        // Tag 42 is already in row 0. The refused cell is emptied, not set back to 7 as a refused
        // password would be, and its editor opens again on the same row. No third row is added,
        // and Save is disabled until the tag is settled.
        type(1, 0, QStringLiteral("42"));
        QTRY_COMPARE_WITH_TIMEOUT(status(), message(292), Wait);
        QCOMPARE(cell(table(), 1, 0), QString());
        QTRY_VERIFY_WITH_TIMEOUT(openEditor(table()), Wait);
        QCOMPARE(table()->currentRow(), 1);
        QCOMPARE(table()->rowCount(), 2);
        QVERIFY(!form()->btnSave->isEnabled());
    }

    // Enter after a tag in the last row adds an empty row and opens its editor, so numbers can be
    // entered one after another without touching the mouse.
    void tagReaderTypingFillsRows()
    {
        open(1);
        type(0, 0, QStringLiteral("42"));
        QTRY_COMPARE_WITH_TIMEOUT(table()->rowCount(), 2, Wait);
        QLineEdit *editor = nullptr;
        // The editor of row 0 may still be visible for a moment, so row 1 must be current as well;
        // otherwise the next number could go into the wrong cell.
        QTRY_VERIFY_WITH_TIMEOUT((editor = openEditor(table())) && table()->currentRow() == 1, Wait);
        QTest::keyClicks(editor, QStringLiteral("43"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(column(table(), 0), (QStringList{"42", "43", ""}), Wait);
        // Each accepted tag is in the register at once.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(registerPath("serial.csv")), QByteArray("42,\n43,\n"), Wait);
        QVERIFY(_prompter.shown.isEmpty());
    }

    void statusCountdown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("ticksShown");
        // ticksShown -1: the line stays.
        QTest::newRow("moderators: as given") << 0 << 4 << 3;
        // Half of 4 is 2: the first tick leaves the note standing and the second clears it. In
        // mode 0 the same 4 lasts three ticks and clears on the fourth.
        QTest::newRow("RFID: halved") << 1 << 4 << 1;
        QTest::newRow("moderators: no count stays") << 0 << -1 << -1;
        QTest::newRow("RFID: no count stays") << 1 << -1 << -1;
    }
    void statusCountdown()
    {
        QFETCH(int, mode);
        QFETCH(int, ticks);
        QFETCH(int, ticksShown);
        open(mode);
        _page->showStatusMessage(QStringLiteral("note"), true, ticks);
        QCOMPARE(form()->lbStatusMsg->styleSheet(), QStringLiteral("QLabel{color: red;}"));
        // A line without a count cannot be watched forever; 12 ticks, three times the count of the
        // other cases, stand for staying.
        for (int tick = 0; tick < (ticksShown < 0 ? 12 : ticksShown); ++tick) {
            // The slot is called directly, so the test steps through the countdown without waiting
            // for the timer.
            _page->timer_timeout();
            QCOMPARE(status(), QStringLiteral("note"));
        }
        if (ticksShown < 0)
            return;
        // The tick that ends the count empties the line and turns its colour from red back to
        // blue.
        _page->timer_timeout();
        QCOMPARE(status(), QString());
        QCOMPARE(form()->lbStatusMsg->styleSheet(), QStringLiteral("QLabel{color: blue;}"));
    }

    void removeLoginList_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void removeLoginList()
    {
        QFETCH(bool, yes);
        open(1);
        // Lines starting with R fill the reader table and lines starting with C the tag table, so
        // each table gets one row here.
        _page->parseCredentialsText(QStringLiteral("R,1A2B0C3D,HID,a\nC,42,Room\n"), false);
        // The register is written beforehand, so that its removal after Yes, and its survival
        // after No, can be seen on disk.
        QVERIFY(saveTableToRegister(table(), TableTypeRfidSerial));
        _prompter.answerYes = yes;
        _page->slot_rfidMenuActionsItemSelected(QStringLiteral("RfidCredentialsActionsMenu::RemoveList"));
        QCOMPARE(_prompter.shown, QStringList{QStringLiteral("question|%1|%2|%3|%4")
                                                  .arg(message(290), message(307), message(96), message(97))});
        // Yes leaves no row at all, not even the empty one an opening provides. The reader table
        // keeps its row after either answer.
        QCOMPARE(table()->rowCount(), yes ? 0 : 1);
        QCOMPARE(QFile::exists(registerPath("serial.csv")), !yes);
        QCOMPARE(form()->tbRfidReader->rowCount(), 1);
        // Unknown keys do nothing.
        _page->slot_rfidMenuActionsItemSelected(QStringLiteral("RfidCredentialsActionsMenu::Other"));
        // The count is still the one from the first question: an unknown key asks nothing.
        QCOMPARE(_prompter.shown.size(), 1);
    }

    void closing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("change");
        QTest::addColumn<QStringList>("shown");
        const QString question = QStringLiteral("question|Zelo Fleet Console|%1|%2|%3")
                                     .arg(tr("Do you want to save the changes?"), message(96), message(97));
        QTest::newRow("moderators changed: asked") << 0 << true << QStringList{question};
        QTest::newRow("moderators unchanged: not asked") << 0 << false << QStringList{};
        QTest::newRow("RFID changed: registers written silently") << 1 << true << QStringList{};
    }
    void closing()
    {
        QFETCH(int, mode);
        QFETCH(bool, change);
        QFETCH(QStringList, shown);
        open(mode);
        if (change)
            _page->parseCredentialsText(mode == 0 ? "alice,pw12\n" : "R,1A2B0C3D,HID,a\nC,42,Room\n", false);
        // The spy must exist before the click, because the page emits myClose while the click is
        // handled.
        QSignalSpy closed(_page.get(), &ModeratorCredentialsUI::myClose);
        (mode == 0 ? form()->btnCancel : form()->btnClose)->click();
        QCOMPARE(closed.size(), 1);
        // The signal carries the page's name and false, the same in both modes and whether or not
        // the list changed.
        QCOMPARE(closed.at(0), (QList<QVariant>{QStringLiteral("ModeratorCredentials"), false}));
        QCOMPARE(_prompter.shown, shown);
        QVERIFY(!_page->pollTimer()->isActive());
        // The text splits over two registers, which drop the leading letter: "R,1A2B0C3D,HID,a"
        // becomes "1A2B0C3D,HID,a" in reader.csv, and "C,42,Room" becomes "42,Room" in serial.csv.
        if (mode == 1) {
            QCOMPARE(readFile(registerPath("reader.csv")), QByteArray("1A2B0C3D,HID,a\n"));
            QCOMPARE(readFile(registerPath("serial.csv")), QByteArray("42,Room\n"));
        }
        // No dropped the changes: the next opening starts from the empty list.
        open(mode);
        // This is the same page object opened again, so it must forget the moderator list by
        // itself, while the RFID list comes back with its R and C letters.
        QCOMPARE(_page->buildCredentialsText(), mode == 0 ? QString() : QStringLiteral("R,1A2B0C3D,HID,a\nC,42,Room\n"));
    }

    void noSecretInTheLog()
    {
        {
            const QMutexLocker lock(&g_logLock);
            // Drops what earlier tests logged, so that only this test's typing is judged.
            g_log.clear();
        }
        open(0);
        type(0, 0, QStringLiteral("moderatorname"));
        QTRY_COMPARE_WITH_TIMEOUT(cell(table(), 0, 0), QStringLiteral("moderatorname"), Wait);
        type(0, 1, QStringLiteral("Sup3rSecretPw"));
        QTRY_COMPARE_WITH_TIMEOUT(cell(table(), 0, 1), QStringLiteral("Sup3rSecretPw"), Wait);
        // Three characters are too few, so this entry is refused. A refused password must stay out
        // of the log just like an accepted one.
        type(0, 1, QStringLiteral("x9z"));
        QTRY_VERIFY_WITH_TIMEOUT(!_prompter.shown.isEmpty(), Wait);
        QCOMPARE(cell(table(), 0, 1), QStringLiteral("Sup3rSecretPw"));
        // The password never shows in clear, in the cell or in its editor.
        const QModelIndex index = table()->model()->index(0, 1);
        // The model still returns the password in clear; the column's delegate hides it when the
        // cell is painted, so displayText is what has to be checked.
        const auto *delegate = qobject_cast<QStyledItemDelegate *>(table()->itemDelegateForColumn(1));
        QVERIFY(delegate && !delegate->displayText(index.data(), QLocale()).contains("Sup3r"));
        startEditing(index);
        QLineEdit *editor = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((editor = openEditor(table())) && table()->currentIndex() == index, Wait);
        QCOMPARE(editor->echoMode(), QLineEdit::Password);
        // Nothing below may log while this is held: captureLog takes the same mutex, which is not
        // recursive, and would block.
        const QMutexLocker lock(&g_logLock);
        // An empty log would let the loop pass without checking a line, so the capture itself is
        // proved first.
        QVERIFY(!g_log.isEmpty());
        for (const QString &line : std::as_const(g_log)) {
            QVERIFY2(!line.contains(QLatin1String("Sup3rSecretPw")) && !line.contains(QLatin1String("x9z"))
                         && !line.contains(QLatin1String("moderatorname")),
                     qPrintable(line));
        }
    }

    // The page's own use of a device: its title, and Upload only while it is online.
    void simulatedDevice()
    {
        PeerDevice::setUpRoutineTiming();
        PeerDevice peer;
        QVERIFY(peer.start(QStringLiteral("2.6.1"), QString()));
        QTRY_VERIFY_WITH_TIMEOUT(peer.device->isOnline(), PeerDevice::Timeout);
        // Set before opening, which starts the poll timer. At 50 ms the page notices a lost device
        // well within the test's wait.
        _page->setPollIntervals(50, 50);
        _page->openForDevice(peer.device, 0);
        QCOMPARE(form()->lbTitle->text(), tr("Moderator Credentials") + " - " + peer.device->getInfo(DeviceInfo::e_Device_ID)
                                              + " (" + peer.peer.address().toString() + ")");
        QVERIFY(_page->pollTimer()->isActive());
        // The page is not shown in this test, so isVisible would be false; isVisibleTo asks
        // whether the button would appear along with the page.
        QVERIFY(form()->btnLoadFromDevice->isVisibleTo(_page.get()));
        // Being online is not enough: with an empty list there is nothing to send, and Upload is
        // enabled only once a valid row is parsed.
        QVERIFY(!form()->btnUpload->isEnabled());
        _page->parseCredentialsText(QStringLiteral("alice,pw12\n"), false);
        QVERIFY(form()->btnUpload->isEnabled());
        QVERIFY(form()->btnSave->isEnabled());

        peer.peer.setAnswersLegacyRequests(false);
        QTRY_VERIFY_WITH_TIMEOUT(!peer.device->isOnline(), PeerDevice::Timeout);
        // The button follows at a later poll and not together with the device's own state, so it
        // needs a wait of its own. Save needs no device and stays enabled.
        QTRY_VERIFY_WITH_TIMEOUT(!form()->btnUpload->isEnabled(), Wait);
        QVERIFY(form()->btnSave->isEnabled());

        // Closing lets go of the device.
        _prompter.answerYes = false;
        form()->btnCancel->click();
        QVERIFY(!_page->device());
        peer.peer.setAnswersLegacyRequests(true);
        // The device lives on after the page lets go of it. Its return must not enable Upload on
        // the closed page.
        QTRY_VERIFY_WITH_TIMEOUT(peer.device->isOnline(), PeerDevice::Timeout);
        QVERIFY(!form()->btnUpload->isEnabled());
    }
};

QTEST_MAIN(tst_ModeratorCredentialsUI)
#include "tst_moderatorcredentialsui.moc"
