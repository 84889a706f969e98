#include "localupgrade/localupgradehelperfunc.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include "support/testpaths.h"

using PackageInfo = LocalUpgradeHelperFunc::PackageInfoXmlValue;
using PackageIni = LocalUpgradeHelperFunc::PackageIniValue;

Q_DECLARE_METATYPE(LocalUpgradeTaskStatusEntry)

namespace {

const QByteArray Prolog = "<?xml version='1.0' encoding='UTF-8'?>\n";

QByteArray dbDocument(const QByteArray &body, const QByteArray &rootAttributes = "Version=\"1.0\"")
{
    return Prolog + "<ZELO_LOCAL_UPGRADE_DB " + rootAttributes + ">" + body + "</ZELO_LOCAL_UPGRADE_DB>\n";
}

QByteArray infoDocument(const QByteArray &body)
{
    return Prolog + "<ZELO_LOCAL_UPGRADE_PACKAGE_INFO Version=\"1.0\">" + body + "</ZELO_LOCAL_UPGRADE_PACKAGE_INFO>\n";
}

QStringList header(const __LocalUpgradeTaskEntry &task)
{
    return {task.task_id, task.task_name, task.schedule_descriptor, task.source_url};
}

QStringList fields(const LocalUpgradeEntry &entry)
{
    return {entry.task_id,           entry.entry_id,          entry.device_ip,       entry.device_id,
            entry.device_model_name, entry.devcie_board_name, entry.device_password, entry.source_url};
}

QList<qint64> progress(const LocalUpgradeStatusEntry &entry)
{
    return {entry.total_packages,       entry.current_package_idx, entry.current_package_size,
            entry.current_package_transfered_size, entry.upgrade_state, entry.upgrade_error};
}

QStringList entryIds(const auto &entries)
{
    QStringList ids;
    for (const auto &entry : entries)
        ids << entry.entry_id;
    return ids;
}

class CountingDelegate final : public LocalUpgradeEntryUpdateDelegate
{
public:
    void update(const LocalUpgradeEntry *) override {}
    void dispose() override {}
};

LocalUpgradeStatusEntry statusEntry(const QStringList &texts, const QList<qint64> &numbers = {0, 0, 0, 0, 0, 0})
{
    LocalUpgradeStatusEntry entry;
    entry.task_id = texts.value(0);
    entry.entry_id = texts.value(1);
    entry.device_ip = texts.value(2);
    entry.device_id = texts.value(3);
    entry.device_model_name = texts.value(4);
    entry.devcie_board_name = texts.value(5);
    entry.device_password = texts.value(6);
    entry.source_url = texts.value(7);
    entry.total_packages = qint32(numbers.at(0));
    entry.current_package_idx = qint32(numbers.at(1));
    entry.current_package_size = numbers.at(2);
    entry.current_package_transfered_size = numbers.at(3);
    entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeState(numbers.at(4));
    entry.upgrade_error = LocalUpgradeStatusEntry::UpgradeError(numbers.at(5));
    // Neither document carries these; the round trip shows that.
    entry.delegate.reset(new CountingDelegate);
    entry.pWorker = &entry;
    entry.workerStep = 3;
    entry.bIsClearRecord = true;
    return entry;
}

LocalUpgradeTaskStatusEntry statusTask(const QStringList &head, const QList<LocalUpgradeStatusEntry> &entries)
{
    LocalUpgradeTaskStatusEntry task;
    task.task_id = head.value(0);
    task.task_name = head.value(1);
    task.schedule_descriptor = head.value(2);
    task.source_url = head.value(3);
    task.entry_list = entries;
    return task;
}

PackageInfo fullPackageInfo()
{
    PackageInfo value;
    value.package_id = QStringLiteral("ZB-B8_4.7.2");
    value.package_name = QStringLiteral("Beam <B8> & \"Panel\" 4.7 – Ünïcødé");
    value.series = QStringLiteral("ZB-B");
    value.model = QStringLiteral("ZB-B8");
    value.bsp_version_from = QStringLiteral("4.0.0");
    value.bsp_version_to = QStringLiteral("4.7.2");
    value.sw_version = QStringLiteral("4.7.2.1188");
    value.connection_timeout_secs = 600;
    value.entry_list = {{QStringLiteral("standard")}, {QString()}, {QStringLiteral("édu")}};
    return value;
}

QStringList packageFields(const PackageInfo &value)
{
    QStringList out{value.package_id,       value.package_name,   value.series,    value.model,
                    value.bsp_version_from, value.bsp_version_to, value.sw_version,
                    QString::number(value.connection_timeout_secs)};
    for (const PackageInfo::Entry &entry : value.entry_list)
        out << QStringLiteral("edition:") + entry.sw_edition;
    return out;
}

QStringList iniFields(const PackageIni &value)
{
    return {value.package_id, value.package_name,     value.board,          value.model,
            value.sw_edition, value.bsp_version_from, value.bsp_version_to, value.sw_version};
}

// The path of a file with the content in the folder; a null content leaves no file there.
QString fileWith(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    const QString path = dir.filePath(name);
    if (content.isNull())
        return path;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class tst_LocalUpgradeHelperFunc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void entryEndStates_data();
    void entryEndStates();
    void roundTrip_data();
    void roundTrip();
    void readsServerStatusDocument();
    void refusals_data();
    void refusals();
    void walks_data();
    void walks();
    void readersAppend();
    void progressNumbers_data();
    void progressNumbers();
    void sniffers_data();
    void sniffers();

    void packageInfoRoundTrip();
    void packageInfoTimeout_data();
    void packageInfoTimeout();
    void packageInfoReader_data();
    void packageInfoReader();
    void packageInfoFile_data();
    void packageInfoFile();
    void packageIni_data();
    void packageIni();
};

void tst_LocalUpgradeHelperFunc::entryEndStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("retryable");
    QTest::newRow("upgrading is still running") << 3 << false << false;
    QTest::newRow("finished is final, not retried") << 4 << true << false;
    QTest::newRow("cancelled is final and retried") << 5 << true << true;
    QTest::newRow("error is final and retried") << 6 << true << true;
    QTest::newRow("a state past the last is not final") << 7 << false << false;
    QTest::newRow("a negative state is not final") << -1 << false << false;
}

