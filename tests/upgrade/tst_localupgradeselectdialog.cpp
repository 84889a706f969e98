/*
 * Checks the chooser dialog from the choice of a package file to the unpacked folder, by clicking
 * its widgets and reading page indexes, texts and signal spies. A typical pass drops a file,
 * presses OK to read it, lands on the information page and presses OK again to unpack. Results
 * come back through the event loop, so the checks that depend on them retry until a time limit.
 * The handler singleton and its store outlive each test, so the store is emptied before a dialog
 * is built and a running extraction is stopped before it is destroyed. The tables at the end call
 * the dialog's static text and size functions without the page flow.
 */
#include "upgrade/localupgradeselectdialog.h"

#include "core/messages.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "mainwindow/windowprompter.h"
#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/packagemenubutton.h"
#include "upgrade/support/packagewriter.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using Dialog = LocalUpgradeSelectDialog;
using Handler = LocalUpgradePackageHandler;

namespace {

// Milliseconds allowed for each asynchronous step. It is an upper limit only: the retrying macros
// go on as soon as their condition holds.
constexpr int Wait = 30000;

// Answers the file dialog and the delete question as the test says; counts the questions.
class ScriptedPrompter final : public WindowPrompter
{
public:
    // Keeps only the text, so a test can check which package was named, and returns at once, so no
    // modal box holds up the run.
    bool question(QWidget *, const QString &, const QString &text, const QString &, const QString &) override
    {
        questions.append(text);
        return answerYes;
    }
    // Not recorded in questions. The path goes back as it was set, so a test must set it before it
    // clicks btnFileSelect.
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override { return fileToOpen; }

    QString fileToOpen;
    // No is the default, so a test that wants a deletion has to say so.
    bool answerYes = false;
    QStringList questions;
};

using PackageWriter::writePackage;

// The controls the tests drive, found by the object names the page relies on too.
struct Form
{
    // All lookups run here, so a renamed widget ends the run at the start of a test instead of
    // showing up as a null pointer in some later check.
    explicit Form(QWidget *dialog)
        : stkMain(find<QStackedWidget>(dialog, "stkMain"))
        , stkFileSelect(find<QStackedWidget>(dialog, "stkFileSelect"))
        , stkFileUrl(find<QStackedWidget>(dialog, "stkFileUrl"))
        , stkBack(find<QStackedWidget>(dialog, "stkBack"))
        , btnOk(find<QPushButton>(dialog, "btnOk"))
        , btnCancel(find<QPushButton>(dialog, "btnCancel"))
        , btnBack(find<QPushButton>(dialog, "btnBack"))
        , btnFileSelect(find<QPushButton>(dialog, "btnFileSelect"))
        , cbFileUrl(find<PackageMenuButton>(dialog, "cbFileUrl"))
        , leFileUrl(find<QLineEdit>(dialog, "leFileUrl"))
        , lbSelectFileError(find<QLabel>(dialog, "lbSelectFileError"))
        , lbInfoPackage(find<QLabel>(dialog, "lbInfoPackage"))
        , lbInfoVersion(find<QLabel>(dialog, "lbInfoVersion"))
        , lbExtractProgressMsg(find<QLabel>(dialog, "lbExtractProgressMsg"))
        , gbInfoSummary(find<QGroupBox>(dialog, "gbInfoSummary"))
        , pbExtract(find<QProgressBar>(dialog, "pbExtract"))
    {
    }

    // Searches the whole tree below the dialog and matches the type as well as the name: a widget
    // of the right name but another class counts as missing.
    template <typename T>
    static T *find(QWidget *dialog, const char *name)
    {
        T *widget = dialog->findChild<T *>(QLatin1String(name));
        // QVERIFY cannot be used here, as it leaves the function with a plain return and this one
        // returns a pointer. qFatal ends the whole run instead.
        if (!widget)
            qFatal("the chooser has no %s", name);
        return widget;
    }

