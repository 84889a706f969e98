#pragma once

#include <QDebug>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>

// An indexed vector of values with change tracking, the base of the information records of
// devices and groups. A value stored at a tracked index waits for commit; one stored at an
// untracked index is committed at once, so it never counts as a change. The derived record sizes
// the vectors and says which indices are tracked and which values they accept.
template<typename T>
class ObjectValue
{
public:
    virtual ~ObjectValue() = default;

    virtual bool isTracked(int index) const
    {
        Q_UNUSED(index);
        return true;
    }
    virtual bool accepts(int index, const T &value) const
    {
        Q_UNUSED(index);
        Q_UNUSED(value);
        return true;
    }

    // The value at an index; a default value outside the vector.
    T value(int index) const { return index >= 0 && index < _values.size() ? _values.at(index) : T(); }
    int size() const { return int(_values.size()); }
    bool isModified() const { return _modified; }

    // Ignores an index outside the vector and a value the record does not accept.
    void setValue(int index, const T &value)
    {
        if (index < 0 || index >= _values.size() || !accepts(index, value))
            return;
        _values[index] = value;
        if (!isTracked(index))
            _baseline[index] = value;
        // Only this index moved: a change here makes the record modified, and only a record whose
        // changes may all have been undone needs the others looked at (a load sets every field of
        // thousands of records, each set a scan otherwise).
        if (isChanged(index)) {
            _modified = true;
        } else if (_modified) {
            _modified = false;
            for (int i = 0; i < _values.size() && !_modified; ++i)
                _modified = isChanged(i);
        }
    }

    void commit()
    {
        _baseline = _values;
        _modified = false;
    }
    void rollback()
    {
        _values = _baseline;
        _modified = false;
    }

    void dump() const
    {
        for (const T &value : _values)
            qDebug().noquote() << QStringLiteral("\"%1\"").arg(textOf(value));
    }

protected:
    ObjectValue() = default;
    ObjectValue(const ObjectValue &) = default;
    ObjectValue &operator=(const ObjectValue &) = default;

    // Sizes both vectors; the committed values equal the current ones afterwards.
    void resize(int count)
    {
        _values.resize(count);
        _baseline = _values;
        _modified = false;
    }

    // Stores a value as current and committed at once, bypassing tracking and acceptance; for
    // defaults set in a constructor.
    void setCommittedValue(int index, const T &value)
    {
        if (index < 0 || index >= _values.size())
            return;
        _values[index] = value;
        _baseline[index] = value;
    }

    // A tracked index whose current value differs from its committed one.
    bool isChanged(int index) const
    {
        if (index < 0 || index >= _values.size() || !isTracked(index))
            return false;
        return !sameValue(_values.at(index), _baseline.at(index));
    }

    static QString textOf(const QString &value) { return value; }
    static QString textOf(const QVariant &value) { return value.toString(); }

    static bool sameValue(const QString &a, const QString &b) { return a == b; }
    // An entry never set and an entry set to an empty text read the same text, so neither is a
    // change against the other.
    static bool sameValue(const QVariant &a, const QVariant &b)
    {
        return a == b || (isBlank(a) && isBlank(b));
    }
    static bool isBlank(const QVariant &value)
    {
        return !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
    }

    bool _modified = false;
    QVector<T> _values;
    QVector<T> _baseline;
    QMap<int, QVariant> _userData;
};
