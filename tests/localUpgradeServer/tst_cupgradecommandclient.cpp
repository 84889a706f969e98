/*
 * Checks how CUpgradeCommandClient judges whether a package fits a device and which of its images
 * to upload, without running an upgrade. The tests put the device facts straight into the client,
 * write a package into a temporary folder where files matter, call one step and compare its result
 * with the error code, state and lists it leaves behind. QtTest feeds the rows of a function
 * ending in _data to the test of the same name. Where mapped names matter, setDevice() has to come
 * before the step under test.
 */
#include "localUpgradeServer/communication/cupgradecommandclient.h"
#include "support/upgradepackage.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using Entry = LocalUpgradeStatusEntry;
using PackageInfo = LocalUpgradeHelperFunc::PackageInfoXmlValue;

namespace {

PackageInfo packageInfo(const QString &model, const QString &from, const QString &to, const QStringList &editions)
{
    PackageInfo info;
    info.package_id = QStringLiteral("pkg-1");
    info.model = model;
    info.bsp_version_from = from;
    info.bsp_version_to = to;
    // One entry for each edition; an empty list leaves entry_list empty, which the "no editions"
    // row needs.
    for (const QString &edition : editions)
        info.entry_list.append({edition});
    return info;
}

} // namespace

class tst_CUpgradeCommandClient : public QObject
{
    Q_OBJECT

    static UpgradeWorkerParams params(const QString &folder)
    {
        // Only source_url differs between tests; those that read no files pass an empty folder.
        UpgradeWorkerParams p;
        p.task_id = QStringLiteral("{task}");
        p.entry_id = QStringLiteral("{entry}");
        p.device_ip = QStringLiteral("127.0.0.1");
        p.source_url = folder;
        return p;
    }

