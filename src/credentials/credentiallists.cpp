/*
 * Moves reader, tag and moderator lists between table widgets, comma-separated text and the
 * register files. Reading goes from text through credentialTextLines to the record parsers, which
 * both the import and the register loading use, so a reader or tag line means the same in each.
 * Writing takes the cells straight from the tables, and readerLine gives readers one form for both
 * the list text and the register. Files are replaced through writeWholeFile, backups included. No
 * state is kept between calls, so the tables and files are the only data that last.
 */
#include "credentials/credentiallists.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTableWidget>

#include "mainwindow/uihelpers.h"

namespace {

const QString kHid = QStringLiteral("HID");
const QString kHexPrefix = QStringLiteral("0x");

// The match is case-sensitive and removes one prefix at most, so an ID beginning with "0X" stays
// as it is.
QString stripHexPrefix(const QString &id)
{
    return id.startsWith(kHexPrefix) ? id.mid(kHexPrefix.size()) : id;
}

bool isHexNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok, 16);
    return ok;
}

// The star lets empty text pass, so a tag line with an empty ID still parses.
bool isDigitsOnly(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]*$"));
    return digits.match(text).hasMatch();
}

// The reader line of the register and the list text (after "R,").
QString readerLine(const QTableWidget *readers, int row)
{
    // Columns 1 and 2 come first, then 0 and 3: the cells HID, 0x08FF, 0x0009, Desk give
    // "08FF0009,HID,Desk", the order parseRfidReaderRecord reads back.
    return joinVendorProductId(tableCellText(readers, row, 1), tableCellText(readers, row, 2)) + QLatin1Char(',')
           + tableCellText(readers, row, 0) + QLatin1Char(',') + tableCellText(readers, row, 3);
}

template<typename Record>
QList<Record> loadRegister(int tableType, bool (*parse)(const QString &, Record *), int *unreadable)
{
    QList<Record> records;
    int bad = 0;
    const QString path = registerFilePath(tableType);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QStringList lines = credentialTextLines(QString::fromUtf8(file.readAll()));
        for (const QString &line : lines) {
            Record record;
            if (parse(line, &record))
                records.append(record);
            else
                ++bad;
        }
    }
    // Written even when the file could not be opened, so 0 does not prove that a register was
    // read.
    if (unreadable)
        *unreadable = bad;
    return records;
}

} // namespace

QString tableCellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table ? table->item(row, column) : nullptr;
    return item ? item->text() : QString();
}

QStringList credentialTextLines(const QString &text)
{
    QStringList lines;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        // The carriage return goes before the test for emptiness, so a blank line ended by CR LF
        // is dropped as well. Only one is removed; further ones stay in the line.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line.toString());
    }
    return lines;
}

int credentialLineType(const QString &line, QString *rest)
{
    int type = 0;
    if (line.startsWith(QLatin1String("R,")))
        type = 1;
    else if (line.startsWith(QLatin1String("C,")))
        type = 2;
    // rest is left untouched for a line of type 0, so callers must look at the type first.
    if (type != 0 && rest)
        *rest = line.mid(2);
    return type;
}

bool parseRfidReaderRecord(const QString &text, RfidReaderRecord *record)
{
    const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    // Empty fields count: "08FF0009,HID," is a reader without description, while a comma inside
    // the description makes four fields and fails.
    if (fields.size() != 3)
        return false;
    const QString &ids = fields.at(0);
    if (ids.size() != 8 || !isHexNumber(ids.left(4)) || !isHexNumber(ids.mid(4)) || fields.at(1) != kHid)
        return false;
    // The record is written only after all checks, so a failed parse leaves the caller's value
    // alone. "08FF0009" is cut into "0x08FF" and "0x0009".
    if (record)
        *record = {kHid, kHexPrefix + ids.left(4), kHexPrefix + ids.mid(4), fields.at(2)};
    return true;
}

bool parseRfidSerialRecord(const QString &text, RfidSerialRecord *record)
{
    const QStringList fields = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (fields.size() != 2 || !isDigitsOnly(fields.at(0)))
        return false;
    if (record)
        *record = {fields.at(0), fields.at(1)};
    return true;
}

QString joinVendorProductId(const QString &vendorId, const QString &productId)
{
    return stripHexPrefix(vendorId) + stripHexPrefix(productId);
}

QString readerEntryText(const RfidReaderRecord &record)
{
    // One arg() call with all four texts fills the places in a single pass, so a "%1" inside a
    // description is not replaced in turn.
    return QStringLiteral("%1,%2,%3,%4").arg(record.value(0), record.value(1), record.value(2), record.value(3));
}

void appendRfidReaderRow(const RfidReaderRecord &record, QTableWidget *table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    // The table takes ownership of the items.
    for (int column = 0; column < 4; ++column)
        table->setItem(row, column, new QTableWidgetItem(record.value(column)));
}

QString buildCredentialsText(int mode, const QTableWidget *credentials, const QTableWidget *readers)
{
    QString text;
    const int rows = credentials ? credentials->rowCount() : 0;
    if (mode == 0) {
        for (int row = 0; row < rows; ++row) {
            // A moderator without a password is left out of the text, whereas an empty name is
            // kept.
            const QString password = tableCellText(credentials, row, 1);
            if (!password.isEmpty())
                text += tableCellText(credentials, row, 0) + QLatin1Char(',') + password + QLatin1Char('\n');
        }
        return text;
    }
    const int readerRows = readers ? readers->rowCount() : 0;
    for (int row = 0; row < readerRows; ++row)
        text += QLatin1String("R,") + readerLine(readers, row) + QLatin1Char('\n');
    for (int row = 0; row < rows; ++row) {
        const QString tag = tableCellText(credentials, row, 0);
        // Tags need an ID to be written, but reader rows above are written whatever their cells
        // hold.
        if (!tag.isEmpty())
            text += QLatin1String("C,") + tag + QLatin1Char(',') + tableCellText(credentials, row, 1) + QLatin1Char('\n');
    }
    return text;
}

