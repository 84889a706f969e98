#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Key-value pairs in the text form key=value joined by '&', optionally base64-encoded pair by pair.
// List-view settings, backend data records and login data are stored this way. Keys and values are
// not escaped: in the plain form '&' and '=' inside a key or value do not survive a round trip, so
// callers that put outside text into the plain form check it with isPlainSafe first.
class KeyValueText
{
public:
    KeyValueText() = default;
    KeyValueText(const QString &text, bool base64);
    KeyValueText(const QByteArray &data, bool base64);

    void parse(const QByteArray &data, bool base64);

    QByteArray toByteArray() const;
    // Stores the flag first: later calls of toByteArray use it too.
    QString toString(bool base64);

    bool base64() const { return _base64; }
    void setBase64(bool base64) { _base64 = base64; }

    // True when the text can stand as a key or value of the plain form without adding a pair.
    static bool isPlainSafe(const QByteArray &text);

    // Direct access for filling or reading a record.
    QMap<QByteArray, QByteArray> pairs;

private:
    bool _base64 = false;
};
