/*
 * Drives the local upgrade package handler from request to result. Each test writes
 * password-protected zip packages into a temporary folder, in some rows damages them, asks the
 * handler to unpack them, and then checks the result code, the folders on disk and the progress
 * reports. Requests run asynchronously: the static functions of a Recorder are set as callbacks,
 * and the test spins the event loop until one of them marks the request as done. The handler is a
 * singleton with one store on disk, so both store folders are emptied before each test row and a
 * running extraction is waited for after it.
 */
#include "core/mysetting.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/localupgradehelperfunc.h"
#include "upgrade/localupgradepackagehandler.h"
#include "upgrade/support/packagewriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/time.h>

using Handler = LocalUpgradePackageHandler;

namespace {

// Default for both writePackage() and run(), so a test that names no password writes and reads
// with the same one.
const QByteArray PassPhrase = Handler::DefaultPassPhrase;
// Milliseconds. The waiting macros return as soon as their condition holds, so the full time is
// spent only when a test fails.
constexpr int Wait = 30000;
// 3150049 bytes, on purpose not a whole number of MiB: the last progress report covers a partial
// MiB, and lowFreeSpace() relies on the size rounding down to 3 MiB.
constexpr qint64 LargeSize = 3 * 1024 * 1024 + 4321;

// One file to be written to a package. The name is handed on as it is, so tests can use names such
// as "../escape"; the data is the uncompressed content.
struct Entry
{
    QString name;
    QByteArray data;
};

// Builds info.xml with the application's own writer, so the tests follow its format. Only the id
// and the version vary; two packages with the same id but different versions still differ in
// content.
QByteArray infoXml(const QString &packageId, const QString &version = QStringLiteral("4.7.2.1188"))
{
    LocalUpgradeHelperFunc::PackageInfoXmlValue value;
    value.package_id = packageId;
    value.package_name = QStringLiteral("ZeloBeam B8 ") + version;
    value.series = QStringLiteral("ZB-B");
    value.model = QStringLiteral("ZB-B8");
    value.bsp_version_from = QStringLiteral("4.0.0");
    value.bsp_version_to = QStringLiteral("4.7.2");
    value.sw_version = version;
    // This single entry is what extract() expects back as sw_edition.
    value.entry_list.append({QStringLiteral("standard")});
    return LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value);
}

QByteArray image(qint64 size)
{
    return PackageWriter::image(size);
}

// The order matters: extract() knows empty.bin as index 3 and image.bin as index 4, other tests
// replace the data of the first entry, drop it, or enlarge the last one. Add new entries with
// those uses in mind.
QList<Entry> validEntries(const QString &packageId = QStringLiteral("ZB-B8_4.7.2"))
{
    return {{QStringLiteral("info.xml"), infoXml(packageId)},
            {QStringLiteral("update.xml"), "<update/>"},
            {QStringLiteral("update_4.x.xml"), "<update major=\"4\"/>"},
            {QStringLiteral("empty.bin"), QByteArray()},
            {QStringLiteral("image.bin"), image(LargeSize)}};
}

// Creates an archive at the path. An empty list is allowed and gives an archive without entries,
// which extract_data() needs.
bool writePackage(const QString &path, const QList<Entry> &entries, const QByteArray &password = PassPhrase)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    for (const Entry &entry : entries) {
        if (!PackageWriter::addEntry(zip, entry.name, entry.data, password))
            return false;
    }
    zip.close();
    // close() returns nothing, and the central directory is written only there, so the error code
    // has to be read afterwards.
    return zip.getZipError() == 0;
}

// Each byte goes through quint8 first, because a signed char such as 0xF0 would otherwise spread
// its sign bit over the higher bytes. The caller must make sure that four bytes exist at the
// position.
quint32 readLe32(const QByteArray &data, qsizetype at)
{
    return quint32(quint8(data[at])) | quint32(quint8(data[at + 1])) << 8 | quint32(quint8(data[at + 2])) << 16
         | quint32(quint8(data[at + 3])) << 24;
}

// Lowest byte first: 0x12345678 is stored as 78 56 34 12. The array keeps its length, so no offset
// in the archive moves.
void writeLe32(QByteArray &data, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = char((value >> (8 * i)) & 0xff);
}

