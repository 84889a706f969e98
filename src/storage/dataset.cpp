/*
 * Translates operation codes to their short texts and back through one table, whose order must
 * follow DataSet::Operation: e_deleteAll, 3, gives "DALL", and "DALL" gives 3.
 */
#include "storage/dataset.h"

#include <iterator>

namespace {

// Indexed by operation code.
constexpr const char *optTexts[] = {"CU", "W", "D", "DALL", "CHK"};

} // namespace

QString DataSet::optToText(int code)
{
    if (code < 0 || code >= int(std::size(optTexts)))
        return QString();
    return QString::fromLatin1(optTexts[code]);
}

int DataSet::optFromText(const QString &text)
{
    for (int code = 0; code < int(std::size(optTexts)); ++code) {
        if (text == QLatin1String(optTexts[code]))
            return code;
    }
    return -1;
}
