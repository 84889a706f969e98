/*
 * Builds tasks and status records whose devices are numbered from 1, and flattens a status task
 * into a map that is easy to compare. makeTask() and makeStatusTask() share header() and fill(),
 * so for equal arguments both describe the same devices and a status entry adds only its pending
 * state.
 */
#include "taskfixtures.h"

namespace {

void fill(LocalUpgradeEntry &entry, const QString &taskId, const QString &folder, int n)
{
    entry.task_id = taskId;
    entry.entry_id = QStringLiteral("e%1").arg(n);
    // Padded with zeros to nine digits: 12 gives "Zelo-000000012".
    entry.device_id = QStringLiteral("Zelo-%1").arg(n, 9, 10, QLatin1Char('0'));
    // The number becomes the last part of the address, so it has to stay within 255.
    entry.device_ip = QStringLiteral("127.0.0.%1").arg(n);
    entry.device_model_name = QStringLiteral("ZB-B8");
    entry.devcie_board_name = QStringLiteral("B8");
    entry.device_password = FixturePassword;
    entry.source_url = folder;
}

template<typename Task>
Task header(const QString &taskId, const QString &folder)
{
    Task task;
    task.task_id = taskId;
    task.task_name = QStringLiteral("Push %1").arg(taskId);
    task.source_url = folder;
    return task;
}

} // namespace

LocalUpgradeTaskEntry makeTask(const QString &taskId, const QString &folder, int count)
{
    auto task = header<LocalUpgradeTaskEntry>(taskId, folder);
    for (int n = 1; n <= count; ++n) {
        LocalUpgradeEntry entry;
        fill(entry, taskId, folder, n);
        task.entry_list.append(entry);
    }
    return task;
}

LocalUpgradeTaskStatusEntry makeStatusTask(const QString &taskId, const QString &folder, int count)
{
    auto task = header<LocalUpgradeTaskStatusEntry>(taskId, folder);
    for (int n = 1; n <= count; ++n) {
        LocalUpgradeStatusEntry entry;
        fill(entry, taskId, folder, n);
        entry.upgrade_state = LocalUpgradeStatusEntry::UpgradeStatePending;
        task.entry_list.append(entry);
    }
    return task;
}

QMap<QString, QString> statesOf(const LocalUpgradeTaskStatusEntry &task)
{
    QMap<QString, QString> states;
    // Of two entries with the same id the later one stays, since insert() replaces.
    for (const LocalUpgradeStatusEntry &entry : task.entry_list)
        states.insert(entry.entry_id, QStringLiteral("%1/%2").arg(int(entry.upgrade_state)).arg(int(entry.upgrade_error)));
    return states;
}