    // Borrowed pointers: the widgets belong to the dialog, so a form must not be used once its
    // dialog is gone.
    QStackedWidget *stkMain, *stkFileSelect, *stkFileUrl, *stkBack;
    QPushButton *btnOk, *btnCancel, *btnBack, *btnFileSelect;
    PackageMenuButton *cbFileUrl;
    QLineEdit *leFileUrl;
    QLabel *lbSelectFileError, *lbInfoPackage, *lbInfoVersion, *lbExtractProgressMsg;
    QGroupBox *gbInfoSummary;
    QProgressBar *pbExtract;
};

// Shown whole, not cut off by the frame around it.
bool shownWhole(const QWidget *widget)
{
    // visibleRegion leaves out what the parents cut off. A label of 100 x 20 with room for 15 rows
    // gives a region of 100 x 15 and fails; one that is not visible fails before the comparison.
    return widget->isVisible() && widget->visibleRegion().boundingRect() == widget->rect();
}

} // namespace

// The chooser offscreen, driven through its buttons, with the real package handler unpacking
// packages made by the test into the store.
class tst_LocalUpgradeSelectDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    // QtTest runs init and cleanup around each data row, not just each test, so each row gets a
    // dialog of its own.
    void init();
    void cleanup();

    void packageFileIsReadUnpackedAndChosenAgain();
    // A slot ending in _data fills the table for the slot of the same name and is not run as a
    // test itself.
    void unreadablePackageShowsItsText_data();
    void unreadablePackageShowsItsText();
    void unwritableStoreKeepsTheChooserOpen();
    void cancelWhileReadingReturnsQuietly_data();
    void cancelWhileReadingReturnsQuietly();
    void cancelWhileExtractingRejects();
    void deletingAStoredPackage_data();
    void deletingAStoredPackage();
    void startOverForgetsTheLastChoice_data();
    void startOverForgetsTheLastChoice();
    void sizesInWholeMegabytes_data();
    void sizesInWholeMegabytes();
    void resultTexts_data();
    void resultTexts();
    void progressText_data();
    void progressText();

private:
    // Valid only between init and cleanup. The form is const, but the widgets it points to are
    // not, so they can still be clicked and changed.
    const Form *ui() const { return _form.get(); }
    // Unpacks the package file into the store through the chooser and returns its folder.
    QString storePackage(const QString &path);
    // Only builds the path; the file need not exist, and other.zpkg in the drop check is in fact
    // never written.
    QString packagePath(const QString &name) const { return _packages.filePath(name); }

    // Lives as long as the test object, so a package written by one test can be used by later
    // ones. The directory is removed together with its files at the end.
    QTemporaryDir _packages;
    std::unique_ptr<Dialog> _dialog;
    std::unique_ptr<Form> _form;
    // Each dialog holds a pointer to this object. init assigns new values to it but keeps its
    // address, and cleanup destroys the dialog while it still exists.
    ScriptedPrompter _prompter;
};

void tst_LocalUpgradeSelectDialog::initTestCase()
{
    QVERIFY(_packages.isValid());
    Handler::getInstance()->initAgent();
    // Written once and shared by several tests, so no test may change this file.
    QVERIFY(writePackage(packagePath(QStringLiteral("b8.zpkg")), QStringLiteral("ZB-B8_4.7.2"), 256 * 1024));
}

void tst_LocalUpgradeSelectDialog::init()
{
    // A folder left from an earlier test would be listed by refresh, and the page would then open
    // with the drop-down instead of the plain path field.
    for (const QString &folder : Handler::listPackageFolders())
        Handler::clearFolder(folder);
    _prompter = ScriptedPrompter();
    _dialog = std::make_unique<Dialog>();
    _form = std::make_unique<Form>(_dialog.get());
    // Must be in place before the first click that asks for a file or a confirmation, or the
    // scripted answers would not be used.
    _dialog->setPrompter(&_prompter);
    // The 3 is the device count that the title on the information page is later expected to start
    // with.
    _dialog->refresh(3);
    _dialog->show();
}