// Changes a 32-bit field of an entry's central directory record (16 CRC, 24 uncompressed size).
bool patchCentralField(const QString &path, const QByteArray &name, int field, qint64 delta)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    // Walks from one central record signature to the next until the name fits. The record holds
    // the name's length at offset 28 and the name itself at offset 46. Only this record is
    // changed; the entry's local header and data stay as written.
    for (qsizetype at = data.indexOf("PK\x01\x02"); at >= 0; at = data.indexOf("PK\x01\x02", at + 4)) {
        const int nameLength = quint8(data[at + 28]) | quint8(data[at + 29]) << 8;
        if (data.mid(at + 46, nameLength) != name)
            continue;
        // The sum is cut to 32 bits, so a negative delta works as well: 3150049 with -100000
        // becomes 3050049, and a CRC of 0xffffffff plus 1 wraps to 0.
        writeLe32(data, at + field, quint32(readLe32(data, at + field) + delta));
        // readAll() left the position at the end of the file; without going back the data would be
        // appended instead of replacing the old bytes.
        file.seek(0);
        return file.write(data) == data.size();
    }
    return false;
}

// Takes a snapshot of all paths below a folder, with subfolders and hidden entries included, so
// that a stray empty folder shows up too. Two snapshots subtracted give what a request has added.
QSet<QString> filesUnder(const QString &folder)
{
    QSet<QString> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

// Sets the access and the modification time together, in whole seconds. It works on folders too,
// which is what the sorting test needs.
void setModified(const QString &path, qint64 secondsSinceEpoch)
{
    const timeval times[2] = {{time_t(secondsSinceEpoch), 0}, {time_t(secondsSinceEpoch), 0}};
    QVERIFY(utimes(QFile::encodeName(path).constData(), times) == 0);
}

// The arguments of one progress callback, kept in the order in which they arrived.
struct Progress
{
    int entryCount;
    int entryIndex;
    qint64 entrySize;
    qint64 entryDone;
};

// What the handler reported for one request.
struct Recorder
{
    bool done = false;
    // Neither success (0) nor a negative error, so a callback that never came cannot pass for a
    // result.
    int result = 1;
    bool hadInfo = false;
    Handler::PackageInfo info;
    QList<Progress> progress;
    bool cancelOnProgress = false;
    // -2 means that run() leaves the handler's own free space lookup in place. -1 is not usable
    // for this, since a test row passes it as "unknown".
    qint64 freeSpace = -2;

    // Ends an info request, as onFinished() ends a whole one. The info pointer is null on failure;
    // its content is copied, so the test can read it after the callback has returned.
    static void onInfo(void *context, int result, const Handler::PackageInfo *info)
    {
        auto *self = static_cast<Recorder *>(context);
        self->done = true;
        self->result = result;
        self->hadInfo = info != nullptr;
        if (info)
            self->info = *info;
    }
    static void onProgress(void *context, int count, int index, qint64 size, qint64 done)
    {
        auto *self = static_cast<Recorder *>(context);
        self->progress.append({count, index, size, done});
        // The last report of an entry has done equal to size and does not cancel, so the cancel
        // always falls inside an entry.
        if (self->cancelOnProgress && done < size)
            Handler::getInstance()->cancelExtract();
    }
    static void onFinished(void *context, int result)
    {
        auto *self = static_cast<Recorder *>(context);
        self->done = true;
        self->result = result;
    }
    // Gives the same number for whatever path is asked about.
    static qint64 freeSpaceOf(void *context, const QString &)
    {
        return static_cast<Recorder *>(context)->freeSpace;
    }
};

// At namespace level because a Qt message handler gets no context pointer through which it could
// reach a test's own list.
QStringList logLines;

// Collects messages and does not pass them on, so nothing is printed while it is installed.
void captureLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    logLines << message;
}

} // namespace

// Qt Test runs the slots in this order, with init() and cleanup() around each data row, and pairs
// a test with the slot of the same name ending in _data. Q_OBJECT in a .cpp file is the reason for
// the .moc include at the end.
class tst_LocalUpgradePackageHandler final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void extract_data();
    void extract();
    void unpacksIntoPackageIdFolder_data();
    void unpacksIntoPackageIdFolder();
    void reusesOnlyTheSamePackage();
    void cancel_data();
    void cancel();
    void lowFreeSpace_data();
    void lowFreeSpace();
    void removalStaysInsideTheStore_data();
    void removalStaysInsideTheStore();
    void listsPackageFoldersNewestFirst();
    void passPhraseIsASettingAndNeverLogged();

private:
    // Runs one request to its end through the handler.
    void run(Recorder &recorder, bool infoMode, const QString &package, const QString &target = QString(),
             const QByteArray &password = PassPhrase);

    // Deleted with the test object. Tests use fixed file names in here and remove an older file
    // before writing.
    QTemporaryDir _packages;
    // The parent of the data folder, watched as a whole so that an entry escaping by a level or
    // two is noticed.
    QString _public;
    QString _tmp;
    QString _tmpInfo;
};