int ParsedCredentials::validCount() const
{
    // The mode fills either the moderator lists or the readers and tags, so the sum fits both.
    // Moderators are counted by flag because their list also holds placeholders for invalid lines.
    return int(moderatorValid.count(true) + readers.size() + tags.size());
}

ParsedCredentials parseCredentialLines(const QString &text, int mode)
{
    ParsedCredentials parsed;
    const QStringList lines = credentialTextLines(text);
    parsed.lineCount = int(lines.size());
    for (const QString &line : lines) {
        if (mode == 0) {
            const QStringList fields = line.split(QLatin1Char(','), Qt::KeepEmptyParts);
            const bool valid = fields.size() == 2;
            // An invalid line adds an empty record, so that moderators and moderatorValid keep the
            // same index for each non-empty line.
            parsed.moderators.append(valid ? RfidSerialRecord{fields.at(0), fields.at(1)} : RfidSerialRecord{});
            parsed.moderatorValid.append(valid);
            parsed.unreadable += valid ? 0 : 1;
            continue;
        }
        QString rest;
        // Lines of type 0 count in lineCount but not as unreadable: "R,08FF0009,HID,Desk",
        // "C,12a,Bob" and "note" give three lines, one reader and one unreadable.
        const int type = credentialLineType(line, &rest);
        if (type == 1) {
            RfidReaderRecord reader;
            if (parseRfidReaderRecord(rest, &reader))
                parsed.readers.append(reader);
            else
                ++parsed.unreadable;
        } else if (type == 2) {
            RfidSerialRecord tag;
            if (parseRfidSerialRecord(rest, &tag))
                parsed.tags.append(tag);
            else
                ++parsed.unreadable;
        }
    }
    return parsed;
}

int findReaderRow(const QTableWidget *readers, const QString &type, const QString &vendorId, const QString &productId)
{
    const int rows = readers ? readers->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        // Only the cells are trimmed and case matters, so callers must pass texts without outer
        // spaces and in the case the table uses.
        if (tableCellText(readers, row, 0).trimmed() == type && tableCellText(readers, row, 1).trimmed() == vendorId
            && tableCellText(readers, row, 2).trimmed() == productId)
            return row;
    }
    return -1;
}

int findCredentialRow(const QTableWidget *credentials, int excludedRow, int column, const QString &value)
{
    const QString wanted = value.trimmed();
    const int rows = credentials ? credentials->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        // Skipping excludedRow keeps a row from being found as its own duplicate; -1 skips none.
        // An empty value matches a blank or missing cell.
        if (row != excludedRow && tableCellText(credentials, row, column).trimmed() == wanted)
            return row;
    }
    return -1;
}

QString registerFilePath(int tableType)
{
    const QString folder = rfidLoginDataPath();
    if (folder.isEmpty())
        return QString();
    // Any value other than TableTypeReader leads to the tag register.
    return folder + (tableType == TableTypeReader ? QStringLiteral("/reader.csv") : QStringLiteral("/serial.csv"));
}

QList<RfidReaderRecord> loadReaderRegister(int *unreadable)
{
    return loadRegister<RfidReaderRecord>(TableTypeReader, &parseRfidReaderRecord, unreadable);
}

QList<RfidSerialRecord> loadRfidSerialRegister(int *unreadable)
{
    return loadRegister<RfidSerialRecord>(TableTypeRfidSerial, &parseRfidSerialRecord, unreadable);
}

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place of the target at commit(), so
    // returning before that leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Lists hold passwords and tag IDs: only their owner may read them.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool saveTableToRegister(const QTableWidget *table, int tableType)
{
    const QString path = registerFilePath(tableType);
    if (path.isEmpty()) {
        qWarning() << "saveTableToRegister: no RFID login data folder; register" << tableType << "not written";
        return false;
    }
    const int rows = table ? table->rowCount() : 0;
    // The exists() test comes first because removing a missing file fails, while here having no
    // file is already the wanted result.
    if (rows == 0)
        return !QFile::exists(path) || QFile::remove(path);
    QString text;
    for (int row = 0; row < rows; ++row) {
        if (tableType == TableTypeReader) {
            text += readerLine(table, row) + QLatin1Char('\n');
            continue;
        }
        // Tag rows are trimmed and dropped without an ID, unlike reader rows. When all are
        // dropped, the register is written empty rather than deleted.
        const QString tag = tableCellText(table, row, 0).trimmed();
        if (!tag.isEmpty())
            text += QStringLiteral("%1,%2").arg(tag, tableCellText(table, row, 1).trimmed()) + QLatin1Char('\n');
    }
    return writeWholeFile(path, text.toUtf8());
}

bool backUpRegister(int tableType)
{
    const QString path = registerFilePath(tableType);
    QFile source(path);
    // A register that does not exist yet also gives false, and an older backup then stays.
    if (path.isEmpty() || !source.open(QIODevice::ReadOnly))
        return false;
    return writeWholeFile(path + QStringLiteral(".bak"), source.readAll());
}
