/*
 * Drives the home-screen editor widget through its child controls and checks it together with the
 * picture cache behind it. The layout tests load option values built from bit strings and read the
 * result from the checkboxes, the Apply button and getLayoutOptions(). The background tests write
 * pictures to a source directory, feed them in through a replaced file chooser and then inspect
 * the table, the copies in the cache folder and the index. A cache has to exist before the editor
 * that is given its pointer, and it is declared first so that it is destroyed last. Which section
 * is open is static editor state that passes from one editor to the next.
 */
#include "content/homescreenconfig.h"
#include "dialogs/support/formtesting.h"
#include "content/homescreenimagecache.h"
#include "core/messages.h"
#include "devopt/devicexmldata.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QWheelEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using homescreenconfig::LayoutOptions;
using Editor = homescreenconfig::homescreenconfig;
using Cache = __homescreenconfig::ImageCacheHandler;

// The macro specialises a Qt template, so it has to stand at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(LayoutOptions)

namespace {

// Bytes 0-8 options, 10-18 shown, 20-24 how-to-present hints, as a string of '0'/'1' with
// separators ignored: "111110001 111111111 11111".
LayoutOptions options(const char *bits)
{
    // Stripping the blanks leaves 9 + 9 + 5 = 23 digits, so a digit's position is also its index
    // into opt.
    QByteArray b(bits);
    b.replace(' ', "");
    Q_ASSERT(b.size() == 23);
    LayoutOptions o;
    // This order gives each digit its meaning: 0-8 are the options, 9-17 their visibility flags in
    // the same order, 18-22 the hints. Adding 9 to an option's index gives its flag: usageInfo is
    // 7 and hasUsageInfo is 16. A field without an entry here, such as reserved, keeps its
    // default.
    bool *opt[] = {&o.deviceName, &o.ethernet, &o.wifi, &o.meetingId, &o.qrcode, &o.mirroringInfo, &o.signageInfo,
                   &o.usageInfo, &o.ownconf, &o.hasDeviceName, &o.hasEthernet, &o.hasWifi, &o.hasMeetingId,
                   &o.hasQrcode, &o.hasMirroringInfo, &o.hasSignageInfo, &o.hasUsageInfo, &o.hasOwnconf,
                   &o.kickstickDongle, &o.zelobeamApp, &o.webBrowser, &o.mirroring, &o.ownconfInfo};
    for (int i = 0; i < 23; ++i)
        *opt[i] = b.at(i) == '1';
    return o;
}

// The order matches digits 0-8 of options(), so a pattern made from these boxes compares digit by
// digit with the first group of a mask.
QList<QCheckBox *> optionBoxes(Editor &e)
{
    QList<QCheckBox *> boxes;
    for (const char *name : {"cbDeviceName", "cbEthernet", "cbWifi", "cbMeetingID", "cbQrCode", "cbMirroringInfo",
                             "cbSignageInfo", "cbUsage", "cbOWNCONF"})
        boxes << formChild<QCheckBox>(e, name);
    return boxes;
}

// Same order as the last five digits of options(); reordering one list without the other would
// make the patterns compare the wrong boxes.
QList<QCheckBox *> subBoxes(Editor &e)
{
    QList<QCheckBox *> boxes;
    for (const char *name :
         {"cbUsageKickstick", "cbUsageZeloBeamApp", "cbUsageWebBrowser", "cbUsageMirroring", "cbUsageOWNCONF"})
        boxes << formChild<QCheckBox>(e, name);
    return boxes;
}

// isVisible() also needs every ancestor to be shown, so the editor must be shown first, and a hint
// box yields '0' for as long as its container is hidden.
QString shownPattern(const QList<QCheckBox *> &boxes)
{
    QString s;
    for (QCheckBox *b : boxes)
        s += b->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Unlike shownPattern(), this works on hidden boxes too, which lets a test check that hidden hints
// keep their state.
QString checkedPattern(const QList<QCheckBox *> &boxes)
{
    QString s;
    for (QCheckBox *b : boxes)
        s += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Appends to a list that belongs to the test, so the applied values can be read without keeping a
// pointer to the delegate.
struct ScriptedConfig final : homescreenconfig::ConfigDelegate
{
    QList<LayoutOptions> *applied;
    explicit ScriptedConfig(QList<LayoutOptions> *a) : applied(a) {}
    void apply(const LayoutOptions &o) override { applied->append(o); }
};

// The record shared between a test and its ScriptedBackground: the test fills in state beforehand,
// and the delegate writes back the calls in order, the last setting and the number of polls.
struct Calls
{
    QStringList log;
    homescreenconfig::UploadState state;
    homescreenconfig::BackgroundSetting last;
    int polls = 0;
};

struct ScriptedBackground final : homescreenconfig::BackgroundSettingDelegate
{
    Calls *calls;
    explicit ScriptedBackground(Calls *c) : calls(c) {}
    // Counting the polls lets a test wait until the editor has really refreshed before it compares
    // button texts.
    homescreenconfig::UploadState uploadState() override
    {
        ++calls->polls;
        return calls->state;
    }
    // The log keeps every call, but last holds only the newest setting.
    void apply(const homescreenconfig::BackgroundSetting &s) override
    {
        calls->log << QStringLiteral("apply");
        calls->last = s;
    }
    void reset() override { calls->log << QStringLiteral("reset"); }
    void cancel() override { calls->log << QStringLiteral("cancel"); }
    void cancelAll() override { calls->log << QStringLiteral("cancelAll"); }
};

// save() picks the file format from the suffix, so "room.jpg" becomes a JPEG. A failing QVERIFY
// returns from this helper only; the calling test is marked as failed but runs on.
void writePicture(const QString &path, int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

// True for a file only its owner may read and write (what the user bits are called depends on
// who runs the test).
bool ownerOnly(const QString &path)
{
    // The User bits mirror the rights of whoever runs the test, so they are masked out before an
    // exact comparison. A file with owner read and write passes; one more bit, such as group read
    // or owner execute, fails.
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    return (QFile::permissions(path) & ~user) == (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Reads column 1 from top to bottom, so the list also shows the order of the pictures.
QStringList rowTexts(Editor &e)
{
    QStringList texts;
    for (int r = 0; r < formChild<QTableWidget>(e, "tbCustomBG")->rowCount(); ++r)
        texts << formChild<QTableWidget>(e, "tbCustomBG")->item(r, 1)->text();
    return texts;
}

} // namespace

class tst_HomeScreenConfig : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshWidgetShowsNothing();
    void visibilityMask_data();
    void visibilityMask();
    void changeDetection();
    void usageHintsSurviveBeingHidden();
    void readingHiddenAndShown();
    void multiDeviceShowsEveryOption();
    void variantsAndSharedMode();

    void addCopiesIntoTheFolder();
    void restartShowsPlainNamesAndTidiesOnlyWithAReadableIndex();
    void indexNeverLeadsOutOfTheFolder();
    void changedPictureWithAnOldNameIsCopiedAnew();
    void applyDefaultAndPictures();
    void refreshTexts_data();
    void refreshTexts();
    void wheelBlocksReorder();

private:
    // The cache folder is a subdirectory of _dir, so a test can put a file directly into _dir to
    // have one just outside the cache folder. Pictures to be added come from the separate
    // _sources.
    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<QTemporaryDir> _sources;
    QString folder() const { return _dir->path() + QStringLiteral("/bg"); }
    // Every cache works on the same folder, so creating a second one within a test plays a restart
    // of the program.
    std::unique_ptr<Cache> newCache() { return std::make_unique<Cache>(folder()); }
    void addPictures(Editor &e, Cache &cache, const QStringList &paths);
};

// Runs before each test. Replacing the pointers deletes the previous directories, and the folder
// is created here so that a test can place files in it before a cache exists.
void tst_HomeScreenConfig::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    _sources = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
}

// Adds pictures the way a user does, with a click on the add button, and returns when the cache
// has finished loading. It runs the event loop while it waits, so timers and queued calls of the
// editor may run too.
void tst_HomeScreenConfig::addPictures(Editor &e, Cache &cache, const QStringList &paths)
{
    // The spy has to be connected before the click, or a finish signal sent early would be missed.
    QSignalSpy finished(&cache, &Cache::sig_cacheFinished);
    // The section is locked while the cache reads the saved pictures.
    if (cache.isLoading()) {
        QVERIFY(finished.wait(5000));
        // Drops the signal of the initial load, so that what the spy holds afterwards belongs to
        // the add.
        finished.clear();
    }
    // Takes the place of the file dialog, which would block the test. The lambda holds its own
    // copy of the paths and so stays valid after this helper returns.
    e.setFileChooser([paths](QWidget *, const QString &) { return paths; });
    formChild<QPushButton>(e, "btnAddFile")->click();
    // Waiting without asking first would run into the five-second limit and fail if the click
    // started no load or the load was already over.
    if (cache.isLoading())
        QVERIFY(finished.wait(5000));
}

void tst_HomeScreenConfig::freshWidgetShowsNothing()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setMode(0);
    e.show();
    // The editor itself is shown, so the zeros come from inside it and not from a hidden window.
    QCOMPARE(shownPattern(optionBoxes(e)), QStringLiteral("000000000"));
    QVERIFY(!formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled());
    QVERIFY(!formChild<QGroupBox>(e, "gbHomeScrCfg")->isChecked());
    QVERIFY(!formChild<QGroupBox>(e, "gbHomeScrBG")->isChecked());
    QVERIFY(!formChild<QPushButton>(e, "btnHomeScrBGcancel")->isVisible());
}

// The first and third group of each mask carry the test; the middle group stays zero to show that
// visibility is not taken from there.
void tst_HomeScreenConfig::visibilityMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("subsShown");
    // Digit 7, the how-to-present option, is 0, so all five hints are expected hidden although
    // their own digits are 1.
    QTest::newRow("how-to-present off hides every hint") << "111111101 000000000 11111" << "111111101" << "00000";
    // Digit 7 is set, so the hints follow their own digits: 11011 hides just the third one, the
    // web browser.
    QTest::newRow("web browser unsupported") << "000000011 000000000 11011" << "000000011" << "11011";
    QTest::newRow("none") << "000000000 000000000 00000" << "000000000" << "00000";
}

void tst_HomeScreenConfig::visibilityMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, shown);
    QFETCH(QString, subsShown);
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(1);
    e.show();
    e.setOptionVisibility(options(mask.toLatin1()));
    // The hints are shown when how-to-present is checked.
    formChild<QCheckBox>(e, "cbUsage")->setChecked(true);
    // The container is shown explicitly, so that each hint's own hidden state decides the pattern
    // and not that of its parent.
    formChild<QWidget>(e, "wgUsage")->show();
    QCOMPARE(shownPattern(optionBoxes(e)), shown);
    QCOMPARE(shownPattern(subBoxes(e)), subsShown);
    // The mask becomes the stored visibility, so it counts in the change detection.
    const LayoutOptions read = e.getLayoutOptions();
    // Index 7 is the how-to-present box. In the second row this must be true although the mask's
    // middle group is all zeros, so the flag comes from the first group.
    QCOMPARE(read.hasUsageInfo, shown.at(7) == QLatin1Char('1'));
}

