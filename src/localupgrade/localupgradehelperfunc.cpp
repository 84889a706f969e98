/*
 * Turns task, status, task id and package information records into XML documents and back, and
 * reads package INI files. Writers build a DOM tree with newDocument and serialized. Task and
 * status documents share one streaming reader, readTask, while the id list and the package
 * information go through acceptedRoot and a DOM tree. Tables pair attribute or key names with
 * record fields, so writing and reading use the same names. The XML readers return 0 when they
 * accept a document and -1 when they refuse it; the two file readers return a bool and fill their
 * output only on success.
 */
#include "localupgrade/localupgradehelperfunc.h"

#include "localupgrade/inivalue.h"
#include "localupgrade/xmltextattributes.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QXmlStreamReader>

#include <limits>
#include <type_traits>

namespace {

const QString TaskRootName = QStringLiteral("ZELO_LOCAL_UPGRADE_DB");
const QString PackageInfoRootName = QStringLiteral("ZELO_LOCAL_UPGRADE_PACKAGE_INFO");
const QString VersionAttribute = QStringLiteral("Version");
const QString DocumentVersion = QStringLiteral("1.0");

// The sniffers look at this many bytes and no more.
constexpr qsizetype SniffedBytes = 128;

// A DTD can only stand before the root element, so the scan ends there and costs next to nothing.
bool hasDocumentTypeDefinition(const QByteArray &data)
{
    QXmlStreamReader reader(data);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return true;
        case QXmlStreamReader::StartElement:
        // Malformed text is not reported as a DTD; setContent in acceptedRoot refuses it
        // afterwards.
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
    return false;
}

// The document's root when the data is well-formed XML without a DTD, with the given root name
// and version 1.0; null otherwise. Only malformed data writes the reader's line: a document of
// another kind or version is refused quietly.
QDomElement acceptedRoot(const QByteArray &data, QDomDocument &document, const QString &rootName,
                         const char *parsingError)
{
    // The DTD scan runs first, so entity definitions never reach the DOM parser; a DTD writes the
    // log line as well. The false turns namespace processing off, so tag names are compared as
    // written.
    if (hasDocumentTypeDefinition(data) || !document.setContent(data, false)) {
        qDebug() << parsingError;
        return QDomElement();
    }
    const QDomElement root = document.documentElement();
    if (root.tagName() != rootName || root.attribute(VersionAttribute) != DocumentVersion)
        return QDomElement();
    return root;
}

QDomElement newDocument(QDomDocument &document, const QString &rootName)
{
    // The XML declaration has to be the first node, so it is appended before the root. The
    // returned element is a handle to the node in document, so what callers append to it ends up
    // in the output.
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
                                                              QStringLiteral("version='1.0' encoding='UTF-8'")));
    QDomElement root = document.createElement(rootName);
    root.setAttribute(VersionAttribute, DocumentVersion);
    document.appendChild(root);
    return root;
}

QByteArray serialized(const QDomDocument &document)
{
    // Indents by one space per level and gives UTF-8, which matches the encoding named in the
    // declaration.
    return document.toByteArray(1);
}

// Calls visit for each child element of parent up to the first child node that is not one: a
// comment or text among the children ends the list there.
template<typename Visit>
void walkElements(const QDomElement &parent, Visit visit)
{
    for (QDomNode node = parent.firstChild(); !node.isNull() && node.isElement(); node = node.nextSibling())
        visit(node.toElement());
}

// Numbers that do not parse read as 0; no document is refused for one.
qint32 readInt(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    bool ok = false;
    // A missing attribute is an empty text, which does not parse, so it reads as 0 as well.
    const int value = attributes.value(name).toInt(&ok, 10);
    return ok ? value : 0;
}

