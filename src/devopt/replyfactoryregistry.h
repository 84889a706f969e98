#pragma once

#include <QByteArray>
#include <QSharedPointer>

#include "devopt/replyfactory.h"

// The option catalogue's own reply factories: which record class answers which operation, for
// code that wants a record for a pair of ids. Built on first use from the table of answers and
// read-only afterwards, so any thread may use it without a lock. Decoding paths of the device
// protocols keep their own maps; here the records of the legacy protocol are made but not filled.
namespace DevOptDef {

QSharedPointer<ReplyFactoryMap> replyFactoryRegistry();

// Adds or replaces a registration. Only for start-up, before other threads read the registry.
void registerReplyFactory(int optionId, int subOperationId, const ReplyFactory &factory);

// True when a decoder is registered for the pair.
bool hasReplyParser(int optionId, int subOperationId);
// False for an unknown pair, a target of another class than the registered one, and the records
// only the legacy protocol decodes; otherwise true, with the record's valid saying whether the
// payload was accepted.
bool parseReplyData(int optionId, int subOperationId, const QByteArray &payload, REPLY_DATA *target);
// A new record of the registered class (the caller owns it), or null for an unknown pair.
REPLY_DATA *createReplyData(int optionId, int subOperationId);

} // namespace DevOptDef
