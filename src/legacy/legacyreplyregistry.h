#pragma once

#include <QSharedPointer>

#include "devopt/replyfactory.h"

// The legacy protocol's own reply factories: for the eleven answers with a structure of their
// own, a new decoding record and a decoder into a caller's record of the catalogue's class. The
// registry is filled by a static initialiser before the program runs and only read afterwards,
// so readers take no lock. Through it a target of the right class always gets a result, with
// valid false when the payload did not fit; a target of another class is refused.
namespace CommunicationCmd {

QSharedPointer<ReplyFactoryMap> replyFactoryRegistry();

// Adds or replaces the factory for the pair; false when the pair has no opcode (option ids 0 to
// 1022, sub-operation ids 0 to 255). Only before other threads read the registry.
bool registerReplyFactory(int optionId, int subOperationId, const ReplyFactory &factory);

} // namespace CommunicationCmd
