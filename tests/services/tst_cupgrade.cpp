/*
 * Drives the update front from check to close request, against a simulated HTTPS server and with
 * the modal windows replaced. The runner set in init() hands dialogs and message boxes to Modal,
 * whose script plays the user inside the modal call, while Opener answers for the system's program
 * launcher. A test with a server calls findOffer first and then downloadAndInstall, since the
 * download needs the offer that the check found. stateReactions goes without a server and feeds
 * state numbers straight into the front.
 */
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <functional>

#include "core/mysetting.h"
#include "peers/update/simulatedupdateserver.h"
#include "platform/environment.h"
#include "services/cupgrade.h"
#include "services/upgradedialog.h"
#include "support/updateclientsettings.h"

namespace {

// Upper bound in milliseconds for a wait; the waits end as soon as their condition holds, so a
// large value only slows a failing test.
constexpr int Timeout = 10000;
const QString Installer = QStringLiteral("ZeloDeskSetup.exe");

// Stands in for the modal runs: the dialog is shown and driven by the test's script, boxes are
// answered OK at once after whileBoxOpen ran.
struct Modal
{
    int dialogRuns = 0;
    QStringList boxTitles;
    QStringList boxTexts;
    std::function<void(UpgradeDialog &)> script;
    std::function<void()> whileBoxOpen;

    // Static, because the runner takes plain function pointers; the Modal comes back through
    // context. Title and text are recorded before whileBoxOpen runs, so the hook already sees the
    // box it belongs to.
    static int runBox(QMessageBox &box, void *context)
    {
        auto *self = static_cast<Modal *>(context);
        self->boxTitles.append(box.windowTitle());
        self->boxTexts.append(box.text());
        if (self->whileBoxOpen)
            self->whileBoxOpen();
        return QMessageBox::Ok;
    }
    // Shows the dialog without exec(), so the call lasts exactly as long as the script. The script
    // has to process events itself, as the QTRY macros do, and should leave the dialog finished so
    // that result() means something.
    static int runDialog(QDialog &dialog, void *context)
    {
        auto *self = static_cast<Modal *>(context);
        ++self->dialogRuns;
        dialog.show();
        // The cast is unchecked: it holds only while the dialogs sent through this runner are
        // UpgradeDialogs.
        if (self->script)
            self->script(static_cast<UpgradeDialog &>(dialog));
        return dialog.result();
    }
};

struct Opener
{
    // The controller calls the opener in its own thread, so the list is appended under a lock.
    QMutex lock;
    bool answer = true;
    QStringList paths;

    static bool open(const QString &path, void *context)
    {
        auto *self = static_cast<Opener *>(context);
        QMutexLocker locker(&self->lock);
        self->paths.append(path);
        return self->answer;
    }
};

// Looks the button up by object name; the same button serves as download, install and continue in
// turn.
QPushButton *actionButton(UpgradeDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("actionButton"));
}

QString message(UpgradeDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("messageLabel"))->text();
}

// 40000 bytes are 39.06 KB, which is where the "39 KB" expected in the progress label comes from.
QByteArray installerBody()
{
    return QByteArray(40000, 'z');
}

} // namespace

class tst_CUpgrade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void wholePath();
    void stateReactions_data();
    void stateReactions();
    void manualInstallHoldsTheClose();
    void failureAfterContinueIsShown_data();
    void failureAfterContinueIsShown();

private:
    CUpgradeController::Options options();
    // Serves an offer and waits for the check to find it.
    void findOffer(CUpgrade &front, SimulatedUpdateServer &server);
    // Downloads, installs and lets the dialog close, as the user does with the three clicks;
    // beforeInstall runs once the download is shown as done.
    void downloadAndInstall(CUpgrade &front, const std::function<void()> &beforeInstall = {});

    Modal _modal;
    Opener _opener;
};

CUpgradeController::Options tst_CUpgrade::options()
{
    CUpgradeController::Options out;
    out.transferTimeoutMs = 5000;
    // The front keeps a pointer to _opener, so it must not outlive the test object; the tests hold
    // their front as a local.
    out.opener = {&Opener::open, &_opener};
    return out;
}

void tst_CUpgrade::init()
{
    clearInstallerFolders();
    // Assigned in place: _modal keeps its address, and no script or hook of an earlier test
    // survives, whose captured locals would be gone.
    _modal = Modal();
    _opener.answer = true;
    _opener.paths.clear();
    UpgradeDialog::setModalRunner({&Modal::runBox, &Modal::runDialog, &_modal});
}

