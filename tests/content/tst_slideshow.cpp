/*
 * Exercises the slideshow page from the outside, through its widgets, its public calls and the
 * files it leaves in a playlist folder. The usual path is to fill a source folder or write an
 * index.xml, build and reset a page, add files or load the index, write the index, then let the
 * clean-up delete unnamed files and copy new ones in. Results are read back from the table and
 * from the XML on disk. The tests share only a temporary folder, made afresh before each one, so
 * none depends on another having run. Lambdas stand in for the file dialog, the stream prompt and,
 * where starts are counted, the upload.
 */
#include "content/slideshow.h"
#include "dialogs/support/formtesting.h"

#include <QCheckBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

namespace {

// A failed QVERIFY in a helper records the failure but returns from the helper alone, so the
// calling test runs on. The default side gives a 16 by 16 image; passing another side yields a
// picture that differs in size as well as colour.
void writePicture(const QString &path, QColor color, int side = 16)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

// WriteOnly truncates, so an existing file, such as the index a page has just written, is replaced
// whole. The data is flushed when the QFile goes out of scope, so a page may read the file as soon
// as this returns.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, the same as a file of no bytes. Where
// the difference matters, check for existence as well.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One table line as the user sees it: texts, not parsed values, so a video's blank duration stays
// distinct from "0".
struct Row
{
    QString name;
    QString duration;
};

// Reads column 1 as the name and column 2 as the duration. Both cells must hold an item in every
// row, because item() returns null for an unset cell and the result is dereferenced here.
QList<Row> rows(Slideshow &page)
{
    QTableWidget *table = formChild<QTableWidget>(page, "twItems");
    QList<Row> out;
    for (int r = 0; r < table->rowCount(); ++r)
        out.append({table->item(r, 1)->text(), table->item(r, 2)->text()});
    return out;
}

QStringList names(Slideshow &page)
{
    QStringList out;
    for (const Row &row : rows(page))
        out << row.name;
    return out;
}

// The user-defined items of the index, as "src|type|duration|fileSize".
QStringList indexItems(const QString &path, QDomElement *rootOut = nullptr)
{
    // A parse failure yields a list with one marker entry instead of an empty list, so a broken
    // index cannot pass for one without items. In that case rootOut is left untouched.
    QDomDocument document;
    if (!document.setContent(readBytes(path)))
        return {QStringLiteral("unreadable")};
    const QDomElement root = document.documentElement();
    if (rootOut)
        *rootOut = root;
    QStringList out;
    // If the User_Defined element is absent, QDom hands back a null element whose child list is
    // empty, so the result is an empty list and not a crash.
    const QDomNodeList items = root.firstChildElement(QStringLiteral("User_Defined")).childNodes();
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement e = items.at(i).toElement();
        out << QStringList{e.attribute(QStringLiteral("src")), e.attribute(QStringLiteral("type")),
                           e.attribute(QStringLiteral("duration")), e.attribute(QStringLiteral("fileSize"))}
                   .join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, apart from init and the slots ending in _data, which
// supply the rows for the test of the same name. The private section below holds plain helpers
// that are not run by themselves.
class tst_Slideshow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mediaTypeOf_data();
    void mediaTypeOf();
    void addingRows();
    void resetPageByDeviceType_data();
    void resetPageByDeviceType();
    void indexRoundTrip();
    void damagedIndexIsKeptAside();
    void syncBesideADamagedIndexKeepsItsMedia();
    void stagingCopiesRenamesAndCleans();
    void cleanUpHoldsBackAndSync();
    void sameBaseNameStaysApart();
    void editedIndexCannotReachOtherFiles();
    void namesAreJudgedByTheirSteps_data();
    void namesAreJudgedByTheirSteps();
    void unsendableNamesAreRefused();
    void failedRenameKeepsTheSourceNamed();
    void noFolderTouchesNothing();
    void dragAndWheel();
    void backClosesThePage();

private:
    // Held by pointer so that init() can replace it; dropping the old QTemporaryDir deletes its
    // folder with all the files in it.
    std::unique_ptr<QTemporaryDir> _dir;
    // The playlist folder lies one level below the temporary root, which leaves room for files
    // just outside it that a ".." step would reach.
    QString folder() const { return _dir->filePath(QStringLiteral("playlist")); }
    QString source(const QString &name) const { return _dir->filePath(QStringLiteral("src/") + name); }
    // Gives a page for device type 1 with no firmware text. The index is not loaded here, so a
    // test that starts from a stored playlist has to call loadIndex() itself; otherwise files
    // already in the folder are named by no row.
    std::unique_ptr<Slideshow> newPage()
    {
        auto page = std::make_unique<Slideshow>(folder(), nullptr);
        page->resetPage(1, QString());
        return page;
    }
    void addFiles(Slideshow &page, const QStringList &files)
    {
        // The list is captured by value, so the chooser stays valid after this call. The click
        // runs the page's slot before it returns, which lets callers inspect the table straight
        // away.
        page.setFileChooser([files](const QString &) { return files; });
        formChild<QPushButton>(page, "btnAddFile")->click();
    }
    // Does what a user's sync does to the folder: writes the index, then cleans up and copies.
    // cleanUpFiles() returns true when nothing had to be copied; on false the copies go on in the
    // event loop, which the QTRY macro keeps running for up to five seconds.
    void sync(Slideshow &page)
    {
        page.writeIndex();
        // "Back" stays disabled until the copies have ended.
        if (!page.cleanUpFiles())
            QTRY_VERIFY_WITH_TIMEOUT(formChild<QPushButton>(page, "btnOK")->isEnabled(), 5000);
    }
};

// Runs before every test and also before every data row, so a row never sees files left by the one
// before it.
void tst_Slideshow::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QDir().mkpath(_dir->filePath(QStringLiteral("src"))));
}