void tst_LocalUpgradeHelperFunc::entryEndStates()
{
    QFETCH(int, state);
    LocalUpgradeStatusEntry entry;
    entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeState(state);
    QTEST(LocalUpgradeHelperFunc::isEntryFinished(entry), "finished");
    QTEST(LocalUpgradeHelperFunc::isEntryRetryable(entry), "retryable");
}

void tst_LocalUpgradeHelperFunc::roundTrip_data()
{
    QTest::addColumn<LocalUpgradeTaskStatusEntry>("task");

    const QString special = QStringLiteral("a<b>&c\"d'e\tf\ng");
    QTest::newRow("XML special characters in every field")
        << statusTask({QStringLiteral("{task&<>}"), special, special, special},
                      {statusEntry({QStringLiteral("{task&<>}"), special, special, special, special, special,
                                    special, special},
                                   {3, 2, 1048576, 524288, 2, 0})});
    const QString unicode = QStringLiteral("Ünïcødé 中文 ✓ \U0001F600");
    QTest::newRow("non-ASCII text")
        << statusTask({QStringLiteral("{t}"), unicode, unicode, unicode},
                      {statusEntry({QStringLiteral("{t}"), unicode, unicode, unicode, unicode, unicode, unicode,
                                    unicode},
                                   {1, 1, 0, 0, 6, 7})});
    QTest::newRow("empty fields stay empty")
        << statusTask({QStringLiteral("{t}")}, {statusEntry({QStringLiteral("{t}")}), statusEntry({QStringLiteral("{t}")})});
    QTest::newRow("a task without entries") << statusTask({QStringLiteral("{t}"), QStringLiteral("n")}, {});
    QTest::newRow("entries of another task id are written with the task's")
        << statusTask({QStringLiteral("{mine}")},
                      {statusEntry({QStringLiteral("{other}"), QStringLiteral("e1")}, {5, 5, 3221225472LL, 3221225472LL, 4, 0}),
                       statusEntry({QString(), QStringLiteral("e2")})});
}

