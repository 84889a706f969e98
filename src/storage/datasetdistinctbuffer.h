#pragma once

#include "storage/dataset.h"

#include <QList>

// The pending group, device and ownership changes, one list per data-set type (1, 2, 3). A new
// change for a record that already waits is merged into the pending one: a write after a delete
// becomes one write, a delete after a write cancels the write, a duplicate is dropped. Records
// are matched by their key texts, never by identity. One thread only.
class DataSetDistinctBuffer
{
public:
    DataSetDistinctBuffer() = default;
    virtual ~DataSetDistinctBuffer() = default;

    // Adds ds to the list of type unless the merge rule merges or drops it; true when appended.
    bool append(const DataSet &ds, int type);
    // The merge rule for ds against the pending entry list[index]; true when ds is to be
    // appended as well.
    bool appendMatchCallback(QList<DataSet> &list, int index, int type, const DataSet &ds);
    // Copies the first entry matching probe (same key, same opt for groups and devices) into out.
    bool lookup(const DataSet &probe, int type, DataSet &out) const;
    // Removes the first entry matching probe when its opt equals probe's; true whenever an entry
    // matched.
    bool removeMatching(const DataSet &probe, int type);
    // Replaces all lists by the sets of the given list, in order; users and unknown records are
    // dropped.
    void reset(const QList<DataSet> &sets);

    // The pending list of a type; an empty list for a type without one.
    QList<DataSet> entries(int type) const;

    // The process-wide buffer of the device manager.
    static DataSetDistinctBuffer &instance();

private:
    QList<DataSet> *_list(int type);
    const QList<DataSet> *_list(int type) const;

    QList<DataSet> groups;
    QList<DataSet> devices;
    QList<DataSet> ownerships;
};
