/*
 * Turns the task list into an XML document and back, and keeps it in one file. A save renders each
 * task to its own block of bytes, joins the blocks, encrypts the result and replaces the file. A
 * load decrypts unless the file begins with the plain declaration, then parses in one pass and
 * drops incomplete entries and tasks. Load comes before the first save: it finds out whether a
 * damaged file still occupies the path, and save refuses to write while it does. The blocks of the
 * last successful save are kept for the next one.
 */
#include "localUpgradeServer/main/upgradetaskstore.h"

#include "core/simpleenc.h"
#include "localUpgradeServer/main/localupgradefunc.h"
#include "localupgrade/localupgradefolder.h"
#include "localupgrade/xmltextattributes.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace {

using State = LocalUpgradeStatusEntry::UpgradeState;
using Error = LocalUpgradeStatusEntry::UpgradeError;

// Written at the head of each document and compared byte for byte in load, so a change here would
// send plain stores already on disk to the decryption.
const QByteArray PlainDeclaration = QByteArrayLiteral("<?xml version='1.0' encoding='UTF-8'?>");
const QString RootName = QStringLiteral("Tasks");
const QString TaskName = QStringLiteral("Task");
const QString DeviceName = QStringLiteral("Device");
const QString VersionAttribute = QStringLiteral("Version");
const QString StoreVersion = QStringLiteral("1.0");
const QString PasswordAttribute = QStringLiteral("password");
const QString StateAttribute = QStringLiteral("state");
const QString ErrorAttribute = QStringLiteral("errCode");

using LocalUpgradeXml::readTexts;
using LocalUpgradeXml::TextAttribute;
using LocalUpgradeXml::writeTexts;

// Each row pairs an attribute name with the member it fills. Writing and reading share the table,
// so the two directions cannot drift apart.
constexpr TextAttribute<__LocalUpgradeTaskEntry> TaskAttributes[] = {
    {"uuid", &__LocalUpgradeTaskEntry::task_id},
    {"name", &__LocalUpgradeTaskEntry::task_name},
    {"time", &__LocalUpgradeTaskEntry::schedule_descriptor},
    {"url", &__LocalUpgradeTaskEntry::source_url},
};

// The password is written apart: it may have to stay empty.
constexpr TextAttribute<LocalUpgradeEntry> DeviceAttributes[] = {
    {"uuid", &LocalUpgradeEntry::entry_id},
    {"id", &LocalUpgradeEntry::device_id},
    {"model", &LocalUpgradeEntry::device_model_name},
    {"board", &LocalUpgradeEntry::devcie_board_name},
    {"ip", &LocalUpgradeEntry::device_ip},
    {"folder", &LocalUpgradeEntry::source_url},
};

// Only final states are kept as they are; every other state is stored as waiting.
struct StateText
{
    State state;
    const char *text;
};
constexpr StateText FinalStates[] = {
    {LocalUpgradeStatusEntry::UpgradeStateFinished, "finished"},
    {LocalUpgradeStatusEntry::UpgradeStateCancelled, "cancel"},
    {LocalUpgradeStatusEntry::UpgradeStateError, "failed"},
};
const QString WaitText = QStringLiteral("wait");

// Errors without a text here are stored as "unknown" and come back as UpgradeErrorUnknown.
struct ErrorText
{
    Error error;
    const char *text;
};
// These texts are the file format: with one of them changed, entries stored under the old text
// would come back as UpgradeErrorUnknown.
constexpr ErrorText ErrorTexts[] = {
    {LocalUpgradeStatusEntry::UpgradeErrorNetworkErr, "netErr"},
    {LocalUpgradeStatusEntry::UpgradeErrorUnSupportedDevice, "unsupport"},
    {LocalUpgradeStatusEntry::UpgradeErrorUnSupportedPackage, "unmapping"},
    {LocalUpgradeStatusEntry::UpgradeErrorPasswordMismatch, "pwdErr"},
    {LocalUpgradeStatusEntry::UpgradeErrorPackageFileError, "fileErr"},
};
const QString UnknownErrorText = QStringLiteral("unknown");

// An entry that is still uploading matches no row and is stored as "wait".
QString stateText(State state)
{
    for (const StateText &known : FinalStates) {
        if (known.state == state)
            return QString::fromLatin1(known.text);
    }
    return WaitText;
}

