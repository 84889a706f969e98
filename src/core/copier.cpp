/*
 * Copies files in blocks into newly created destinations; the worker runs such copies in list
 * order and goes on after a failure.
 */
#include "core/copier.h"

#include <QFile>

bool copyFileOwnerOnly(const QString &source, const QString &destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QFile out(destination);
    // NewOnly fails on an existing file, and this return skips the remove below, so that file
    // survives.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    constexpr qint64 BlockSize = 1 << 20;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(BlockSize);
        // An empty block before the end means a failed read.
        ok = !block.isEmpty() && out.write(block) == block.size();
    }
    ok = ok && in.error() == QFileDevice::NoError && out.flush();
    // Closing can still reveal a write error, hence the second check.
    out.close();
    if (!ok || out.error() != QFileDevice::NoError) {
        out.remove();
        return false;
    }
    return true;
}

Copier::Copier(const QList<QPair<QString, QString>> &jobs)
    : _jobs(jobs)
{
}

void Copier::routine()
{
    for (const auto &[source, destination] : _jobs) {
        Q_EMIT progressEvent(source, 0);
        // The copy fails on an existing destination, which is what callers rely on.
        Q_EMIT progressEvent(source, copyFileOwnerOnly(source, destination) ? 100 : -1);
    }
    Q_EMIT finished();
}
