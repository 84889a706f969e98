// The documents ZeloDesk and ZeloDepot exchange: a task, its status and the list of task ids,
// each through its reader and the version sniffer. What a reader accepts must write out and read
// back as the same records, so neither program can hand the other a document it cannot read.

#include "fuzzsupport.h"

#include "localupgrade/localupgradehelperfunc.h"

#include <QRegularExpression>

namespace {

QStringList texts(const LocalUpgradeEntry &entry)
{
    return {entry.entry_id,          entry.device_ip,         entry.device_id,       entry.device_model_name,
            entry.devcie_board_name, entry.device_password,   entry.source_url};
}

QList<qint64> numbers(const LocalUpgradeStatusEntry &entry)
{
    return {entry.total_packages, entry.current_package_idx, entry.current_package_size,
            entry.current_package_transfered_size, entry.upgrade_state, entry.upgrade_error};
}

// Read-back of a task as the writer puts it: one header, every entry under the task's id.
template<typename Task, typename Write, typename Read>
void checkReadBack(const Task &task, Write write, Read read)
{
    // A task without an id cannot be written readably; only a document without "Task" gives one.
    if (task.task_id.isEmpty()) {
        FUZZ_CHECK(task.entry_list.isEmpty());
        return;
    }
    const QByteArray written = write(task);
    FUZZ_CHECK(LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(written) == QLatin1String("1.0"));
    Task again;
    FUZZ_CHECK(read(written, again) == 0);
    FUZZ_CHECK(again.task_id == task.task_id && again.task_name == task.task_name
               && again.schedule_descriptor == task.schedule_descriptor && again.source_url == task.source_url);
    FUZZ_CHECK(again.entry_list.size() == task.entry_list.size());
    for (qsizetype i = 0; i < task.entry_list.size(); ++i) {
        const auto &entry = again.entry_list.at(i);
        FUZZ_CHECK(entry.task_id == task.task_id);
        FUZZ_CHECK(texts(entry) == texts(task.entry_list.at(i)));
        FUZZ_CHECK(entry.delegate.isNull());
        if constexpr (std::is_same_v<Task, LocalUpgradeTaskStatusEntry>) {
            FUZZ_CHECK(numbers(entry) == numbers(task.entry_list.at(i)));
            FUZZ_CHECK(entry.current_package_size >= 0 && entry.current_package_transfered_size >= 0);
            FUZZ_CHECK(!entry.pWorker && entry.workerStep == 0 && !entry.bIsClearRecord);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = FuzzSupport::bytes(data, size);

    const QString version = LocalUpgradeHelperFunc::distinctLocalUpgradeXMLver(input);
    static const QRegularExpression versionForm(QStringLiteral("^\\d*\\.\\d+$"));
    FUZZ_CHECK(version.isNull() || (size >= 128 && versionForm.match(version).hasMatch()));

    LocalUpgradeTaskEntry task;
    if (LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry(input, task) == 0)
        checkReadBack(task, LocalUpgradeHelperFunc::localUpgradeTaskEntryToXmlData,
                      LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskEntry);

    LocalUpgradeTaskStatusEntry status;
    if (LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry(input, status) == 0)
        checkReadBack(status, LocalUpgradeHelperFunc::localUpgradeStatusEntryToXmlData,
                      LocalUpgradeHelperFunc::xmlDataToLocalUpgradeTaskStatusEntry);

    QList<QString> ids;
    if (LocalUpgradeHelperFunc::xmlDataToTastIdList(input, ids) == 0) {
        QList<QString> again;
        FUZZ_CHECK(LocalUpgradeHelperFunc::xmlDataToTastIdList(LocalUpgradeHelperFunc::taskIdListToXmlData(ids), again) == 0);
        FUZZ_CHECK(again == ids);
    }
    return 0;
}