// Byte counts are unsigned decimal text and are kept whole; one beyond what a signed 64-bit
// number holds reads as 0 like any other unreadable number.
qint64 readByteCount(const QXmlStreamAttributes &attributes, QLatin1String name)
{
    bool ok = false;
    const qulonglong value = attributes.value(name).toULongLong(&ok, 10);
    // "9223372036854775807" is kept; "9223372036854775808" parses as unsigned but would turn
    // negative in a qint64, so it reads as 0.
    if (!ok || value > qulonglong(std::numeric_limits<qint64>::max()))
        return 0;
    return qint64(value);
}

// Finds the version without parsing the document. The whole opening tag must lie within the first
// 128 bytes and before any zero byte; data of 127 bytes or fewer gets an empty answer whatever it
// holds.
QString sniffVersion(const QByteArray &data, const QRegularExpression &pattern, const char *logName)
{
    if (data.size() < SniffedBytes)
        return QString();
    QByteArray head = data.left(SniffedBytes);
    const qsizetype nul = head.indexOf('\0');
    if (nul >= 0)
        head.truncate(nul);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(head));
    if (!match.hasMatch())
        return QString();
    const QString version = match.captured(1);
    qDebug() << logName << version;
    return version;
}

using LocalUpgradeXml::readTexts;
using LocalUpgradeXml::TextAttribute;
using LocalUpgradeXml::writeTexts;

// --- task and status documents -------------------------------------------------------------

constexpr TextAttribute<__LocalUpgradeTaskEntry> TaskAttributes[] = {
    {"TaskID", &__LocalUpgradeTaskEntry::task_id},
    {"Name", &__LocalUpgradeTaskEntry::task_name},
    {"Schedule", &__LocalUpgradeTaskEntry::schedule_descriptor},
    {"SrcUrl", &__LocalUpgradeTaskEntry::source_url},
};

// Used for plain and status entries, in both directions, so a name changed here changes the
// documents the two programs exchange. The device password is among the fields: never log a whole
// task document.
constexpr TextAttribute<LocalUpgradeEntry> DeviceAttributes[] = {
    {"TaskID", &LocalUpgradeEntry::task_id},
    {"EntryID", &LocalUpgradeEntry::entry_id},
    {"IP", &LocalUpgradeEntry::device_ip},
    {"ID", &LocalUpgradeEntry::device_id},
    {"Model", &LocalUpgradeEntry::device_model_name},
    {"Board", &LocalUpgradeEntry::devcie_board_name},
    {"Password", &LocalUpgradeEntry::device_password},
    {"SrcUrl", &LocalUpgradeEntry::source_url},
};

// Every device carries the id of the task it is written in, whatever its own says.
void writeDevice(QDomElement &element, const QString &task_id, const LocalUpgradeEntry &entry)
{
    writeTexts(element, entry, DeviceAttributes);
    // Must follow writeTexts: it replaces the TaskID the table has just written, and in the other
    // order the entry's own id would win.
    element.setAttribute(QStringLiteral("TaskID"), task_id);
}

// The names must match those in the status overload of readDevice. State and error travel as their
// enum numbers, so renumbering an enum changes the meaning of documents already stored or sent.
void writeProgress(QDomElement &element, const LocalUpgradeStatusEntry &entry)
{
    element.setAttribute(QStringLiteral("TotalPkgs"), QString::number(entry.total_packages));
    element.setAttribute(QStringLiteral("CurrPkgIdx"), QString::number(entry.current_package_idx));
    element.setAttribute(QStringLiteral("CurrPkgSize"), QString::number(entry.current_package_size));
    element.setAttribute(QStringLiteral("CurrPkgSent"), QString::number(entry.current_package_transfered_size));
    element.setAttribute(QStringLiteral("State"), QString::number(int(entry.upgrade_state)));
    element.setAttribute(QStringLiteral("Err"), QString::number(int(entry.upgrade_error)));
}

// Overload for plain entries: progress attributes in the document are ignored.
void readDevice(const QXmlStreamAttributes &attributes, LocalUpgradeEntry &entry)
{
    readTexts(attributes, entry, DeviceAttributes);
}