void tst_LocalUpgradePackageHandler::initTestCase()
{
    QVERIFY(_packages.isValid());
    Handler::getInstance()->initAgent();
    // absolutePath() gives the folder that holds the data folder: for /a/b/data it is /a/b.
    _public = QDir::cleanPath(QFileInfo(LocalUpgradeFolder::dataFolder()).absolutePath());
    _tmp = Handler::tmpFolderPath();
    _tmpInfo = Handler::tmpInfoFolderPath();
    QVERIFY(!_tmp.isEmpty() && !_tmpInfo.isEmpty());
    // Only this user reads or changes what goes to the devices.
    for (const QString &folder : {_tmp, _tmpInfo})
        QCOMPARE(int(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                                          | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther)),
                 0);
    // The package store must not lie inside the folder the packages are made in.
    QVERIFY(!_tmp.startsWith(_packages.path()));
}

void tst_LocalUpgradePackageHandler::init()
{
    Handler *handler = Handler::getInstance();
    // The provider set by an earlier row points to a Recorder on that test's stack, which is gone
    // by now.
    handler->setFreeSpaceProvider(nullptr, nullptr);
    QDir(_tmp).removeRecursively();
    QDir(_tmpInfo).removeRecursively();
    // Asked again after the removal because tests need the folders to be there:
    // removalStaysInsideTheStore() opens a file in the info folder without creating the folder
    // first.
    QVERIFY(!Handler::tmpFolderPath().isEmpty() && !Handler::tmpInfoFolderPath().isEmpty());
}

// Also runs after a failed test, so that no extraction is still writing when the next init()
// empties the store.
void tst_LocalUpgradePackageHandler::cleanup()
{
    QTRY_VERIFY_WITH_TIMEOUT(!Handler::getInstance()->isExtracting(), Wait);
}

// The recorder has to live until the request has reported, because the handler holds a pointer to
// it as callback context. All callbacks are set before the request starts; the target is used only
// for a whole package.
void tst_LocalUpgradePackageHandler::run(Recorder &recorder, bool infoMode, const QString &package,
                                         const QString &target, const QByteArray &password)
{
    Handler *handler = Handler::getInstance();
    handler->setPackageInfoCallback(Recorder::onInfo, &recorder);
    handler->setProgressCallback(Recorder::onProgress, &recorder);
    handler->setFinishedCallback(Recorder::onFinished, &recorder);
    if (recorder.freeSpace != -2)
        handler->setFreeSpaceProvider(Recorder::freeSpaceOf, &recorder);
    if (infoMode)
        handler->extractPackageInfo(package, QString::fromUtf8(password));
    else
        handler->extractPackage(package, QString::fromUtf8(password), target);
    // The request must be accepted and still pending when the call returns, even if there is
    // little to do. The result comes while the next line processes events, and the handler must be
    // idle again by then.
    QVERIFY(handler->isExtracting());
    QTRY_VERIFY_WITH_TIMEOUT(recorder.done, Wait);
    QVERIFY(!handler->isExtracting());
}

// Passed through the test table as int, which needs no metatype registration for the enum.
enum Damage { Intact, Truncated, SizeTooLarge, SizeTooSmall, WrongCrc };
// Any code of the zip reader: negative, and none of the handler's own.
constexpr int ReaderError = 1;

