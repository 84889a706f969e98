#pragma once

#include "core/keyvaluetext.h"

#include <QString>
#include <iterator>

// One key of a parameter set: its name, whether its value is UTF-8 text (else ASCII, read up to
// the first NUL byte), and the text an absent or empty value reads as (null for none).
struct ParamKey
{
    const char *name;
    bool utf8 = false;
    const char *emptyText = nullptr;
};

namespace ParamText {
// The value of key in params; a null string for an index outside the table.
QString read(const KeyValueText &params, const ParamKey *keys, int count, int key);
// Stores the text's UTF-8 bytes under the key, replacing an existing entry; an index outside the
// table writes nothing.
void write(KeyValueText &params, const ParamKey *keys, int count, int key, const QString &text);
} // namespace ParamText

// A view of a key-value text through the key table S::keys, whose index is the set's key
// enumeration. The sets that derive from it only name their keys.
template<class S>
class ParamSet
{
public:
    static QString value(const KeyValueText &params, int key)
    {
        return ParamText::read(params, S::keys, int(std::size(S::keys)), key);
    }
    static void setValue(KeyValueText &params, int key, const QString &text)
    {
        ParamText::write(params, S::keys, int(std::size(S::keys)), key, text);
    }
};