void readDevice(const QXmlStreamAttributes &attributes, LocalUpgradeStatusEntry &entry)
{
    readTexts(attributes, entry, DeviceAttributes);
    // Progress attributes that are missing read as 0, which gives UpgradeStateNone and
    // UpgradeErrorNone.
    entry.total_packages = readInt(attributes, QLatin1String("TotalPkgs"));
    entry.current_package_idx = readInt(attributes, QLatin1String("CurrPkgIdx"));
    entry.current_package_size = readByteCount(attributes, QLatin1String("CurrPkgSize"));
    entry.current_package_transfered_size = readByteCount(attributes, QLatin1String("CurrPkgSent"));
    // An unknown number is kept as it is: State="9" gives a state of 9, which isEntryFinished and
    // isEntryRetryable both answer with false.
    entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeState(readInt(attributes, QLatin1String("State")));
    entry.upgrade_error = LocalUpgradeStatusEntry::UpgradeError(readInt(attributes, QLatin1String("Err")));
}

// Writes one "Task" element under the root, with a "Device" child for each entry in list order;
// readTask keeps that order.
template<typename Task>
QByteArray writeTask(const Task &task)
{
    QDomDocument document;
    QDomElement root = newDocument(document, TaskRootName);
    QDomElement taskElement = document.createElement(QStringLiteral("Task"));
    writeTexts(taskElement, static_cast<const __LocalUpgradeTaskEntry &>(task), TaskAttributes);
    for (const auto &entry : task.entry_list) {
        QDomElement device = document.createElement(QStringLiteral("Device"));
        writeDevice(device, task.task_id, entry);
        // Must be a compile-time choice: for a plain task the entries have no progress fields, and
        // the call to writeProgress would not compile.
        if constexpr (std::is_same_v<Task, LocalUpgradeTaskStatusEntry>)
            writeProgress(device, entry);
        taskElement.appendChild(device);
    }
    root.appendChild(taskElement);
    return serialized(document);
}

// Several "Task" elements overwrite the header one after the other and pool their devices. Inside
// a task the devices end at its first child node that is no element (a comment, a processing
// instruction, text that is not blank), as a walk over the element children would. Read in one
// stream pass: a status document of a large task comes every few seconds. A document that is
// refused leaves task_out as it was.
template<typename Task>
int readTask(const QByteArray &data, Task &task_out, const char *parsingError)
{
    QXmlStreamReader reader(data);
    // With namespaces off, an undeclared prefix is no parse error, just as in acceptedRoot.
    reader.setNamespaceProcessing(false);
    // The copy starts with what the caller passed in, and devices are appended to it: reading a
    // document of three devices into a task that holds two gives five. Pass an empty record to get
    // the document alone.
    Task task = task_out;
    // Set for a wrong root name or version. Reading still goes on to the end, so malformed text
    // writes the log line while a well-formed document of another kind is refused quietly.
    bool refused = false;
    bool rootSeen = false;
    // 1 inside the root, 2 inside one of its "Task" elements.
    int level = 0;
    bool devicesEnded = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            qDebug() << parsingError;
            return -1;
        case QXmlStreamReader::StartElement:
            if (!rootSeen) {
                rootSeen = true;
                level = 1;
                refused = reader.name() != TaskRootName
                    || reader.attributes().value(VersionAttribute) != DocumentVersion;
                break;
            }
            if (refused) {
                reader.skipCurrentElement();
            } else if (level == 1 && reader.name() == QLatin1String("Task")) {
                readTexts(reader.attributes(), static_cast<__LocalUpgradeTaskEntry &>(task), TaskAttributes);
                // One task without an id refuses the whole document, including tasks already read;
                // they were only in the local copy.
                if (task.task_id.isEmpty())
                    return -1;
                level = 2;
                devicesEnded = false;
            } else if (level == 2 && !devicesEnded && reader.name() == QLatin1String("Device")) {
                // The list's element type decides which readDevice is called, and so whether
                // progress is read.
                typename decltype(task.entry_list)::value_type entry;
                readDevice(reader.attributes(), entry);
                task.entry_list.append(std::move(entry));
                reader.skipCurrentElement();
            } else {
                // Unknown elements are passed over with all they contain. Inside a task they do
                // not end the devices, and a "Device" directly under the root lands here too.
                reader.skipCurrentElement();
            }
            break;
        case QXmlStreamReader::EndElement:
            // skipCurrentElement consumes the end tag of what it skips, so an end tag seen here
            // closes a "Task" (level 2 to 1) or the root (1 to 0).
            --level;
            break;
        case QXmlStreamReader::Characters:
            // The line breaks and indentation that serialized writes are blank and do not count,
            // but a CDATA section does even when blank. With a comment between two devices, only
            // the first is read; the next "Task" clears the flag.
            if (level == 2 && (reader.isCDATA() || !reader.isWhitespace()))
                devicesEnded = true;
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (level == 2)
                devicesEnded = true;
            break;
        default:
            break;
        }
    }
    // Data cut off in the middle ends the loop with an error too, so the devices read up to there
    // are dropped along with the local copy.
    if (reader.hasError() || !rootSeen) {
        qDebug() << parsingError;
        return -1;
    }
    if (refused)
        return -1;
    task_out = std::move(task);
    return 0;
}