void tst_LocalUpgradeHelperFunc::roundTrip()
{
    QFETCH(LocalUpgradeTaskStatusEntry, task);

    // What ZeloDesk hands over: the same entries without their progress.
    LocalUpgradeTaskEntry plain;
    static_cast<__LocalUpgradeTaskEntry &>(plain) = task;
    for (const LocalUpgradeStatusEntry &entry : std::as_const(task.entry_list))
        plain.entry_list << entry;
    LocalUpgradeTaskEntry plainRead;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(
                 LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(plain), plainRead),
             0);

    LocalUpgradeTaskStatusEntry statusRead;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(
                 LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(task), statusRead),
             0);

    QCOMPARE(header(plainRead), header(task));
    QCOMPARE(header(statusRead), header(task));
    QCOMPARE(plainRead.entry_list.size(), task.entry_list.size());
    QCOMPARE(statusRead.entry_list.size(), task.entry_list.size());
    for (qsizetype i = 0; i < task.entry_list.size(); ++i) {
        QStringList expected = fields(task.entry_list.at(i));
        expected[0] = task.task_id;
        QCOMPARE(fields(plainRead.entry_list.at(i)), expected);
        QCOMPARE(fields(statusRead.entry_list.at(i)), expected);
        QCOMPARE(progress(statusRead.entry_list.at(i)), progress(task.entry_list.at(i)));
        QVERIFY(plainRead.entry_list.at(i).delegate.isNull());
        const LocalUpgradeStatusEntry &read = statusRead.entry_list.at(i);
        QVERIFY(read.delegate.isNull());
        QVERIFY(!read.pWorker);
        QCOMPARE(read.workerStep, 0);
        QVERIFY(!read.bIsClearRecord);
    }
}

void tst_LocalUpgradeHelperFunc::readsServerStatusDocument()
{
    QFile file(ZeloTest::dataPath(u"/status-from-server.xml"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QCOMPARE(LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(data), QStringLiteral("1.0"));

    LocalUpgradeTaskStatusEntry task;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(data, task), 0);
    const QString taskId = QStringLiteral("{7c1f3a9e-2b54-4d8e-9f0a-1c2d3e4f5a6b}");
    const QString folder = QStringLiteral("/srv/public/ZeloLocalUpgrade/tmp/B8-4.7.2");
    QCOMPARE(header(task), QStringList({taskId, QStringLiteral("Lobby panels"), QString(), folder}));
    QCOMPARE(task.entry_list.size(), 2);
    QCOMPARE(fields(task.entry_list.at(0)),
             QStringList({taskId, QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"),
                          QStringLiteral("192.168.10.21"), QStringLiteral("ZB8-000123"), QStringLiteral("ZB-B8"),
                          QStringLiteral("B8-MAIN"), QStringLiteral("s3cr&t"), folder}));
    // A 3 GiB image, 2 GiB of it sent.
    QCOMPARE(progress(task.entry_list.at(0)), QList<qint64>({3, 2, 3221225472LL, 2147483648LL, 2, 0}));
    QCOMPARE(progress(task.entry_list.at(1)),
             QList<qint64>({0, 0, 0, 0, LocalUpgradeStatusEntry::UpgradeStateError,
                            LocalUpgradeStatusEntry::UpgradeErrorPasswordMismatch}));
    QVERIFY(LocalUpgradeHelperFunc::isEntryRetryable(task.entry_list.at(1)));
}

void tst_LocalUpgradeHelperFunc::refusals_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("taskResult");
    QTest::addColumn<int>("listResult");

    const QByteArray valid = "<Task TaskID=\"{t}\"><Device EntryID=\"e\"/></Task>";
    const QByteArray list = "<TaskList><Task TaskID=\"{t}\"/></TaskList>";
    QTest::newRow("a valid task, not a list") << dbDocument(valid) << 0 << -1;
    QTest::newRow("a valid list, no task in it") << dbDocument(list) << 0 << 0;
    QTest::newRow("the package information root")
        << (Prolog + "<ZELO_LOCAL_UPGRADE_PACKAGE_INFO Version=\"1.0\">" + valid + "</ZELO_LOCAL_UPGRADE_PACKAGE_INFO>")
        << -1 << -1;
    QTest::newRow("version 1.1") << dbDocument(valid + list, "Version=\"1.1\"") << -1 << -1;
    QTest::newRow("version 1.00") << dbDocument(list, "Version=\"1.00\"") << -1 << -1;
    QTest::newRow("no version") << dbDocument(list, "Name=\"x\"") << -1 << -1;
    QTest::newRow("malformed XML") << dbDocument(valid).chopped(10) << -1 << -1;
    QTest::newRow("not XML at all") << QByteArray("\x1f\x8b\x08\x00garbage", 11) << -1 << -1;
    QTest::newRow("empty data") << QByteArray() << -1 << -1;
    QTest::newRow("a DTD, even a harmless one")
        << QByteArray("<!DOCTYPE ZELO_LOCAL_UPGRADE_DB [<!ENTITY id \"{t}\">]>"
                      "<ZELO_LOCAL_UPGRADE_DB Version=\"1.0\"><TaskList><Task TaskID=\"&id;\"/></TaskList>"
                      "<Task TaskID=\"&id;\"/></ZELO_LOCAL_UPGRADE_DB>")
        << -1 << -1;
    QTest::newRow("a task with an empty id") << dbDocument("<Task TaskID=\"\"><Device/></Task>") << -1 << -1;
    QTest::newRow("a task without an id, after a valid one")
        << dbDocument(valid + "<Task Name=\"second\"/>") << -1 << -1;
    QTest::newRow("a comment beside the list") << dbDocument(list + "<!-- note -->") << 0 << -1;
    QTest::newRow("a second element beside the list") << dbDocument(list + "<TaskList/>") << 0 << -1;
}

