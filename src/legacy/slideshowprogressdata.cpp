/*
 * Takes a progress text apart into lines, words and counter numbers, and gives up at the first
 * piece that does not fit. The record is written only after the last test, which is what leaves it
 * untouched on a mismatch. The constructor goes through the same function as other callers and has
 * the verdict stored in valid, which the parser itself never sets.
 */
#include "legacy/slideshowprogressdata.h"

#include <QStringList>

namespace CommunicationCmd {
namespace {

bool parseProgress(const QString &text, SLIDESHOW_PROGRESS_DATA &record)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A trailing newline yields a third, empty line, so such a text is refused.
    if (lines.size() != 2)
        return false;
    const QString &head = lines.at(0);
    const QStringList words = head.split(QLatin1Char(' '));
    if (words.size() < 3)
        return false;

    // "copy [3/12] : a b" splits into "copy", "[3/12]", ":", "a" and "b"; the counter then gives
    // index 3 and count 12.
    const QString &counter = words.at(1);
    if (counter.size() < 5 || !counter.startsWith(QLatin1Char('[')) || !counter.endsWith(QLatin1Char(']')))
        return false;
    const QStringList numbers = counter.mid(1, counter.size() - 2).split(QLatin1Char('/'));
    if (numbers.size() != 2)
        return false;
    bool indexOk = false, countOk = false;
    const int index = numbers.at(0).toInt(&indexOk);
    const int count = numbers.at(1).toInt(&countOk);
    if (!indexOk || !countOk || words.at(2) != QLatin1String(":"))
        return false;

    // Only what precedes the first percent sign has to be a number: "45% done" gives 45.
    const qsizetype percentAt = lines.at(1).indexOf(QLatin1Char('%'));
    if (percentAt < 0)
        return false;
    bool percentOk = false;
    const int percent = lines.at(1).left(percentAt).toInt(&percentOk);
    if (!percentOk)
        return false;

    // The name is everything after the ": " that follows the counter, spaces included.
    record.itemName = head.mid(head.indexOf(QLatin1Char(':')) + 2);
    record.itemIndex = index;
    record.itemCount = count;
    record.percent = static_cast<std::uint8_t>(percent);
    return true;
}

} // namespace

SLIDESHOW_PROGRESS_DATA::SLIDESHOW_PROGRESS_DATA(const QString &text)
{
    parseSlideshowProgress(text, *this, &valid);
}

void parseSlideshowProgress(const QString &text, SLIDESHOW_PROGRESS_DATA &record, bool *ok)
{
    const bool parsed = parseProgress(text, record);
    if (ok)
        *ok = parsed;
}

} // namespace CommunicationCmd
