#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <malloc.h>

// What the process holds, for the memory counters of the benchmarks: resident pages, and heap in
// use (malloc's chunks in use in every arena, and its mapped ones), which follows what a step
// really allocates rather than what malloc keeps for later.
inline long residentKiB()
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

inline long heapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}