void tst_LocalUpgradeHelperFunc::refusals()
{
    QFETCH(QByteArray, data);
    QFETCH(int, taskResult);
    QFETCH(int, listResult);

    LocalUpgradeTaskEntry task;
    task.task_name = QStringLiteral("kept");
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(data, task), taskResult);
    LocalUpgradeTaskStatusEntry status;
    status.task_name = QStringLiteral("kept");
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(data, status), taskResult);
    // A refused document, even one refused half way, leaves the record as it was.
    if (taskResult != 0) {
        QCOMPARE(task.task_name, QStringLiteral("kept"));
        QVERIFY(task.task_id.isEmpty() && task.entry_list.isEmpty());
        QCOMPARE(status.task_name, QStringLiteral("kept"));
        QVERIFY(status.entry_list.isEmpty());
    }
    QList<QString> ids;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToTastIdList(data, ids), listResult);
}

void tst_LocalUpgradeHelperFunc::walks_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("taskName");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("a comment between devices ends the list")
        << dbDocument("<Task TaskID=\"t\"><Device EntryID=\"a\"/><!-- c --><Device EntryID=\"b\"/></Task>")
        << QString() << QStringList{QStringLiteral("a")};
    QTest::newRow("text between devices ends the list")
        << dbDocument("<Task TaskID=\"t\"><Device EntryID=\"a\"/>text<Device EntryID=\"b\"/></Task>")
        << QString() << QStringList{QStringLiteral("a")};
    QTest::newRow("other elements among devices are passed over")
        << dbDocument("<Task TaskID=\"t\"><Device EntryID=\"a\"/><Note/><Device EntryID=\"b\"/></Task>")
        << QString() << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("a comment among the root's children is passed over")
        << dbDocument("<!-- c -->text<Other/><Task TaskID=\"t\" Name=\"n\"><Device EntryID=\"a\"/></Task>")
        << QStringLiteral("n") << QStringList{QStringLiteral("a")};
    QTest::newRow("several tasks pool their devices, the last header stays")
        << dbDocument("<Task TaskID=\"t1\" Name=\"one\"><Device EntryID=\"a\"/></Task>"
                      "<Task TaskID=\"t2\" Name=\"two\"><Device EntryID=\"b\"/></Task>")
        << QStringLiteral("two") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("a device without attributes is an empty entry")
        << dbDocument("<Task TaskID=\"t\"><Device/></Task>") << QString() << QStringList{QString()};
}

