#pragma once

#include <QList>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

// One record of a data set that the backend server keeps: a type name ("User", "Group",
// "Device", "Ownership", "BatchDesc") and an ordered list of named text values whose index is
// the record class's key enumeration. A record remembers the values of its last commit, so that
// a failed store can be rolled back, and carries an in-use word while a request holding it is in
// flight. Records are shared through QSharedPointer and changed on the GUI thread only.
class DataObj
{
public:
    using Pair = QPair<QString, QVariant>;

    // One key of a record class and the text a new record holds for it.
    struct KeyDefault
    {
        const char *key;
        const char *defaultText;
    };

    DataObj(const DataObj &other) = default;
    virtual ~DataObj();

    // Takes over the values of a record of the same type; a record of another type is ignored.
    // Baseline, modified and in-use stay as they are.
    virtual DataObj &assign(const DataObj &other);
    // Same type and the same values at every index; keys and change state are not compared.
    virtual bool equals(const DataObj &other) const;

    QString typeName() const { return _typeName; }
    int count() const { return int(_values.size()); }
    // An index outside the record reads as an empty text.
    QString value(int index) const;
    QString keyName(int index) const;
    // The index of a key text, -1 when the record has no such key.
    int indexOf(const QString &keyName) const;
    // The value of an index as it was at construction or at the last commit.
    QString baselineValue(int index) const;

    const QList<Pair> &values() const { return _values; }
    const QList<Pair> &baseline() const { return _baseline; }

    bool isModified() const { return _modified; }
    // Readers that fill a record from stored data clear the flag afterwards.
    void setModified(bool modified) { _modified = modified; }
    int inUse() const { return _inUse; }
    void setInUse(int inUse) { _inUse = inUse; }

    // The group or device whose information view is built over this record; not owned.
    void *owner() const { return _owner; }
    void setOwner(void *owner) { _owner = owner; }

    void commit();
    void rollback();

    // Sets the value at an index by the record rule: a different text marks the record modified,
    // and the baseline keeps the value from before the first change. An index outside the record
    // is ignored.
    void setValueAt(int index, const QString &text);

    // Writes the record to the debug log. Credentials and access tokens are written as their
    // length only.
    void dump() const;

    // True for the keys whose values are secrets that never reach a log or a report.
    static bool isSecretKey(const QString &typeName, const QString &keyName);

protected:
    DataObj(const QString &typeName, const KeyDefault *keys, int keyCount);

    // The records of one type are assigned through assign(); copying a record is done by
    // constructing a new one.
    DataObj &operator=(const DataObj &) = default;

    void setDefaultText(int index, const QString &text);

    // Plain pointer to the record as class R when its type name is exactly typeName.
    template<class R>
    static R *castRecord(const QSharedPointer<DataObj> &record, const char *typeName)
    {
        if (!record || record->_typeName != QLatin1String(typeName))
            return nullptr;
        return static_cast<R *>(record.data());
    }

private:
    QString _typeName;
    qint32 _inUse = 0;
    bool _modified = false;
    void *_owner = nullptr;
    QList<Pair> _values;
    QList<Pair> _baseline;
};

Q_DECLARE_METATYPE(QSharedPointer<DataObj>)
