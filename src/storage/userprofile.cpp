/*
 * Reads and writes a user's login kind and expiry as key-value text, and recognises the forms in
 * which that text is stored.
 */
#include "storage/userprofile.h"

#include <iterator>

namespace {

const char *const knownTypes[] = {"Local User", "AD User", "AD Group"};

bool isKnownType(const QString &text)
{
    for (const char *type : knownTypes) {
        if (text == QLatin1String(type))
            return true;
    }
    return false;
}

} // namespace

UserProfile::UserProfile(const QString &text, bool base64)
    : KeyValueText(text, base64)
{
    // Only an empty text gets defaults; a text that lacks a key is left as it is.
    if (text.isEmpty()) {
        setValue(e_Type, QStringLiteral("Local User"));
        setValue(e_Expiration, QStringLiteral("Never"));
    }
}

QString UserProfile::value(int key) const
{
    return ParamText::read(*this, keys, int(std::size(keys)), key);
}

void UserProfile::setValue(int key, const QString &text)
{
    ParamText::write(*this, keys, int(std::size(keys)), key, text);
}

UserProfile UserProfile::fromText(const QString &text, bool *understood)
{
    auto answer = [understood](bool value) {
        if (understood)
            *understood = value;
    };
    // The bare form, such as "AD User", sets the type and keeps the default expiration "Never".
    if (isKnownType(text)) {
        UserProfile profile(QString(), false);
        profile.setValue(e_Type, text);
        answer(true);
        return profile;
    }
    // Plain text is tried before base64. An empty text takes the defaults in the first pass and so
    // counts as understood.
    for (bool base64 : {false, true}) {
        UserProfile profile(text, base64);
        const QString expiration = profile.value(e_Expiration);
        if (isKnownType(profile.value(e_Type)) && (expiration == QLatin1String("Never") || expiration == QLatin1String("Auto"))) {
            answer(true);
            return profile;
        }
    }
    answer(false);
    return UserProfile(QString(), true);
}