void tst_LocalUpgradeHelperFunc::walks()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, taskName);
    QFETCH(QStringList, entries);

    LocalUpgradeTaskEntry task;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(data, task), 0);
    QCOMPARE(task.task_name, taskName);
    QCOMPARE(entryIds(task.entry_list), entries);
    LocalUpgradeTaskStatusEntry status;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(data, status), 0);
    QCOMPARE(entryIds(status.entry_list), entries);
    for (const LocalUpgradeStatusEntry &entry : std::as_const(status.entry_list))
        QCOMPARE(progress(entry), QList<qint64>({0, 0, 0, 0, 0, 0}));
}

void tst_LocalUpgradeHelperFunc::readersAppend()
{
    LocalUpgradeTaskStatusEntry status;
    status.task_name = QStringLiteral("old name");
    status.schedule_descriptor = QStringLiteral("overwritten");
    status.entry_list << statusEntry({QStringLiteral("old"), QStringLiteral("old-entry")}, {1, 1, 7, 7, 2, 0});
    const QByteArray data = dbDocument("<Task TaskID=\"new\" Schedule=\"\"><Device EntryID=\"a\"/><Device EntryID=\"b\"/></Task>");
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(data, status), 0);
    QCOMPARE(entryIds(status.entry_list), QStringList({QStringLiteral("old-entry"), QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(progress(status.entry_list.at(0)), QList<qint64>({1, 1, 7, 7, 2, 0}));
    QVERIFY(!status.entry_list.at(0).delegate.isNull());
    QCOMPARE(status.task_id, QStringLiteral("new"));
    QCOMPARE(status.task_name, QString()); // a missing attribute reads as empty, it does not keep the old text
    QCOMPARE(status.schedule_descriptor, QString());

    QList<QString> ids{QStringLiteral("first")};
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToTastIdList(
                 dbDocument("<TaskList><Task TaskID=\"a\"/><Task/><Other/><Task TaskID=\"b\"/><!-- c --><Task TaskID=\"z\"/></TaskList>"),
                 ids),
             0);
    QCOMPARE(ids, QList<QString>({QStringLiteral("first"), QStringLiteral("a"), QString(), QStringLiteral("b")}));
}

void tst_LocalUpgradeHelperFunc::progressNumbers_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("3,000,000,000 bytes kept whole") << "CurrPkgSize" << "3000000000" << 3000000000LL;
    QTest::newRow("2^32 bytes sent kept whole") << "CurrPkgSent" << "4294967296" << 4294967296LL;
    QTest::newRow("the largest signed 64-bit count") << "CurrPkgSize" << "9223372036854775807" << 9223372036854775807LL;
    QTest::newRow("a count beyond 64 signed bits reads as 0") << "CurrPkgSize" << "18446744073709551615" << 0LL;
    QTest::newRow("a negative byte count reads as 0") << "CurrPkgSent" << "-1" << 0LL;
    QTest::newRow("letters in a size read as 0") << "CurrPkgSize" << "12ab" << 0LL;
    QTest::newRow("a state of letters reads as 0") << "State" << "Finished" << 0LL;
    QTest::newRow("an error code is a plain number") << "Err" << "5" << 5LL;
    QTest::newRow("a state outside the enumeration is kept") << "State" << "42" << 42LL;
    QTest::newRow("an index past 32 bits reads as 0") << "CurrPkgIdx" << "4294967296" << 0LL;
    QTest::newRow("a negative count of files is kept") << "TotalPkgs" << "-2" << -2LL;
}