// The Apply button follows the difference between the current state and the one last loaded, not
// the mere fact that something was clicked.
void tst_HomeScreenConfig::changeDetection()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(1);
    e.show();
    // The baseline: device name checked, all nine options shown, no hints.
    e.applyLayoutOptions(options("100000000 111111111 00000"));
    QVERIFY(!formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled());
    formChild<QCheckBox>(e, "cbEthernet")->click();
    QVERIFY(formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled());
    formChild<QCheckBox>(e, "cbEthernet")->click();
    QVERIFY(!formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled()); // undone: no difference left
    // A difference in what is shown counts as well.
    formChild<QCheckBox>(e, "cbWifi")->hide();
    // Hiding a box sends no click, so these two clicks make the editor compare again. They cancel
    // each other out, which leaves the hidden Wi-Fi box as the one difference.
    formChild<QCheckBox>(e, "cbDeviceName")->click();
    formChild<QCheckBox>(e, "cbDeviceName")->click();
    QVERIFY(formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled());

    QList<LayoutOptions> applied;
    e.setConfigDelegate(new ScriptedConfig(&applied));
    formChild<QPushButton>(e, "btnHomeScrCfg")->click();
    QCOMPARE(applied.size(), 1);
    // The visibility flags of an applied layout are read from the boxes as shown, so the hidden
    // Wi-Fi box arrives as false although it was loaded as true.
    QVERIFY(!applied.first().hasWifi);
    QVERIFY(formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled()); // until the device's answer is loaded
}