void tst_CUpgrade::cleanup()
{
    UpgradeDialog::setModalRunner({});
}

// listen() comes first because baseUrl() needs the port. A failing check macro here returns from
// this helper only, not from the calling test.
void tst_CUpgrade::findOffer(CUpgrade &front, SimulatedUpdateServer &server)
{
    QVERIFY(server.listen());
    server.offer(7, QStringLiteral("3.4.0.500"), Installer, installerBody());
    pointUpdateClientAt(server.baseUrl(), server.baseUrl(), {server.certificatePem()});
    // The spy exists before the check starts, so the signal cannot slip by unseen.
    QSignalSpy available(&front, &CUpgrade::sigUpgradeAvailable);
    QCOMPARE(front.checkUpgrade(QStringLiteral("v3.3.7"), false), 0);
    QVERIFY(available.wait(Timeout));
}

void tst_CUpgrade::downloadAndInstall(CUpgrade &front, const std::function<void()> &beforeInstall)
{
    // The script is only stored here; it runs inside showUpgradeDialog below, when the front hands
    // its dialog to runDialog.
    _modal.script = [this, &front, beforeInstall](UpgradeDialog &dialog) {
        // One dialog at a time.
        front.showUpgradeDialog(nullptr);
        // Still 1 after the nested call above: the front did not start a second modal run while
        // one was open.
        QCOMPARE(_modal.dialogRuns, 1);
        QCOMPARE(front.dialog(), &dialog);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), QStringLiteral("3.4.0.500"));

        QTest::mouseClick(actionButton(dialog), Qt::LeftButton);
        // The button coming back enabled marks the end of the download; the wait also processes
        // the events that bring the controller's progress and state.
        QTRY_VERIFY_WITH_TIMEOUT(actionButton(dialog)->isEnabled(), Timeout);
        QVERIFY(message(dialog).contains(QStringLiteral("is downloaded.")));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("progressLabel"))->text(), QStringLiteral("100%  (39 KB/ 39 KB)"));
        if (beforeInstall)
            beforeInstall();
        QTest::mouseClick(actionButton(dialog), Qt::LeftButton);
        QTest::mouseClick(actionButton(dialog), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    };
    front.showUpgradeDialog(nullptr);
    QCOMPARE(_modal.dialogRuns, 1);
    // The front lets go of its dialog once the modal run returns, so anything read from the dialog
    // must be read within the script.
    QVERIFY(!front.dialog());
}

void tst_CUpgrade::wholePath()
{
    CUpgrade front(options());
    SimulatedUpdateServer server;
    findOffer(front, server);
    QSignalSpy close(&front, &CUpgrade::sigCloseMainApp);
    downloadAndInstall(front);
    QVERIFY(close.wait(Timeout));
    // A delay of 0 goes with an installer that the opener accepted; the refused case in
    // manualInstallHoldsTheClose expects 500.
    QCOMPARE(close.first().value(0).toInt(), 0);
    QCOMPARE(_opener.paths, QStringList{Platform::publicFolder() + QLatin1Char('/') + Installer});
    QVERIFY(_modal.boxTexts.isEmpty());
}

// An empty box means that no message box may appear, and available counts sigUpgradeAvailable.
// States 12 and 15 appear twice because the same failure is reported with a dialog open and kept
// silent without one.
void tst_CUpgrade::stateReactions_data()
{
    QTest::addColumn<bool>("dialogOpen");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("available");

    QTest::newRow("10 nothing") << true << 10 << QString() << false << 0;
    QTest::newRow("11 offers") << false << 11 << QString() << false << 1;
    QTest::newRow("12 with dialog") << true << 12 << "Download Failed" << true << 0;
    QTest::newRow("12 without dialog: silent") << false << 12 << QString() << false << 0;
    QTest::newRow("13 downloaded look") << true << 13 << QString() << false << 0;
    QTest::newRow("14 cannot save") << true << 14 << "The installer could not be saved." << true << 0;
    QTest::newRow("15 with dialog") << true << 15 << "Download Failed" << true << 0;
    QTest::newRow("15 without dialog: silent") << false << 15 << QString() << false << 0;
}