void tst_LocalUpgradeSelectDialog::cleanup()
{
    // An extraction still running must end before its chooser goes.
    Handler::getInstance()->cancelExtract();
    // The cancel is only a request. This wait keeps events running until the handler reports that
    // it has stopped.
    QTRY_VERIFY_WITH_TIMEOUT(!Handler::getInstance()->isExtracting(), Wait);
    // The form goes first, so its pointers never refer to destroyed widgets.
    _form.reset();
    _dialog.reset();
}

// Leaves the dialog accepted, so callers refresh and show it again before they go on. It relies on
// an empty choice page at the start, as init leaves it.
QString tst_LocalUpgradeSelectDialog::storePackage(const QString &path)
{
    // Created before the clicks, since a spy counts only what is emitted after its construction.
    QSignalSpy accepted(_dialog.get(), &Dialog::accept);
    _dialog->on_dropLocalUpgradePackage(path);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    // On failure the macro leaves its function with a plain return, which a function returning a
    // QString cannot contain; the lambda takes that return. The failure is recorded, but the lines
    // below still run.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(ui()->stkMain->currentIndex(), int(Dialog::PageInformation), Wait); }();
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    [&] { QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, Wait); }();
    return _dialog->selectedPackageFolder();
}

// One long pass on a single dialog. The spies are never cleared, so their counts add up over both
// confirmations: accepted and ended go from 1 to 2, while begun stays at 1.
void tst_LocalUpgradeSelectDialog::packageFileIsReadUnpackedAndChosenAgain()
{
    QSignalSpy begun(_dialog.get(), &Dialog::extractBegin);
    QSignalSpy ended(_dialog.get(), &Dialog::extractEnd);
    QSignalSpy accepted(_dialog.get(), &Dialog::accept);
    QSignalSpy rejected(_dialog.get(), &Dialog::reject);
    const Messages *messages = Messages::getInstance();

    // An empty store: the plain path field, OK disabled until a file is chosen.
    QCOMPARE(ui()->stkFileUrl->currentIndex(), 0);
    // The button starts with message 139 and has it again on the information page. Message 205
    // takes its place when Back or a failed read leads to the selection page.
    QCOMPARE(ui()->btnOk->text(), messages->get(139));
    QVERIFY(!ui()->btnOk->isEnabled());
    _prompter.fileToOpen = packagePath(QStringLiteral("b8.zpkg"));
    QTest::mouseClick(ui()->btnFileSelect, Qt::LeftButton);
    QCOMPARE(ui()->leFileUrl->text(), _prompter.fileToOpen);
    QCOMPARE(_dialog->taskName(), QStringLiteral("b8.zpkg"));
    QVERIFY(ui()->btnOk->isEnabled());

    // Reading, then the information with the device count.
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    // Compared without a wait: the page turns to reading within the click, while the answer can
    // only arrive once the event loop runs.
    QCOMPARE(ui()->stkFileSelect->currentIndex(), int(Dialog::SelectReading));
    QTRY_COMPARE_WITH_TIMEOUT(ui()->stkMain->currentIndex(), int(Dialog::PageInformation), Wait);
    // These texts cannot come from the file name b8.zpkg, so they show that what was read from the
    // package reached the page.
    QCOMPARE(ui()->lbInfoPackage->text(), QStringLiteral("ZeloBeam B8 4.7.2"));
    QCOMPARE(ui()->lbInfoVersion->text(), QStringLiteral("Version: 4.7.2.1188"));
    // Whole megabytes, rounded down: a package of a few hundred kilobytes shows as none.
    QCOMPARE(_dialog->findChild<QLabel *>(QStringLiteral("lbInfoSize"))->text(), QStringLiteral("File size: 0 MB"));
    QVERIFY(shownWhole(_dialog->findChild<QLabel *>(QStringLiteral("lbInfoSize"))));
    QVERIFY(ui()->gbInfoSummary->title().startsWith(QStringLiteral("3 device(s)")));
    // Index 1 belongs to the state in which Back can be pressed; starting over sets it to 0 again.
    QCOMPARE(ui()->stkBack->currentIndex(), 1);
    QCOMPARE(ui()->btnOk->text(), messages->get(139));

    // Back reads "Confirm"; the choice stays.
    QTest::mouseClick(ui()->btnBack, Qt::LeftButton);
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageSelect));
    QCOMPARE(ui()->btnOk->text(), messages->get(205));
    QCOMPARE(ui()->leFileUrl->text(), _prompter.fileToOpen);

    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ui()->stkMain->currentIndex(), int(Dialog::PageInformation), Wait);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    // The page change and extractBegin are both due within the click, before any progress or
    // result is delivered to the dialog.
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageExtracting));
    QCOMPARE(begun.size(), 1);
    // A drop while unpacking changes nothing.
    _dialog->on_dropLocalUpgradePackage(packagePath(QStringLiteral("other.zpkg")));
    QCOMPARE(ui()->leFileUrl->text(), _prompter.fileToOpen);
    QVERIFY(!ui()->btnOk->isEnabled());

    QTRY_COMPARE_WITH_TIMEOUT(accepted.size(), 1, Wait);
    QCOMPARE(ended.size(), 1);
    QCOMPARE(rejected.size(), 0);
    QVERIFY(_dialog->isHidden());
    // Compared with the bar's own maximum, so the check does not depend on its scale.
    QCOMPARE(ui()->pbExtract->value(), ui()->pbExtract->maximum());
    QVERIFY(ui()->lbExtractProgressMsg->text().endsWith(QStringLiteral("100.0 %")));
    const QString folder = _dialog->selectedPackageFolder();
    QVERIFY(Handler::isInsideStore(folder));
    QVERIFY(QFile::exists(folder + QStringLiteral("/image.bin")));

    // A refresh lists the unpacked package and has it chosen; confirming it unpacks nothing.
    _dialog->refresh(5);
    _dialog->show();
    // Index 0 is the plain path field, used while the store is empty. Index 1 is the drop-down,
    // used once at least one package is stored.
    QCOMPARE(ui()->stkFileUrl->currentIndex(), 1);
    QCOMPARE(ui()->cbFileUrl->currentIndex(), 0);
    QCOMPARE(_dialog->selectedPackageFolder(), folder);
    // The task takes its name from the source of the choice: the file name for a file, the package
    // name for a stored entry.
    QCOMPARE(_dialog->taskName(), QStringLiteral("ZeloBeam B8 4.7.2"));
    QVERIFY(ui()->cbFileUrl->text().isEmpty() == false);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageInformation));
    QVERIFY(ui()->gbInfoSummary->title().startsWith(QStringLiteral("5 device(s)")));
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    // No wait is needed: nothing is unpacked, so accept follows within the click.
    QCOMPARE(accepted.size(), 2);
    // A stored package still emits extractEnd although no extractBegin came before it. Code that
    // listens to both signals must not count on them in pairs.
    QCOMPARE(ended.size(), 2);
    QCOMPARE(begun.size(), 1);
    QCOMPARE(_dialog->selectedPackageFolder(), folder);

    // A file chosen while stored packages exist: the full path on the button, no entry chosen.
    _dialog->show();
    _dialog->on_dropLocalUpgradePackage(packagePath(QStringLiteral("b8.zpkg")));
    QCOMPARE(ui()->cbFileUrl->currentIndex(), -1);
    QCOMPARE(ui()->cbFileUrl->text(), packagePath(QStringLiteral("b8.zpkg")));
    QCOMPARE(_dialog->taskName(), QStringLiteral("b8.zpkg"));
}