void tst_HomeScreenConfig::usageHintsSurviveBeingHidden()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(1);
    e.show();
    // How-to-present is off (digit 7 is 0) while hints 1, 3 and 5 are on. The hints must be loaded
    // although their container stays hidden.
    e.applyLayoutOptions(options("000000000 111111111 10101"));
    QVERIFY(!formChild<QWidget>(e, "wgUsage")->isVisible());
    QCOMPARE(checkedPattern(subBoxes(e)), QStringLiteral("10101"));
    // Opening the container by a click must not reset the hints to defaults, so the same 10101 is
    // expected again.
    formChild<QCheckBox>(e, "cbUsage")->click();
    QVERIFY(formChild<QWidget>(e, "wgUsage")->isVisible());
    QCOMPARE(checkedPattern(subBoxes(e)), QStringLiteral("10101"));
}

// getLayoutOptions() has two sources for the visibility flags: the stored values while the editor
// is hidden, the boxes themselves once it is shown.
void tst_HomeScreenConfig::readingHiddenAndShown()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(1);
    const LayoutOptions loaded = options("110000000 110000001 00000");
    e.applyLayoutOptions(loaded);
    // Hidden: the stored visibility comes back as loaded.
    QCOMPARE(e.getLayoutOptions(), loaded);
    e.show();
    // Ethernet was loaded as visible, so a false flag below can only come from the box hidden
    // here.
    formChild<QCheckBox>(e, "cbEthernet")->hide();
    const LayoutOptions shown = e.getLayoutOptions();
    QVERIFY(shown.hasDeviceName);
    QVERIFY(!shown.hasEthernet);
    QVERIFY(!shown.reserved);
    QVERIFY(!shown.hasReserved);
}