// The expected kinds are 0 for a picture, 1 for a video and -1 for neither. Upper-case extensions
// are included because the match must ignore case.
void tst_Slideshow::mediaTypeOf_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("upper-case picture") << "A.PNG" << 0;
    QTest::newRow("jpeg") << "/x/y.jpeg" << 0;
    QTest::newRow("3gp video") << "clip.3gp" << 1;
    QTest::newRow("wmv") << "clip.WMV" << 1;
    QTest::newRow("no extension") << "rtsp://host/live" << -1;
    QTest::newRow("other") << "notes.txt" << -1;
}

void tst_Slideshow::mediaTypeOf()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(Slideshow::mediaTypeOf(name), kind);
}

void tst_Slideshow::addingRows()
{
    auto page = newPage();
    // Four files are offered but only two may join. The broken .jpg shows that a picture extension
    // is not enough when the content cannot be read, while the .3gp is taken although its content
    // is no video.
    writePicture(source(QStringLiteral("a.PNG")), Qt::red);
    writeBytes(source(QStringLiteral("clip.3gp")), "not really a video");
    writeBytes(source(QStringLiteral("broken.jpg")), "\xff\xd8 this is no jpeg");
    writeBytes(source(QStringLiteral("notes.txt")), "text");
    addFiles(*page, {source(QStringLiteral("a.PNG")), source(QStringLiteral("clip.3gp")),
                     source(QStringLiteral("broken.jpg")), source(QStringLiteral("notes.txt"))});
    QString url;
    // The prompt captures url by reference, so one lambda gives a different answer at each click,
    // depending on what was assigned just before.
    page->setStreamPrompt([&url] { return url; });
    url = QStringLiteral("rtsp://127.0.0.1/live/cam.jpg");
    formChild<QPushButton>(*page, "btnAddOnline")->click();
    url = QStringLiteral("rtsp://127.0.0.1/live");
    formChild<QPushButton>(*page, "btnAddOnline")->click();
    url.clear();
    formChild<QPushButton>(*page, "btnAddOnline")->click(); // an empty answer adds nothing

    const QList<Row> r = rows(*page);
    // Two accepted files plus two streams make four rows, in the order they were added. Pictures
    // start with a duration of 10; videos and the stream without a picture extension have a blank
    // one.
    QCOMPARE(r.size(), 4);
    QCOMPARE(r.at(0).name, source(QStringLiteral("a.PNG")));
    QCOMPARE(r.at(0).duration, QStringLiteral("10"));
    QCOMPARE(r.at(1).duration, QString());
    QCOMPARE(r.at(2).duration, QStringLiteral("10")); // a stream ending in a picture extension
    QCOMPARE(r.at(3).duration, QString());

    // Only pictures keep a duration: an edit of the video's is undone.
    QTableWidget *table = formChild<QTableWidget>(*page, "twItems");
    table->item(1, 2)->setText(QStringLiteral("30"));
    // The slot is called by name with the row and the new text, so the check does not depend on
    // how the page wires up cell edits. It must put the blank text back.
    QMetaObject::invokeMethod(page.get(), "duration_changed", Q_ARG(int, 1), Q_ARG(QString, QStringLiteral("30")));
    QCOMPARE(table->item(1, 2)->text(), QString());

    // Selecting enables the delete button, deleting the last row disables it.
    QPushButton *remove = formChild<QPushButton>(*page, "btnDeleteFile");
    QVERIFY(!remove->isEnabled());
    for (int i = 0; i < 4; ++i) {
        // The selection is made anew each round, since the selected row has just been deleted. Row
        // 0 exists in all four rounds, as the table shrinks from 4 rows to 0.
        table->selectRow(0);
        QVERIFY(remove->isEnabled());
        remove->click();
    }
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!remove->isEnabled());
}