void tst_LocalUpgradeSelectDialog::unreadablePackageShowsItsText_data()
{
    // withInfo counts only for rows with a password, which are built by writePackage. Rows with an
    // empty password put content into the file as it is.
    QTest::addColumn<bool>("withInfo");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("messageId");

    // The default pass phrase is used here, so what fails is the missing info.xml, with message
    // 187. The rows where the file cannot be read as a package share message 196.
    QTest::newRow("no info.xml") << false << QByteArray(Handler::DefaultPassPhrase) << QByteArray() << 187;
    QTest::newRow("another pass phrase") << true << QByteArray("not-the-pass-phrase") << QByteArray() << 196;
    // A file that is no package at all, as a user may pick by mistake, or one damaged on its way.
    QTest::newRow("a text file") << false << QByteArray()
                                 << QByteArray("These are the minutes of the meeting, not a firmware package.\n") << 196;
    QTest::newRow("an empty file") << false << QByteArray() << QByteArray() << 196;
    // Left uninitialized because the next line fills it completely: 262144 bytes are 65536 values
    // of four bytes, with no rest.
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator(126).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QTest::newRow("random bytes") << false << QByteArray() << noise << 196;
}

void tst_LocalUpgradeSelectDialog::unreadablePackageShowsItsText()
{
    QFETCH(bool, withInfo);
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, content);
    QFETCH(int, messageId);

    const QString path = packagePath(QStringLiteral("bad.zpkg"));
    // The rows share one file name, so the file of the row before is removed first.
    QFile::remove(path);
    if (password.isEmpty()) {
        // Closed and flushed by its destructor at the end of this block, before the chooser reads
        // the file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else {
        QVERIFY(writePackage(path, QStringLiteral("ZB-BAD"), 1024, withInfo, password));
    }
    QSignalSpy rejected(_dialog.get(), &Dialog::reject);
    _dialog->on_dropLocalUpgradePackage(path);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    // The click moves this stack to the reading page and the answer moves it back, so the wait
    // lasts until the read has ended.
    QTRY_COMPARE_WITH_TIMEOUT(ui()->stkFileSelect->currentIndex(), int(Dialog::SelectChoice), Wait);
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageSelect));
    QCOMPARE(ui()->lbSelectFileError->text(), Messages::getInstance()->get(messageId));
    QVERIFY(shownWhole(ui()->lbSelectFileError));
    QCOMPARE(ui()->btnOk->text(), Messages::getInstance()->get(205));
    QVERIFY(_dialog->isVisible());
    // A failed read is not a rejection: the dialog stays open for another file.
    QCOMPARE(rejected.size(), 0);
    // The same file can only fail the same way: the button waits for another choice rather
    // than offer a Confirm that changes nothing.
    QVERIFY(!ui()->btnOk->isEnabled());

    // Chosen again (replaced meanwhile, perhaps), the file is read again and says the same.
    _dialog->on_dropLocalUpgradePackage(path);
    QVERIFY(ui()->btnOk->isEnabled());
    // The second failure gives the same text as the first. Without clearing the label, the wait
    // below could be satisfied by the old text before the file is read again.
    ui()->lbSelectFileError->clear();
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ui()->lbSelectFileError->text(), Messages::getInstance()->get(messageId), Wait);
    QCOMPARE(ui()->stkFileSelect->currentIndex(), int(Dialog::SelectChoice));
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageSelect));
    QVERIFY(!ui()->btnOk->isEnabled());
}

