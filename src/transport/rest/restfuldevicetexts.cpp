/*
 * Translates language and display format numbers to their texts and back, with the position in
 * each array serving as the number. An entry inserted in the middle would therefore renumber those
 * behind it, so new names belong at the end.
 */
#include "transport/rest/restfuldevicetexts.h"

#include <iterator>

namespace {

// Indexed by language number.
constexpr const char *LanguageNames[] = {
    "ENGLISH", "CHINESE_TRADITIONAL", "CHINESE_SIMPLIFIED", "JAPANESE", "FRENCH", "GERMAN", "SPANISH",
    "RUSSIAN", "POLISH", "ITALIAN", "SWEDISH", "DANISH", "DUTCH",
};

// Indexed by display format number.
constexpr const char *DisplayFormatNames[] = {
    "FORMAT_AUTO_CONFIG", "FORMAT_1024x768", "FORMAT_1280x800", "FORMAT_720p",
    "FORMAT_1080p", "FORMAT_1920x1200", "FORMAT_2160p",
};

// Exact, case-sensitive search; N comes from the array itself, so added names are covered.
// "FORMAT_720p" gives 3, "format_720p" gives -1.
template <std::size_t N>
int indexOf(const char *const (&names)[N], QByteArrayView name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QByteArrayView(names[i]))
            return int(i);
    }
    return -1;
}

} // namespace

QLatin1StringView _languageName(int language)
{
    if (language < 0 || language >= int(std::size(LanguageNames)))
        return {};
    return QLatin1StringView(LanguageNames[language]);
}

int _languageFromName(QByteArrayView name)
{
    return indexOf(LanguageNames, name);
}

QLatin1StringView _displayFormatName(int format)
{
    // Format 9 becomes 0 here, so its text reads back as 0, not 9.
    if (format < 0 || format >= int(std::size(DisplayFormatNames)))
        format = 0;
    return QLatin1StringView(DisplayFormatNames[format]);
}

int _displayFormatFromName(QByteArrayView name)
{
    return indexOf(DisplayFormatNames, name);
}