void tst_LocalUpgradePackageHandler::extract_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<bool>("infoMode");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("expected");

    const QList<Entry> valid = validEntries();
    QList<Entry> withoutInfo = valid;
    withoutInfo.removeFirst();
    QList<Entry> many;
    // Runs up to and including 4096, which makes 4097 entries, one more than the row name's limit.
    for (int i = 0; i <= 4096; ++i)
        many.append({QStringLiteral("f%1").arg(i), "x"});

    QTest::newRow("valid package") << valid << false << PassPhrase << int(Intact) << 0;
    QTest::newRow("valid package, info") << valid << true << PassPhrase << int(Intact) << 0;
    QTest::newRow("no info.xml, info") << withoutInfo << true << PassPhrase << int(Intact) << int(Handler::NothingToUnpack);
    // The zip reader refuses an archive without entries when it opens it.
    QTest::newRow("no entry at all") << QList<Entry>() << false << PassPhrase << int(Intact) << ReaderError;
    // Both entries have names but no bytes, so there are entries and still nothing to unpack.
    QTest::newRow("only empty entries") << QList<Entry>{{"a", {}}, {"b", {}}} << false << PassPhrase << int(Intact)
                                        << int(Handler::NothingToUnpack);
    QTest::newRow("more than 4096 entries") << many << false << PassPhrase << int(Intact) << int(Handler::NothingToUnpack);
    // 1048577 bytes, a single byte above 1 MiB.
    QTest::newRow("info.xml above 1 MiB, info")
        << QList<Entry>{{"info.xml", QByteArray(1024 * 1024 + 1, ' ')}} << true << PassPhrase << int(Intact)
        << int(Handler::NothingToUnpack);
    QTest::newRow("wrong pass phrase") << valid << false << QByteArray("not the pass phrase") << int(Intact) << ReaderError;
    QTest::newRow("wrong pass phrase, info") << valid << true << QByteArray("not the pass phrase") << int(Intact)
                                             << ReaderError;
    // Names with a folder, a way upwards, a backslash, an absolute path or a drive prefix, and the
    // two dot names. Each is appended to an otherwise valid package and must fail it as a whole,
    // in info mode too, although only info.xml would be unpacked there.
    for (const char *name : {"sub/image.bin", "../escape", "..\\escape", "/tmp/absolute-escape", "c:escape", "..", "."}) {
        QList<Entry> hostile = valid;
        hostile.append({QString::fromLatin1(name), "escaped"});
        QTest::addRow("entry named %s", name) << hostile << false << PassPhrase << int(Intact) << int(Handler::CannotWrite);
        QTest::addRow("entry named %s, info", name) << hostile << true << PassPhrase << int(Intact)
                                                    << int(Handler::CannotWrite);
    }
    QTest::newRow("truncated archive") << valid << false << PassPhrase << int(Truncated) << ReaderError;
    // This row and the CRC row expect one exact code; the truncated archive and the too small size
    // accept any code of the reader.
    QTest::newRow("size header above the data") << valid << false << PassPhrase << int(SizeTooLarge) << -103;
    QTest::newRow("size header below the data") << valid << false << PassPhrase << int(SizeTooSmall) << ReaderError;
    QTest::newRow("CRC mismatch") << valid << false << PassPhrase << int(WrongCrc) << -105;
}