// Here the read succeeds and only the unpacking fails, so the chooser must come back from the
// extracting page to the selection with message 203.
void tst_LocalUpgradeSelectDialog::unwritableStoreKeepsTheChooserOpen()
{
    // A file where the package's folder must go: no permission bits stop a test run as root.
    const QString blocker = Handler::tmpFolderPath() + QStringLiteral("/ZB-B8_4.7.2");
    // Opening and closing is enough: an empty file named like the package's id, ZB-B8_4.7.2,
    // already occupies the path.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QSignalSpy ended(_dialog.get(), &Dialog::extractEnd);
    QSignalSpy accepted(_dialog.get(), &Dialog::accept);
    QSignalSpy rejected(_dialog.get(), &Dialog::reject);
    _dialog->on_dropLocalUpgradePackage(packagePath(QStringLiteral("b8.zpkg")));
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ui()->stkMain->currentIndex(), int(Dialog::PageInformation), Wait);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, Wait);
    // Removed before the remaining checks, as a failed one leaves the function and the file would
    // then stand in the way of later tests that unpack b8.zpkg.
    QVERIFY(QFile::remove(blocker));
    QCOMPARE(ui()->lbSelectFileError->text(), Messages::getInstance()->get(203));
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageSelect));
    QCOMPARE(accepted.size() + rejected.size(), 0);
    QVERIFY(_dialog->isVisible());
}