void tst_CUpgrade::stateReactions()
{
    QFETCH(bool, dialogOpen);
    QFETCH(int, state);
    QFETCH(QString, box);
    QFETCH(bool, closes);
    QFETCH(int, available);

    CUpgrade front(options());
    QSignalSpy offered(&front, &CUpgrade::sigUpgradeAvailable);
    bool closed = false;
    QString look;
    _modal.script = [&](UpgradeDialog &dialog) {
        dialog.action();
        front.onUpgradeState(state);
        // Taken inside the script, as the front has dropped the dialog by the time
        // showUpgradeDialog returns.
        closed = !dialog.isVisible();
        look = message(dialog);
        // States 10 and 13 leave the dialog open, so the script ends it as a user would.
        if (!closed)
            dialog.done(QDialog::Rejected);
    };
    if (dialogOpen)
        front.showUpgradeDialog(nullptr);
    else
        front.onUpgradeState(state);

    QCOMPARE(_modal.boxTexts, box.isEmpty() ? QStringList() : QStringList{box});
    if (!box.isEmpty())
        QCOMPARE(_modal.boxTitles, QStringList{QStringLiteral("Zelo Fleet Console")});
    QCOMPARE(closed, closes);
    QCOMPARE(offered.count(), available);
    if (state == CUpgradeController::e_Downloaded)
        QVERIFY(look.contains(QStringLiteral("is downloaded.")));
}

void tst_CUpgrade::manualInstallHoldsTheClose()
{
    _opener.answer = false;
    CUpgrade front(options());
    SimulatedUpdateServer server;
    findOffer(front, server);
    QSignalSpy close(&front, &CUpgrade::sigCloseMainApp);
    QList<int> sent;
    // Listens to the controller itself, next to the spy on the front, to tell when the close is
    // asked for from when it is passed on.
    connect(front.controller(), &CUpgradeController::closeMainApp, this, [&sent](int delay) { sent.append(delay); });
    // Stays -1 if the hook never runs, which the later comparison with 0 would catch.
    int closesWhileOpen = -1;
    // The wait processes events while the box counts as open, so the controller's request reaches
    // the front during that time; the number of closes passed on is sampled right after.
    _modal.whileBoxOpen = [&] {
        // The controller asks to close while the user still reads where the installer is.
        QTRY_COMPARE_WITH_TIMEOUT(sent, QList<int>{500}, Timeout);
        closesWhileOpen = int(close.count());
    };
    downloadAndInstall(front);
    QTRY_COMPARE_WITH_TIMEOUT(_modal.boxTexts.size(), 1, Timeout);
    const QString copy = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QLatin1Char('/') + Installer;
    QVERIFY2(_modal.boxTexts.first().endsWith(QLatin1Char(' ') + copy), qPrintable(_modal.boxTexts.first()));
    QCOMPARE(closesWhileOpen, 0);
    // The box is answered within the event processing of an earlier wait or click, so the held
    // request has gone out by now, once and with its delay of 500 kept.
    QCOMPARE(close.count(), 1);
    QCOMPARE(close.first().value(0).toInt(), 500);
}

void tst_CUpgrade::failureAfterContinueIsShown_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("swapped") << false;
    QTest::newRow("removed") << true;
}

// The saved installer changed or went between the download and Continue: the dialog has closed
// by then, and the user still learns that nothing was installed; the program stays open.
void tst_CUpgrade::failureAfterContinueIsShown()
{
    QFETCH(bool, removed);
    CUpgrade front(options());
    SimulatedUpdateServer server;
    findOffer(front, server);
    QSignalSpy close(&front, &CUpgrade::sigCloseMainApp);
    const QString saved = Platform::publicFolder() + QLatin1Char('/') + Installer;
    // Runs between the finished download and the install click, the moment at which the saved file
    // can still change unnoticed.
    downloadAndInstall(front, [&saved, removed] {
        if (removed) {
            QVERIFY(QFile::remove(saved));
            return;
        }
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("swapped");
    });
    QTRY_COMPARE_WITH_TIMEOUT(_modal.boxTexts.size(), 1, Timeout);
    QCOMPARE(_modal.boxTitles, QStringList{QStringLiteral("Zelo Fleet Console")});
    QVERIFY(_opener.paths.isEmpty());
    // Holds for both rows: the swapped file is deleted rather than left behind under the
    // installer's name.
    QVERIFY(!QFile::exists(saved));
    QCOMPARE(close.count(), 0);
}

// QTEST_MAIN rather than the GUI-less form, because the dialog and its labels need a QApplication.
QTEST_MAIN(tst_CUpgrade)
#include "tst_cupgrade.moc"
