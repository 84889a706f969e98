/*
 * Feeds list text, import files and register files to a ModeratorCredentialsUI page and checks its
 * tables, status text and the bytes it writes. Mode 0 holds lines of name and password; mode 1
 * holds readers (lines starting with R) and tags (lines starting with C), kept in two tables. Text
 * goes in through parseCredentialsText() or a file picked by the prompter, and comes out through
 * buildCredentialsText(), an export or a register. Opening the page in mode 1 loads the registers,
 * so init() clears them before it builds a fresh page.
 */
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "credentials/support/credentialtesting.h"
#include "core/messages.h"
#include "credentials/credentiallists.h"
#include "credentials/moderatorcredentialsui.h"
#include "credentials/rfidreaderactionsbutton.h"
#include "mainwindow/support/fakeprompter.h"
#include "mainwindow/uihelpers.h"
#include "ui_moderatorcredentialsui.h"

using namespace CredentialTesting;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Readable and writable by its owner, by nobody else.
bool ownerOnly(const QString &path)
{
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Mode 0600 passes; 0640 fails on the group's read bit, 0400 on the owner's missing write bit.
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    return (permissions & others) == 0 && permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void removeRegisters()
{
    for (const char *name : {"reader.csv", "serial.csv", "reader.csv.bak", "serial.csv.bak"})
        QFile::remove(registerPath(name));
}

} // namespace

// The list text of both modes, the two register files and the import and export of lists, on a
// page with a scripted prompter and its own home folder.
class tst_CredentialLists : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _files;
    // Declared before _page, which is given its address, so it is destroyed after the page.
    FakePrompter _prompter;
    std::unique_ptr<ModeratorCredentialsUI> _page;

    QTableWidget *tags() const { return _page->form()->tableWidget; }
    QTableWidget *readers() const { return _page->form()->tbRfidReader; }
    QString status() const { return _page->form()->lbStatusMsg->text(); }

    // Imports bytes as a user would: the prompter answers the open dialog with the new file's
    // path. That answer stays set and init() does not reset it, so a test must set it before each
    // dialog.
    QString importFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = _files.filePath(name);
        writeFile(path, bytes);
        _prompter.fileAnswer = path;
        _page->on_btnOpen_clicked();
        return path;
    }