void tst_LocalUpgradeSelectDialog::cancelWhileReadingReturnsQuietly_data()
{
    QTest::addColumn<bool>("afterTheRead");
    QTest::newRow("cancel at once") << false;
    // The handler's thread has the information out before the cancel reaches it; its answer is
    // still on its way to the dialog.
    QTest::newRow("cancel once the handler has read the package") << true;
}

// Both rows expect the same end: back at the choice, no error text and no reject, whether the
// cancel comes before the answer or after it was queued.
void tst_LocalUpgradeSelectDialog::cancelWhileReadingReturnsQuietly()
{
    QFETCH(bool, afterTheRead);
    QSignalSpy rejected(_dialog.get(), &Dialog::reject);
    _dialog->on_dropLocalUpgradePackage(packagePath(QStringLiteral("b8.zpkg")));
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    if (afterTheRead) {
        // No event of this thread runs meanwhile, so the answer waits in its queue.
        const QString info = Handler::tmpInfoFolderPath() + QStringLiteral("/info.xml");
        // Polls with plain sleeps. A retrying macro would run the event loop between its tries and
        // deliver the answer before the cancel.
        QDeadlineTimer deadline(Wait);
        while (!QFileInfo::exists(info) && !deadline.hasExpired())
            QThread::msleep(1);
        // The loop ends on the file or on the deadline; this tells the two apart.
        QVERIFY(QFileInfo::exists(info));
        // Time for the worker to finish as well, which makes the late answer likely; the dialog
        // must end quietly either way.
        QThread::msleep(50);
    }
    QTest::mouseClick(ui()->btnCancel, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ui()->stkFileSelect->currentIndex(), int(Dialog::SelectChoice), Wait);
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageSelect));
    QVERIFY(ui()->lbSelectFileError->text().isEmpty());
    QCOMPARE(rejected.size(), 0);
    QVERIFY(_dialog->isVisible());
}

void tst_LocalUpgradeSelectDialog::cancelWhileExtractingRejects()
{
    const QString path = packagePath(QStringLiteral("large.zpkg"));
    // 48 MiB keep the handler busy long enough for the cancel click to meet a running extraction,
    // where a small package might be finished first. Writing it takes time, so it is done only
    // when missing.
    if (!QFile::exists(path))
        QVERIFY(writePackage(path, QStringLiteral("ZB-LARGE"), 48 * 1024 * 1024));
    QSignalSpy begun(_dialog.get(), &Dialog::extractBegin);
    QSignalSpy ended(_dialog.get(), &Dialog::extractEnd);
    QSignalSpy rejected(_dialog.get(), &Dialog::reject);
    QSignalSpy accepted(_dialog.get(), &Dialog::accept);
    _dialog->on_dropLocalUpgradePackage(path);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ui()->stkMain->currentIndex(), int(Dialog::PageInformation), Wait);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QCOMPARE(begun.size(), 1);
    QTest::mouseClick(ui()->btnCancel, Qt::LeftButton);
    QCOMPARE(rejected.size(), 0); // only once the handler has stopped
    QTRY_COMPARE_WITH_TIMEOUT(rejected.size(), 1, Wait);
    // extractEnd is emitted for a cancelled run too, so whatever was started on extractBegin can
    // be ended there.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(accepted.size(), 0);
    QVERIFY(_dialog->isHidden());
    // A partly unpacked folder must not stay, or the next refresh could offer it as a stored
    // package.
    QVERIFY(Handler::listPackageFolders().isEmpty());
}

void tst_LocalUpgradeSelectDialog::deletingAStoredPackage_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes removes it") << true;
    QTest::newRow("no keeps it") << false;
}

