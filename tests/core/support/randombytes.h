#pragma once

#include <QByteArray>

// size bytes from a generator seeded with seed: the same bytes on every run, so a failure repeats.
QByteArray randomBytes(qsizetype size, quint32 seed = 4711);
