/*
 * Checks the file name validator against a table of names, with and without directories allowed.
 * verdict() expects a name to pass exactly when its row has an empty error text, and otherwise
 * compares the full message, so a change of wording in the validator has to be matched here. No
 * row needs a widget, so the test runs without a GUI application.
 */
#include "widgets/validatefilename.h"

#include <QTest>

class tst_ValidateFileName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdict_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowDirectories");
        QTest::addColumn<QString>("error"); // empty: the name passes

        const QString space = QStringLiteral("Name contains white space.");
        const QString device = QStringLiteral("Name matches MS Windows device.");
        const auto invalid = [](const char *c) { return QStringLiteral("Invalid character \"%1\".").arg(QLatin1String(c)); };

        QTest::newRow("plain name") << "report.txt" << false << QString();
        QTest::newRow("empty") << "" << false << "Name is empty.";
        QTest::newRow("space") << "my file" << false << space;
        QTest::newRow("blanks only") << "   " << true << space;
        QTest::newRow("comma") << "a,b" << false << invalid(",");
        // The space comes first in the name, at index 1, but the comma at index 3 is reported: the
        // order in which characters are tested counts.
        QTest::newRow("first of the set decides, not first in the name") << "a b,c" << false << invalid(",");
        QTest::newRow("plus in a file name") << "a+b" << false << QString();
        // Stricter than a plain file name: a+b passes above and fails once directories are
        // allowed.
        QTest::newRow("plus in a path") << "a+b" << true << invalid("+");
        QTest::newRow("slash in a file name") << "dir/name" << false << invalid("/");
        QTest::newRow("backslash in a file name") << "dir\\name" << false << invalid("\\");
        QTest::newRow("slash in a path") << "/abs/dir/name" << true << QString();
        QTest::newRow("backslash in a path") << "dir\\name" << true << QString();
        QTest::newRow("dot dot") << "a..b" << false << "Invalid characters \"..\".";
        QTest::newRow("parent folder in a path") << "dir/../x" << true << "Invalid characters \"..\".";
        QTest::newRow("single dot") << "a.b" << false << QString();
        QTest::newRow("con") << "con" << false << device;
        QTest::newRow("Nul") << "Nul" << false << device;
        QTest::newRow("LPT1") << "LPT1" << true << device;
        QTest::newRow("lpt2 mixed case") << "lPt2" << false << device;
        QTest::newRow("COM3 is no device") << "COM3" << false << QString();
        QTest::newRow("LPT3 is no device") << "LPT3" << false << QString();
        QTest::newRow("device with an extension") << "con.txt" << false << QString();
        QTest::newRow("device as a prefix") << "auxiliary" << false << QString();
        // With directories allowed, the part after the last slash or backslash is compared with
        // the device names; a device further up, as in dir/aux/x, passes.
        QTest::newRow("path ending in a device, backslash") << "dir\\aux" << true << device;
        QTest::newRow("path ending in a device, slash") << "/tmp/PRN" << true << device;
        QTest::newRow("device inside a path") << "dir/aux/x" << true << QString();
        // Same name as in the earlier row, but the backslash is now refused before the device name
        // comes into play.
        QTest::newRow("path to a device without directories") << "dir\\aux" << false << invalid("\\");
    }

    void verdict()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowDirectories);
        QFETCH(QString, error);

        // A marker text, so that the comparison below shows a passing name leaves the message
        // unwritten.
        QString message = QStringLiteral("untouched");
        QCOMPARE(validateFileName(name, allowDirectories, &message), error.isEmpty());
        QCOMPARE(message, error.isEmpty() ? QStringLiteral("untouched") : error);
        // Without a place for the reason the verdict is the same.
        QCOMPARE(validateFileName(name, allowDirectories, nullptr), error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_ValidateFileName)
#include "tst_validatefilename.moc"