// An error code left on an entry in any other state is not stored.
QString errorText(const LocalUpgradeStatusEntry &entry)
{
    if (entry.upgrade_state != LocalUpgradeStatusEntry::UpgradeStateError)
        return QString();
    for (const ErrorText &known : ErrorTexts) {
        if (known.error == entry.upgrade_error)
            return QString::fromLatin1(known.text);
    }
    return UnknownErrorText;
}

void readState(const QXmlStreamAttributes &device, LocalUpgradeStatusEntry &entry)
{
    // Start from a waiting entry and let a known final text override it. A missing or unfamiliar
    // state therefore means the entry is uploaded again. For example, state "failed" with errCode
    // "pwdErr" ends as UpgradeStateError, UpgradeErrorPasswordMismatch and step NONE.
    entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeStatePending;
    entry.upgrade_error = LocalUpgradeStatusEntry::UpgradeErrorNone;
    entry.workerStep = LOCAL_UPGRADE_FUNC_WAIT;
    const QStringView state = device.value(StateAttribute);
    for (const StateText &known : FinalStates) {
        if (state == QLatin1String(known.text)) {
            entry.upgrade_state = known.state;
            entry.workerStep = LOCAL_UPGRADE_FUNC_NONE;
        }
    }
    if (entry.upgrade_state != LocalUpgradeStatusEntry::UpgradeStateError)
        return;
    // Set before the search, so that a failed entry with an empty or unfamiliar code still carries
    // an error.
    entry.upgrade_error = LocalUpgradeStatusEntry::UpgradeErrorUnknown;
    const QStringView error = device.value(ErrorAttribute);
    for (const ErrorText &known : ErrorTexts) {
        if (error == QLatin1String(known.text))
            entry.upgrade_error = known.error;
    }
}

// Tasks, Task, Device: nothing in a store goes deeper.
constexpr int StoreDepth = 3;

// One line a task: one for each entry would be hundreds of thousands of lines at each start of a
// large store.
void logTasks(const LocalUpgradeTaskStatusEntryList &tasks)
{
    for (const LocalUpgradeTaskStatusEntry &task : tasks) {
        const auto waiting = std::count_if(task.entry_list.cbegin(), task.entry_list.cend(),
                                           [](const LocalUpgradeStatusEntry &entry) {
                                               return entry.workerStep == LOCAL_UPGRADE_FUNC_WAIT;
                                           });
        qDebug() << "_initialUpgradeInfo : task" << task.task_id << "schedule" << task.schedule_descriptor << "entries"
                 << task.entry_list.size() << "waiting" << waiting;
    }
}

} // namespace

bool UpgradeTaskStore::isKept(const LocalUpgradeEntry &entry)
{
    // Model, board name and password may be empty.
    return !entry.entry_id.isEmpty() && !entry.device_id.isEmpty() && !entry.device_ip.isEmpty()
        && !entry.source_url.isEmpty();
}

bool UpgradeTaskStore::isKept(const __LocalUpgradeTaskEntry &task)
{
    // The schedule may be empty.
    return !task.task_id.isEmpty() && !task.task_name.isEmpty() && !task.source_url.isEmpty();
}

UpgradeTaskStore::UpgradeTaskStore(const QString &filePath)
    : m_filePath(filePath)
{
}

