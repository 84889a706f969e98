/*
 * Hands out the lowest free number for devices without an id and counts the holders of each
 * number. Counts are needed because several devices can carry the same placeholder text. The
 * caller keeps its number in held, where -1 means none, and must pass the same variable each time.
 */
#include "device/placeholdernumbers.h"

#include <QDebug>
#include <QStringList>

#include <array>

namespace {

// Holders per number; index 0 is unused.
std::array<int, PlaceholderNumbers::maxNumber + 1> &holders()
{
    static std::array<int, PlaceholderNumbers::maxNumber + 1> table{};
    return table;
}

bool inRange(int n)
{
    return n >= 1 && n <= PlaceholderNumbers::maxNumber;
}

void hold(int n, int &held)
{
    ++holders()[n];
    held = n;
}

// The number a placeholder text names, or -1.
int numberOf(const QString &id)
{
    const QStringList words = id.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Only the second word counts: "Device 7 x" names 7, "Device 0" and "Device" name none.
    if (words.size() < 2)
        return -1;
    const QString &word = words.at(1);
    for (const QChar c : word) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    bool ok = false;
    const int n = word.toInt(&ok);
    return ok && inRange(n) ? n : -1;
}

} // namespace

QString PlaceholderNumbers::placeholderId(int n)
{
    return QStringLiteral("Device %1").arg(n);
}

void PlaceholderNumbers::update(QString &id, int &held)
{
    if (id.isEmpty() && held < 0) {
        for (int n = 1; n <= maxNumber; ++n) {
            if (holders()[n] == 0) {
                hold(n, held);
                id = placeholderId(n);
                return;
            }
        }
        qWarning() << "PlaceholderNumbers::update every placeholder number is in use";
        return;
    }
    // Releasing first keeps the count right when the id still names the held number: it drops by
    // one and rises again.
    release(held);
    if (id.startsWith(QLatin1Char('D'))) {
        const int n = numberOf(id);
        if (n > 0)
            hold(n, held);
    }
}

void PlaceholderNumbers::release(int &held)
{
    if (inRange(held) && holders()[held] > 0)
        --holders()[held];
    // Reset in every case, so a second release takes nothing from another holder.
    held = -1;
}

bool PlaceholderNumbers::isInUse(int n)
{
    return inRange(n) && holders()[n] > 0;
}
