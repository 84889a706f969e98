#pragma once

#include <QByteArray>
#include <QMap>

#include "devopt/replydata.h"

// How records are made and filled for one (option id, sub-operation id): a new, empty record of
// the class that answers the operation, and a decoder of a payload into a caller's record. Both
// are plain functions, null when nothing is registered.
struct ReplyFactory
{
    using CreateFunction = DevOptDef::REPLY_DATA *(*)();
    using ParseFunction = bool (*)(const QByteArray &payload, DevOptDef::REPLY_DATA *target);

    // The caller owns the new record.
    CreateFunction create = nullptr;
    ParseFunction parse = nullptr;
};

// Factories by operation, keyed by the operation's opcode: a pair outside option ids 0 to 1022 or
// sub-operation ids 0 to 255 has no key, is never stored and finds nothing. The option catalogue
// and the legacy protocol each keep one. Not locked: fill it before other threads read it.
class ReplyFactoryMap final
{
public:
    // A later factory for the same pair replaces the earlier one.
    void insert(int optionId, int subOperationId, const ReplyFactory &factory);
    ReplyFactory find(int optionId, int subOperationId) const;
    // A new record of the registered class, or null.
    DevOptDef::REPLY_DATA *create(int optionId, int subOperationId) const;
    // False when nothing is registered, otherwise what the registered parse says.
    bool parse(int optionId, int subOperationId, const QByteArray &payload, DevOptDef::REPLY_DATA *target) const;

private:
    QMap<int, ReplyFactory> _factories;
};

namespace DevOptDef {

template<typename Record>
REPLY_DATA *createReplyRecord()
{
    return new Record;
}

// Decodes into a fresh Record and copies it into the target, so a target of the wrong class (or
// null) is refused and left unchanged, and a rejected payload arrives as a record with valid false.
template<typename Record>
bool parseReplyRecord(const QByteArray &payload, REPLY_DATA *target)
{
    Record record;
    record.parse(payload);
    return record.copyTo(target);
}

template<typename Record>
constexpr ReplyFactory replyFactoryOf()
{
    return {&createReplyRecord<Record>, &parseReplyRecord<Record>};
}

} // namespace DevOptDef