QByteArray UpgradeTaskStore::_taskXml(const LocalUpgradeTaskStatusEntry &task, bool withPasswords)
{
    const bool anyKept = std::any_of(task.entry_list.cbegin(), task.entry_list.cend(),
                                     [](const LocalUpgradeStatusEntry &entry) { return !entry.bIsClearRecord; });
    // An empty block adds nothing to the document, which is how a task with only cleared entries,
    // or none, disappears from the store.
    if (!anyKept)
        return QByteArray();
    // Written as a stream: a tree of every entry first would cost many times the document.
    QByteArray out;
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement(TaskName);
    // Attributes have to follow the start tag directly; the stream writer cannot add them once a
    // child element has begun.
    writeTexts(writer, task, TaskAttributes);
    for (const LocalUpgradeStatusEntry &entry : task.entry_list) {
        if (entry.bIsClearRecord)
            continue;
        writer.writeStartElement(DeviceName);
        writeTexts(writer, entry, DeviceAttributes);
        // The attribute is written even when the password is withheld, so both forms of the
        // document have the same shape.
        writer.writeAttribute(PasswordAttribute, withPasswords ? entry.device_password : QString());
        writer.writeAttribute(StateAttribute, stateText(entry.upgrade_state));
        writer.writeAttribute(ErrorAttribute, errorText(entry));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return out + '\n';
}

QByteArray UpgradeTaskStore::_document(const QList<QByteArray> &taskXml)
{
    // The declaration as the store has always written it: a plain store is told by it.
    QByteArray head = PlainDeclaration + "\n<" + RootName.toLatin1() + ' ' + VersionAttribute.toLatin1() + "=\""
        + StoreVersion.toLatin1() + "\">\n";
    const QByteArray tail = "</" + RootName.toLatin1() + ">\n";
    // Adding up the sizes first lets the blocks be appended without the buffer growing again and
    // again.
    qsizetype size = head.size() + tail.size();
    for (const QByteArray &part : taskXml)
        size += part.size();
    head.reserve(size);
    for (const QByteArray &part : taskXml)
        head += part;
    return head + tail;
}

QByteArray UpgradeTaskStore::toXmlData(const LocalUpgradeTaskStatusEntryList &tasks, bool withPasswords)
{
    // Renders every task anew and leaves the blocks kept by save alone, since those contain
    // passwords.
    QList<QByteArray> parts;
    parts.reserve(tasks.size());
    for (const LocalUpgradeTaskStatusEntry &task : tasks)
        parts.append(_taskXml(task, withPasswords));
    return _document(parts);
}

bool UpgradeTaskStore::xmlDataToTasks(const QByteArray &data, LocalUpgradeTaskStatusEntryList &tasks)
{
    tasks.clear();
    // One pass of a stream reader: time and memory grow with the document alone. A document that
    // nests deeper than a store ever does, or is not well formed, is refused as a whole.
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    bool inTasks = false;
    bool inTask = false;
    // After the first "Task" every following element counts as a task, whatever its name; the
    // same holds for the devices in a task.
    bool tasksBegun = false;
    bool devicesBegun = false;
    LocalUpgradeTaskStatusEntry task;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Depth is raised at each start tag and lowered at each end tag. An empty element such
            // as <Device/> reports both, so the count stays balanced.
            if (++depth > StoreDepth) {
                qWarning() << "_initialUpgradeInfo : the task store nests elements deeper than" << StoreDepth;
                tasks.clear();
                return false;
            }
            const QStringView name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (depth == 1) {
                // The root is the first element, so tasks is still empty on this return.
                if (name != RootName || attributes.value(VersionAttribute) != StoreVersion)
                    return false;
                inTasks = true;
            } else if (depth == 2) {
                // With the children Info, Task, Other, the first is skipped along with its
                // content, and the other two are both read as tasks.
                inTask = tasksBegun = tasksBegun || name == TaskName;
                if (inTask) {
                    // A fresh task, so that no attribute or entry of the one before carries over.
                    task = LocalUpgradeTaskStatusEntry();
                    readTexts(attributes, task, TaskAttributes);
                    devicesBegun = false;
                }
            } else if (inTask) {
                devicesBegun = devicesBegun || name == DeviceName;
                // Leaves the switch, not the loop; the matching end tag still lowers the depth.
                if (!devicesBegun)
                    break;
                LocalUpgradeStatusEntry entry;
                // The task id is not stored with the device, it comes from the enclosing element.
                // The task's attributes must therefore be read before its devices.
                entry.task_id = task.task_id;
                readTexts(attributes, entry, DeviceAttributes);
                entry.device_password = attributes.value(PasswordAttribute).toString();
                readState(attributes, entry);
                if (isKept(entry))
                    task.entry_list.append(entry);
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            // Depth still counts the element being closed, so 2 means the end of a task. Only here
            // are its entries complete, and a task left without a kept entry is dropped.
            if (depth == 2 && inTask) {
                if (!task.entry_list.isEmpty() && isKept(task))
                    tasks.append(task);
                inTask = false;
            }
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends at a syntax error or a cut-off document. Tasks collected up to that point
    // are discarded, so a caller never gets part of a store.
    if (reader.hasError() || !inTasks) {
        tasks.clear();
        return false;
    }
    return true;
}

UpgradeTaskStore::LoadResult UpgradeTaskStore::load(LocalUpgradeTaskStatusEntryList &tasks)
{
    tasks.clear();
    m_damagedFilePath.clear();
    // Each load decides afresh, so a refusal from an earlier load does not outlast it.
    m_saveRefused = false;
    if (!QFileInfo::exists(m_filePath))
        return LoadEmpty;

    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "_initialUpgradeInfo : cannot read" << m_filePath << file.errorString();
        // A file that cannot be opened is moved aside too, as the next save would otherwise
        // replace content nobody has read.
        _keepDamagedFile();
        return LoadDamaged;
    }
    const QByteArray stored = file.readAll();
    file.close();
    // Nothing is lost in an empty file, so it stays where it is and the next save replaces it.
    if (stored.isEmpty())
        return LoadEmpty;

    // The plain form exists because save falls back to it when encryption yields nothing.
    const QByteArray xml = stored.startsWith(PlainDeclaration) ? stored : SimpleEnc::Decrypt(stored);
    // An empty result counts as failed decryption, since the stored bytes were not empty.
    if (xml.isEmpty() || !xmlDataToTasks(xml, tasks)) {
        tasks.clear();
        qWarning() << "_initialUpgradeInfo : the task store" << m_filePath << "is damaged (" << stored.size()
                   << "bytes); starting without tasks";
        _keepDamagedFile();
        return LoadDamaged;
    }
    logTasks(tasks);
    return LoadOk;
}

bool UpgradeTaskStore::save(const LocalUpgradeTaskStatusEntryList &tasks)
{
    if (m_saveRefused) {
        qWarning() << "_saveUpgradeInfo : not saved, the damaged store" << m_filePath << "is still in its place";
        return false;
    }
    // A task handed over as the same shared list, with the same header, as last time has not
    // changed: what was rendered of it then is used again, so a write renders only the tasks
    // that changed. The cache holds the lists, so their data cannot be freed and reused meanwhile.
    QHash<QString, Rendered> rendered;
    rendered.reserve(tasks.size());
    QList<QByteArray> parts;
    parts.reserve(tasks.size());
    for (const LocalUpgradeTaskStatusEntry &task : tasks) {
        const auto cached = m_rendered.constFind(task.task_id);
        // Qt lists share their data until one copy is changed. As the cache holds a copy, changing
        // a task's list moves it to a new address and this comparison fails. The header fields lie
        // outside the list and are compared by value.
        const bool same = cached != m_rendered.cend() && cached->entries.constData() == task.entry_list.constData()
            && cached->entries.size() == task.entry_list.size() && cached->name == task.task_name
            && cached->folder == task.source_url && cached->schedule == task.schedule_descriptor;
        // With three tasks of which one has changed, _taskXml runs once and two blocks are taken
        // over as they are.
        const Rendered part = same ? *cached
                                   : Rendered{task.entry_list, task.task_name, task.source_url,
                                              task.schedule_descriptor, _taskXml(task, true)};
        parts.append(part.xml);
        // Built from the current tasks alone, so blocks of removed tasks are not carried along.
        rendered.insert(task.task_id, part);
    }
    QByteArray data = SimpleEnc::Encrypt(_document(parts));
    // Without encryption the passwords must not reach the disk. The joined blocks contain them, so
    // the document is rendered again with empty ones; after the next start those entries have no
    // password.
    if (data.isEmpty())
        data = toXmlData(tasks, false);

    QSaveFile file(m_filePath);
    // Unbuffered: a buffered write that the disk cuts short is still reported as whole, and the
    // shortened file would be committed.
    const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(data) == data.size() && file.commit();
    // The chain stops at the first failure, and a write shorter than the data counts as one. The
    // new content takes the file's place only at commit, so until then the previous store is
    // intact.
    if (!saved) {
        qWarning() << "_saveUpgradeInfo : cannot write" << m_filePath << file.errorString();
        file.cancelWriting();
        return false;
    }
    // Replaced only after the commit. After a failed save the older blocks remain usable, because
    // each is kept with the list and header it was rendered from.
    m_rendered = std::move(rendered);
    m_saves += 1;
    m_bytes += data.size();
    return true;
}

void UpgradeTaskStore::_keepDamagedFile()
{
    // An earlier damaged store may hold what this one lost: it is never replaced.
    const QString target = LocalUpgradeFolder::keepDamagedFile(m_filePath);
    // An empty path means the file could not be moved. The damaged path then stays empty and save
    // is blocked until another load clears the flag.
    if (!target.isEmpty()) {
        m_damagedFilePath = target;
        qWarning() << "_initialUpgradeInfo : the damaged task store was kept as" << target;
        return;
    }
    m_saveRefused = true;
    qWarning() << "_initialUpgradeInfo : the damaged task store cannot be moved aside; tasks will not be saved";
}
