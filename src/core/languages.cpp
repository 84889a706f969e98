#include "core/languages.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

struct Language
{
    int id;
    const char *code;
    const char *resource;
};

// The ids are stored in settings and are sparse; the codes name the language-specific resources
// (the Japanese code is "jp" although its translation is "jaJP").
const Language kLanguages[] = {
    {0, "zh_cn", ":/i18n_zhSimp.qm"},
    {1, "zh_tw", ":/i18n_zhTrad.qm"},
    {5, "en", ":/i18n_enUS.qm"},
    {50, "de", ":/i18n_deDE.qm"},
    {60, "fr", ":/i18n_frFR.qm"},
    {65, "it", ":/i18n_itIT.qm"},
    {70, "jp", ":/i18n_jaJP.qm"},
    {75, "ko", ":/i18n_koKR.qm"},
    {85, "ru", ":/i18n_ruRU.qm"},
    {90, "sv", ":/i18n_svSE.qm"},
    {95, "es", ":/i18n_esES.qm"},
    {100, "pl", ":/i18n_plPL.qm"},
    {105, "da", ":/i18n_daDK.qm"},
    {110, "nl", ":/i18n_nlNL.qm"},
};

constexpr int kEnglish = 5;

const Language &languageOf(int id)
{
    const auto found = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                    [id](const Language &l) { return l.id == id; });
    if (found != std::end(kLanguages))
        return *found;
    return languageOf(kEnglish);
}

} // namespace

Languages *Languages::getInstance()
{
    static Languages *const instance = new Languages;
    return instance;
}

void Languages::load(int id)
{
    const Language &language = languageOf(id);
    // A missing or unreadable file leaves the translator empty, which keeps every text English.
    (void)_translator.load(QString::fromLatin1(language.resource));
    _currentLanguage = QString::fromLatin1(language.code);
    QCoreApplication::installTranslator(&_translator);
}