void tst_HomeScreenConfig::multiDeviceShowsEveryOption()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(1);
    e.show();
    QSignalSpy changed(&e, &Editor::sig_settingsChanged);
    e.setMultiDeviceMode(true);
    QVERIFY(e.isMultiDeviceMode());
    // Switching the mode on sets its own defaults: the first four options and the last are
    // checked, and the hints are all on.
    QCOMPARE(checkedPattern(optionBoxes(e)), QStringLiteral("111100001"));
    QCOMPARE(checkedPattern(subBoxes(e)), QStringLiteral("11111"));
    QCOMPARE(shownPattern(optionBoxes(e)), QStringLiteral("111111111"));
    QVERIFY(formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled());
    // Two clicks restore the old state, which would disable the button in single-device mode, as
    // changeDetection() shows.
    formChild<QCheckBox>(e, "cbQrCode")->click();
    formChild<QCheckBox>(e, "cbQrCode")->click();
    QVERIFY(formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled()); // stays enabled in this mode
    // A lower bound, so additional change signals do not fail the test.
    QVERIFY(changed.count() >= 3);
    e.setMultiDeviceMode(false);
    QVERIFY(!formChild<QPushButton>(e, "btnHomeScrCfg")->isEnabled());
}

void tst_HomeScreenConfig::variantsAndSharedMode()
{
    auto cache = newCache();
    {
        // The inner scope destroys this editor before the second is built, so the mode can only
        // survive in static state.
        Editor first(nullptr, cache.get());
        first.setMode(2);
    }
    QCOMPARE(Editor::currentMode(), 2);
    Editor second(nullptr, cache.get());
    second.show();
    // A new editor opens the section another one left open.
    QVERIFY(formChild<QGroupBox>(second, "gbHomeScrBG")->isChecked());
    QVERIFY(formChild<QWidget>(second, "wgHomeScrBG")->isVisible());
    QVERIFY(!formChild<QWidget>(second, "wgHomeScrCfg")->isVisible());
    QSignalSpy changed(&second, &Editor::sig_settingsChanged);
    // What a click on the section's title check does.
    QGroupBox *layoutSection = formChild<QGroupBox>(second, "gbHomeScrCfg");
    // setChecked() emits toggled but not clicked, so clicked is sent by hand, after the state has
    // changed as in a real click.
    layoutSection->setChecked(true);
    emit layoutSection->clicked(true);
    QCOMPARE(Editor::currentMode(), 1);
    QVERIFY(!formChild<QGroupBox>(second, "gbHomeScrBG")->isChecked());
    // One click changes both sections, as one opens and the other closes, but must be reported
    // once.
    QCOMPARE(changed.count(), 1);

    second.setOption(5);
    QCOMPARE(second.option(), 5);
    QVERIFY(formChild<QGroupBox>(second, "gbHomeScrCfg")->isCheckable());
    // With option 1 the background section disappears, and the remaining layout section can no
    // longer be collapsed.
    second.setOption(1);
    QVERIFY(!formChild<QGroupBox>(second, "gbHomeScrCfg")->isCheckable());
    QVERIFY(!formChild<QGroupBox>(second, "gbHomeScrBG")->isVisible());
}