void tst_LocalUpgradeSelectDialog::deletingAStoredPackage()
{
    QFETCH(bool, yes);

    const QString folder = storePackage(packagePath(QStringLiteral("b8.zpkg")));
    _dialog->refresh(2);
    _dialog->show();
    // refresh has chosen the stored package, so the deletion below concerns the current entry and
    // not just any line.
    QCOMPARE(ui()->cbFileUrl->currentIndex(), 0);
    _prompter.answerYes = yes;
    // Emitted by hand in place of a click in the open drop-down. The argument is the entry's key,
    // which is the package folder.
    emit ui()->cbFileUrl->itemDelete(folder);
    QCOMPARE(_prompter.questions.size(), 1);
    QVERIFY(_prompter.questions.constFirst().contains(QStringLiteral("ZeloBeam B8 4.7.2")));
    // One comparison serves both rows: after yes the folder must be gone, after no it must exist.
    // QFile::exists is true for directories as well.
    QCOMPARE(QFile::exists(folder), !yes);
    if (yes) {
        QCOMPARE(ui()->cbFileUrl->text(), QString());
        QVERIFY(!ui()->btnOk->isEnabled());
        // The deleted package was the only one, so the page goes back to the plain path field.
        QCOMPARE(ui()->stkFileUrl->currentIndex(), 0);
    } else {
        QCOMPARE(ui()->cbFileUrl->currentIndex(), 0);
        QVERIFY(ui()->btnOk->isEnabled());
    }
}

void tst_LocalUpgradeSelectDialog::startOverForgetsTheLastChoice_data()
{
    // Says how the chooser is left before it starts over. A value other than back and information
    // takes the branch that accepts.
    QTest::addColumn<QString>("left");
    QTest::newRow("Back, then Cancel") << QStringLiteral("back");
    QTest::newRow("Cancel on the information page") << QStringLiteral("information");
    QTest::newRow("the package accepted") << QStringLiteral("accepted");
}

// Each showing from the page starts on an empty choice: neither the package the chooser was left
// with nor the one unpacked last is offered as chosen.
void tst_LocalUpgradeSelectDialog::startOverForgetsTheLastChoice()
{
    QFETCH(QString, left);
    storePackage(packagePath(QStringLiteral("b8.zpkg")));
    _dialog->refresh(2);
    _dialog->show();
    QCOMPARE(ui()->cbFileUrl->currentIndex(), 0);
    // Created after storePackage, whose own accept must not count here.
    QSignalSpy accepted(_dialog.get(), &Dialog::accept);
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageInformation));
    if (left == QLatin1String("back")) {
        QTest::mouseClick(ui()->btnBack, Qt::LeftButton);
        QCOMPARE(ui()->btnOk->text(), Messages::getInstance()->get(205));
        QTest::mouseClick(ui()->btnCancel, Qt::LeftButton);
    } else if (left == QLatin1String("information")) {
        QTest::mouseClick(ui()->btnCancel, Qt::LeftButton);
    } else {
        QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
        QCOMPARE(accepted.size(), 1);
    }
    QVERIFY(_dialog->isHidden());

    // With the same store, refresh would choose the package; startOver must list it but leave the
    // index at -1.
    _dialog->startOver(4, {});
    _dialog->show();
    QCOMPARE(ui()->stkMain->currentIndex(), int(Dialog::PageSelect));
    QCOMPARE(ui()->stkFileSelect->currentIndex(), int(Dialog::SelectChoice));
    QCOMPARE(ui()->stkBack->currentIndex(), 0);
    QCOMPARE(ui()->stkFileUrl->currentIndex(), 1);
    QCOMPARE(ui()->cbFileUrl->currentIndex(), -1);
    QCOMPARE(ui()->cbFileUrl->text(), QString());
    QCOMPARE(_dialog->taskName(), QString());
    QCOMPARE(ui()->btnOk->text(), Messages::getInstance()->get(139));
    QVERIFY(!ui()->btnOk->isEnabled());
    QVERIFY(ui()->lbSelectFileError->text().isEmpty());
    // The stored package is still offered, for the new count.
    ui()->cbFileUrl->setCurrentIndex(0);
    QVERIFY(ui()->btnOk->isEnabled());
    QTest::mouseClick(ui()->btnOk, Qt::LeftButton);
    // The 4 comes from startOver and replaces the 2 given to refresh earlier.
    QVERIFY(ui()->gbInfoSummary->title().startsWith(QStringLiteral("4 device(s)")));
}

