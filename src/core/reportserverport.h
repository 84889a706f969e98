#pragma once

#include <QString>
#include <QtGlobal>

// The setting "REPORT_SERVER_PORT" is both the UDP port the status-report listener binds and the
// port the auto-configuration file tells devices to report to, so every reader takes it through
// this one reading. The forms that write it offer 1025 to 65535 (the ports below need privileges):
// a stored number outside that range is clamped to it, and a text that is no number gives the
// default, each with a warning.
namespace ReportServerPort {

constexpr quint16 Default = 20142;
constexpr quint16 Minimum = 1025;
constexpr quint16 Maximum = 65535;

quint16 fromText(const QString &text);
// The stored setting (absent: the default), read as fromText does.
quint16 setting();

} // namespace ReportServerPort
