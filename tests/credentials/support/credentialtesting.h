#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include "core/messages.h"
#include "mainwindow/uihelpers.h"

// What the credentials tests read back: catalogue texts, the register files and table columns.
namespace CredentialTesting {

inline QString message(int id)
{
    return Messages::getInstance()->get(id);
}

// A register file of the RFID login data folder.
inline QString registerPath(const QString &name)
{
    return rfidLoginDataPath() + QLatin1Char('/') + name;
}

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A cell's text; a missing cell reads as empty text.
inline QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

inline QStringList column(const QTableWidget *table, int at)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts.append(cell(table, row, at));
    return texts;
}

} // namespace CredentialTesting
