#pragma once

#include <QByteArray>
#include <QString>

// The permission bits of a file (stat's st_mode & 0777), -1 when it cannot be read.
int fileMode(const QString &path);
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &data);