void tst_LocalUpgradeHelperFunc::progressNumbers()
{
    QFETCH(QString, attribute);
    QFETCH(QString, text);
    QFETCH(qint64, expected);

    const QByteArray data = dbDocument("<Task TaskID=\"t\"><Device " + attribute.toUtf8() + "=\"" + text.toUtf8() + "\"/></Task>");
    LocalUpgradeTaskStatusEntry task;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(data, task), 0);
    QCOMPARE(task.entry_list.size(), 1);
    const QStringList order{QStringLiteral("TotalPkgs"), QStringLiteral("CurrPkgIdx"), QStringLiteral("CurrPkgSize"),
                            QStringLiteral("CurrPkgSent"), QStringLiteral("State"), QStringLiteral("Err")};
    QList<qint64> values(order.size(), 0);
    values[order.indexOf(attribute)] = expected;
    QCOMPARE(progress(task.entry_list.at(0)), values);
}

void tst_LocalUpgradeHelperFunc::sniffers_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("packageInfo");
    QTest::addColumn<QString>("version");

    LocalUpgradeTaskEntry task;
    task.task_id = QStringLiteral("{00000000-0000-0000-0000-000000000000}");
    task.entry_list << LocalUpgradeEntry();
    LocalUpgradeTaskStatusEntry status;
    status.task_id = task.task_id;
    QTest::newRow("a written task") << LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(task) << false << "1.0";
    QTest::newRow("a written status") << LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(status) << false << "1.0";
    QTest::newRow("a written list of one id")
        << LocalUpgradeHelperFunc::taskIdListToXmlData({task.task_id}) << false << "1.0";
    QTest::newRow("a written list without ids is too short")
        << LocalUpgradeHelperFunc::taskIdListToXmlData({}) << false << QString();
    QTest::newRow("written package information")
        << LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(PackageInfo()) << true << "1.0";

    const QByteArray tag = "<ZELO_LOCAL_UPGRADE_DB Version=\"1.0\">";
    QTest::newRow("127 bytes") << (tag + QByteArray(127 - tag.size(), ' ')) << false << QString();
    QTest::newRow("128 bytes") << (tag + QByteArray(128 - tag.size(), ' ')) << false << "1.0";
    const QByteArray pad(100, ' ');
    QTest::newRow("version 2.10") << ("<ZELO_LOCAL_UPGRADE_DB Version=\"2.10\">" + pad) << false << "2.10";
    QTest::newRow("version without a point") << ("<ZELO_LOCAL_UPGRADE_DB Version=\"2\">" + pad) << false << QString();
    QTest::newRow("version in single quotes") << ("<ZELO_LOCAL_UPGRADE_DB Version='1.0'>" + pad) << false << QString();
    QTest::newRow("a NUL before the tag") << (QByteArray("\0", 1) + tag + pad) << false << QString();
    QTest::newRow("a NUL after the tag") << (tag + QByteArray("\0", 1) + pad) << false << "1.0";
    QTest::newRow("the tag ends past byte 128")
        << (QByteArray(128 - tag.size() + 1, ' ') + tag + pad) << false << QString();
    QTest::newRow("the tag ends on byte 128") << (QByteArray(128 - tag.size(), ' ') + tag + pad) << false << "1.0";
    QTest::newRow("a task root is no package information") << (tag + pad) << true << QString();
}

void tst_LocalUpgradeHelperFunc::sniffers()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, packageInfo);
    QFETCH(QString, version);

    const QString found = packageInfo ? LocalUpgradeHelperFunc::distinctPackageInfoXMLver(data)
                                      : LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(data);
    QCOMPARE(found, version);
    QCOMPARE(found.isNull(), version.isNull());
}

void tst_LocalUpgradeHelperFunc::packageInfoRoundTrip()
{
    const PackageInfo value = fullPackageInfo();
    PackageInfo read;
    read.connection_timeout_secs = 1;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue(
                 LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value), read),
             0);
    QCOMPARE(packageFields(read), packageFields(value));

    // The fixture as a package carries it.
    PackageInfo fromFile;
    QVERIFY(LocalUpgradeHelperFunc::getPackageInfoXmlValue(ZeloTest::dataPath(u"/info.xml"), &fromFile));
    QCOMPARE(packageFields(fromFile),
             QStringList({"ZB-B8_4.7.2_20261102", "ZeloBeam B8 4.7.2", "ZB-B", "ZB-B8", "4.0.0", "4.7.2", "4.7.2.1188",
                          "2400", "edition:standard", "edition:education"}));
}

