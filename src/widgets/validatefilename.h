#pragma once

#include <QString>

// Whether name may serve as a file name (or, with allowDirectories, a relative or absolute path)
// on every PC and device the program hands it to, Windows ones included: forbidden characters,
// "..", and the reserved device names are refused. On false the reason is written to
// *errorMessage when it is not null; on true it is left untouched. Only checks, builds no path.
bool validateFileName(const QString &name, bool allowDirectories, QString *errorMessage = nullptr);
