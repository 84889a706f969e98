#include "devopt/tables/builtintables.h"

namespace __DevDefTables {
namespace {
// The names are shown as the device shows them, never translated. "Francais" and "Espanol" carry
// no accents; the Russian name starts with a Latin P and has a combining acute accent after its
// second letter, kept byte for byte.
constexpr const char *kRows[] = {
    "English",
    "\xe4\xb8\xad\xe6\x96\x87 (\xe7\xb9\x81\xe9\xab\x94)", // 中文 (繁體)
    "\xe4\xb8\xad\xe6\x96\x87 (\xe7\xae\x80\xe4\xbd\x93)", // 中文 (简体)
    "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", // 日本語
    "Francais",
    "Deutsch",
    "Espanol",
    "P\xd1\x83\xcc\x81\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9",
    "Polski",
    "Italiano",
    "Svenska",
    "Dansk",
    "Nederlands",
    "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", // 한국어
};
} // namespace

std::span<const char *const> languageNameRows()
{
    return kRows;
}

} // namespace __DevDefTables