void tst_LocalUpgradeHelperFunc::packageInfoTimeout_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("timeout");

    const auto written = [](qint32 timeout) {
        PackageInfo value = fullPackageInfo();
        value.connection_timeout_secs = timeout;
        return LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(value);
    };
    const auto info = [](const QByteArray &attribute) { return infoDocument("<Info PackageId=\"p\" " + attribute + "/>"); };
    QTest::newRow("0 is written as 1800") << written(0) << 1800;
    QTest::newRow("a negative time-out is written as it is") << written(-5) << -5;
    QTest::newRow("missing reads as 1800") << info("") << 1800;
    QTest::newRow("empty reads as 1800") << info("ConnectionTimeoutSecs=\"\"") << 1800;
    QTest::newRow("letters read as 1800") << info("ConnectionTimeoutSecs=\"30s\"") << 1800;
    QTest::newRow("the text 0 reads as 0") << info("ConnectionTimeoutSecs=\"0\"") << 0;
    QTest::newRow("a new record read from a document without Info") << infoDocument("") << 1800;
}

void tst_LocalUpgradeHelperFunc::packageInfoTimeout()
{
    QFETCH(QByteArray, data);
    PackageInfo read;
    QCOMPARE(LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue(data, read), 0);
    QTEST(read.connection_timeout_secs, "timeout");
}

void tst_LocalUpgradeHelperFunc::packageInfoReader_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("editions");

    QTest::newRow("no Info element is accepted, empty") << infoDocument("<!-- c --><Other/>") << 0 << QStringList();
    QTest::newRow("a comment between entries ends the list")
        << infoDocument("<Info PackageId=\"p\"><Entry SwEdition=\"a\"/><!-- c --><Entry SwEdition=\"b\"/></Info>") << 0
        << QStringList{QStringLiteral("a")};
    QTest::newRow("other elements among entries are passed over")
        << infoDocument("<Info PackageId=\"p\"><Entry SwEdition=\"a\"/><Note/><Entry/></Info>") << 0
        << QStringList{QStringLiteral("a"), QString()};
    QTest::newRow("several Info elements pool their entries")
        << infoDocument("<Info PackageId=\"p\"><Entry SwEdition=\"a\"/></Info><Info PackageId=\"q\"><Entry SwEdition=\"b\"/></Info>")
        << 0 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("an empty package id") << infoDocument("<Info PackageId=\"\"/>") << -1 << QStringList();
    QTest::newRow("no package id") << infoDocument("<Info Model=\"m\"/>") << -1 << QStringList();
    QTest::newRow("the task document root")
        << dbDocument("<Info PackageId=\"p\"/>") << -1 << QStringList();
    QTest::newRow("version 1.1")
        << (Prolog + "<ZELO_LOCAL_UPGRADE_PACKAGE_INFO Version=\"1.1\"><Info PackageId=\"p\"/></ZELO_LOCAL_UPGRADE_PACKAGE_INFO>")
        << -1 << QStringList();
    QTest::newRow("malformed") << infoDocument("<Info PackageId=\"p\">") << -1 << QStringList();
    QTest::newRow("a DTD with an entity bomb")
        << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                      "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                      "<ZELO_LOCAL_UPGRADE_PACKAGE_INFO Version=\"1.0\"><Info PackageId=\"&c;\"/></ZELO_LOCAL_UPGRADE_PACKAGE_INFO>")
        << -1 << QStringList();
}

void tst_LocalUpgradeHelperFunc::packageInfoReader()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, editions);

    PackageInfo read;
    QTEST(LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue(data, read), "result");
    QStringList readEditions;
    for (const PackageInfo::Entry &entry : std::as_const(read.entry_list))
        readEditions << entry.sw_edition;
    QCOMPARE(readEditions, editions);
}

