#pragma once

#include <QString>
#include <QStringList>

// Keeps every message of the process from install on, for tests that check what must never
// reach the log; warnings and worse still go to QtTest's own output. Any thread may log.
namespace LogCapture {

void install();
void uninstall();
QStringList lines();
void clear();

} // namespace LogCapture
