#include "core/copier.h"

#include <QFile>

Copier::Copier(const QList<QPair<QString, QString>> &jobs)
    : _jobs(jobs)
{
}

void Copier::routine()
{
    for (const auto &[source, destination] : _jobs) {
        Q_EMIT progressEvent(source, 0);
        // QFile::copy fails on an existing destination, which is what callers rely on.
        Q_EMIT progressEvent(source, QFile::copy(source, destination) ? 100 : -1);
    }
    Q_EMIT finished();
}
