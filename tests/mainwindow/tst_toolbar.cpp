/*
 * Exercises the tool bar by finding its children by object name, calling its slots directly and
 * recording the signals it emits. Tests begin with the quiet() timing and override just the
 * interval they need; calling slot_onTimeout() by hand then takes the place of waiting for a poll.
 * The upgrade client and the update front are replaced by fakes installed in process-wide
 * providers, while fake upload jobs go into the real shared queue. Because the providers, the
 * queue and the settings outlive a test, cleanup() resets them, and fakes and settings must be in
 * place before the bar that reads them at construction.
 */
#include "mainwindow/support/fakeuploadjob.h"
#include "mainwindow/support/modalcloser.h"
#include "mainwindow/support/mouseevents.h"
#include "mainwindow/support/quiettoolbar.h"

#include "command/sequence/homescreenbackgroundsequentialoperation.h"
#include "core/mysetting.h"
#include "mainwindow/customwindow.h"
#include "mainwindow/devicemenubuttons.h"
#include "mainwindow/localupgradestateprovider.h"
#include "mainwindow/selfupdateprovider.h"
#include "mainwindow/toolbar.h"
#include "mainwindow/toolbarresetpassworddeletgate.h"
#include "mainwindow/userinfobutton.h"
#include "mainwindow/userinfomenulayout.h"
#include "mainwindow/userrecord.h"
#include "widgets/slideshowbutton.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Plays the upgrade client. A test sets entries and finished between polls and reads resets
// afterwards.
class FakeUpgrades final : public LocalUpgradeStateProvider
{
public:
    int entryCount() override { return entries; }
    QString currentTaskId() override { return QStringLiteral("task-1"); }
    // Just the ID handed out by currentTaskId() can be finished, so the bar has to ask about the
    // current task.
    bool isTaskFinished(const QString &taskId) override { return taskId == QLatin1String("task-1") && finished; }
    void reset() override { ++resets; }

    int entries = 0;
    bool finished = false;
    int resets = 0;
};

// Plays the update front: requests from the bar are recorded in order, and a test emits the
// provider's signals itself to act out the front's answers.
class FakeFront final : public SelfUpdateProvider
{
public:
    void checkUpgrade(const QString &version, bool staging) override { checks.append({version, staging}); }
    void showUpgradeDialog(QWidget *parent) override { dialogParents.append(parent); }

    QList<QPair<QString, bool>> checks;
    QList<QWidget *> dialogParents;
};

// Sets the caller's flag when destroyed, which makes visible at what point the bar gives up a
// delegate it was handed.
class CountingDelegate final : public ToolBarResetPasswordDeletgate
{
public:
    explicit CountingDelegate(bool *deleted)
        : deleted(deleted)
    {
    }
    ~CountingDelegate() override { *deleted = true; }
    void onReset() override {}

    bool *deleted;
};

// The QWidget default is enough for hidden and enabled checks; a test names the real type when it
// needs a text, an icon or a timer.
template<typename T = QWidget>
T *child(const ToolBar &bar, const char *name)
{
    return bar.findChild<T *>(QString::fromLatin1(name));
}

// QIcon has no comparison of its own, so both icons are rendered at 18 by 18 and compared as
// images. Two files with equal pixels would count as the same icon.
bool showsIcon(const QPushButton *button, const char *path)
{
    const QSize size(18, 18);
    return button->icon().pixmap(size).toImage() == QIcon(QString::fromLatin1(path)).pixmap(size).toImage();
}

// Every signal the bar declares, by name, each with its spy.
struct SignalRecorder
{
    explicit SignalRecorder(ToolBar *bar)
    {
        // Starting at methodOffset() leaves out signals inherited from the base classes, such as
        // destroyed, so these cannot disturb the comparisons.
        const QMetaObject *meta = bar->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.emplace_back(QString::fromLatin1(method.name()), std::make_unique<QSignalSpy>(bar, method));
        }
    }

    // Names come in the order the signals are declared, not the order they fired, and a signal
    // fired twice is listed twice. Equality with a list of one name therefore proves a single
    // emission and no other signal of the bar.
    QStringList emitted() const
    {
        QStringList names;
        for (const auto &[name, spy] : spies) {
            for (qsizetype i = 0; i < spy->size(); ++i)
                names.append(name);
        }
        return names;
    }

    // The spies are held by pointer because a QSignalSpy cannot be moved when the vector grows.
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
};

} // namespace