void tst_LocalUpgradeSelectDialog::sizesInWholeMegabytes_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("megabytes");
    QTest::newRow("under one") << qint64(1048575) << qint64(0);
    QTest::newRow("one") << qint64(1048576) << qint64(1);
    QTest::newRow("just under two") << qint64(2 * 1048576 - 1) << qint64(1);
    // 5 << 30 is 5368709120, too large for 32 bits, so the cast must come before the shift. The
    // extra byte is dropped and 5120 remains.
    QTest::newRow("beyond 4 GiB") << (qint64(5) << 30) + 1 << qint64(5 * 1024);
}

void tst_LocalUpgradeSelectDialog::sizesInWholeMegabytes()
{
    QFETCH(qint64, bytes);
    QFETCH(qint64, megabytes);
    // Despite its name, the function counts whole units of 1048576 bytes: 2097151 bytes give 1.
    QCOMPARE(Dialog::getDiskFreeSpaceInGB(bytes), megabytes);
}

void tst_LocalUpgradeSelectDialog::resultTexts_data()
{
    QTest::addColumn<int>("result");
    // -1 stands for an empty expected text; the test turns it into an empty QString instead of
    // looking it up.
    QTest::addColumn<int>("messageId");

    QTest::newRow("success clears") << 0 << -1;
    QTest::newRow("cancel keeps the text") << int(Handler::Cancelled) << -1;
    QTest::newRow("invalid package") << int(Handler::NothingToUnpack) << 187;
    QTest::newRow("cannot write") << int(Handler::CannotWrite) << 203;
    QTest::newRow("no space") << int(Handler::NotEnoughSpace) << 204;
    // This negative code gives the same text as an unreadable file, while the 7 below, which no
    // other row uses, gets the general message 45.
    QTest::newRow("zip reader failure") << -105 << 196;
    QTest::newRow("anything else") << 7 << 45;
}

void tst_LocalUpgradeSelectDialog::resultTexts()
{
    QFETCH(int, result);
    QFETCH(int, messageId);
    QCOMPARE(Dialog::resultText(result), messageId < 0 ? QString() : Messages::getInstance()->get(messageId));
}

void tst_LocalUpgradeSelectDialog::progressText_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<QString>("text");

    // The index counts from 0 and the text from 1, so index 2 of 12 reads 3/12. 425 of 1000 bytes
    // give 42.5 %.
    QTest::newRow("entry 3 of 12") << 12 << 2 << qint64(1000) << qint64(425) << QStringLiteral("Please wait... (3/12)\n\n42.5 %");
    QTest::newRow("blank padded") << 1 << 0 << qint64(1000) << qint64(5) << QStringLiteral("Please wait... (1/1)\n\n0.5 %");
    // A size of 0 leaves nothing to divide by, so an empty entry counts as complete.
    QTest::newRow("empty entry") << 4 << 3 << qint64(0) << qint64(0) << QStringLiteral("Please wait... (4/4)\n\n100.0 %");
    // 20 of 10 bytes would be 200 %; the text stops at 100.0 %.
    QTest::newRow("past its size") << 2 << 0 << qint64(10) << qint64(20) << QStringLiteral("Please wait... (1/2)\n\n100.0 %");
    // Neither 6 GiB nor 3 GiB fits a signed 32-bit integer, so a narrower type on the way would
    // spoil the 50.0 %.
    QTest::newRow("beyond 4 GiB") << 1 << 0 << (qint64(6) << 30) << (qint64(3) << 30) << QStringLiteral("Please wait... (1/1)\n\n50.0 %");
}

void tst_LocalUpgradeSelectDialog::progressText()
{
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(qint64, size);
    QFETCH(qint64, done);
    QFETCH(QString, text);
    QCOMPARE(Dialog::progressText(count, index, size, done), text);
}

// Creates the QApplication that widgets need and runs the slots. The moc include that follows is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_LocalUpgradeSelectDialog)
#include "tst_localupgradeselectdialog.moc"
