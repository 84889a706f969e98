/*
 * Holds a record's values twice, as current values and as a baseline. setValueAt changes only the
 * current list and raises the modified flag; commit copies current to baseline and rollback copies
 * it back, both ending the modified and in-use state. dump prints the values but masks those that
 * isSecretKey names.
 */
#include "storage/dataobj.h"

#include <QDebug>

namespace {

struct SecretKey
{
    const char *typeName;
    const char *keyName;
};

// A user record carries its access token in "extension1" once the server has let it log in.
constexpr SecretKey secretKeys[] = {
    {"User", "credential"},
    {"User", "extension1"},
    {"Device", "access_token"},
};

} // namespace

// keys must hold at least keyCount entries. The baseline starts equal to the defaults, so a
// rollback before any commit returns to them.
DataObj::DataObj(const QString &typeName, const KeyDefault *keys, int keyCount)
    : _typeName(typeName)
{
    _values.reserve(keyCount);
    for (int i = 0; i < keyCount; ++i)
        _values.append(Pair(QString::fromLatin1(keys[i].key), QVariant(QString::fromLatin1(keys[i].defaultText))));
    _baseline = _values;
}

DataObj::~DataObj() = default;

DataObj &DataObj::assign(const DataObj &other)
{
    // Another type can have a different key order, and an index would then read the wrong value.
    if (other._typeName == _typeName)
        _values = other._values;
    return *this;
}

bool DataObj::equals(const DataObj &other) const
{
    if (other._typeName != _typeName || other._values.size() != _values.size())
        return false;
    for (qsizetype i = 0; i < _values.size(); ++i) {
        if (_values.at(i).second != other._values.at(i).second)
            return false;
    }
    return true;
}

QString DataObj::value(int index) const
{
    if (index < 0 || index >= _values.size())
        return QString();
    return _values.at(index).second.toString();
}

QString DataObj::keyName(int index) const
{
    if (index < 0 || index >= _values.size())
        return QString();
    return _values.at(index).first;
}

int DataObj::indexOf(const QString &keyName) const
{
    for (qsizetype i = 0; i < _values.size(); ++i) {
        if (_values.at(i).first == keyName)
            return int(i);
    }
    return -1;
}

QString DataObj::baselineValue(int index) const
{
    if (index < 0 || index >= _baseline.size())
        return QString();
    return _baseline.at(index).second.toString();
}

void DataObj::commit()
{
    // After "a" is committed and "b" set, this makes "b" the value that a later rollback returns
    // to.
    _baseline = _values;
    _modified = false;
    _inUse = 0;
}

void DataObj::rollback()
{
    _values = _baseline;
    _modified = false;
    _inUse = 0;
}

void DataObj::setValueAt(int index, const QString &text)
{
    if (index < 0 || index >= _values.size())
        return;
    // The baseline changes only at commit, so it keeps the value from before the first change;
    // storing that value back leaves the record modified.
    if (text != _values.at(index).second.toString())
        _modified = true;
    _values[index].second = QVariant(text);
}

void DataObj::setDefaultText(int index, const QString &text)
{
    if (index < 0 || index >= _values.size())
        return;
    // Written to both lists without touching the modified flag, so the text counts as original and
    // survives a rollback. The check on _values covers _baseline, as both hold one entry per key.
    _values[index].second = QVariant(text);
    _baseline[index].second = QVariant(text);
}

void DataObj::dump() const
{
    qDebug().noquote() << QStringLiteral("============ \"%1\" ============").arg(_typeName);
    for (const Pair &pair : _values) {
        const QString text = pair.second.toString();
        if (isSecretKey(_typeName, pair.first) && !text.isEmpty())
            qDebug().noquote() << QStringLiteral("\"%1\" <hidden, %2 characters>").arg(pair.first).arg(text.size());
        else
            qDebug().noquote() << QStringLiteral("\"%1\" \"%2\"").arg(pair.first, text);
    }
}

bool DataObj::isSecretKey(const QString &typeName, const QString &keyName)
{
    // A key is judged together with its type: "extension1" is secret in a "User" record but not in
    // a "Group" one.
    for (const SecretKey &secret : secretKeys) {
        if (typeName == QLatin1String(secret.typeName) && keyName == QLatin1String(secret.keyName))
            return true;
    }
    return false;
}