// The tool bar: its start state and modes, the login line, its signals from buttons and menu
// entries, the polls of the upgrade task and the background uploads, the update check and the
// version label.
class tst_ToolBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one, so an installed fake or a
    // changed setting does not reach the next bar.
    void cleanup()
    {
        LocalUpgradeStateProvider::install(nullptr);
        SelfUpdateProvider::install(nullptr);
        // Empties the shared queue, which may still hold jobs if a test stopped before finishing
        // them.
        HomeScreenBackgroundSequentialOperation::getInstance()->removeAllSequenceDelegates();
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QString());
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), QString());
    }

    void startStateAndModes()
    {
        // Stored before the bar is built, because the label is expected to carry this version from
        // the start.
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QStringLiteral("5.6.7.8"));
        ToolBar bar(quiet());
        QCOMPARE(ToolBar::instance(), &bar);
        // As the bar always was, or taller where its buttons need more with the fonts at hand.
        QCOMPARE(bar.height(), qMax(34, bar.minimumSizeHint().height()));
        // The bar is not shown in this test, so isVisible() would be false for all its children.
        // isHidden() reports each widget's own state and works without a visible window.
        QVERIFY(child(bar, "frmLoginInfo")->isHidden());
        QCOMPARE(child<QLabel>(bar, "labelVerInfo")->text(), QStringLiteral("V5.6.7.8"));
        for (const char *name : {"btnsPanel", "btnDeviceMenu", "btn_firmwareUpdate", "btnZpLiveHubs", "btnZpAlert",
                                 "btn_preferences", "VerInfoPanel", "labelVerInfo"})
            QVERIFY2(!child(bar, name)->isHidden(), name);
        for (const char *name : {"btn_sync", "btnHomeScreenSettings", "btnUpgrade", "btnDeviceDiscovery",
                                 "wgDeviceMaintenance", "btnBack", "singleTextPanel"})
            QVERIFY2(child(bar, name)->isHidden(), name);

        // This mode trades the button panel and the version for the back button and a text;
        // showButtons() brings the button panel back and hides the back button.
        bar.showSingleText();
        bar.setSingleText(QStringLiteral("Hubs"));
        QCOMPARE(child<QLabel>(bar, "label_singleText")->text(), QStringLiteral("Hubs"));
        for (const char *name : {"btnsPanel", "VerInfoPanel"})
            QVERIFY2(child(bar, name)->isHidden(), name);
        for (const char *name : {"btnBack", "singleTextPanel"})
            QVERIFY2(!child(bar, name)->isHidden(), name);
        bar.showButtons();
        QVERIFY(!child(bar, "btnsPanel")->isHidden());
        QVERIFY(child(bar, "btnBack")->isHidden());

        // The version panel stays enabled, so it must not depend on the button panel's state.
        bar.setActionsEnabled(false);
        QVERIFY(!child(bar, "btnsPanel")->isEnabled());
        QVERIFY(!child(bar, "btnUserInfo")->isEnabled());
        QVERIFY(child(bar, "VerInfoPanel")->isEnabled());
    }

    // A record shows the login line and a user menu for it; taking the record away hides the
    // line and leaves the menu as it was.
    void loginLine()
    {
        ToolBar bar(quiet());
        UserRecord alice;
        alice.name = QStringLiteral("alice");
        bool aliceDelegateGone = false;
        // The bar takes over the delegate; the test keeps no pointer to it and watches the flag
        // instead.
        bar.setLoginInfo(&alice, new CountingDelegate(&aliceDelegateGone));
        // The login line makes the bar taller: 66 here, against a base of 34 without it.
        QCOMPARE(bar.height(), 66);
        QVERIFY(!child(bar, "frmLoginInfo")->isHidden());
        QCOMPARE(child<QLabel>(bar, "lbLoginInfo_2")->text(), QStringLiteral("DB Server Access Mode  |  User Name : alice"));

        bool strayDelegateGone = false;
        // With no record there is no new menu to hold the delegate, so it is expected to be
        // destroyed at once. Alice's delegate must survive, because her menu stays in place.
        bar.setLoginInfo(nullptr, new CountingDelegate(&strayDelegateGone));
        // As the bar always was, or taller where its buttons need more with the fonts at hand.
        QCOMPARE(bar.height(), qMax(34, bar.minimumSizeHint().height()));
        QVERIFY(child(bar, "frmLoginInfo")->isHidden());
        QCOMPARE(child<QLabel>(bar, "lbLoginInfo_2")->text(), QString());
        QVERIFY(strayDelegateGone);
        QVERIFY(!aliceDelegateGone);
        // The cast yields null for any other kind of layout, and the check below then stops the
        // test before the record is read.
        auto *menu = dynamic_cast<_login::UserInfoMenuLayout *>(child<UserInfoButton>(bar, "btnUserInfo")->layout);
        QVERIFY(menu);
        QCOMPARE(menu->record.name, QStringLiteral("alice"));
    }

    // The teal background needs the exact spelling "True"; both "true" and an empty value give the
    // grey one.
    void background_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("teal");
        QTest::newRow("True") << "True" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("absent") << QString() << false;
    }

    void background()
    {
        QFETCH(QString, setting);
        QFETCH(bool, teal);
        MySetting::getInstance()->set(QStringLiteral("EnableBackendServer"), setting);
        ToolBar bar(quiet());
        // A fixed width puts the sample points on known spots. At a pixel ratio of 1 the middle
        // sample is at x = 1347 * 3 / 4 = 1010.
        bar.resize(1347, 34);
        const QImage image = bar.grab().toImage();
        // Above the buttons' row, and in the free stretch before the version, nothing covers the
        // bar's own paint.
        const QColor top = image.pixelColor(image.width() / 2, 1);
        const QColor middle = image.pixelColor(image.width() * 3 / 4, image.height() / 2);
        if (teal) {
            QCOMPARE(top, QColor(0x23, 0x9B, 0x92));
            QCOMPARE(middle, QColor(0x23, 0x9B, 0x92));
        } else {
            // The grey gets darker from top to middle, from about B5 to about 9B in red, so each
            // sample may be off by up to 6. Teal is compared exactly because both points have the
            // same colour.
            QVERIFY2(qAbs(top.red() - 0xB5) <= 6 && qAbs(top.blue() - 0xBF) <= 6, qPrintable(top.name()));
            QVERIFY2(qAbs(middle.red() - 0x9B) <= 6 && qAbs(middle.blue() - 0xA3) <= 6, qPrintable(middle.name()));
        }
        // The left, right and top edge pixels have the same border colour in both modes.
        QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(0x8C, 0x8C, 0x8F));
        QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), QColor(0x8C, 0x8C, 0x8F));
        QCOMPARE(image.pixelColor(image.width() / 2, 0), QColor(0x8C, 0x8C, 0x8F));
    }

    // The signal column has to repeat the declared spelling letter for letter, "clciked" included,
    // because the recorder reads names from the meta object.
    void buttons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<bool>("hidesItself");
        QTest::newRow("new device") << "btn_Device" << "Device_clciked" << false;
        QTest::newRow("firmware") << "btn_firmwareUpdate" << "FirmwareUpdate_clciked" << false;
        QTest::newRow("hubs") << "btnZpLiveHubs" << "ZpLiveHubs_clciked" << false;
        QTest::newRow("announcements") << "btnZpAlert" << "ZpAlert_clicked" << false;
        QTest::newRow("preferences") << "btn_preferences" << "preferences_clicked" << false;
        QTest::newRow("sync") << "btn_sync" << "sync_clicked" << true;
        QTest::newRow("back") << "btnBack" << "back_clicked" << true;
    }

    void buttons()
    {
        QFETCH(QString, button);
        QFETCH(QString, signal);
        QFETCH(bool, hidesItself);
        ToolBar bar(quiet());
        // The back button starts hidden, so the bar must be in single text mode for its hiding
        // after a click to be noticeable.
        bar.setSyncButtonEnable();
        bar.showSingleText();
        auto *pushButton = bar.findChild<QPushButton *>(button);
        QVERIFY(pushButton);
        // A button that was already hidden is expected to stay hidden; a visible one may disappear
        // only in the rows marked as hiding themselves.
        const bool wasHidden = pushButton->isHidden();
        // Created after the set-up calls, so that signals they might emit are not counted.
        SignalRecorder recorder(&bar);
        // click() works even though the mode above hides the panel around most of these buttons;
        // it needs an enabled button, not a visible one.
        pushButton->click();
        QCOMPARE(recorder.emitted(), QStringList{signal});
        QCOMPARE(pushButton->isHidden(), hidesItself || wasHidden);
    }

    // Menu entries reach the main window by their ids, compared exactly.
    void menuEntries_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("signal"); // empty: none
        const char *device = "slot_onDeviceMenuItemSelected";
        const char *discovery = "slot_onDeviceDiscoveryItemSelected";
        const char *maintenance = "slot_onDeviceListMaintenanceItemSelected";
        QTest::newRow("device add") << device << "add" << "Device_clciked";
        QTest::newRow("device discover") << device << "discover" << "reporting_clicked";
        QTest::newRow("device import") << device << "import" << "importDeviceListClicked";
        QTest::newRow("device export") << device << "export" << "exportDeviceListClicked";
        QTest::newRow("device merge") << device << "discardDuplicateDevices" << "discardDuplicateDevices";
        QTest::newRow("device config file") << device << "genConfigFile" << "gen_config_file";
        // Differs from "add" in case alone, and no signal may follow.
        QTest::newRow("device Add") << device << "Add" << QString();
        QTest::newRow("device empty") << device << QString() << QString();
        QTest::newRow("discovery discover") << discovery << "discover" << "reporting_clicked";
        QTest::newRow("discovery config file") << discovery << "genConfigFile" << "gen_config_file";
        QTest::newRow("discovery merge") << discovery << "discardDuplicateDevices" << "discardDuplicateDevices";
        // An ID known to the device menu has no effect here, because each of the three slots
        // accepts just its own entries.
        QTest::newRow("discovery add") << discovery << "add" << QString();
        QTest::newRow("maintenance import") << maintenance << "import" << "importDeviceListClicked";
        QTest::newRow("maintenance export") << maintenance << "export" << "exportDeviceListClicked";
        QTest::newRow("maintenance discover") << maintenance << "discover" << QString();
    }

    void menuEntries()
    {
        QFETCH(QString, slot);
        QFETCH(QString, id);
        QFETCH(QString, signal);
        ToolBar bar(quiet());
        SignalRecorder recorder(&bar);
        // Calling by name returns false when no such slot takes a QString, so a renamed slot fails
        // the test instead of passing the rows that expect no signal.
        QVERIFY(QMetaObject::invokeMethod(&bar, slot.toLatin1().constData(), Q_ARG(QString, id)));
        QCOMPARE(recorder.emitted(), signal.isEmpty() ? QStringList() : QStringList{signal});
    }

    // The device menu's own choice goes through the bar.
    void deviceMenuIsConnected()
    {
        ToolBar bar(quiet());
        SignalRecorder recorder(&bar);
        // Emitting the button's own signal tests the connection to the bar, which menuEntries
        // bypasses by calling the slots directly.
        emit child<DeviceMenuButton>(bar, "btnDeviceMenu")->onItemSelected(QStringLiteral("genConfigFile"));
        QCOMPARE(recorder.emitted(), QStringList{"gen_config_file"});
    }

    // A running task cycles the four frames; a finished one keeps the first; none shows the
    // idle icon, also when no upgrade client is installed.
    void firmwareAnimation()
    {
        const char *frames[] = {":/icons/icons/upgrade2-1.png", ":/icons/icons/upgrade2-2.png",
                                ":/icons/icons/upgrade2-3.png", ":/icons/icons/upgrade2-4.png"};
        const char *idle = ":/icons/icons/upgrade2.png";
        ToolBar::Timing timing = quiet();
        // Each frame has to last long enough for the retrying checks below to catch it before the
        // next one replaces it.
        timing.firmwareFrameMs = 300;
        ToolBar bar(timing);
        auto *button = child<QPushButton>(bar, "btn_firmwareUpdate");
        // showsIcon() compares pixels, so equal neighbouring frames would make the sequence check
        // meaningless.
        for (int i = 1; i < 4; ++i) {
            const QSize size(18, 18);
            QVERIFY2(QIcon(QString::fromLatin1(frames[i])).pixmap(size).toImage()
                         != QIcon(QString::fromLatin1(frames[i - 1])).pixmap(size).toImage(),
                     "the frames must differ for the test to see them");
        }

        // No provider is installed yet, which has to look the same as having no upgrade entries.
        bar.slot_onTimeout();
        QVERIFY(showsIcon(button, idle));

        FakeUpgrades upgrades;
        LocalUpgradeStateProvider::install(&upgrades);
        upgrades.entries = 3;
        bar.slot_onTimeout();
        // The poll itself starts the animation at frame 0, without waiting for the first frame
        // interval.
        QCOMPARE(bar.firmwareFrame, 0);
        // The last 0 proves that the sequence wraps around after the fourth frame.
        for (int frame : {0, 1, 2, 3, 0})
            QTRY_VERIFY_WITH_TIMEOUT(showsIcon(button, frames[frame]), 5000);
        // A tick while the animation runs does not start a second one.
        bar.slot_onTimeout();
        QVERIFY(bar.firmwareFrame >= 0);

        upgrades.finished = true;
        bar.slot_onTimeout();
        // -1 means that no animation is running. The first frame stays on the button because there
        // are still three entries.
        QCOMPARE(bar.firmwareFrame, -1);
        QVERIFY(showsIcon(button, frames[0]));
        // A frame tick that arrives after the stop must not move the icon on.
        bar.slot_onTimeout2();
        QVERIFY(showsIcon(button, frames[0]));

        // With no entries left the bar returns to the idle icon, even though finished is still
        // true.
        upgrades.entries = 0;
        bar.slot_onTimeout();
        QVERIFY(showsIcon(button, idle));
        QCOMPARE(bar.firmwareFrame, -1);
    }

    // Five jobs, two done, one running, two waiting: "(3/5)", as wide as the text plus 40.
    void uploadCounter()
    {
        ToolBar::Timing timing = quiet();
        timing.uploadFrameMs = 250;
        ToolBar bar(timing);
        auto *button = child<slideshowbutton>(bar, "btnHomeScreenSettings");
        HomeScreenBackgroundSequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
        QList<QSharedPointer<FakeUploadHandler>> handlers;
        QList<QSharedPointer<FakeUploadJob>> jobs;
        for (int i = 0; i < 5; ++i) {
            handlers.append(QSharedPointer<FakeUploadHandler>::create(QStringLiteral("127.0.0.%1").arg(i + 2)));
            jobs.append(QSharedPointer<FakeUploadJob>::create(handlers.last(), QStringLiteral("ID-%1").arg(i)));
            QCOMPARE(queue->addSequenceDelegate(jobs.last()), 0);
        }
        bar.slot_onTimeout();
        // The first number is the job now being worked on, that is the finished ones plus one: 0 +
        // 1 here and 2 + 1 = 3 further down.
        QCOMPARE(button->text(), QStringLiteral("(1/5)"));
        QVERIFY(!button->isHidden());
        QVERIFY(button->timer.isActive());
        QCOMPARE(button->timer.interval(), 250);

        // Jobs are finished in the order they were added, because the queue starts the next one
        // only when the running one ends.
        handlers[0]->finish(jobs[0]->operation());
        handlers[1]->finish(jobs[1]->operation());
        QCOMPARE(queue->runningDelegates().size(), 1);
        QCOMPARE(queue->pendingDelegates().size(), 2);
        bar.slot_onTimeout();
        QCOMPARE(button->text(), QStringLiteral("(3/5)"));
        // Measured with the button's own font, so the expected width holds for whatever font is
        // installed.
        QCOMPARE(button->width(), QFontMetrics(button->font()).horizontalAdvance(QStringLiteral("(3/5)")) + 40);

        for (int i = 2; i < 5; ++i)
            handlers[i]->finish(jobs[i]->operation());
        QVERIFY(queue->sequenceDelegates().isEmpty());
        // The queue empties by itself, but the button is expected to disappear and its timer to
        // stop at the next poll.
        bar.slot_onTimeout();
        QVERIFY(button->isHidden());
        QVERIFY(!button->timer.isActive());
    }

    // Yes to the cancel question drops every upload; any other answer keeps them.
    void cancelUploads()
    {
        ToolBar bar(quiet());
        auto *button = child<slideshowbutton>(bar, "btnHomeScreenSettings");
        HomeScreenBackgroundSequentialOperation *queue = HomeScreenBackgroundSequentialOperation::getInstance();
        auto handler = QSharedPointer<FakeUploadHandler>::create(QStringLiteral("127.0.0.2"));
        auto job = QSharedPointer<FakeUploadJob>::create(handler, QStringLiteral("ID"));
        QCOMPARE(queue->addSequenceDelegate(job), 0);
        // The poll makes the button appear, so the checks below can tell whether an answer hides
        // it.
        bar.slot_onTimeout();
        QVERIFY(!button->isHidden());

        // The answer is passed straight to the slot, so no question box has to be opened and
        // closed.
        bar.slot_onResult(QMessageBox::No);
        QCOMPARE(queue->sequenceDelegates().size(), 1);
        QVERIFY(!button->isHidden());
        bar.slot_onResult(QMessageBox::Yes);
        QVERIFY(queue->sequenceDelegates().isEmpty());
        // The test's own shared pointer keeps the job readable after the queue has dropped it.
        QCOMPARE(job->state(), int(SequenceDelegate::e_Cancelled));
        // Unlike the end of normal uploads in uploadCounter, the button is hidden here without
        // another poll.
        QVERIFY(button->isHidden());
    }

    // Shortly after start the front is asked with "v" and three numbers, and the staging flag
    // from the marker in the working folder.
    void updateCheck_data()
    {
        QTest::addColumn<QString>("appVersion");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QString>("version");
        // A fourth number is dropped.
        QTest::newRow("four numbers") << "4.1.2.9" << false << "v4.1.2";
        QTest::newRow("three numbers, staging") << "4.1.2" << true << "v4.1.2";
        // Missing numbers are filled with zeros, so "4.5" is asked as v4.5.0 and "4" as v4.0.0.
        QTest::newRow("two numbers") << "4.5" << true << "v4.5.0";
        QTest::newRow("one number") << "4" << false << "v4.0.0";
    }

    void updateCheck()
    {
        QFETCH(QString, appVersion);
        QFETCH(bool, marker);
        QFETCH(QString, version);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The working folder belongs to the whole process, so it is remembered here and put back
        // after the check.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        // The marker counts by its presence alone; the file is left empty.
        if (marker) {
            QFile file(folder.filePath(QStringLiteral("enable_debug")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), appVersion);
        FakeFront front;
        // Installed before the bar is built, since a bar created without a front has no upgrade
        // object, as updateOutcomes shows.
        SelfUpdateProvider::install(&front);
        ToolBar::Timing timing = quiet();
        timing.updateCheckDelayMs = 20;
        ToolBar bar(timing);
        // The working folder is restored only after the request has arrived, because the marker is
        // looked up there when the check runs.
        QTRY_COMPARE_WITH_TIMEOUT(front.checks.size(), 1, 5000);
        QDir::setCurrent(previous);
        QCOMPARE(front.checks.first().first, version);
        QCOMPARE(front.checks.first().second, marker);
    }

    // The front's outcomes: the notice that opens the update dialog over the main window, and
    // the close of the program for the installer. Without a front nothing is asked.
    void updateOutcomes()
    {
        FakeUpgrades upgrades;
        LocalUpgradeStateProvider::install(&upgrades);
        FakeFront front;
        SelfUpdateProvider::install(&front);
        // The window's own tool bar: a second one would close the program twice.
        CustomWindow window(nullptr, quiet());
        ToolBar &bar = *window.toolBar();
        auto *notice = child<QPushButton>(bar, "btnUpgrade");

        emit front.sigUpgradeAvailable();
        QVERIFY(!notice->isHidden());
        // One click both hides the notice and asks the front for its dialog, with the window
        // rather than the bar as parent.
        notice->click();
        QVERIFY(notice->isHidden());
        QCOMPARE(front.dialogParents, QList<QWidget *>{&window});

        emit front.sigCloseMainApp(30);
        // Nothing is reset inside the emit itself; the count reaches 1 later, while the retrying
        // check runs the event loop.
        QCOMPARE(upgrades.resets, 0);
        QTRY_COMPARE_WITH_TIMEOUT(upgrades.resets, 1, 5000);

        SelfUpdateProvider::install(nullptr);
        ToolBar alone(quiet());
        QVERIFY(!alone.upgrade);
        // Both slots are called directly to show that they do nothing without a front. The single
        // recorded parent is still the one from the notice click above.
        alone.upgradeTrigger();
        alone.on_btnUpgrade_clicked();
        QCOMPARE(front.checks.size(), 0);
        QCOMPARE(front.dialogParents.size(), 1);
    }

    // Press and release on the version label open the About box, unless the pointer was last
    // outside the label.
    void versionLabel_data()
    {
        // Points are relative to the label, so x = 500 lies beyond its right edge and y = -1 just
        // above it. In the last row the pointer leaves and returns, and its final position
        // decides.
        QTest::addColumn<QList<QPoint>>("moves");
        QTest::addColumn<int>("opens");
        QTest::newRow("still") << QList<QPoint>{} << 1;
        QTest::newRow("moved out right") << QList<QPoint>{{500, 5}} << 0;
        QTest::newRow("moved out above") << QList<QPoint>{{5, -1}} << 0;
        QTest::newRow("out and back in") << QList<QPoint>{{-3, 5}, {5, 5}} << 1;
    }

    void versionLabel()
    {
        QFETCH(QList<QPoint>, moves);
        QFETCH(int, opens);
        ToolBar bar(quiet());
        auto *label = child<QLabel>(bar, "labelVerInfo");
        // Must exist before the release, because the About box is modal and would otherwise wait
        // for someone to close it.
        ModalCloser closer([](QWidget *modal) { modal->close(); });
        sendMouse(label, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
        for (const QPoint &pos : moves)
            sendMouse(label, QEvent::MouseMove, pos, Qt::LeftButton);
        // The release is sent at (5, 5), inside the label, in every row. The outcome therefore
        // depends on the last move and not on where the release happens.
        sendMouse(label, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::NoButton);
        QCOMPARE(closer.seen, opens ? QStringList{"About"} : QStringList());
        // Shows that the closer did not give up waiting, which matters most for the rows where no
        // box may appear.
        QVERIFY(!closer.timedOut);
    }
};

QTEST_MAIN(tst_ToolBar)
#include "tst_toolbar.moc"