// --- package information ---------------------------------------------------------------------

using PackageInfoXmlValue = LocalUpgradeHelperFunc::PackageInfoXmlValue;
using PackageIniValue = LocalUpgradeHelperFunc::PackageIniValue;

// The connection timeout is not in this table because it is a number with a default; readInfo and
// packageInfoXmlValueToXmlData handle it apart.
constexpr TextAttribute<PackageInfoXmlValue> InfoAttributes[] = {
    {"PackageId", &PackageInfoXmlValue::package_id},
    {"PackageName", &PackageInfoXmlValue::package_name},
    {"Series", &PackageInfoXmlValue::series},
    {"Model", &PackageInfoXmlValue::model},
    {"BspVersionFrom", &PackageInfoXmlValue::bsp_version_from},
    {"BspVersionTo", &PackageInfoXmlValue::bsp_version_to},
    {"SwVersion", &PackageInfoXmlValue::sw_version},
};

// Keys of the general section of a package INI file.
constexpr TextAttribute<PackageIniValue> IniKeys[] = {
    {"PackageId", &PackageIniValue::package_id},
    {"PackageName", &PackageIniValue::package_name},
    {"Board", &PackageIniValue::board},
    {"Model", &PackageIniValue::model},
    {"SwEdition", &PackageIniValue::sw_edition},
    {"BspVersionFrom", &PackageIniValue::bsp_version_from},
    {"BspVersionTo", &PackageIniValue::bsp_version_to},
    {"SwVersion", &PackageIniValue::sw_version},
};

const QString ConnectionTimeoutAttribute = QStringLiteral("ConnectionTimeoutSecs");
// Half an hour. Stands in for a missing or unreadable timeout when reading, and for 0 when
// writing.
constexpr qint32 DefaultConnectionTimeoutSecs = 1800;

// False, with part of the record read, for an "Info" without a package id.
bool readInfo(const QDomElement &info, PackageInfoXmlValue &value)
{
    readTexts(info, value, InfoAttributes);
    if (value.package_id.isEmpty())
        return false;
    bool ok = false;
    const int timeout = info.attribute(ConnectionTimeoutAttribute).toInt(&ok, 10);
    // A 0 that stands in the document is kept here; only when the record is written again does it
    // become 1800.
    value.connection_timeout_secs = ok ? timeout : DefaultConnectionTimeoutSecs;
    // Entries are appended, so several "Info" elements pool theirs. An "Entry" without SwEdition
    // still adds one, with an empty edition.
    walkElements(info, [&value](const QDomElement &child) {
        if (child.tagName() == QLatin1String("Entry"))
            value.entry_list.append({child.attribute(QStringLiteral("SwEdition"))});
    });
    return true;
}

} // namespace