void tst_HomeScreenConfig::addCopiesIntoTheFolder()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(2);
    e.show();
    const QString big = _sources->filePath(QStringLiteral("big.png"));
    writePicture(big, 400, 200, Qt::red);
    // A picture others may read: its copy is the user's alone all the same.
    QVERIFY(QFile::setPermissions(big, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::ReadOther));
    addPictures(e, *cache, {big});
    QCOMPARE(formChild<QTableWidget>(e, "tbCustomBG")->rowCount(), 1);
    // A picture outside the folder is known by its source path.
    QCOMPARE(rowTexts(e), QStringList{big});
    const QString cached = cache->cachedPath(big);
    // A copy is named by eight hex digits, an underscore and the original name, so pictures with
    // equal names from different places can lie side by side.
    QVERIFY(QFileInfo(cached).fileName().contains(QRegularExpression(QStringLiteral("^[A-Fa-f0-9]{8}_big\\.png$"))));
    QCOMPARE(QFileInfo(cached).absolutePath(), QFileInfo(folder()).absoluteFilePath());
    const QImage thumbnail = cache->entry(big).thumbnail;
    // 400 x 200 is reduced by a factor of five to 80 x 40, so the aspect ratio is kept.
    QCOMPARE(thumbnail.size(), QSize(80, 40));
    // The index lists the copy; both are the user's own.
    QCOMPARE(cache->savedList(), QStringList{cached});
    QVERIFY(ownerOnly(cached));
    QVERIFY(ownerOnly(folder() + QStringLiteral("/index.xml")));
    // A second add of the same picture adds nothing.
    addPictures(e, *cache, {big});
    QCOMPARE(formChild<QTableWidget>(e, "tbCustomBG")->rowCount(), 1);
    // A picture whose name already lies in the folder with the same content is not copied again.
    const QString same = _sources->filePath(QStringLiteral("same.png"));
    writePicture(same, 10, 10, Qt::blue);
    // The file is placed while the cache already exists and is not in its index, so the cache has
    // to look at the folder itself when the picture is added.
    QVERIFY(QFile::copy(same, folder() + QStringLiteral("/same.png")));
    addPictures(e, *cache, {same});
    QCOMPARE(cache->cachedPath(same), folder() + QStringLiteral("/same.png"));
    // The prefixed copy of big.png and the plain same.png; a third file would mean that same.png
    // had been copied after all.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.png")}).size(), 2);
}

