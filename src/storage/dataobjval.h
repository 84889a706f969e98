#pragma once

#include "storage/dataobj.h"

// A record whose keys are the enumerators of K, in order from 0. The record classes derive from
// it and from their key class and add only their constructor and cast.
template<typename K>
class DataObjVal : public DataObj
{
public:
    void setValue(K key, const QString &text) { setValueAt(int(key), text); }
    QString value(K key) const { return DataObj::value(int(key)); }
    using DataObj::value;

protected:
    DataObjVal(const QString &typeName, const KeyDefault *keys, int keyCount)
        : DataObj(typeName, keys, keyCount)
    {
    }
};