// True for the three end states; any other value, unknown numbers included, counts as still open.
bool LocalUpgradeHelperFunc::isEntryFinished(const LocalUpgradeStatusEntry &entry)
{
    switch (entry.upgrade_state) {
    case LocalUpgradeStatusEntry::UpgradeStateFinished:
    case LocalUpgradeStatusEntry::UpgradeStateCancelled:
    case LocalUpgradeStatusEntry::UpgradeStateError:
        return true;
    default:
        return false;
    }
}

// The end states other than success: an entry still pending or running is not retryable.
bool LocalUpgradeHelperFunc::isEntryRetryable(const LocalUpgradeStatusEntry &entry)
{
    return entry.upgrade_state == LocalUpgradeStatusEntry::UpgradeStateCancelled
        || entry.upgrade_state == LocalUpgradeStatusEntry::UpgradeStateError;
}

QByteArray LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData(const LocalUpgradeTaskEntry &task)
{
    return writeTask(task);
}

int LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(const QByteArray &data, LocalUpgradeTaskEntry &task_out)
{
    return readTask(data, task_out, "LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry parsing error");
}

QByteArray LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData(const LocalUpgradeTaskStatusEntry &task)
{
    return writeTask(task);
}

int LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(const QByteArray &data,
                                                                  LocalUpgradeTaskStatusEntry &task_out)
{
    return readTask(data, task_out, "LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry parsing error");
}

QByteArray LocalUpgradeHelperFunc::taskIdListToXmlData(const QList<QString> &task_ids)
{
    QDomDocument document;
    QDomElement root = newDocument(document, TaskRootName);
    // The "Task" elements sit one level deeper than in a task document, which has the same root
    // name; xmlDataToTastIdList tells the two apart by this element.
    QDomElement list = document.createElement(QStringLiteral("TaskList"));
    for (const QString &id : task_ids) {
        QDomElement task = document.createElement(QStringLiteral("Task"));
        task.setAttribute(QStringLiteral("TaskID"), id);
        list.appendChild(task);
    }
    root.appendChild(list);
    return serialized(document);
}

int LocalUpgradeHelperFunc::xmlDataToTastIdList(const QByteArray &data, QList<QString> &task_ids_out)
{
    QDomDocument document;
    const QDomElement root = acceptedRoot(data, document, TaskRootName,
                                          "LocalUpgradeHelperFunc::xmlDataToTastIdList parsing error");
    if (root.isNull())
        return -1;
    // Exactly one child node of any kind: a comment or a second element beside the list refuses it.
    const QDomElement list = root.firstChild().toElement();
    if (root.childNodes().count() != 1 || list.isNull() || list.tagName() != QLatin1String("TaskList"))
        return -1;
    // Ids are added to what the list already holds, and only after the checks above, so a refused
    // document leaves it unchanged. A "Task" without a TaskID adds an empty id.
    walkElements(list, [&task_ids_out](const QDomElement &child) {
        if (child.tagName() == QLatin1String("Task"))
            task_ids_out.append(child.attribute(QStringLiteral("TaskID")));
    });
    return 0;
}

QString LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(const QByteArray &data)
{
    // Matches only a tag with one space, double quotes and no other attribute, though it may
    // follow an XML declaration. "1.0" and ".5" both match, "1" does not. Being static, the
    // pattern is compiled once.
    static const QRegularExpression pattern(QStringLiteral("<ZELO_LOCAL_UPGRADE_DB Version=\"(\\d*\\.\\d+)\">"));
    return sniffVersion(data, pattern, "distinctLocalUpgradeXMLver");
}

