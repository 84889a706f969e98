#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// Copies source to a new file destination that only its owner may read and write, whatever the
// source's mode: the copies land in the user's own folders. Never overwrites; a failed copy leaves
// no destination behind.
bool copyFileOwnerOnly(const QString &source, const QString &destination);

// The worker behind AsyncFileCopy: copies its pairs of (source, destination) in order on the
// thread it was moved to, never overwriting, and reports each file.
class Copier final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Copier)

public:
    explicit Copier(const QList<QPair<QString, QString>> &jobs);

Q_SIGNALS:
    // Per file: 0 before the copy, 100 after success, -1 after failure.
    void progressEvent(const QString &source, int progress);
    void finished();

public Q_SLOTS:
    void routine();

private:
    const QList<QPair<QString, QString>> _jobs;
};
