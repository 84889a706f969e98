#pragma once

#include <QString>

// True for a name that can be used as one file inside a folder: not empty, no separator ("/" or
// "\"), no NUL, and not "." or "..". Dots inside a name ("Q3..final.png") are part of the name:
// only a ".." step would leave the folder.
inline bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
