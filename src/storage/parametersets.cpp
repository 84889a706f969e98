/*
 * Converts between typed values (filters, read requests, class numbers) and key-value texts.
 * Enumeration codes become texts through tables whose index is the code, so codeOf and textOf undo
 * each other. The results are then stored and fetched through the key tables of the parameter
 * sets.
 */
#include "storage/parametersets.h"

#include "core/textutils.h"
#include "storage/readrequest.h"

#include <iterator>

namespace {

// The field and mode texts in the order of their codes; the index is the code.
const char *const filterFieldTexts[] = {nullptr, "group_name", "group_DN", "user_name", "user_class"};
const char *const filterModeTexts[] = {"include", "exclude"};
const char *const readKindTexts[] = {"R", "RALL", "RU", "RUALL"};

// Null entries are skipped, so no text ever gives field code 0; an empty Opt yields -1 like any
// unknown one.
template<size_t N>
int codeOf(const char *const (&texts)[N], const QString &text)
{
    for (size_t i = 0; i < N; ++i) {
        if (texts[i] && text == QLatin1String(texts[i]))
            return int(i);
    }
    return -1;
}

// The sign is tested before the cast, because a negative code would turn into a huge index.
template<size_t N>
const char *textOf(const char *const (&texts)[N], int code)
{
    return code >= 0 && size_t(code) < N ? texts[code] : nullptr;
}

// Class 3 gives "Class3Map"; class 8 gives an empty key, which both callers take as "no such
// class".
QByteArray classMapKey(int userClass)
{
    if ((userClass >= 0 && userClass <= 7) || userClass == 99)
        return QByteArrayLiteral("Class") + QByteArray::number(userClass) + QByteArrayLiteral("Map");
    return QByteArray();
}

} // namespace

// converted is written only when a plain setting is wrapped, so the caller must set it to false
// beforehand.
KeyValueText GroupVisibility::fromText(const QString &text, bool *converted)
{
    if (isBase64String(text.toUtf8()))
        return KeyValueText(text, true);
    KeyValueText result;
    result.setBase64(true);
    setValue(result, e_GroupVisibleSetting, text);
    if (converted)
        *converted = true;
    return result;
}

// A filter without a field gives an empty set. The arguments are joined by commas without
// escaping, so no argument may contain one: "a" and "b" travel as "a,b".
KeyValueText FilterParams::fromFilter(const UserFilter &filter)
{
    KeyValueText params;
    params.setBase64(true);
    const char *field = textOf(filterFieldTexts, filter.field);
    if (!field)
        return params;
    setValue(params, e_Opt, QString::fromLatin1(field));
    if (const char *mode = textOf(filterModeTexts, filter.mode))
        setValue(params, e_Mode, QString::fromLatin1(mode));
    setValue(params, e_Arguments, filter.arguments.join(QLatin1Char(',')));
    return params;
}

// Both texts must be known, so a set lacking Mode also gives the default filter. An empty
// Arguments text splits into a list with one empty string, not into an empty list.
UserFilter UserFilter::fromParams(const KeyValueText &params)
{
    const int field = codeOf(filterFieldTexts, FilterParams::value(params, FilterParams::e_Opt));
    const int mode = codeOf(filterModeTexts, FilterParams::value(params, FilterParams::e_Mode));
    if (field < 0 || mode < 0)
        return UserFilter();
    UserFilter filter;
    filter.field = field;
    filter.mode = mode;
    filter.arguments = FilterParams::value(params, FilterParams::e_Arguments).split(QLatin1Char(','));
    return filter;
}

KeyValueText ReadOptionParams::fromRequest(const ReadRequest &request)
{
    KeyValueText params;
    params.setBase64(false);
    if (request.kind == ReadRequest::e_none)
        return params;
    // A kind outside the table still writes the tag, as an empty text.
    const char *tag = textOf(readKindTexts, request.kind);
    setValue(params, e_OptTag, tag ? QString::fromLatin1(tag) : QString());
    setValue(params, e_Attribute, request.attribute);
    return params;
}

QString _classMapOf(const KeyValueText &roles, int userClass)
{
    const QByteArray key = classMapKey(userClass);
    if (key.isEmpty())
        return QString();
    // The entry only borrows the key's bytes, so key must outlive the call that uses it.
    const ParamKey entry[] = {{key.constData()}};
    return ParamText::read(roles, entry, 1, 0);
}

void _setClassMap(KeyValueText &roles, int userClass, const QString &text)
{
    const QByteArray key = classMapKey(userClass);
    if (key.isEmpty())
        return;
    const ParamKey entry[] = {{key.constData()}};
    ParamText::write(roles, entry, 1, 0, text);
}