private Q_SLOTS:
    // The registers go first, so that a page opened by the test finds none left by an earlier one.
    // The prompter's log is emptied so that its last entry belongs to this test.
    void init()
    {
        removeRegisters();
        _prompter.shown.clear();
        _prompter.answerYes = false;
        _page = std::make_unique<ModeratorCredentialsUI>();
        _page->setPrompter(&_prompter);
    }
    void cleanup() { _page.reset(); }

    // The built column is the text expected back, which may be shorter than the input. firstColumn
    // holds names in mode 0 and tag IDs in mode 1, so readers do not show up there.
    void textRoundTrip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("built");
        QTest::addColumn<QStringList>("firstColumn");

        QTest::newRow("moderators as they stand")
            << 0 << "alice,pw one\n bob ,pw2\n" << "alice,pw one\n bob ,pw2\n" << QStringList{"alice", " bob "};
        // A row can be shown and yet not be written: carol has no password and is left out, while
        // a password without a name is kept.
        QTest::newRow("empty password left out, empty name kept")
            << 0 << "alice,pw1\ncarol,\n,secret\n" << "alice,pw1\n,secret\n" << QStringList{"alice", "carol", ""};
        QTest::newRow("moderator line of three fields leaves its row empty")
            << 0 << "a,b,c\nalice,pw1\n" << "alice,pw1\n" << QStringList{"", "alice"};
        QTest::newRow("CRLF and blank lines")
            << 0 << "alice,pw1\r\n\r\nbob,pw2\r\n" << "alice,pw1\nbob,pw2\n" << QStringList{"alice", "bob"};
        QTest::newRow("reader hex case kept")
            << 1 << "R,0a1B2c3D,HID,Desk reader\nC,42,Room 12\n" << "R,0a1B2c3D,HID,Desk reader\nC,42,Room 12\n"
            << QStringList{"42"};
        // Only the last line is valid. In mode 1 these bad lines leave no row, unlike the
        // three-field line in mode 0, which leaves a blank one.
        QTest::newRow("hid, seven digits, lower-case r and letters in a tag skipped")
            << 1 << "R,12345678,hid,x\nR,1234567,HID,x\nr,12345678,HID,x\nC,12a4,Guest\nX,1\nC,7,Desk\n"
            << "C,7,Desk\n" << QStringList{"7"};
        QTest::newRow("a tag without ID is read but never written")
            << 1 << "C,,Guest\nC,8,Hall\r\n" << "C,8,Hall\n" << QStringList{"", "8"};
    }
    void textRoundTrip()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QString, built);
        QFETCH(QStringList, firstColumn);
        // The mode decides how lines are read, so the page is opened first. With false the text
        // replaces the lists.
        _page->openForDevices({}, mode);
        _page->parseCredentialsText(text, false);
        QCOMPARE(column(tags(), 0), firstColumn);
        QCOMPARE(_page->buildCredentialsText(), built);
        // What was built reads back to itself.
        _page->parseCredentialsText(built, false);
        QCOMPARE(_page->buildCredentialsText(), built);
    }

    void readerFieldsAndLineTypes()
    {
        RfidReaderRecord reader;
        QVERIFY(parseRfidReaderRecord(QStringLiteral("0a1B2c3D,HID,x"), &reader));
        // The eight hex digits are split four and four, each half gets a 0x prefix, and the type
        // moves to the front.
        QCOMPARE(reader, (QStringList{"HID", "0x0a1B", "0x2c3D", "x"}));
        // Only a lower-case 0x is stripped, so the 0X stays in the joined text.
        QCOMPARE(joinVendorProductId(QStringLiteral("0x0a1B"), QStringLiteral("0X2c3D")), QStringLiteral("0a1B0X2c3D"));
        QString rest;
        QCOMPARE(credentialLineType(QStringLiteral("R,abc"), &rest), 1);
        QCOMPARE(rest, QStringLiteral("abc"));
        QCOMPARE(credentialLineType(QStringLiteral("C,"), &rest), 2);
        QCOMPARE(rest, QString());
        // 0 stands for no known line type; the letter is case-sensitive.
        QCOMPARE(credentialLineType(QStringLiteral("c,1,x"), &rest), 0);

        // Readers are compared as written: another hex case is another reader.
        _page->openForDevices({}, 1);
        _page->parseCredentialsText(QStringLiteral("R,1A2B0C3D,HID,a\n"), false);
        QCOMPARE(_page->findReaderRow("HID", "0x1A2B", "0x0C3D"), 0);
        QCOMPARE(_page->findReaderRow("HID", "0x1a2b", "0x0C3D"), -1);
    }

    // Replacing clears even the kind that the new text lacks: it names no reader, so the reader
    // table and the button's list both end empty.
    void replaceClearsBothListsAndTheButton()
    {
        _page->openForDevices({}, 1);
        _page->parseCredentialsText(QStringLiteral("R,1A2B0C3D,HID,a\nC,1,x\n"), false);
        QCOMPARE(_page->form()->btnRfidReadersActions->itemCount(), 1);
        _page->parseCredentialsText(QStringLiteral("C,2,y\n"), false);
        QCOMPARE(readers()->rowCount(), 0);
        QCOMPARE(_page->form()->btnRfidReadersActions->itemCount(), 0);
        QCOMPARE(column(tags(), 0), QStringList{"2"});
        // A text without a line changes nothing.
        _page->parseCredentialsText(QStringLiteral("\r\n\n"), false);
        QCOMPARE(column(tags(), 0), QStringList{"2"});
    }

    // The number in the message covers readers and tags together, so one of each gives 2. An empty
    // ID in front is expected where nothing was known before: the table then has a blank row above
    // the added tags.
    void mergeImport_data()
    {
        QTest::addColumn<QByteArray>("known");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("tagIds");
        QTest::addColumn<int>("readerEntries");

        const QByteArray both = "R,1A2B0C3D,HID,Desk\nC,42,Room 12\n";
        QTest::newRow("all new") << QByteArray() << both << message(303).arg(2) << QStringList{"", "42"} << 1;
        QTest::newRow("all known") << both << both << message(304).arg(2) << QStringList{"42"} << 1;
        // The reader differs in hex case and so is new, 42 is known, 43 is new once and its repeat
        // is skipped: 1 + 1 = 2 added, with two readers now listed.
        QTest::newRow("new and known: only the added count")
            << both << QByteArray("R,1a2b0C3D,HID,Other\nC,42,Again\nC,43,x\nC,43,twice\n") << message(303).arg(2)
            << QStringList{"42", "43"} << 2;
        QTest::newRow("only other lines")
            << both << QByteArray("hello\nr,1A2B0C3D,HID,x\n") << message(305) << QStringList{"42"} << 1;
        // The line of four fields is not added; it is reported in a second sentence, apart from
        // the 1 added tag.
        QTest::newRow("an unreadable line is counted")
            << QByteArray() << QByteArray("C,5,a\nC,6,b,c\n")
            << message(303).arg(1) + " " + QStringLiteral("1 line(s) could not be read.") << QStringList{"", "5"} << 0;
    }
    void mergeImport()
    {
        QFETCH(QByteArray, known);
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QFETCH(QStringList, tagIds);
        QFETCH(int, readerEntries);
        _page->openForDevices({}, 1);
        if (!known.isEmpty())
            _page->parseCredentialsText(QString::fromUtf8(known), false);
        importFile(QStringLiteral("import.csv"), file);
        const QString dialog = _prompter.shown.constLast();
        QVERIFY2(dialog.startsWith("open|" + message(59) + "|") && dialog.endsWith("|" + message(297)), qPrintable(dialog));
        QCOMPARE(status(), expected);
        QCOMPARE(column(tags(), 0), tagIds);
        QCOMPARE(_page->form()->btnRfidReadersActions->itemCount(), readerEntries);
        QCOMPARE(readers()->rowCount(), readerEntries);
    }

    void badImportFileChangesNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");

        QByteArray binary(4096, Qt::Uninitialized);
        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator rng(7);
        for (char &byte : binary)
            byte = char(rng.bounded(256));
        // In mode 1 this valid line would show up as a new tag if lines were taken in before the
        // whole file is checked.
        binary.prepend("C,1,x\n");
        // 5242880 / 6 is 873813, and 1 more makes 873814 lines of 6 bytes: 5242884 bytes, just 4
        // over 5 MiB. In mode 1 each line is valid, so only the size can be the reason to refuse.
        const QByteArray huge = QByteArray("C,1,x\n").repeated(5 * 1024 * 1024 / 6 + 1);
        for (int mode : {0, 1}) {
            const QByteArray tag = mode == 0 ? "m" : "r";
            QTest::newRow(QByteArray(tag + " binary").constData()) << mode << binary << false;
            QTest::newRow(QByteArray(tag + " 5 MiB").constData()) << mode << huge << false;
            QTest::newRow(QByteArray(tag + " not UTF-8").constData()) << mode << QByteArray("C,1,caf\xe9\nn,\xff\n") << false;
            QTest::newRow(QByteArray(tag + " no valid record").constData()) << mode << QByteArray("one\ntwo;three\n") << true;
            QTest::newRow(QByteArray(tag + " cannot be opened").constData()) << mode << QByteArray() << false;
        }
    }
    void badImportFileChangesNothing()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        _page->openForDevices({}, mode);
        const QString before = mode == 0 ? "alice,pw12\n" : "R,1A2B0C3D,HID,a\nC,9,x\n";
        _page->parseCredentialsText(before, false);
        const QString registered = _page->registeredText();
        QString path;
        if (bytes.isEmpty()) {
            path = _files.filePath(QStringLiteral("missing.csv"));
            _prompter.fileAnswer = path;
            _page->on_btnOpen_clicked();
        } else {
            path = importFile(QStringLiteral("bad.csv"), bytes);
        }
        // A file that reads well but has no record only sets the status line; one that cannot be
        // read gives a warning naming its path.
        if (readable)
            QCOMPARE(status(), mode == 0 ? message(257) : message(305));
        else
            QCOMPARE(_prompter.shown.constLast(), QStringLiteral("warning|%1|%2").arg(message(60), message(62).arg(path)));
        QCOMPARE(_page->buildCredentialsText(), before);
        QCOMPARE(_page->registeredText(), registered);
    }

    void moderatorImportAndExport()
    {
        _page->openForDevices({}, 0);
        // The literal is split because the letter a is a hex digit and would be read as part of
        // the \xBF escape. The byte order mark must not end up in the first name.
        importFile(QStringLiteral("list.zbmc"), "\xEF\xBB\xBF" "alice,pw12\r\nbob,pw34\r\n");
        QCOMPARE(status(), tr("Moderator settings are opened successfully."));
        QCOMPARE(_page->registeredText(), QStringLiteral("alice,pw12\nbob,pw34\n"));

        tags()->item(1, 1)->setText(QStringLiteral("changed"));
        const QString out = _files.filePath(QStringLiteral("out.zbmc"));
        _prompter.fileAnswer = out;
        QVERIFY(_page->exportToFile());
        QCOMPARE(readFile(out), QByteArray("alice,pw12\nbob,changed\n"));
        QVERIFY(ownerOnly(out));
        // The baseline follows the successful import and export. The failed export below leaves it
        // at "changed", though the table by then says "again".
        QCOMPARE(_page->registeredText(), QStringLiteral("alice,pw12\nbob,changed\n"));
        QCOMPARE(status(), tr("Moderator settings are saved successfully."));

        // An export that cannot be written says so and keeps the baseline.
        _prompter.fileAnswer = _files.filePath(QStringLiteral("no/such/folder/out.zbmc"));
        tags()->item(0, 1)->setText(QStringLiteral("again"));
        QVERIFY(!_page->exportToFile());
        QCOMPARE(_prompter.shown.constLast(),
                 QStringLiteral("warning|Write File|%1").arg(message(62).arg(_prompter.fileAnswer)));
        QCOMPARE(_page->registeredText(), QStringLiteral("alice,pw12\nbob,changed\n"));
    }

    void rfidExportWritesTheReaderRegister()
    {
        _page->openForDevices({}, 1);
        _page->parseCredentialsText(QStringLiteral("R,1A2B0C3D,HID,a\nC,9,x\n"), false);
        const QString out = _files.filePath(QStringLiteral("out.csv"));
        _prompter.fileAnswer = out;
        _page->on_btnSave_clicked();
        QCOMPARE(readFile(out), QByteArray("R,1A2B0C3D,HID,a\nC,9,x\n"));
        // The export also writes the reader register, whose lines are those of the list without
        // the leading R and comma.
        QCOMPARE(readFile(registerPath("reader.csv")), QByteArray("1A2B0C3D,HID,a\n"));
        QCOMPARE(status(), message(258));

        // A failed export in RFID mode is a warning queued for the event loop.
        _prompter.fileAnswer = _files.filePath(QStringLiteral("no/such/out.csv"));
        _page->on_btnSave_clicked();
        QTRY_COMPARE_WITH_TIMEOUT(_prompter.shown.constLast(),
                                  QStringLiteral("warning|%1|%2").arg(message(290), message(311)), 5000);
    }

    void registers()
    {
        QTableWidget table(3, 4);
        const QList<QStringList> rows{{"HID", "0x1A2B", "0x0C3D", " Desk "}, {"HID", "0x0001", "0x0002", ""},
                                      {"HID", "0x00ff", "0xAB00", "Hall, west"}};
        for (int row = 0; row < 3; ++row) {
            for (int at = 0; at < 4; ++at)
                table.setItem(row, at, new QTableWidgetItem(rows.at(row).at(at)));
        }
        QVERIFY(saveTableToRegister(&table, TableTypeReader));
        QCOMPARE(readFile(registerPath("reader.csv")), QByteArray("1A2B0C3D,HID, Desk \n00010002,HID,\n00ffAB00,HID,Hall, west\n"));
        QVERIFY(ownerOnly(registerPath("reader.csv")));
        int unreadable = -1;
        // Names are written without quoting, so "Hall, west" reads back as one field too many:
        // that line is counted as unreadable and only the first two records return.
        QCOMPARE(loadReaderRegister(&unreadable), rows.mid(0, 2));
        QCOMPARE(unreadable, 1);

        QTableWidget tagTable(3, 2);
        const QList<QStringList> tagRows{{" 42 ", " Room 12 "}, {"  ", "lost"}, {"7", ""}};
        for (int row = 0; row < 3; ++row) {
            for (int at = 0; at < 2; ++at)
                tagTable.setItem(row, at, new QTableWidgetItem(tagRows.at(row).at(at)));
        }
        QVERIFY(saveTableToRegister(&tagTable, TableTypeRfidSerial));
        // Unlike reader names, tag fields are trimmed. The row whose ID is only spaces is dropped,
        // but an empty name is allowed: 7 becomes the line "7,".
        QCOMPARE(readFile(registerPath("serial.csv")), QByteArray("42,Room 12\n7,\n"));
        QCOMPARE(loadRfidSerialRegister(), (QList<RfidSerialRecord>{{"42", "Room 12"}, {"7", ""}}));

        // An empty table deletes its register; a missing one reads as empty.
        tagTable.setRowCount(0);
        QVERIFY(saveTableToRegister(&tagTable, TableTypeRfidSerial));
        QVERIFY(!QFile::exists(registerPath("serial.csv")));
        // Saving an empty table when the register is already gone also counts as success.
        QVERIFY(saveTableToRegister(&tagTable, TableTypeRfidSerial));
        QVERIFY(loadRfidSerialRegister().isEmpty());
    }

    void failedRegisterWriteKeepsTheOldFile()
    {
        QTableWidget table(1, 2);
        table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1")));
        // This save must work: it leaves the register file that is removed below, and it shows
        // that the table is not the reason when the second save fails.
        QVERIFY(saveTableToRegister(&table, TableTypeRfidSerial));
        // A register that is a link into a folder nobody may create files in cannot be replaced,
        // whoever runs the test.
        const QString target = _files.filePath(QStringLiteral("old-serial.csv"));
        QVERIFY(writeFile(target, "5,kept\n"));
        QVERIFY(QFile::remove(registerPath("serial.csv")));
        QVERIFY(QFile::link(QStringLiteral("/proc/version"), registerPath("serial.csv")));
        const QByteArray before = readFile(registerPath("serial.csv"));
        QVERIFY(!saveTableToRegister(&table, TableTypeRfidSerial));
        QCOMPARE(readFile(registerPath("serial.csv")), before);
        QVERIFY(QFile::remove(registerPath("serial.csv")));
    }

    void badRegisterIsReportedAndKept()
    {
        QVERIFY(QDir().mkpath(rfidLoginDataPath()));
        const QByteArray serial = "42,Room\nnot a tag\n43,Hall\n";
        QVERIFY(writeFile(registerPath("serial.csv"), serial));
        QVERIFY(writeFile(registerPath("reader.csv"), "1A2B0C3D,HID,a\n"));
        _page->openForDevices({}, 1);
        // The good lines on both sides of the bad one are loaded; reading does not stop at the
        // first fault.
        QCOMPARE(column(tags(), 0), (QStringList{"42", "43"}));
        QCOMPARE(_page->form()->btnRfidReadersActions->itemCount(), 1);
        QVERIFY2(status().contains(QLatin1String("1 saved line")), qPrintable(status()));
        // The copy holds the old file byte for byte, bad line included. The reader register had no
        // bad line, so it gets no copy.
        QCOMPARE(readFile(registerPath("serial.csv.bak")), serial);
        QVERIFY(!QFile::exists(registerPath("reader.csv.bak")));
        // The page's later rewrite keeps the readable records; the copy stays.
        QVERIFY(saveTableToRegister(tags(), TableTypeRfidSerial));
        QCOMPARE(readFile(registerPath("serial.csv")), QByteArray("42,Room\n43,Hall\n"));
        QCOMPARE(readFile(registerPath("serial.csv.bak")), serial);
    }
};

// The page and the tables are widgets, which need a QApplication, so a GUI-less main would not do
// here.
QTEST_MAIN(tst_CredentialLists)
#include "tst_credentiallists.moc"