// The last two rows straddle the full-screen limit: 2.6.0 just meets it and 2.5.9 just misses it.
// The latter also carries a leading "v", so both spellings of a firmware version are covered.
void tst_Slideshow::resetPageByDeviceType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<bool>("allRows");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("type 6: overview only") << 6 << QString() << false << false;
    QTest::newRow("type 1 at the minimum") << 1 << "2.6.0" << true << true;
    QTest::newRow("type 1 below it") << 1 << "v2.5.9" << true << false;
}

void tst_Slideshow::resetPageByDeviceType()
{
    QFETCH(int, type);
    QFETCH(QString, firmware);
    QFETCH(bool, allRows);
    QFETCH(bool, fullScreen);
    Slideshow page(folder(), nullptr);
    // isVisible() is true only when the parents are shown too, so without this call every
    // visibility check below would see false.
    page.show();
    page.resetPage(type, firmware);
    for (const char *frame : {"frmProductIntro", "frmSetupGuide", "frmUsage", "frmJoinMetting"})
        QCOMPARE(formChild<QWidget>(page, frame)->isVisible(), allRows);
    for (const char *box : {"cb1", "cb2", "cb4", "cb5"})
        QCOMPARE(formChild<QCheckBox>(page, box)->isChecked(), allRows);
    // The third box and the overview frame are expected on for both device types, unlike the other
    // four boxes and frames, which follow allRows.
    QVERIFY(formChild<QCheckBox>(page, "cb3")->isChecked());
    QVERIFY(formChild<QWidget>(page, "frmOverview")->isVisible());
    for (const char *spin : {"sb3", "sb4", "sb5"})
        QCOMPARE(formChild<QSpinBox>(page, spin)->value(), 20);
    QCOMPARE(formChild<QWidget>(page, "wgFullScrCtl")->isVisible(), fullScreen);
}