bool LocalUpgradeHelperFunc::getPackageInfoXmlValue(const QString &file_path, PackageInfoXmlValue *out)
{
    const QFileInfo info(file_path);
    if (!info.isFile())
        return false;
    // Checked before opening, so an oversized file costs no read.
    if (info.size() > MaxPackageInfoFileSize) {
        qDebug() << "LocalUpgradeHelperFunc::getPackageInfoXmlValue file too large" << info.size();
        return false;
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The size may change between the look and the read; never take more than the limit.
    const QByteArray data = file.read(MaxPackageInfoFileSize + 1);
    file.close();
    // The read asked for one byte more than the limit: a file of exactly the limit passes, and
    // getting that extra byte shows that the file is too large.
    if (data.size() > MaxPackageInfoFileSize) {
        qDebug() << "LocalUpgradeHelperFunc::getPackageInfoXmlValue file too large";
        return false;
    }
    // Parsed into a local record because the parser may fill part of it before it fails; the
    // caller's record is touched only on success.
    PackageInfoXmlValue value;
    if (xmlDataToPackageInfoXmlValue(data, value) != 0)
        return false;
    // With a null out the function only tells whether the file is acceptable.
    if (out)
        *out = value;
    return true;
}

int LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue(const QByteArray &data, PackageInfoXmlValue &value_out)
{
    QDomDocument document;
    const QDomElement root = acceptedRoot(data, document, PackageInfoRootName,
                                          "LocalUpgradeHelperFunc::xmlDataToPackageInfoXmlValue parsing error");
    if (root.isNull())
        return -1;
    // Unlike walkElements, this loop steps over comments, text and other elements and goes on.
    // Later "Info" elements are read into the same record, so -1 may leave value_out partly
    // filled, and a root without any "Info" returns 0 with value_out unchanged.
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("Info"))
            continue;
        if (!readInfo(element, value_out))
            return -1;
    }
    return 0;
}

QByteArray LocalUpgradeHelperFunc::packageInfoXmlValueToXmlData(const PackageInfoXmlValue &value)
{
    QDomDocument document;
    QDomElement root = newDocument(document, PackageInfoRootName);
    QDomElement info = document.createElement(QStringLiteral("Info"));
    writeTexts(info, value, InfoAttributes);
    const qint32 timeout = value.connection_timeout_secs != 0 ? value.connection_timeout_secs
                                                              : DefaultConnectionTimeoutSecs;
    info.setAttribute(ConnectionTimeoutAttribute, QString::number(timeout));
    for (const PackageInfoXmlValue::Entry &entry : value.entry_list) {
        QDomElement element = document.createElement(QStringLiteral("Entry"));
        element.setAttribute(QStringLiteral("SwEdition"), entry.sw_edition);
        info.appendChild(element);
    }
    root.appendChild(info);
    return serialized(document);
}

QString LocalUpgradeHelperFunc::distinctPackageInfoXMLver(const QByteArray &data)
{
    // This tag is 47 characters long with version 1.0, so after a declaration of 38 characters it
    // still fits within the 128 bytes sniffed.
    static const QRegularExpression pattern(
        QStringLiteral("<ZELO_LOCAL_UPGRADE_PACKAGE_INFO Version=\"(\\d*\\.\\d+)\">"));
    return sniffVersion(data, pattern, "distinctPackageInfoXMLver");
}

bool LocalUpgradeHelperFunc::getPackageIniValue(const QString &file_path, PackageIniValue *out)
{
    if (!QFileInfo(file_path).isFile())
        return false;
    const QSettings settings(file_path, QSettings::IniFormat);
    PackageIniValue value;
    // Each key in the table is required, whereas the XML form insists on the package id alone. The
    // first empty value refuses the file, which also covers a file that could not be opened.
    for (const auto &key : IniKeys) {
        // key.field is a pointer to a member, so the table decides which field is filled. A line
        // such as Model=A,B comes back as "A, B" and not as an empty text.
        value.*key.field = LocalUpgradeIni::text(settings, QLatin1String(key.name));
        if ((value.*key.field).isEmpty())
            return false;
    }
    // Values may have been found although other lines are broken, so a format error refuses the
    // file even when no key is empty.
    if (settings.status() == QSettings::FormatError)
        return false;
    if (out)
        *out = value;
    return true;
}
