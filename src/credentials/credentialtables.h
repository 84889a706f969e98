#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

class QTableWidget;

// The table fillers of the moderator credentials page. An empty list leaves the table as it
// was; otherwise the table holds exactly one row per record, with plain items and no current item.

// Readers: type, vendor ID, product ID and description, into columns 0 to 3.
void fillRfidReaderTable(const QList<QStringList> &readers, QTableWidget *table);
// Pairs (moderator name and password, or tag ID and description) into columns 0 and 1.
void fillCredentialTable(const QList<QPair<QString, QString>> &records, QTableWidget *table);
