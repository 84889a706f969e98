/*
 * Reads and writes single entries of a key-value text, with the index checked against the key
 * table first. Writing stores UTF-8 for every key, while reading decodes by the key's utf8 flag.
 */
#include "storage/paramset.h"

namespace ParamText {

QString read(const KeyValueText &params, const ParamKey *keys, int count, int key)
{
    if (key < 0 || key >= count)
        return QString();
    const ParamKey &entry = keys[key];
    QByteArray bytes = params.pairs.value(QByteArray(entry.name));
    QString text;
    if (entry.utf8) {
        text = QString::fromUtf8(bytes);
    } else {
        const qsizetype nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        text = QString::fromLatin1(bytes);
    }
    // For the "Pub" default of DataAccessPolicy, an absent key, an empty value and a value
    // starting with a NUL byte all read as "Pub".
    if (text.isEmpty() && entry.emptyText)
        return QString::fromLatin1(entry.emptyText);
    // Absent keys read as an empty, not a null, text.
    return text.isNull() ? QStringLiteral("") : text;
}

void write(KeyValueText &params, const ParamKey *keys, int count, int key, const QString &text)
{
    if (key < 0 || key >= count)
        return;
    params.pairs.insert(QByteArray(keys[key].name), text.toUtf8());
}

} // namespace ParamText