// Writes the package of the row, damages it if asked, runs the request and compares the disk
// before and after. Failed requests need only the checks up to the mode split; the content and
// progress checks apply to a whole package that succeeded.
void tst_LocalUpgradePackageHandler::extract()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(bool, infoMode);
    QFETCH(QByteArray, password);
    QFETCH(int, damage);
    QFETCH(int, expected);

    const QString package = _packages.filePath(QStringLiteral("package.zpkg"));
    QFile::remove(package);
    QVERIFY(writePackage(package, entries));
    if (damage == Truncated) {
        QFile file(package);
        // The central directory stands at the end of a zip file, so cutting off the second half
        // removes it.
        QVERIFY(file.resize(file.size() / 2));
    } else if (damage == SizeTooLarge) {
        QVERIFY(patchCentralField(package, "image.bin", 24, 100000));
    } else if (damage == SizeTooSmall) {
        QVERIFY(patchCentralField(package, "image.bin", 24, -100000));
    } else if (damage == WrongCrc) {
        QVERIFY(patchCentralField(package, "image.bin", 16, 1));
    }

    const QSet<QString> before = filesUnder(_public);
    const QString target = _tmp + QStringLiteral("/pkg");
    Recorder recorder;
    run(recorder, infoMode, package, infoMode ? QString() : target, password);

    // ReaderError is a marker, not a code to compare with: any negative result passes except -557
    // to -554, the range kept for the handler itself.
    if (expected == ReaderError) {
        QVERIFY2(recorder.result < 0 && (recorder.result > -554 || recorder.result < -557),
                 qPrintable(QString::number(recorder.result)));
    } else {
        QCOMPARE(recorder.result, expected);
    }
    const QString folder = infoMode ? _tmpInfo : target;
    QSet<QString> expectedFiles;
    if (expected == 0) {
        for (const Entry &entry : entries) {
            if (!infoMode || entry.name == QLatin1String("info.xml"))
                expectedFiles << folder + u'/' + entry.name;
        }
        expectedFiles << folder;
    }
    // Nothing outside the one folder the package was meant for, and nothing left of a failure.
    const QSet<QString> added = filesUnder(_public) - before;
    // In info mode the folder already exists from init(), so it is missing from the added paths
    // but present in the expected ones. Taking it out of both sides makes one comparison fit both
    // modes; the next line checks the folder itself.
    QCOMPARE(added - QSet<QString>{folder}, expectedFiles - QSet<QString>{folder});
    QCOMPARE(QFileInfo::exists(folder), expected == 0);
    QVERIFY(!QFileInfo::exists(target + QLatin1String(Handler::PartSuffix)));
    if (infoMode) {
        QCOMPARE(recorder.hadInfo, expected == 0);
        if (expected == 0) {
            QCOMPARE(recorder.info.package_id, QStringLiteral("ZB-B8_4.7.2"));
            QCOMPARE(recorder.info.sw_edition, QStringLiteral("standard"));
            // The size of the zip file on disk, whereas extracted_size below is the sum of all
            // uncompressed entries, though only info.xml was unpacked: 9 + 19 + 0 + 3150049 bytes
            // plus info.xml itself.
            QCOMPARE(recorder.info.package_size, QFileInfo(package).size());
            qint64 sum = 0;
            for (const Entry &entry : entries)
                sum += entry.data.size();
            QCOMPARE(recorder.info.extracted_size, sum);
            // The handler must keep the info for later callers, not just hand it to the callback.
            QCOMPARE(Handler::getInstance()->packageInfo().package_id, recorder.info.package_id);
        }
        return;
    }
    if (expected != 0)
        return;
    qint64 sum = 0;
    for (const Entry &entry : entries) {
        QFile file(target + u'/' + entry.name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == entry.data);
        sum += entry.data.size();
    }
    // An exact match also rules out extra files with content in the folder.
    QCOMPARE(Handler::folderSize(target), sum);
    QCOMPARE(Handler::getInstance()->targetFolder(), target);
    // Progress: the empty entry once and complete, the large one at most once per MiB and at its end.
    int emptyRecords = 0;
    QList<qint64> largeDone;
    for (const Progress &p : std::as_const(recorder.progress)) {
        QCOMPARE(p.entryCount, entries.size());
        // Indexes count from zero in the order of validEntries(): 3 is empty.bin and 4 is
        // image.bin. Only the "valid package" row gets this far.
        if (p.entryIndex == 3) {
            ++emptyRecords;
            QCOMPARE(p.entryDone, 0);
            QCOMPARE(p.entrySize, 0);
        } else if (p.entryIndex == 4) {
            largeDone << p.entryDone;
        }
    }
    QCOMPARE(emptyRecords, 1);
    // Reports at 1, 2 and 3 MiB and one at the end make 4; one fewer is accepted, but the last has
    // to show the full size.
    QVERIFY(largeDone.size() >= 3 && largeDone.size() <= 4);
    QCOMPARE(largeDone.last(), LargeSize);
}

// "plain" tells whether the id may serve as the folder name. The other ids must not make the
// request fail; the package is then unpacked under a different name.
void tst_LocalUpgradePackageHandler::unpacksIntoPackageIdFolder_data()
{
    QTest::addColumn<QString>("packageId");
    QTest::addColumn<bool>("plain");

    QTest::newRow("plain id") << QStringLiteral("ZB-B8_4.7.2.1188") << true;
    QTest::newRow("climbs out") << QStringLiteral("../x") << false;
    QTest::newRow("parent") << QStringLiteral("..") << false;
    QTest::newRow("holds a slash") << QStringLiteral("a/b") << false;
    // Used as it stands, this name would make the finished folder look unfinished and keep it out
    // of the package list.
    QTest::newRow("named like a folder being filled") << QStringLiteral("ZB-B8.part") << false;
    QTest::newRow("101 characters") << QString(101, u'a') << false;
}

void tst_LocalUpgradePackageHandler::unpacksIntoPackageIdFolder()
{
    QFETCH(QString, packageId);
    QFETCH(bool, plain);

    const QString package = _packages.filePath(QStringLiteral("named.zpkg"));
    QFile::remove(package);
    QVERIFY(writePackage(package, validEntries(packageId)));
    Recorder info;
    run(info, true, package);
    QCOMPARE(info.result, 0);
    // The id is reported unchanged, even when it is unfit as a folder name.
    QCOMPARE(info.info.package_id, packageId);

    Recorder whole;
    // No target is given, so the handler has to choose the folder name itself.
    run(whole, false, package);
    QCOMPARE(whole.result, 0);
    const QString folder = Handler::getInstance()->targetFolder();
    // The folder must be a direct child of the store. With "../x" taken literally its parent would
    // be the data folder instead.
    QCOMPARE(QFileInfo(folder).absolutePath(), _tmp);
    if (plain)
        QCOMPARE(QFileInfo(folder).fileName(), packageId);
    else
        QVERIFY(QFileInfo(folder).fileName() != packageId);
    QCOMPARE(Handler::listPackageFolders(), QStringList{folder});
    LocalUpgradeHelperFunc::PackageInfoXmlValue stored;
    // The original id survives in the stored info.xml, so it can be read from there whatever the
    // folder is called.
    QVERIFY(LocalUpgradeHelperFunc::getPackageInfoXmlValue(folder + QStringLiteral("/info.xml"), &stored));
    QCOMPARE(stored.package_id, packageId);
}

