#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QTableWidget;

// The moderator and RFID login lists as one text, and the two register files in which the
// credentials page keeps the RFID readers and tags between openings. The text is what devices
// speak: lines ended by a line feed, fields split at commas, with no quoting or escaping, so a
// comma or line break inside a field cannot travel. GUI thread only (the functions work on the
// page's tables).
//
// Mode 0 (moderators): "name,password". Mode 1 (RFID login): the readers first,
// "R,<vendor><product>,HID,description" (both IDs as four hexadecimal digits, without "0x"),
// then the tags, "C,<digits>,description".

// Device type, vendor ID and product ID (each with "0x") and description.
using RfidReaderRecord = QStringList;
// Tag ID and description.
using RfidSerialRecord = QPair<QString, QString>;

// Which register a table belongs to; the values are bits so that differences can be ORed.
enum TableType {
    TableTypeReader = 1,
    TableTypeRfidSerial = 2,
};

struct ImportCounts
{
    int readersAdded = 0;
    int readersSkipped = 0;
    int tagsAdded = 0;
    int tagsSkipped = 0;
    // Non-empty lines that were neither a valid record nor (in mode 1) another kind of line.
    int linesUnreadable = 0;
};

// A cell's text; a missing cell (or table) is empty text.
QString tableCellText(const QTableWidget *table, int row, int column);

// The lines of a text as the page reads them: split at line feeds (a carriage return before one
// is dropped), empty lines left out.
QStringList credentialTextLines(const QString &text);

// 1 for a line beginning with "R,", 2 for "C,", 0 otherwise; rest gets the line after those two
// characters.
int credentialLineType(const QString &line, QString *rest);
bool parseRfidReaderRecord(const QString &text, RfidReaderRecord *record);
bool parseRfidSerialRecord(const QString &text, RfidSerialRecord *record);
// Both IDs without a leading "0x", joined.
QString joinVendorProductId(const QString &vendorId, const QString &productId);
// The reader as one text, the id and caption of its entry in the reader list button.
QString readerEntryText(const RfidReaderRecord &record);
void appendRfidReaderRow(const RfidReaderRecord &record, QTableWidget *table);

// The text of the tables: credentials is the credential table, readers the reader table (mode 1
// only; may be null in mode 0).
QString buildCredentialsText(int mode, const QTableWidget *credentials, const QTableWidget *readers);

// A text read into records, without touching any table.
struct ParsedCredentials
{
    int lineCount = 0;
    // Mode 0: one entry per line; a line that is not exactly two fields is invalid.
    QList<RfidSerialRecord> moderators;
    QList<bool> moderatorValid;
    // Mode 1.
    QList<RfidReaderRecord> readers;
    QList<RfidSerialRecord> tags;
    int unreadable = 0;

    int validCount() const;
};
ParsedCredentials parseCredentialLines(const QString &text, int mode);

// The first row of the table whose columns 0 to 2, trimmed, equal the texts as given; -1 when
// none.
int findReaderRow(const QTableWidget *readers, const QString &type, const QString &vendorId,
                  const QString &productId);
// The first row other than excludedRow whose cell in column, trimmed, equals the trimmed value;
// -1 when none.
int findCredentialRow(const QTableWidget *credentials, int excludedRow, int column, const QString &value);

// The register folder ($HOME/ZeloDesk.RfidLogin) and a register's path in it; empty when the
// folder cannot be made.
QString registerFilePath(int tableType);

// The records of a register in file order; a missing or unreadable file gives none. unreadable,
// when given, gets the number of non-empty lines that are not a record.
QList<RfidReaderRecord> loadReaderRegister(int *unreadable = nullptr);
QList<RfidSerialRecord> loadRfidSerialRegister(int *unreadable = nullptr);
// Rewrites the register from the table, or deletes it when the table has no rows. The file is
// replaced whole (owner read and write only), so a failed write leaves the old one. False when
// it could not be written or deleted, or when there is no register folder.
bool saveTableToRegister(const QTableWidget *table, int tableType);
// Keeps a copy of the register as "<name>.bak" (replacing an older copy), for a register whose
// unreadable lines the next rewrite would drop.
bool backUpRegister(int tableType);

// Writes bytes to path as a whole (owner read and write only); a failure leaves the old file.
bool writeWholeFile(const QString &path, const QByteArray &bytes);
