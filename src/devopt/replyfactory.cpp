/*
 * Stores factories under one integer key computed from the id pair. Both create and parse go
 * through find, whose result for an unknown pair has null functions, so a miss ends as null or
 * false.
 */
#include "devopt/replyfactory.h"

#include "devopt/operation.h"

void ReplyFactoryMap::insert(int optionId, int subOperationId, const ReplyFactory &factory)
{
    const int key = Operation::opcode(optionId, subOperationId);
    // Storing under -1 would make all pairs without a key share one entry.
    if (key != -1)
        _factories.insert(key, factory);
}

ReplyFactory ReplyFactoryMap::find(int optionId, int subOperationId) const
{
    const int key = Operation::opcode(optionId, subOperationId);
    return key == -1 ? ReplyFactory() : _factories.value(key);
}

DevOptDef::REPLY_DATA *ReplyFactoryMap::create(int optionId, int subOperationId) const
{
    const ReplyFactory factory = find(optionId, subOperationId);
    return factory.create ? factory.create() : nullptr;
}

bool ReplyFactoryMap::parse(int optionId, int subOperationId, const QByteArray &payload,
                            DevOptDef::REPLY_DATA *target) const
{
    const ReplyFactory factory = find(optionId, subOperationId);
    return factory.parse && factory.parse(payload, target);
}
