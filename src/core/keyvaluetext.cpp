/*
 * Splits text into a sorted map of pairs and joins the map again. Parsing remembers its base64
 * flag, which then decides how the pairs are written. Output follows key order, not the order of
 * the input.
 */
#include "core/keyvaluetext.h"

KeyValueText::KeyValueText(const QString &text, bool base64)
{
    parse(text.toUtf8(), base64);
}

KeyValueText::KeyValueText(const QByteArray &data, bool base64)
{
    parse(data, base64);
}

void KeyValueText::parse(const QByteArray &data, bool base64)
{
    pairs.clear();
    _base64 = base64;
    if (data.isEmpty())
        return;

    const QList<QByteArray> parts = data.split('&');
    for (QByteArray part : parts) {
        if (base64)
            part = QByteArray::fromBase64(part);
        // Only the first '=' divides: "a=b=c" gives key "a" and value "b=c". A repeated key keeps
        // its last value.
        const qsizetype eq = part.indexOf('=');
        if (eq >= 0) {
            pairs.insert(part.left(eq).trimmed(), part.mid(eq + 1).trimmed());
        } else if (!part.isEmpty()) {
            // A bare key is kept as it stands, blanks included, as stored texts have it.
            pairs.insert(part, QByteArray());
        }
    }
}

QByteArray KeyValueText::toByteArray() const
{
    QByteArray out;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        // Tells the first pair from later ones, because even an empty key and value leave "=" in
        // out.
        if (!out.isEmpty())
            out.append('&');
        const QByteArray pair = it.key() + '=' + it.value();
        out.append(_base64 ? pair.toBase64() : pair);
    }
    return out;
}

QString KeyValueText::toString(bool base64)
{
    _base64 = base64;
    QByteArray bytes = toByteArray();
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromLatin1(bytes);
}

bool KeyValueText::isPlainSafe(const QByteArray &text)
{
    return !text.contains('&') && !text.contains('=');
}