void tst_LocalUpgradePackageHandler::reusesOnlyTheSamePackage()
{
    const QString package = _packages.filePath(QStringLiteral("reuse.zpkg"));
    const QString other = _packages.filePath(QStringLiteral("other.zpkg"));
    QFile::remove(package);
    QFile::remove(other);
    QVERIFY(writePackage(package, validEntries()));
    QList<Entry> otherEntries = validEntries();
    // Same id as the first package, but another version, so the id alone cannot tell the two
    // apart.
    otherEntries[0].data = infoXml(QStringLiteral("ZB-B8_4.7.2"), QStringLiteral("4.7.3.1"));
    QVERIFY(writePackage(other, otherEntries));
    const QString target = _tmp + QStringLiteral("/pkg");

    // A folder left half-filled by a crash holds no info.xml and is never handed out.
    QVERIFY(QDir().mkpath(target));
    QFile half(target + QStringLiteral("/update.xml"));
    QVERIFY(half.open(QIODevice::WriteOnly) && half.write("half") == 4);
    half.close();
    // Nor is a staging folder left by a killed extraction.
    QVERIFY(QDir().mkpath(target + QStringLiteral("-2.part")));
    Recorder first;
    run(first, false, package, target);
    QCOMPARE(first.result, 0);
    // The half-filled folder occupies the plain name, so the next number is taken. The leftover
    // "-2.part" does not block "-2" and must be gone afterwards.
    const QString fresh = target + QStringLiteral("-2");
    QCOMPARE(Handler::getInstance()->targetFolder(), fresh);
    // The 4 bytes of "half" are still alone in there: the occupied folder was neither completed
    // nor cleared.
    QCOMPARE(Handler::folderSize(target), 4);
    QVERIFY(!QFileInfo::exists(fresh + QLatin1String(Handler::PartSuffix)));

    // The same package again: found where it is, nothing is written.
    QFile marker(fresh + QStringLiteral("/marker"));
    // Unpacking again into a fresh folder would lose this file, so its survival proves the reuse.
    // It also shows that an extra file does not prevent the folder from being recognised.
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    Recorder again;
    run(again, false, package, target);
    QCOMPARE(again.result, 0);
    QCOMPARE(Handler::getInstance()->targetFolder(), fresh);
    QVERIFY(again.progress.isEmpty());
    QVERIFY(QFileInfo::exists(marker.fileName()));

    // Another package under the same id gets a folder of its own.
    Recorder another;
    run(another, false, other, target);
    QCOMPARE(another.result, 0);
    // The plain name belongs to the half-filled folder and "-2" to the first package, which leaves
    // "-3". The list counts all three.
    QCOMPARE(Handler::getInstance()->targetFolder(), target + QStringLiteral("-3"));
    QCOMPARE(Handler::listPackageFolders().size(), 3);
}

void tst_LocalUpgradePackageHandler::cancel_data()
{
    QTest::addColumn<bool>("duringEntry");
    QTest::addColumn<bool>("infoMode");

    QTest::newRow("right after the request") << false << false;
    QTest::newRow("right after the request, info") << false << true;
    QTest::newRow("during the large entry") << true << false;
}

