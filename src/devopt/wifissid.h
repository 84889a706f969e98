#pragma once

#include <QString>

namespace DevDef {

// Whether an SSID is longer than a device takes: 30 UTF-8 bytes once it holds a character outside
// ASCII, else 32.
bool isSsidTooLong(const QString &ssid);

} // namespace DevDef