void tst_HomeScreenConfig::restartShowsPlainNamesAndTidiesOnlyWithAReadableIndex()
{
    const QString pic = _sources->filePath(QStringLiteral("room.jpg"));
    writePicture(pic, 20, 20, Qt::green);
    {
        auto cache = newCache();
        Editor e(nullptr, cache.get());
        e.setOption(2);
        addPictures(e, *cache, {pic});
        QCOMPARE(formChild<QTableWidget>(e, "tbCustomBG")->rowCount(), 1);
    }
    // Written after the first cache is gone, so the index it left behind does not list this file.
    const QString stray = folder() + QStringLiteral("/stray.png");
    writePicture(stray, 5, 5, Qt::black);
    {
        // A restart: a new cache tidies the folder by the index and reads the copies.
        auto cache = newCache();
        // Checked straight after construction without running the event loop, so tidying has to be
        // done inside the constructor.
        QVERIFY(!QFileInfo::exists(stray));
        // wait() needs a signal that arrives while it runs, so the spy is set up before the event
        // loop gets a chance to finish the load.
        QSignalSpy finished(cache.get(), &Cache::sig_cacheFinished);
        Editor e(nullptr, cache.get());
        e.setOption(2);
        e.show();
        QVERIFY(finished.wait(5000));
        // After a restart the source path is no longer known, so the row shows the copy's name
        // without its nine-character prefix.
        QTRY_COMPARE(rowTexts(e), QStringList{QStringLiteral("room.jpg")});
        QVERIFY(e.isCustomBackgroundSelected());
    }
    // Without a readable index nothing is deleted.
    writePicture(stray, 5, 5, Qt::black);
    // Opening for writing truncates the file, so nothing of the valid index remains.
    QFile index(folder() + QStringLiteral("/index.xml"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("not an index");
    index.close();
    auto cache = newCache();
    QVERIFY(QFileInfo::exists(stray));
    // The copy of room.jpg and the stray picture written again above.
    QCOMPARE(cache->savedList().size(), 2); // the folder's pictures stand in
}

void tst_HomeScreenConfig::indexNeverLeadsOutOfTheFolder()
{
    const QString outside = _dir->filePath(QStringLiteral("outside.png"));
    writePicture(outside, 5, 5, Qt::white);
    const QString inside = folder() + QStringLiteral("/inside.png");
    writePicture(inside, 5, 5, Qt::white);
    QFile index(folder() + QStringLiteral("/index.xml"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    // Three entries: an absolute path outside, a path that starts with the folder but climbs out
    // through "..", and a proper one. Comparing path prefixes without resolving ".." would let the
    // second one through.
    index.write(DevDef::toDeviceHomeScreenBackgroundXmlData(
        {outside, folder() + QStringLiteral("/../outside.png"), inside}, 3));
    index.close();
    auto cache = newCache();
    int days = 0;
    QCOMPARE(cache->savedList(&days), QStringList{inside});
    // Dropping entries must not discard the rest of the index: the duration is still read.
    QCOMPARE(days, 3);
    // Neither removing nor clearing touches a file outside the folder.
    QVERIFY(!cache->removeCachedFile(outside));
    QVERIFY(QFileInfo::exists(outside));
}

void tst_HomeScreenConfig::changedPictureWithAnOldNameIsCopiedAnew()
{
    const QString pic = _sources->filePath(QStringLiteral("logo.png"));
    writePicture(pic, 10, 10, Qt::red);
    QVERIFY(QFile::copy(pic, folder() + QStringLiteral("/logo.png")));
    // The folder now holds a red 10 x 10 logo.png and the source is a yellow 12 x 12 one: same
    // name, different content.
    writePicture(pic, 12, 12, Qt::yellow); // the source changed since
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(2);
    addPictures(e, *cache, {pic});
    const QString cached = cache->cachedPath(pic);
    // The counterpart of same.png in addCopiesIntoTheFolder(): differing content may not reuse the
    // old file, so a prefixed copy is made.
    QVERIFY(cached != folder() + QStringLiteral("/logo.png"));
    QVERIFY(QFileInfo(cached).fileName().endsWith(QLatin1String("_logo.png")));
}

void tst_HomeScreenConfig::applyDefaultAndPictures()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(2);
    e.show();
    Calls calls;
    // At least one ready device is needed, because the Apply button is disabled at zero, as the
    // rows of refreshTexts_data() show.
    calls.state.readyCount = 1;
    e.setBackgroundSettingDelegate(new ScriptedBackground(&calls));
    const QString a = _sources->filePath(QStringLiteral("a.png"));
    const QString b = _sources->filePath(QStringLiteral("b.png"));
    writePicture(a, 10, 10, Qt::red);
    writePicture(b, 10, 10, Qt::blue);
    addPictures(e, *cache, {a, b});
    QCOMPARE(formChild<QTableWidget>(e, "tbCustomBG")->rowCount(), 2);
    formChild<QSpinBox>(e, "sbDuration")->setValue(30);
    formChild<QPushButton>(e, "btnHomeScrBG")->click();
    QCOMPARE(calls.log, QStringList{QStringLiteral("apply")});
    QCOMPARE(calls.last.duration, 30);
    QCOMPARE(calls.last.images.size(), 2);
    // The devices get the original name, not the prefixed name of the copy, and the unchanged
    // bytes of the source file.
    QCOMPARE(calls.last.images.at(0).fileName, QStringLiteral("a.png"));
    QFile source(a);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(calls.last.images.at(0).data, source.readAll());

    // "Default": every copy goes, the index says default, the devices are reset.
    formChild<QRadioButton>(e, "rbHomeScrBgDefault")->click();
    formChild<QPushButton>(e, "btnHomeScrBG")->click();
    QCOMPARE(calls.log.last(), QStringLiteral("reset"));
    QCOMPARE(formChild<QTableWidget>(e, "tbCustomBG")->rowCount(), 0);
    // The filter looks at pictures alone, so the index file may stay in the folder.
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.png")}), QStringList());
    QVERIFY(cache->savedList().isEmpty());
}

// A number is added to a text only when it is above one: three ready gives " (3)", one ready gives
// none. The cancel count is running plus waiting, so 1 + 1 gives " (2)".
void tst_HomeScreenConfig::refreshTexts_data()
{
    QTest::addColumn<int>("ready");
    QTest::addColumn<int>("running");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("applyText");
    QTest::addColumn<bool>("applyEnabled");
    QTest::addColumn<QString>("cancelText");
    QTest::addColumn<bool>("cancelShown");
    const QString apply = Messages::getInstance()->get(139);
    const QString cancel = Messages::getInstance()->get(50);
    QTest::newRow("one running") << 0 << 1 << 0 << apply << false << cancel << true;
    QTest::newRow("three ready two busy") << 3 << 1 << 1 << apply + " (3)" << true << cancel + " (2)" << true;
    QTest::newRow("busy, none ready") << 0 << 2 << 0 << apply << false << cancel + " (2)" << true;
    // The empty cancel text is not compared, because the button is hidden in the idle rows.
    QTest::newRow("idle, one ready") << 1 << 0 << 0 << apply << true << QString() << false;
    QTest::newRow("idle, four ready") << 4 << 0 << 0 << apply + " (4)" << true << QString() << false;
    QTest::newRow("idle, none ready") << 0 << 0 << 0 << apply << false << QString() << false;
}

void tst_HomeScreenConfig::refreshTexts()
{
    QFETCH(int, ready);
    QFETCH(int, running);
    QFETCH(int, waiting);
    QFETCH(QString, applyText);
    QFETCH(bool, applyEnabled);
    QFETCH(QString, cancelText);
    QFETCH(bool, cancelShown);
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(2);
    e.show();
    Calls calls;
    calls.state.readyCount = ready;
    calls.state.runningCount = running;
    calls.state.waitingCount = waiting;
    // The queue totals equal the page's own counts, as if no other page had jobs in the queue.
    calls.state.queueRunningCount = running;
    calls.state.queueWaitingCount = waiting;
    e.setBackgroundSettingDelegate(new ScriptedBackground(&calls));
    e.scheduleRefresh();
    // The poll may come later than scheduleRefresh(), so the test waits for the first one; the
    // texts are then compared without a retry.
    QTRY_VERIFY(calls.polls > 0);
    QCOMPARE(formChild<QPushButton>(e, "btnHomeScrBG")->text(), applyText);
    QCOMPARE(formChild<QPushButton>(e, "btnHomeScrBG")->isEnabled(), applyEnabled);
    QCOMPARE(formChild<QPushButton>(e, "btnHomeScrBGcancel")->isVisible(), cancelShown);
    if (cancelShown) {
        QCOMPARE(formChild<QPushButton>(e, "btnHomeScrBGcancel")->text(), cancelText);
        // Busy: the poll slows to once a second; the choice is locked while the queue works.
        QTRY_COMPARE(e.refreshTimer()->interval(), 1000);
        QVERIFY(!formChild<QRadioButton>(e, "rbHomeScrBgDefault")->isEnabled());
    } else {
        // With nothing running or waiting the polling has to stop by itself.
        QTRY_VERIFY(!e.refreshTimer()->isActive());
    }
}

void tst_HomeScreenConfig::wheelBlocksReorder()
{
    auto cache = newCache();
    Editor e(nullptr, cache.get());
    e.setOption(2);
    e.show();
    QStringList paths;
    for (const char *name : {"one.png", "two.png"}) {
        paths << _sources->filePath(QLatin1String(name));
        writePicture(paths.last(), 8, 8, Qt::gray);
    }
    addPictures(e, *cache, paths);
    QCOMPARE(rowTexts(e), paths);
    QTableWidget *table = formChild<QTableWidget>(e, "tbCustomBG");
    // Row 0 is the current row and thus the one being dragged; entering row 1 would swap the two.
    table->setCurrentCell(0, 1);
    // An angle delta of -120 is one notch downwards. It goes to the scroll bar directly, so the
    // editor must notice wheel events there.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table->verticalScrollBar(), &wheel);
    // Scrolling moves rows under a resting pointer, which looks like a drag, so the order must not
    // change right after a wheel event.
    emit table->cellEntered(1, 1);
    QCOMPARE(rowTexts(e), paths);
    // Ends the block at once. The call goes by name, so renaming the slot would break the test at
    // run time and not at compile time.
    QMetaObject::invokeMethod(&e, "slot_resetFlags");
    emit table->cellEntered(1, 1);
    QCOMPARE(rowTexts(e), (QStringList{paths.at(1), paths.at(0)}));
    // The index follows the new order.
    QCOMPARE(QFileInfo(cache->savedList().first()).fileName().mid(9), QStringLiteral("two.png"));
}

// Supplies a main() with a QApplication, which widgets need. The moc include has to follow the
// class, since the class is defined in this source file.
QTEST_MAIN(tst_HomeScreenConfig)
#include "tst_homescreenconfig.moc"
