#pragma once

#include "localupgrade/localupgradeentry.h"

#include <QMap>
#include <QString>

// Every fixture device has this password, so a test can look for it where it must not be.
inline const QString FixturePassword = QStringLiteral("Secr3t-pw");

// A task of count devices "e1", "e2", ... with device ids "Zelo-00000000<n>" at 127.0.0.<n>,
// all taking their package from folder.
LocalUpgradeTaskEntry makeTask(const QString &taskId, const QString &folder, int count);

// The same as a status record, every entry in the given state and step.
LocalUpgradeTaskStatusEntry makeStatusTask(const QString &taskId, const QString &folder, int count);

// Entry id -> "state/error" of a status document or list of tasks.
QMap<QString, QString> statesOf(const LocalUpgradeTaskStatusEntry &task);
