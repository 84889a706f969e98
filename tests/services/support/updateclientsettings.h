#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Points the self-update client's settings at test servers: every host-name base address at
// nameBase, every numeric one at numericBase, and the CA file at a file holding trusted.
void pointUpdateClientAt(const QString &nameBase, const QString &numericBase, const QList<QByteArray> &trusted);

// Empties the public folder and the Desktop, where the client saves and copies installers.
void clearInstallerFolders();