void tst_LocalUpgradeHelperFunc::packageInfoFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");

    const QByteArray valid = LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(fullPackageInfo());
    QTest::newRow("a written document") << valid << true;
    QTest::newRow("with CR LF line ends") << QByteArray(valid).replace("\n", "\r\n") << true;
    QTest::newRow("an empty package id") << infoDocument("<Info PackageId=\"\"/>") << false;
    QTest::newRow("a task document") << LocalUpgradeHelperFunc::taskIdListToXmlData({QStringLiteral("t")}) << false;
    QTest::newRow("an empty file") << QByteArray("") << false;
    // Well-formed and valid but for its size: what a hostile package could carry.
    const QByteArray padded = valid + QByteArray(LocalUpgradeHelperFunc::MaxPackageInfoFileSize, ' ');
    QTest::newRow("just over 1 MiB") << padded.left(LocalUpgradeHelperFunc::MaxPackageInfoFileSize + 1) << false;
    QTest::newRow("exactly 1 MiB") << padded.left(LocalUpgradeHelperFunc::MaxPackageInfoFileSize) << true;
    QTest::newRow("no file") << QByteArray() << false;
}

void tst_LocalUpgradeHelperFunc::packageInfoFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = fileWith(dir, QStringLiteral("info.xml"), content);
    PackageInfo out;
    out.package_id = QStringLiteral("untouched");
    out.connection_timeout_secs = 7;
    QCOMPARE(LocalUpgradeHelperFunc::getPackageInfoXmlValue(path, &out), accepted);
    QCOMPARE(LocalUpgradeHelperFunc::getPackageInfoXmlValue(path, nullptr), accepted);
    if (accepted) {
        QCOMPARE(packageFields(out), packageFields(fullPackageInfo()));
    } else {
        QCOMPARE(out.package_id, QStringLiteral("untouched"));
        QCOMPARE(out.connection_timeout_secs, 7);
    }
    QVERIFY(!LocalUpgradeHelperFunc::getPackageInfoXmlValue(dir.path(), &out)); // a folder is no file
}

void tst_LocalUpgradeHelperFunc::packageIni_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    const QByteArray keys = "PackageId=ZB-B8_4.7.2\nPackageName=ZeloBeam B8\nBoard=B8-MAIN\nModel=ZB-B8\n"
                            "SwEdition=standard\nBspVersionFrom=4.0.0\nBspVersionTo=4.7.2\nSwVersion=4.7.2.1188\n";
    const QStringList all{"ZB-B8_4.7.2", "ZeloBeam B8", "B8-MAIN", "ZB-B8", "standard", "4.0.0", "4.7.2", "4.7.2.1188"};
    QTest::newRow("all eight outside any section") << keys << all;
    QTest::newRow("other sections around them do not matter") << (keys + "[Extra]\nPackageId=other\n") << all;
    QTest::newRow("one empty") << QByteArray(keys).replace("Board=B8-MAIN", "Board=") << QStringList();
    QTest::newRow("one missing") << QByteArray(keys).replace("SwVersion=4.7.2.1188\n", "") << QStringList();
    QTest::newRow("all eight inside a section") << ("[Package]\n" + keys) << QStringList();
    QStringList withComma = all;
    withComma[1] = QStringLiteral("ZeloBeam B8, B9");
    QTest::newRow("a name with a comma stays one text")
        << QByteArray(keys).replace("PackageName=ZeloBeam B8", "PackageName=ZeloBeam B8, B9") << withComma;
    QTest::newRow("no file") << QByteArray() << QStringList();
}

void tst_LocalUpgradeHelperFunc::packageIni()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = fileWith(dir, QStringLiteral("package.ini"), content);
    PackageIni out;
    out.package_id = QStringLiteral("untouched");
    const bool accepted = !expected.isEmpty();
    QCOMPARE(LocalUpgradeHelperFunc::getPackageIniValue(path, &out), accepted);
    QCOMPARE(LocalUpgradeHelperFunc::getPackageIniValue(path, nullptr), accepted);
    if (accepted)
        QCOMPARE(iniFields(out), expected);
    else
        QCOMPARE(out.package_id, QStringLiteral("untouched"));
}

QTEST_GUILESS_MAIN(tst_LocalUpgradeHelperFunc)
#include "tst_localupgradehelperfunc.moc"