    // The device facts as the info reply leaves them, mapping included.
    static void setDevice(CUpgradeCommandClient &client, const QString &protocol, const QString &model,
                          const QString &edition, const QString &version)
    {
        upgradeDeviceInfo &dev = client.m_stUpgradeDeviceInfo;
        dev.qsProtocolVersion = protocol;
        dev.modelName = model;
        dev.swEdition = edition;
        dev.updateNum = version;
        // Both parts are whole numbers, not a decimal fraction: "4.901" gives 4 and 901, far above
        // the 4 and 8 of "4.8". A part that is not there becomes 0.
        dev.majorVersion = version.section(QLatin1Char('.'), 0, 0).toInt();
        dev.minorVersion = version.section(QLatin1Char('.'), 1, 1).toInt();
        // Comes last, because the mapped model name follows from the protocol and model set above.
        client._mappingDeviceInfoToXmlData();
    }

private Q_SLOTS:
    // An empty protocol marks an older device, whose model is looked up by its exact name: "ZB-B8"
    // becomes "zb-b8", while "ZP-J99" ends up with an empty name and no support. With protocol
    // "2.0" the same "ZP-J99" keeps its name, although _isSupportDeviceUpgrade() still answers
    // false for it.
    void modelMapping_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("xmlModelName");
        QTest::addColumn<bool>("supported");
        QTest::newRow("older model renamed") << "" << "ZB-B8" << "zb-b8" << true;
        QTest::newRow("older model kept") << "" << "ZP-J73-WQT3420" << "ZP-J73-WQT3420" << true;
        QTest::newRow("names are exact") << "" << "zb-b8" << "" << false;
        QTest::newRow("unknown older model") << "" << "ZP-J99" << "" << false;
        QTest::newRow("protocol device keeps its name") << "2.0" << "ZP-J99" << "ZP-J99" << false;
    }

    void modelMapping()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, model);
        QFETCH(QString, xmlModelName);
        QFETCH(bool, supported);
        CUpgradeCommandClient client(params(QString()));
        // Filled beforehand to prove that the mapping overwrites the name; otherwise the rows that
        // expect an empty name could pass with nothing written at all.
        client.m_stUpgradeDeviceInfo.xmlModelName = QStringLiteral("stale");
        setDevice(client, protocol, model, QString(), QStringLiteral("1.0"));
        QCOMPARE(client.m_stUpgradeDeviceInfo.xmlModelName, xmlModelName);
        QCOMPARE(client._isSupportDeviceUpgrade(model), supported);
    }

    // Rows called direct have equal bounds, rows called normal a range. An empty protocol brings
    // in the limits that ZB-B8 has for each edition; with a protocol these do not apply. The
    // expected error tells the reasons apart: the device for a limit not met, the package for a
    // wrong model, edition or lower bound, and the package file for a descriptor that makes no
    // sense.
    void compatibility_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("pkgModel");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("editions");
        QTest::addColumn<int>("error");

        const QString b8 = QStringLiteral("ZB-B8");
        const QString us = QStringLiteral("ARC-US-CORP-EDU");
        const QString tw = QStringLiteral("ARC-TW-CORP-EDU");
        // Names the editions used by the limit rows, ARC-JP included, so a refusal there comes
        // from the limit and not from an edition the package lacks.
        const QStringList arc{us, QStringLiteral("ARC-EU-CORP-EDU"), tw, QStringLiteral("ARC-CN-CORP"),
                              QStringLiteral("ARC-CN-EDU"), QStringLiteral("ARC-JP")};
        const int ok = Entry::UpgradeErrorNone;
        const int device = Entry::UpgradeErrorUnSupportedDevice;
        const int package = Entry::UpgradeErrorUnSupportedPackage;
        const int files = Entry::UpgradeErrorPackageFileError;

        // With equal bounds the US edition needs 4.902, so 4.901 is refused. 4.902 passes although
        // it lies below the package's 4.905, so the lower bound plays no part here.
        QTest::newRow("direct, US at 4.901") << "" << b8 << us << "4.901" << b8 << "4.905" << "4.905" << arc << device;
        QTest::newRow("direct, US at 4.902") << "" << b8 << us << "4.902" << b8 << "4.905" << "4.905" << arc << ok;
        QTest::newRow("direct, TW never") << "" << b8 << tw << "9.9" << b8 << "9.9" << "9.9" << arc << device;
        // With a range the limits differ by edition, and the rows stand on both sides of them: 4.7
        // and 4.8 for US, 9.4 and 9.5 for TW, 9.3 and 9.4 for CN. Apart from the lower bound row,
        // the packages start at 4.5 or 9.0, low enough that only the limit can refuse.
        QTest::newRow("normal, US at 4.8") << "" << b8 << us << "4.8" << b8 << "4.5" << "4.9" << arc << ok;
        QTest::newRow("normal, US at 4.7") << "" << b8 << us << "4.7" << b8 << "4.5" << "4.9" << arc << device;
        // 4.3 misses both the package's 4.5 and the US limit; the package error is the one that
        // has to be reported.
        QTest::newRow("normal, below the lower bound") << "" << b8 << us << "4.3" << b8 << "4.5" << "4.9" << arc
                                                       << package;
        QTest::newRow("normal, TW at 9.4") << "" << b8 << tw << "9.4" << b8 << "9.0" << "9.9" << arc << device;
        QTest::newRow("normal, TW at 9.5") << "" << b8 << tw << "9.5" << b8 << "9.0" << "9.9" << arc << ok;
        QTest::newRow("normal, CN at 9.3") << "" << b8 << "ARC-CN-EDU" << "9.3" << b8 << "9.0" << "9.9" << arc
                                           << device;
        QTest::newRow("normal, CN at 9.4") << "" << b8 << "ARC-CN-CORP" << "9.4" << b8 << "9.0" << "9.9" << arc << ok;
        QTest::newRow("normal, other edition never") << "" << b8 << "ARC-JP" << "9.9" << b8 << "9.0" << "9.9" << arc
                                                     << device;
        // The upper-case spelling passes at 4.8, so this row is refused for its spelling alone.
        QTest::newRow("limits compare editions exactly") << "" << b8 << "arc-us-corp-edu" << "4.8" << b8 << "4.5"
                                                         << "4.9" << arc << device;
        // Version 1.0 is below the 2.0 of both bounds and passes, since they are equal and this
        // model has no limit.
        QTest::newRow("other older model has no limits") << "" << "ZP-J73-KRT3310" << "X" << "1.0" << "ZP-J73-KRT3310"
                                                         << "2.0" << "2.0" << QStringList{"X"} << ok;
        // The TW edition, refused at any bounds-equal row without a protocol, passes here even at
        // 1.0.
        QTest::newRow("protocol 2.0, direct whatever the version") << "2.0" << b8 << tw << "1.0" << b8 << "9.9"
                                                                   << "9.9" << arc << ok;
        QTest::newRow("protocol 1.0, below the lower bound") << "1.0" << b8 << us << "4.3" << b8 << "4.5" << "4.9"
                                                             << arc << package;
        // 4.6 is under the 4.8 an older US device needs, so this row also shows that the edition
        // limits are left out with a protocol.
        QTest::newRow("protocol, editions compare without case") << "1.0" << b8 << "arc-us-corp-edu" << "4.6" << b8
                                                                 << "4.5" << "4.9" << arc << ok;
        QTest::newRow("model compares without case") << "" << b8 << us << "4.8" << "zb-b8" << "4.5" << "4.9" << arc
                                                     << ok;
        QTest::newRow("other model") << "1.0" << b8 << us << "4.8" << "ZP-J73-KRT3310" << "4.5" << "4.9" << arc
                                     << package;
        QTest::newRow("edition not listed") << "1.0" << b8 << us << "4.8" << b8 << "4.5" << "4.9"
                                            << QStringList{tw} << package;
        // From here to the end the device would fit at 4.8, and the descriptor itself is at fault:
        // a value is absent, the bounds are in the wrong order, or a version is not two numbers
        // parted by a dot.
        QTest::newRow("no model") << "1.0" << b8 << us << "4.8" << "" << "4.5" << "4.9" << arc << files;
        QTest::newRow("no editions") << "1.0" << b8 << us << "4.8" << b8 << "4.5" << "4.9" << QStringList{} << files;
        QTest::newRow("no lower bound") << "1.0" << b8 << us << "4.8" << b8 << "" << "4.9" << arc << files;
        QTest::newRow("from above to") << "1.0" << b8 << us << "4.8" << b8 << "4.9" << "4.1" << arc << files;
        QTest::newRow("from without a dot") << "1.0" << b8 << us << "4.8" << b8 << "4" << "4.9" << arc << files;
        QTest::newRow("three parts") << "1.0" << b8 << us << "4.8" << b8 << "4.5.1" << "4.9" << arc << files;
        // "4.07" and "4.7" both read as 4 and 7, so the bounds are equal as numbers but differ as
        // text, and such a pair is refused.
        QTest::newRow("one number written twice") << "1.0" << b8 << us << "4.8" << b8 << "4.07" << "4.7" << arc
                                                  << files;
    }

    void compatibility()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, model);
        QFETCH(QString, edition);
        QFETCH(QString, version);
        QFETCH(QString, pkgModel);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, editions);
        QFETCH(int, error);

        CUpgradeCommandClient client(params(QString()));
        setDevice(client, protocol, model, edition, version);
        // Put in place directly, so no info.xml is read and the empty source folder does no harm.
        client.m_pkgXmlInfo = packageInfo(pkgModel, from, to, editions);
        // The protocol decides which of the two checks applies, with an empty one standing for an
        // older device.
        const bool fits = protocol.isEmpty() ? client._isCanUsedThisPackage() : client._isCanUsedThisPackageFor1_0();
        QCOMPARE(fits, error == Entry::UpgradeErrorNone);
        QCOMPARE(int(client.m_errorCode), error);
        // A refusal here must not end the worker by itself: the worker reports it.
        QCOMPARE(client.m_upgradeState, Entry::UpgradeStateUploading);
    }

    // The version is taken from a package info document only. A task list written by the same
    // helpers is sound XML and still gives an empty string, as do a path with no file and the
    // folder itself.
    void packageInfoVersion()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        UpgradePackage pkg(dir.path());
        pkg.writeInfo(packageInfo(QStringLiteral("ZB-B8"), QStringLiteral("4.5"), QStringLiteral("4.9"), {}));
        pkg.writeFile(QStringLiteral("task.xml"), LocalUpgradeHelperFunc::taskIdListToXmlData({QStringLiteral("{a}")}));
        CUpgradeCommandClient client(params(dir.path()));
        QCOMPARE(client._getPackageInfoXmlVersion(dir.filePath(QStringLiteral("info.xml"))), QStringLiteral("1.0"));
        QCOMPARE(client._getPackageInfoXmlVersion(dir.filePath(QStringLiteral("task.xml"))), QString());
        QCOMPARE(client._getPackageInfoXmlVersion(dir.filePath(QStringLiteral("missing.xml"))), QString());
        QCOMPARE(client._getPackageInfoXmlVersion(dir.path()), QString());
    }

    // A release number turns into a file name by its major part, so "11.2" leads to
    // "update_11.x.xml". The two flags tell which kind of release was found, and both stay false
    // when the list comes back empty.
    void releaseList_data()
    {
        QTest::addColumn<QStringList>("releases");
        QTest::addColumn<int>("deviceMajor");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("normal");
        QTest::addColumn<bool>("direct");
        QTest::newRow("only a new maximum at or above the device")
            << QStringList{"9.1", "10.0", "9.9", "11.2"} << 10 << QStringList{"update_10.x.xml", "update_11.x.xml"}
            << true << false;
        // A minus marks a direct release, which is taken whatever the device has: 5 and 6 are both
        // below its 10. "-6" shows that the minor part may be left out.
        QTest::newRow("direct releases") << QStringList{"-5.2", "-6"} << 10
                                         << QStringList{"update_-5.x.xml", "update_-6.x.xml"} << false << true;
        // The two kinds must not be mixed; in either order the whole list is dropped, along with
        // the releases already taken.
        QTest::newRow("direct then normal") << QStringList{"-5.2", "9.3"} << 1 << QStringList{} << false << false;
        QTest::newRow("normal then direct") << QStringList{"9.3", "-5.2"} << 1 << QStringList{} << false << false;
        QTest::newRow("all below the device") << QStringList{"8.1", "9.0"} << 10 << QStringList{} << false << false;
        // An empty number and a Release without the attribute are skipped and 11.0 is still
        // reached, whereas the comment in the next row stops the walk after 10.0.
        QTest::newRow("empty release numbers are passed over")
            << QStringList{"", "<Release/>", "11.0"} << 10 << QStringList{"update_11.x.xml"} << true << false;
        QTest::newRow("a comment ends the walk") << QStringList{"10.0", "<!-- later -->", "11.0"} << 10
                                                 << QStringList{"update_10.x.xml"} << true << false;
    }

    void releaseList()
    {
        QFETCH(QStringList, releases);
        QFETCH(int, deviceMajor);
        QFETCH(QStringList, files);
        QFETCH(bool, normal);
        QFETCH(bool, direct);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        UpgradePackage(dir.path()).writeReleases(releases);
        CUpgradeCommandClient client(params(dir.path()));
        client.m_stUpgradeDeviceInfo.majorVersion = deviceMajor;
        // Both start as true, so the rows that expect false prove that the call resets them.
        client.m_bIsGetDirectUpgrade = client.m_bIsGetNormalUpgrade = true;
        QCOMPARE(client.GetFileFromUpdateXml(dir.filePath(QStringLiteral("update.xml"))), files);
        QCOMPARE(client.m_bIsGetNormalUpgrade, normal);
        QCOMPARE(client.m_bIsGetDirectUpgrade, direct);
    }

    // The first row leaves its tags open. The others hold a complete Release element, so it is the
    // wrapping that is refused: an error code other than "00", a root other than Response, or
    // UpgradeReleases not being the first child.
    void releaseListRefusesOtherDocuments_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray release = "<Release UpdateNo=\"11.0\"/>";
        QTest::newRow("not XML") << QByteArray("<Response ErrorCode=\"00\"><UpgradeReleases>");
        QTest::newRow("error code") << "<Response ErrorCode=\"01\"><UpgradeReleases>" + release
                + "</UpgradeReleases></Response>";
        QTest::newRow("other root") << "<Reply ErrorCode=\"00\"><UpgradeReleases>" + release
                + "</UpgradeReleases></Reply>";
        QTest::newRow("releases not first") << "<Response ErrorCode=\"00\"><Note/><UpgradeReleases>" + release
                + "</UpgradeReleases></Response>";
    }

    void releaseListRefusesOtherDocuments()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        UpgradePackage(dir.path()).writeFile(QStringLiteral("update.xml"), content);
        CUpgradeCommandClient client(params(dir.path()));
        QCOMPARE(client.GetFileFromUpdateXml(dir.filePath(QStringLiteral("update.xml"))), QStringList());
        // A file that does not exist is answered like a refused document, with an empty list.
        QCOMPARE(client.GetFileFromUpdateXml(dir.filePath(QStringLiteral("missing.xml"))), QStringList());
        QVERIFY(!client.m_bIsGetNormalUpgrade && !client.m_bIsGetDirectUpgrade);
    }

    void imageRecords()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        UpgradePackage pkg(dir.path());
        // Two of the four elements become records. a.bin counts with data type "bsp", and b.bin
        // counts because its data type is "Patch", although its element is called Config. c.bin
        // drops out for the data type "Config" and d.bin for its empty UpdateNo. The comment
        // between them is passed over here, unlike in the release list.
        pkg.writeFile(QStringLiteral("list.xml"),
                      "<Response ErrorCode=\"00\"><Versions>"
                      "<Version DataType=\"bsp\" UpdateNo=\"-12\" Updated=\"u1\"><Patch id=\"a.bin\" boardName=\"B\""
                      " modelName=\"M\" MD5=\"ab12\" SizeInKB=\"5000000000\" attribute=\"t\" version=\"v\" URL=\"h\"/>"
                      "</Version><!-- skipped -->"
                      "<Config DataType=\"Patch\" UpdateNo=\"3.4\"><Patch id=\"b.bin\"/></Config>"
                      "<Version DataType=\"Config\" UpdateNo=\"3.5\"><Patch id=\"c.bin\"/></Version>"
                      "<Version DataType=\"Patch\" UpdateNo=\"\"><Patch id=\"d.bin\"/></Version>"
                      "</Versions></Response>");
        pkg.writeFile(QStringLiteral("empty.xml"), "<Response ErrorCode=\"00\"><Versions/></Response>");
        pkg.writeFile(QStringLiteral("broken.xml"), "<Response");

        CUpgradeCommandClient client(params(dir.path()));
        // These two have to run before list.xml is read, while the client holds no records.
        QVERIFY(!client._getStructExtendFromUpdate2Xml(dir.filePath(QStringLiteral("empty.xml"))));
        QVERIFY(!client._getStructExtendFromUpdate2Xml(dir.filePath(QStringLiteral("broken.xml"))));
        QVERIFY(client._getStructExtendFromUpdate2Xml(dir.filePath(QStringLiteral("list.xml"))));
        // Records already held count, so a later empty list still succeeds.
        QVERIFY(client._getStructExtendFromUpdate2Xml(dir.filePath(QStringLiteral("empty.xml"))));

        const CImageVersionInfoList &records = client.m_ImageInfoListFromServer;
        QCOMPARE(records.size(), 2);
        const CImageVersionInfo_Extend &a = records.at(0);
        QCOMPARE(a.DataType, QStringLiteral("bsp"));
        QCOMPARE(a.UpdateNo, QStringLiteral("-12"));
        QCOMPARE(a.Updated, QStringLiteral("u1"));
        // The sign stays in the UpdateNo text but not in the parsed number: "-12" gives 12, and
        // with no dot the minor part is 0.
        QCOMPARE(a.UpdateNoMajor, 12);
        QCOMPARE(a.UpdateNoMinor, 0);
        QCOMPARE(a.PatchInfo.id, QStringLiteral("a.bin"));
        QCOMPARE(a.PatchInfo.boardName, QStringLiteral("B"));
        QCOMPARE(a.PatchInfo.modelName, QStringLiteral("M"));
        QCOMPARE(a.PatchInfo.MD5, QStringLiteral("ab12"));
        // Larger than 32 bits can hold, so a narrower type anywhere on the way would show here.
        QCOMPARE(a.PatchInfo.SizeInKB, Q_INT64_C(5000000000));
        QCOMPARE(a.PatchInfo.attribute, QStringLiteral("t"));
        QCOMPARE(a.PatchInfo.version, QStringLiteral("v"));
        QCOMPARE(a.PatchInfo.URL, QStringLiteral("h"));
        // Reading the records leaves the path empty; fileSelection() checks it after the whole
        // selection has run.
        QCOMPARE(a.PatchInfo.PathForDownload, QString());
        const CImageVersionInfo_Extend &b = records.at(1);
        QCOMPARE(b.PatchInfo.id, QStringLiteral("b.bin"));
        QCOMPARE(b.UpdateNoMajor, 3);
        QCOMPARE(b.UpdateNoMinor, 4);
        // b.bin has no SizeInKB attribute, which reads as 0.
        QCOMPARE(b.PatchInfo.SizeInKB, Q_INT64_C(0));
    }

    // The images are lines for writeImages(), and missing names those whose file is not written.
    // In the first row a.bin at 10.2 is older than the device's 10.3, so it is not selected and
    // its absence does no harm; b.bin at 10.5 and c.bin at 11.2 are uploaded. The model of b.bin
    // is in upper case, so models compare without case here too.
    void fileSelection_data()
    {
        QTest::addColumn<QStringList>("releases");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("needUpgrade");
        QTest::addColumn<QStringList>("uploaded");

        const int ok = Entry::UpgradeErrorNone;
        const int package = Entry::UpgradeErrorUnSupportedPackage;
        const int files = Entry::UpgradeErrorPackageFileError;
        // The device is a ZB-B8 ("zb-b8" in the descriptors) at 10.3.
        QTest::newRow("newer images of the taken releases")
            << QStringList{"9.1", "10.0", "9.9", "11.2"}
            << QStringList{"update_10.x.xml 10.2 a.bin zb-b8", "update_10.x.xml 10.5 b.bin ZB-B8",
                           "update_11.x.xml 11.2 c.bin zb-b8 BSP"}
            << QStringList{"a.bin"} << ok << true << QStringList{"b.bin", "c.bin"};
        // 10.3 on both sides is a success with nothing to upload, not an error.
        QTest::newRow("equal version needs nothing") << QStringList{"10.3"}
                                                     << QStringList{"update_10.x.xml 10.3 a.bin zb-b8"} << QStringList{}
                                                     << ok << false << QStringList{};
        // Direct images need not be newer: 9.0 and 10.1 are both below the device's 10.3, and both
        // are taken.
        QTest::newRow("direct takes older images") << QStringList{"-10.3"}
                                                   << QStringList{"update_-10.x.xml -9.0 a.bin zb-b8",
                                                                  "update_-10.x.xml -10.1 b.bin zb-b8"}
                                                   << QStringList{} << ok << true << QStringList{"a.bin", "b.bin"};
        // The image is still listed although no upgrade is needed, so the list alone does not tell
        // whether one is due.
        QTest::newRow("direct to the same version") << QStringList{"-10.3"}
                                                    << QStringList{"update_-10.x.xml -10.3 a.bin zb-b8"}
                                                    << QStringList{} << ok << false << QStringList{"a.bin"};
        // One image for another model refuses the whole package, even though a.bin would fit.
        QTest::newRow("an image for another model") << QStringList{"11.0"}
                                                    << QStringList{"update_11.x.xml 11.0 a.bin zb-b8",
                                                                   "update_11.x.xml 11.1 b.bin ZP-J73-KRT3310"}
                                                    << QStringList{} << package << false << QStringList{};
        QTest::newRow("direct after normal") << QStringList{"11.0", "-10.3"}
                                             << QStringList{"update_11.x.xml 11.0 a.bin zb-b8"} << QStringList{}
                                             << files << false << QStringList{};
        QTest::newRow("all releases below the device") << QStringList{"9.5"}
                                                       << QStringList{"update_9.x.xml 9.5 a.bin zb-b8"}
                                                       << QStringList{} << files << false << QStringList{};
        // No image line names update_12.x.xml, so it is never written although the release list
        // leads to it.
        QTest::newRow("release file missing") << QStringList{"11.0", "12.0"}
                                              << QStringList{"update_11.x.xml 11.0 a.bin zb-b8"} << QStringList{}
                                              << files << false << QStringList{};
        // Images of data type "Config" give no records, so this file counts as having none.
        QTest::newRow("release file without images") << QStringList{"11.0"}
                                                     << QStringList{"update_11.x.xml 11.0 a.bin zb-b8 Config"}
                                                     << QStringList{} << files << false << QStringList{};
        // Unlike a.bin in the first row, b.bin at 11.1 is newer than the device and would be
        // uploaded, so its absence is an error.
        QTest::newRow("image file missing") << QStringList{"11.0"}
                                            << QStringList{"update_11.x.xml 11.0 a.bin zb-b8",
                                                           "update_11.x.xml 11.1 b.bin zb-b8"}
                                            << QStringList{"b.bin"} << files << false << QStringList{};
        // The file does exist, one level above the package folder, so the refusal comes from its
        // path and not from a failed lookup.
        QTest::newRow("image id climbs out of the package")
            << QStringList{"11.0"} << QStringList{"update_11.x.xml 11.0 ../outside.bin zb-b8"} << QStringList{}
            << files << false << QStringList{};
        // Two dots within a name do not lead out of the folder, so a plain search for ".." would
        // refuse too much.
        QTest::newRow("image id with dots inside its name")
            << QStringList{"11.0"} << QStringList{"update_11.x.xml 11.0 Q3..final.bin zb-b8"} << QStringList{}
            << ok << true << QStringList{"Q3..final.bin"};
        // This file exists inside the package as well, but an id that leads into a subfolder is
        // refused.
        QTest::newRow("image id names a subfolder file")
            << QStringList{"11.0"} << QStringList{"update_11.x.xml 11.0 sub/inner.bin zb-b8"} << QStringList{}
            << files << false << QStringList{};
    }

    void fileSelection()
    {
        QFETCH(QStringList, releases);
        QFETCH(QStringList, images);
        QFETCH(QStringList, missing);
        QFETCH(int, error);
        QFETCH(bool, needUpgrade);
        QFETCH(QStringList, uploaded);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A subfolder of the temporary one, so that "../outside.bin" still lands in a place that
        // is removed with the test.
        const QString folder = dir.filePath(QStringLiteral("pkg"));
        UpgradePackage pkg(folder);
        pkg.writeReleases(releases);
        pkg.writeImages(images, missing);

        CUpgradeCommandClient client(params(folder));
        setDevice(client, QString(), QStringLiteral("ZB-B8"), QStringLiteral("ARC-US-CORP-EDU"),
                  QStringLiteral("10.3"));
        // Starts as the opposite of what is expected, so the call has to set it in each row, also
        // when it fails.
        bool need = !needUpgrade;
        QCOMPARE(client._praseXmlFileData(need), error == Entry::UpgradeErrorNone);
        QCOMPARE(int(client.m_errorCode), error);
        // Here a failure moves the client to its error state, in contrast to the checks in
        // compatibility().
        QCOMPARE(client.m_upgradeState,
                 error == Entry::UpgradeErrorNone ? Entry::UpgradeStateUploading : Entry::UpgradeStateError);
        QCOMPARE(need, needUpgrade);
        // What the upload list holds after a failure is left unchecked.
        if (error != Entry::UpgradeErrorNone)
            return;
        QStringList ids;
        for (const CImageVersionInfo_Extend &image : std::as_const(client.m_uploadingFiles2)) {
            ids.append(image.PatchInfo.id);
            QCOMPARE(image.PatchInfo.PathForDownload, folder + QLatin1Char('/') + image.PatchInfo.id);
        }
        // Compares the order as well, which follows the releases and the image lines.
        QCOMPARE(ids, uploaded);
    }

    // The folder has no update.xml at all, and no device facts are set. need starts as true to
    // show that the failure clears it.
    void fileSelectionWithoutReleaseList()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CUpgradeCommandClient client(params(dir.path()));
        bool need = true;
        QVERIFY(!client._praseXmlFileData(need));
        QVERIFY(!need);
        QCOMPARE(client.m_errorCode, Entry::UpgradeErrorPackageFileError);
        QCOMPARE(client.m_upgradeState, Entry::UpgradeStateError);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(tst_CUpgradeCommandClient)
#include "tst_cupgradecommandclient.moc"