// Does not use run(), because it has to act between the request and its end.
void tst_LocalUpgradePackageHandler::cancel()
{
    QFETCH(bool, duringEntry);
    QFETCH(bool, infoMode);

    const QString package = _packages.filePath(QStringLiteral("cancel.zpkg"));
    QList<Entry> entries = validEntries();
    // Long enough that the GUI thread's cancel arrives while the entry is still being written.
    entries.last().data = image(duringEntry ? 64 * 1024 * 1024 : LargeSize);
    QFile::remove(package);
    QVERIFY(writePackage(package, entries));

    Handler *handler = Handler::getInstance();
    Recorder recorder;
    recorder.cancelOnProgress = duringEntry;
    handler->setPackageInfoCallback(Recorder::onInfo, &recorder);
    handler->setProgressCallback(Recorder::onProgress, &recorder);
    handler->setFinishedCallback(Recorder::onFinished, &recorder);
    const QString target = _tmp + QStringLiteral("/pkg");
    if (infoMode)
        handler->extractPackageInfo(package, QString::fromUtf8(PassPhrase));
    else
        handler->extractPackage(package, QString::fromUtf8(PassPhrase), target);
    // No event has been processed since the request, so this cancel comes before any callback. The
    // request still counts as running until it has reported, which is why the next one is dropped.
    if (!duringEntry)
        handler->cancelExtract();
    // A second request while one runs is dropped and changes nothing of the first.
    handler->extractPackage(package, QString::fromUtf8(PassPhrase), _tmp + QStringLiteral("/second"));
    QCOMPARE(handler->targetFolder(), infoMode ? _tmpInfo : target);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.done, Wait);

    QCOMPARE(recorder.result, int(Handler::Cancelled));
    // In info mode this folder existed before the request, so a cancel has to remove it and not
    // just leave it empty.
    QVERIFY(!QFileInfo::exists(infoMode ? _tmpInfo : target));
    QVERIFY(!QFileInfo::exists(target + QLatin1String(Handler::PartSuffix)));
    QVERIFY(!QFileInfo::exists(_tmp + QStringLiteral("/second")));
    QVERIFY(Handler::listPackageFolders().isEmpty());
}

void tst_LocalUpgradePackageHandler::lowFreeSpace_data()
{
    QTest::addColumn<bool>("infoMode");
    QTest::addColumn<qint64>("freeSpace");
    QTest::addColumn<int>("expected");

    // The package's entries take 3 MiB and a little more: whole MiB are compared.
    QTest::newRow("whole package, 2 MiB free") << false << qint64(2 * 1048576) << int(Handler::NotEnoughSpace);
    // Info mode asks for the room of the whole package too, although it writes just info.xml.
    QTest::newRow("info, 2 MiB free") << true << qint64(2 * 1048576) << int(Handler::NotEnoughSpace);
    // An unknown amount is treated as too little, not as enough.
    QTest::newRow("whole package, free space unknown") << false << qint64(-1) << int(Handler::NotEnoughSpace);
    // The entries take a little over 3150077 bytes, which is 3 in whole MiB, so 3 free MiB pass
    // and 2 do not.
    QTest::newRow("whole package, 3 MiB free") << false << qint64(3 * 1048576) << 0;
}

void tst_LocalUpgradePackageHandler::lowFreeSpace()
{
    QFETCH(bool, infoMode);
    QFETCH(qint64, freeSpace);
    QFETCH(int, expected);

    const QString package = _packages.filePath(QStringLiteral("space.zpkg"));
    QFile::remove(package);
    QVERIFY(writePackage(package, validEntries()));
    Recorder recorder;
    recorder.freeSpace = freeSpace;
    const QString target = _tmp + QStringLiteral("/pkg");
    run(recorder, infoMode, package, target);
    QCOMPARE(recorder.result, expected);
    QCOMPARE(QFileInfo::exists(infoMode ? _tmpInfo : target), expected == 0);
    // A refusal has to come before the first entry is started.
    if (expected != 0)
        QVERIFY(recorder.progress.isEmpty());
}

// Paths are relative to the data folder, so "tmp" is the store and "tmpInfo" the info folder. The
// store itself must stay, while the info folder may be removed as a whole.
void tst_LocalUpgradePackageHandler::removalStaysInsideTheStore_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("removed");

    QTest::newRow("package folder") << QStringLiteral("tmp/pkg") << true;
    QTest::newRow("info folder itself") << QStringLiteral("tmpInfo") << true;
    QTest::newRow("the whole store") << QStringLiteral("tmp") << false;
    QTest::newRow("the data folder") << QStringLiteral(".") << false;
    // Begins inside the store as text, but resolves to the "outside" folder, so comparing the
    // start of the string would not be enough.
    QTest::newRow("climbing out of a package folder") << QStringLiteral("tmp/pkg/../../outside") << false;
    QTest::newRow("a link in the store to a folder outside") << QStringLiteral("tmp/link") << false;
    QTest::newRow("a path through that link") << QStringLiteral("tmp/link/inner") << false;
    QTest::newRow("a folder outside the store") << QStringLiteral("outside") << false;
}