void tst_Slideshow::indexRoundTrip()
{
    {
        // First open: the reset state becomes the index.
        Slideshow page(folder(), nullptr);
        page.resetPage(6, QString());
        // With no index.xml in the folder, loading writes one from the current widget state.
        // resetPage() therefore has to come first, as it sets the values that end up in the file.
        page.loadIndex();
        QDomElement root;
        QCOMPARE(indexItems(page.indexPath(), &root), QStringList());
        QCOMPARE(root.attribute(QStringLiteral("enable_full")), QStringLiteral("false"));
        const QDomNodeList preload = root.firstChildElement(QStringLiteral("Preload")).childNodes();
        // The five Preload entries follow the order of the check boxes, so entry 0 is cb1, off for
        // type 6, and entry 2 is the one whose duration comes from sb3, here 20.
        QCOMPARE(preload.size(), 5);
        QCOMPARE(preload.at(0).toElement().attribute(QStringLiteral("enabled")), QStringLiteral("false"));
        QCOMPARE(preload.at(2).toElement().attribute(QStringLiteral("duration")), QStringLiteral("20"));
        QVERIFY(readBytes(page.indexPath()).startsWith("<?xml version='1.0' encoding='UTF-8'?>"));
        // The user's playlist is readable by its owner alone.
        const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
        QCOMPARE(QFile::permissions(page.indexPath()) & ~user, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    // Stored values reach hidden rows too; a duration that is no number loads as the minimum.
    writePicture(folder() + QStringLiteral("/kept.png"), Qt::blue);
    // Only four Preload entries are given, to leave cb5 without one. Of the user's items, just
    // kept.png exists on disk: a missing picture is dropped on load, while a missing video and a
    // stream are kept.
    writeBytes(folder() + QStringLiteral("/index.xml"),
               "<?xml version='1.0' encoding='UTF-8'?><QDV_Slideshow Version=\"1.0\" enable_full=\"true\"><Preload>"
               "<item src=\"video_1.mp4\" enabled=\"true\"/><item src=\"video_2.mp4\" enabled=\"false\"/>"
               "<item src=\"slide_1.png\" duration=\"abc\" enabled=\"false\"/>"
               "<item src=\"slide_2.png\" duration=\"45\" enabled=\"true\"/></Preload><User_Defined>"
               "<item src=\"kept.png\" duration=\"12\" isStreaming=\"false\"/>"
               "<item src=\"gone.png\" duration=\"12\" isStreaming=\"false\"/>"
               "<item src=\"missing.mp4\" isStreaming=\"false\"/>"
               "<item src=\"rtsp://127.0.0.1/x\" isStreaming=\"true\"/></User_Defined></QDV_Slideshow>");
    Slideshow page(folder(), nullptr);
    page.resetPage(6, QString());
    page.loadIndex();
    QVERIFY(formChild<QCheckBox>(page, "cb1")->isChecked());
    QVERIFY(!formChild<QCheckBox>(page, "cb2")->isChecked());
    QVERIFY(!formChild<QCheckBox>(page, "cb3")->isChecked());
    // Unticking a box disables its spin box, yet the value is still loaded: "abc" ends as 3 in
    // sb3.
    QVERIFY(!formChild<QSpinBox>(page, "sb3")->isEnabled());
    QCOMPARE(formChild<QSpinBox>(page, "sb3")->value(), 3);
    QCOMPARE(formChild<QSpinBox>(page, "sb4")->value(), 45);
    // The tick comes from loading and not from the reset, which leaves cb5 off for type 6.
    QVERIFY(formChild<QCheckBox>(page, "cb5")->isChecked()); // missing entry: the default
    QCOMPARE(names(page), (QStringList{QStringLiteral("kept.png"), QStringLiteral("missing.mp4"),
                                       QStringLiteral("rtsp://127.0.0.1/x")}));
    QCOMPARE(rows(page).at(0).duration, QStringLiteral("12"));
    page.writeIndex();
    QDomElement root;
    const QStringList items = indexItems(page.indexPath(), &root);
    // The full-screen switch is hidden for this type, so it is written as off.
    QCOMPARE(root.attribute(QStringLiteral("enable_full")), QStringLiteral("false"));
    // The file size tells the three cases apart: the real size for a file in the folder, 0 for a
    // file that is not there and -1 for a stream. A video's blank duration is written as 0.
    QCOMPARE(items.at(0), QStringLiteral("kept.png|picture|12|%1").arg(QFileInfo(folder() + "/kept.png").size()));
    QCOMPARE(items.at(1), QStringLiteral("missing.mp4|video|0|0"));
    QCOMPARE(items.at(2), QStringLiteral("rtsp://127.0.0.1/x|video|0|-1"));
    const QDomNodeList preload = root.firstChildElement(QStringLiteral("Preload")).childNodes();
    // Hidden preload rows keep their stored state through a write, in contrast to the hidden
    // full-screen switch above: cb1 was read as "true" and goes out as "true".
    QCOMPARE(preload.at(0).toElement().attribute(QStringLiteral("enabled")), QStringLiteral("true"));
}

void tst_Slideshow::damagedIndexIsKeptAside()
{
    // Cut off in the middle of a tag, so the XML parser must reject it. The same bytes are
    // compared twice below, after the load and after the sync, to show that the set-aside file is
    // moved or copied unchanged and then left alone.
    writeBytes(folder() + QStringLiteral("/index.xml"), "<QDV_Slideshow><broken");
    auto page = newPage();
    page->loadIndex();
    QCOMPARE(readBytes(folder() + QStringLiteral("/index.xml.damaged")), QByteArray("<QDV_Slideshow><broken"));
    QVERIFY(!formChild<QLabel>(*page, "labelInfo")->text().isEmpty());
    // Only a running upload or copy blocks "Sync": it may write a fresh index, the damaged one
    // is kept aside.
    QVERIFY(formChild<QPushButton>(*page, "btnUpload")->isEnabled());
    QCOMPARE(rows(*page).size(), 0);

    // The user builds the playlist again and syncs: the set-aside index is the only copy of the
    // old playlist, and it may name any file of the folder, so the clean-up leaves them be.
    writeBytes(folder() + QStringLiteral("/leftover.png"), "unnamed");
    sync(*page);
    QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/leftover.png")));
    QCOMPARE(readBytes(folder() + QStringLiteral("/index.xml.damaged")), QByteArray("<QDV_Slideshow><broken"));
}

void tst_Slideshow::syncBesideADamagedIndexKeepsItsMedia()
{
    writePicture(folder() + QStringLiteral("/old.png"), Qt::blue);
    writeBytes(folder() + QStringLiteral("/clip.mp4"), "old clip");
    writeBytes(folder() + QStringLiteral("/index.xml"),
               "<QDV_Slideshow><preload/><user><item src=\"old.png\"/><item src=\"clip.mp4\"");
    auto page = newPage();
    page->loadIndex();
    QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/index.xml.damaged")));

    // A new playlist of another picture, synced: it reaches the folder, the old media stay.
    writePicture(source(QStringLiteral("new.png")), Qt::red);
    addFiles(*page, {source(QStringLiteral("new.png"))});
    page->setUploadStarter([] { return -1; });
    sync(*page);
    QCOMPARE(names(*page), QStringList{QStringLiteral("new.png")});
    QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/new.png")));
    QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/old.png")));
    QCOMPARE(readBytes(folder() + QStringLiteral("/clip.mp4")), QByteArray("old clip"));

    // Once the user has cleared the damaged index away, the next Sync takes what nothing names.
    QVERIFY(QFile::remove(folder() + QStringLiteral("/index.xml.damaged")));
    // new.png is in the folder by now and still named by a row, so this pass only deletes. The two
    // old media go because no row names them and no set-aside index is present any longer.
    sync(*page);
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/old.png")));
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/clip.mp4")));
    QVERIFY(QFileInfo::exists(folder() + QStringLiteral("/new.png")));
}

void tst_Slideshow::stagingCopiesRenamesAndCleans()
{
    auto page = newPage();
    writePicture(source(QStringLiteral("x.png")), Qt::red);
    // A picture others may read: its copy in the playlist folder is the user's alone all the same.
    QVERIFY(QFile::setPermissions(source(QStringLiteral("x.png")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The older picture is 8 by 8 and the new one 16 by 16, so the byte comparison further down
    // shows which of them holds the name.
    writePicture(folder() + QStringLiteral("/x.png"), Qt::green, 8); // an older picture of that name
    writeBytes(folder() + QStringLiteral("/unused.png"), "old");
    writeBytes(folder() + QStringLiteral("/_x.png"), "a leftover of an earlier run");
    // The same source is listed twice on purpose: it must give one copy that both rows share, not
    // a second file with a numbered name.
    addFiles(*page, {source(QStringLiteral("x.png")), source(QStringLiteral("x.png"))});
    page->setStreamPrompt([] { return QStringLiteral("rtsp://127.0.0.1/live"); });
    formChild<QPushButton>(*page, "btnAddOnline")->click();
    int uploads = 0;
    page->setUploadStarter([&uploads] {
        ++uploads;
        return -1;
    });

    page->writeIndex();
    const qint64 size = QFileInfo(source(QStringLiteral("x.png"))).size();
    // Before the copy, the index names the picture by its full source path. Only after the copy
    // has ended is the index written again with the bare name, as the second look at it below
    // shows.
    QCOMPARE(indexItems(page->indexPath()).at(0),
             QStringLiteral("%1|picture|10|%2").arg(source(QStringLiteral("x.png"))).arg(size));
    QVERIFY(!page->cleanUpFiles());
    QVERIFY(!formChild<QPushButton>(*page, "btnOK")->isEnabled());
    // The upload begins once the copies have ended, and exactly once although two rows use the
    // file. "Back" is enabled again by that time.
    QTRY_COMPARE_WITH_TIMEOUT(uploads, 1, 5000);
    QVERIFY(formChild<QPushButton>(*page, "btnOK")->isEnabled());

    // Both rows name the one copy by its bare name; the new picture replaced the old one.
    QCOMPARE(names(*page), (QStringList{QStringLiteral("x.png"), QStringLiteral("x.png"),
                                        QStringLiteral("rtsp://127.0.0.1/live")}));
    QCOMPARE(readBytes(folder() + QStringLiteral("/x.png")), readBytes(source(QStringLiteral("x.png"))));
    const QFileDevice::Permissions user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    QCOMPARE(QFile::permissions(folder() + QStringLiteral("/x.png")) & ~user,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The listing is sorted by name, so the order is fixed. It proves at once that the unused
    // picture, the earlier "_x.png" and any working file of this run are gone.
    QCOMPARE(QDir(folder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("index.xml"), QStringLiteral("x.png")}));
    const QStringList items = indexItems(page->indexPath());
    QCOMPARE(items.at(0), QStringLiteral("x.png|picture|10|%1").arg(size));
    QCOMPARE(items.at(2), QStringLiteral("rtsp://127.0.0.1/live|video|0|-1"));

    // Everything in the folder now: nothing to copy, the upload goes on at once.
    page->writeIndex();
    QVERIFY(page->cleanUpFiles());
}

// The clean-up lets events through after each deletion: meanwhile "Back" and "Sync" are held,
// so the page neither closes mid-copy nor starts a second upload.
void tst_Slideshow::cleanUpHoldsBackAndSync()
{
    auto page = newPage();
    // Several unnamed files give the clean-up something to delete, and so moments at which it lets
    // events through.
    for (int i = 0; i < 3; ++i)
        writeBytes(folder() + QStringLiteral("/unused%1.png").arg(i), "old");
    writePicture(source(QStringLiteral("x.png")), Qt::red);
    addFiles(*page, {source(QStringLiteral("x.png"))});
    int uploads = 0;
    page->setUploadStarter([&uploads] {
        ++uploads;
        return -1;
    });
    QSignalSpy closed(page.get(), &Slideshow::myClose);
    auto *back = formChild<QPushButton>(*page, "btnOK");
    auto *syncButton = formChild<QPushButton>(*page, "btnUpload");
    QStringList seen;
    // A zero timer fires at the next chance events get, which here comes inside cleanUpFiles(), as
    // the test runs no event loop before that. The list "seen" is checked right after the call
    // returns, so an entry in it shows that the lambda ran in the middle of the clean-up.
    QTimer::singleShot(0, page.get(), [&] {
        seen << QStringLiteral("back %1, sync %2").arg(back->isEnabled()).arg(syncButton->isEnabled());
        // The slots are invoked directly because click() does nothing on a disabled button. This
        // demands that the slots themselves refuse to act, and not just that the buttons look
        // disabled.
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnOK_clicked"));
        QVERIFY(QMetaObject::invokeMethod(page.get(), "on_btnUpload_clicked"));
    });

    page->writeIndex();
    QVERIFY(!page->cleanUpFiles());
    QCOMPARE(seen, QStringList{QStringLiteral("back 0, sync 0")});
    // The deletions are over but the copy is still running, so "Back" has to stay disabled until
    // the upload has been started.
    QVERIFY(!back->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(uploads, 1, 5000);
    QVERIFY(back->isEnabled());
    QVERIFY(syncButton->isEnabled());
    QCOMPARE(closed.count(), 0);
    QCOMPARE(QDir(folder()).entryList(QDir::Files), (QStringList{QStringLiteral("index.xml"), QStringLiteral("x.png")}));

    // Nothing to copy: both are given back as they were.
    page->writeIndex();
    QVERIFY(page->cleanUpFiles());
    QVERIFY(back->isEnabled());
    QVERIFY(syncButton->isEnabled());
}

void tst_Slideshow::sameBaseNameStaysApart()
{
    QVERIFY(QDir().mkpath(_dir->filePath(QStringLiteral("src/other"))));
    writePicture(source(QStringLiteral("p.png")), Qt::red);
    writePicture(source(QStringLiteral("other/p.png")), Qt::blue);
    auto page = newPage();
    addFiles(*page, {source(QStringLiteral("p.png")), source(QStringLiteral("other/p.png"))});
    sync(*page);
    // The first row keeps the plain name and the second gets a number before the extension, so
    // p.png becomes "p (2).png". The byte comparisons check that each name leads to its own
    // picture and that the two were not swapped.
    QCOMPARE(names(*page), (QStringList{QStringLiteral("p.png"), QStringLiteral("p (2).png")}));
    QCOMPARE(readBytes(folder() + QStringLiteral("/p.png")), readBytes(source(QStringLiteral("p.png"))));
    QCOMPARE(readBytes(folder() + QStringLiteral("/p (2).png")), readBytes(source(QStringLiteral("other/p.png"))));
}

// Both items have names that lead out of the playlist folder or into a folder below it; neither
// may become a row. The write and clean-up that follow must then leave the outside picture alone.
void tst_Slideshow::editedIndexCannotReachOtherFiles()
{
    const QString outside = _dir->filePath(QStringLiteral("secret.png"));
    writePicture(outside, Qt::black);
    writeBytes(folder() + QStringLiteral("/index.xml"),
               "<QDV_Slideshow><Preload/><User_Defined>"
               "<item src=\"../secret.png\" isStreaming=\"false\"/>"
               "<item src=\"sub/secret.png\" isStreaming=\"false\"/>"
               "</User_Defined></QDV_Slideshow>");
    auto page = newPage();
    page->loadIndex();
    QCOMPARE(rows(*page).size(), 0);
    page->writeIndex();
    QVERIFY(page->cleanUpFiles());
    QVERIFY(QFileInfo::exists(outside));
}

// Only a ".." step leaves the folder: a name with dots inside it is an ordinary file of the
// playlist, and keeps its place through a sync and a reload.
void tst_Slideshow::namesAreJudgedByTheirSteps_data()
{
    // "@" stands for the temporary root, whose path is known only at run time. "../outside.png"
    // seen from the playlist folder and "@/src/../outside.png" lead to the same file.
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("file"); // where the picture lies, relative to the test folder
    QTest::addColumn<bool>("kept");
    QTest::newRow("dots inside a name") << "Q3..final.png" << "playlist/Q3..final.png" << true;
    QTest::newRow("dots leading a name") << "..hidden.png" << "playlist/..hidden.png" << true;
    QTest::newRow("a parent step") << "../outside.png" << "outside.png" << false;
    QTest::newRow("an absolute path with dots inside") << "@/src/a..b.png" << "src/a..b.png" << true;
    QTest::newRow("an absolute path with a parent step") << "@/src/../outside.png" << "outside.png" << false;
}

void tst_Slideshow::namesAreJudgedByTheirSteps()
{
    QFETCH(QString, src);
    QFETCH(QString, file);
    QFETCH(bool, kept);
    src.replace(QLatin1Char('@'), _dir->path());
    // The picture is made to exist in the refused cases too. A missing picture would be dropped on
    // load anyway, and the row's absence would then say nothing about its name.
    writePicture(_dir->filePath(file), Qt::darkCyan);
    writeBytes(folder() + QStringLiteral("/index.xml"),
               QStringLiteral("<QDV_Slideshow><Preload/><User_Defined><item src=\"%1\" duration=\"12\" "
                              "isStreaming=\"false\"/></User_Defined></QDV_Slideshow>")
                   .arg(src.toHtmlEscaped())
                   .toUtf8());
    auto page = newPage();
    page->loadIndex();
    QCOMPARE(names(*page), kept ? QStringList{src} : QStringList());
    if (!kept) {
        QVERIFY(page->cleanUpFiles());
        QVERIFY(QFileInfo::exists(_dir->filePath(file)));
        return;
    }
    // Staged and written back under the name it has in the folder, then read again.
    sync(*page);
    // For names already in the folder this changes nothing; the absolute path ending in
    // src/a..b.png is copied in and listed as "a..b.png" from then on.
    const QString name = QFileInfo(src).fileName();
    QCOMPARE(names(*page), QStringList{name});
    QVERIFY(QFileInfo::exists(folder() + QLatin1Char('/') + name));
    // Field 0 of the joined text is src. value(0) gives an empty string for an empty list, so a
    // lost item fails the comparison instead of tripping an assertion.
    QCOMPARE(indexItems(page->indexPath()).value(0).section(QLatin1Char('|'), 0, 0), name);
    auto reloaded = newPage();
    reloaded->loadIndex();
    QCOMPARE(names(*reloaded), QStringList{name});
}

// A copy whose finished file cannot take its name leaves the row naming the source it came
// from, which still holds the picture, not a name in the folder with no such file behind it.
// A file whose name a device's upload cannot carry (a double quote, a line break) never joins the
// playlist, and the page says why; one that an older index still names holds the upload back with
// the same reason before anything is sent.
void tst_Slideshow::unsendableNamesAreRefused()
{
    auto page = newPage();
    const QString quoted = source(QStringLiteral("Team \"A\".png"));
    const QString plain = source(QStringLiteral("Team A.png"));
    writePicture(quoted, Qt::red);
    writePicture(plain, Qt::blue);
    // Both files are offered in one go, to show that the refused name does not keep its acceptable
    // neighbour out.
    addFiles(*page, {quoted, plain});
    QCOMPARE(names(*page), QStringList{plain});
    QVERIFY(formChild<QLabel>(*page, "labelInfo")->text().contains(QStringLiteral("Team \"A\".png")));

    // An index of an older version that names such a file in the folder.
    sync(*page);
    // The quoted file has to lie in the folder, or loading would drop its row as a missing picture
    // and the upload check would never be reached.
    QVERIFY(QFile::copy(quoted, folder() + QStringLiteral("/Team \"A\".png")));
    QByteArray text = readBytes(page->indexPath());
    // Makes sure the text to be replaced is there, since a replace that finds nothing would
    // silently leave the index as it was. The quotes inside the name are written as entities to
    // keep the XML well formed.
    QVERIFY(text.contains("\"Team A.png\""));
    text.replace("\"Team A.png\"", "\"Team &quot;A&quot;.png\"");
    writeBytes(page->indexPath(), text);
    auto reopened = newPage();
    reopened->loadIndex();
    // Loading accepts the old entry, so the user can see the row; it is the upload slot called
    // next that holds it back.
    QCOMPARE(names(*reopened), QStringList{QStringLiteral("Team \"A\".png")});
    QVERIFY(QMetaObject::invokeMethod(reopened.get(), "on_btnUpload_clicked"));
    QVERIFY(formChild<QLabel>(*reopened, "labelInfo")->text().contains(QStringLiteral("Team \"A\".png")));
}

void tst_Slideshow::failedRenameKeepsTheSourceNamed()
{
    writePicture(source(QStringLiteral("taken.png")), Qt::red);
    // Something the rename cannot replace already has the name in the folder.
    QVERIFY(QDir().mkpath(folder() + QStringLiteral("/taken.png/inside")));
    auto page = newPage();
    addFiles(*page, {source(QStringLiteral("taken.png"))});
    sync(*page);
    QCOMPARE(names(*page), QStringList{source(QStringLiteral("taken.png"))});
    const QString stored = indexItems(page->indexPath()).value(0).section(QLatin1Char('|'), 0, 0);
    // The stored name has to lead to a real file. A bare "taken.png" would not be one, as that
    // name belongs to a directory in the playlist folder.
    QVERIFY2(QFileInfo(stored).isFile(), qPrintable(stored));
    // The copy's own file does not stay behind.
    QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/_taken.png")));
}

void tst_Slideshow::noFolderTouchesNothing()
{
    // An empty folder must switch all file work off. Joined carelessly with a file name it would
    // mean the working directory or the root, which is why index.xml is looked for in both places
    // below.
    Slideshow page(QString(), nullptr);
    page.resetPage(1, QString());
    QVERIFY(page.indexPath().isEmpty());
    writePicture(source(QStringLiteral("x.png")), Qt::red);
    addFiles(page, {source(QStringLiteral("x.png"))});
    page.writeIndex();
    page.loadIndex();
    // True although a row names a picture outside: without a folder there is nowhere to copy to,
    // so nothing is pending.
    QVERIFY(page.cleanUpFiles());
    QVERIFY(!QFileInfo::exists(QStringLiteral("index.xml")));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/index.xml")));
    QVERIFY(!formChild<QLabel>(page, "labelInfo")->text().isEmpty());
    QVERIFY(QFileInfo::exists(source(QStringLiteral("x.png"))));
}

void tst_Slideshow::dragAndWheel()
{
    auto page = newPage();
    page->show();
    QStringList files;
    for (int i = 1; i <= 5; ++i) {
        files << source(QStringLiteral("%1.png").arg(i));
        writePicture(files.last(), QColor(i * 40, 0, 0));
    }
    addFiles(*page, files);
    QTableWidget *table = formChild<QTableWidget>(*page, "twItems");
    // Press on the second row and move down over the third and fourth.
    table->setCurrentCell(1, 1);
    emit table->cellEntered(2, 1);
    table->setCurrentCell(2, 1);
    emit table->cellEntered(3, 1);
    QCOMPARE(names(*page), (QStringList{files[0], files[2], files[3], files[1], files[4]}));
    // Within a second of a wheel turn nothing moves.
    QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() delivers at once, so the drag that follows falls well inside the second after
    // the turn. The order must stay as it was before.
    QCoreApplication::sendEvent(table->verticalScrollBar(), &wheel);
    table->setCurrentCell(3, 1);
    emit table->cellEntered(4, 1);
    QCOMPARE(names(*page), (QStringList{files[0], files[2], files[3], files[1], files[4]}));
}

void tst_Slideshow::backClosesThePage()
{
    auto page = newPage();
    // The spy has to be attached before the click, as it records only what is emitted afterwards.
    // The signal carries the page's name and a flag, expected to be true here.
    QSignalSpy closed(page.get(), &Slideshow::myClose);
    formChild<QPushButton>(*page, "btnOK")->click();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().at(0).toString(), QStringLiteral("Slideshow"));
    QCOMPARE(closed.first().at(1).toBool(), true);
}

QTEST_MAIN(tst_Slideshow)
#include "tst_slideshow.moc"