void tst_LocalUpgradePackageHandler::removalStaysInsideTheStore()
{
    QFETCH(QString, path);
    QFETCH(bool, removed);

    const QString data = LocalUpgradeFolder::dataFolder();
    const QString outside = data + QStringLiteral("/outside");
    // "outside" lies in the data folder next to the store. It holds the file that must survive in
    // each row, whichever link or path leads to it.
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/inner")));
    QFile kept(outside + QStringLiteral("/inner/kept"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    QVERIFY(QDir().mkpath(_tmp + QStringLiteral("/pkg")));
    QVERIFY(QFile::link(outside, _tmp + QStringLiteral("/link")));
    // A link inside a package folder goes with the folder; what it points to stays.
    QVERIFY(QFile::link(outside + QStringLiteral("/inner"), _tmp + QStringLiteral("/pkg/inner-link")));
    QVERIFY(QFile::link(kept.fileName(), _tmp + QStringLiteral("/pkg/kept-link")));
    QFile info(_tmpInfo + QStringLiteral("/info.xml"));
    QVERIFY(info.open(QIODevice::WriteOnly));
    info.close();

    const QString full = data + u'/' + path;
    QCOMPARE(Handler::clearFolder(full), removed);
    // The setup above makes each path of the table exist, the one through the link included, so a
    // missing path afterwards means it was removed.
    QCOMPARE(QFileInfo::exists(full), !removed);
    QVERIFY(QFileInfo::exists(kept.fileName()));
    QVERIFY(QFileInfo(_tmp).isDir());
    // init() clears only the two store folders, so this one has to be removed here to keep it out
    // of the next row.
    QDir(outside).removeRecursively();
}

void tst_LocalUpgradePackageHandler::listsPackageFoldersNewestFirst()
{
    // The expected order differs from both the creation order and the alphabetical one, so only
    // sorting by time can pass.
    for (const QString &name : {QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("new.part"),
                                QStringLiteral("middle")})
        QVERIFY(QDir().mkpath(_tmp + u'/' + name));
    QFile file(_tmp + QStringLiteral("/a-file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Times are set 1000 seconds apart after everything has been created, so the result does not
    // depend on how fast the folders were made. The .part folder gets the newest time and must be
    // left out all the same, as must the plain file.
    setModified(_tmp + QStringLiteral("/old"), 1700000000);
    setModified(_tmp + QStringLiteral("/middle"), 1700001000);
    setModified(_tmp + QStringLiteral("/new"), 1700002000);
    setModified(_tmp + QStringLiteral("/new.part"), 1700003000);
    QCOMPARE(Handler::listPackageFolders(),
             (QStringList{_tmp + QStringLiteral("/new"), _tmp + QStringLiteral("/middle"), _tmp + QStringLiteral("/old")}));
}

void tst_LocalUpgradePackageHandler::passPhraseIsASettingAndNeverLogged()
{
    QCOMPARE(Handler::packagePassPhrase(), QString::fromLatin1(Handler::DefaultPassPhrase));
    QCOMPARE(Handler::packagePassPhrase().size(), 23);
    // The new value must be visible at the next call, without setting up the handler again.
    MySetting::getInstance()->set(QLatin1String(Handler::PassPhraseKey), QStringLiteral("site phrase"));
    QCOMPARE(Handler::packagePassPhrase(), QStringLiteral("site phrase"));
    // Settings are shared through a singleton, so the default is put back for whatever runs later.
    MySetting::getInstance()->set(QLatin1String(Handler::PassPhraseKey), QString::fromLatin1(Handler::DefaultPassPhrase));

    const QString package = _packages.filePath(QStringLiteral("logged.zpkg"));
    QFile::remove(package);
    QVERIFY(writePackage(package, validEntries()));
    logLines.clear();
    // Installed only around the two requests and restored before the checks, so later messages
    // take their usual way again.
    const QtMessageHandler previous = qInstallMessageHandler(captureLog);
    Recorder info;
    run(info, true, package);
    Recorder whole;
    run(whole, false, package, _tmp + QStringLiteral("/pkg"));
    qInstallMessageHandler(previous);
    QCOMPARE(info.result, 0);
    QCOMPARE(whole.result, 0);
    // Without a minimum number of lines the loop below would also pass on an empty log and prove
    // nothing.
    QVERIFY(logLines.size() > 4);
    for (const QString &line : std::as_const(logLines))
        QVERIFY2(!line.contains(QString::fromLatin1(PassPhrase)), qPrintable(line));
}

// Creates a QCoreApplication, which gives the event loop the callbacks need without requiring a
// display.
QTEST_GUILESS_MAIN(tst_LocalUpgradePackageHandler)

#include "tst_localupgradepackagehandler.moc"
