/*
 * Names the operation a legacy reply item answers and decodes payloads into records. One path
 * finds the rules for an option id in a sorted table, takes the first that fits the item, and
 * builds from it the result and, for a query answer, a decoded record. The other path fills a
 * record the caller already has. Neither keeps state between calls.
 */
#include "legacy/communicationcmd.h"

#include <QLoggingCategory>

#include <algorithm>

#include "devopt/replydata.h"
#include "legacy/legacyreplyregistry.h"
#include "legacy/replymappingtable.h"

Q_LOGGING_CATEGORY(lcLegacyReply, "zelo.legacy.reply")

namespace CommunicationCmd {
namespace {

using __CommunicationCmd::ReplyRule;
using __CommunicationCmd::ReplyValid;

constexpr int ModeratorCredentialOption = 103;

// The binary search needs the table sorted by optionId. Within one option the first fitting rule
// wins, so a narrow rule must stand before a wider one. A payload below minPayloadSize skips just
// that rule; a later one may still fit.
const ReplyRule *matchingRule(int optionId, int subOperationId, int argument, const QByteArray &payload)
{
    const std::span<const ReplyRule> rules = __CommunicationCmd::replyRules();
    auto line = std::lower_bound(rules.begin(), rules.end(), optionId,
                                 [](const ReplyRule &rule, int id) { return rule.optionId < id; });
    for (; line != rules.end() && line->optionId == optionId; ++line) {
        if (line->sub.matches(subOperationId) && line->argument.matches(argument)
            && payload.size() >= line->minPayloadSize)
            return &*line;
    }
    return nullptr;
}

int validOf(ReplyValid rule, const Operation &operation, int argument)
{
    switch (rule) {
    case ReplyValid::Zero:
        return 0;
    case ReplyValid::One:
        return 1;
    case ReplyValid::Two:
        return 2;
    case ReplyValid::Argument:
        return argument;
    // With argument 0, a query answer gives 1 and any other kind of operation gives 0.
    case ReplyValid::OneForQuery:
        return operation.accessKind() == Operation::rd ? 1 : argument;
    }
    return 0;
}

} // namespace

OperationResult mapReplyToOptResult(int optionId, int subOperationId, int argument, const QByteArray &payload,
                                    DevOptDef::REPLY_DATA **replyData)
{
    if (optionId == ModeratorCredentialOption)
        qCDebug(lcLegacyReply) << "mapReplyToOptResult" << "case MODERATOR_CREDENTIA";

    const ReplyRule *rule = matchingRule(optionId, subOperationId, argument, payload);
    if (!rule || !rule->operation)
        return OperationResult();

    const Operation operation = rule->operation(optionId, subOperationId);
    const OperationResult result(operation, validOf(rule->valid, operation, argument));
    // The record is made only if the caller can take it over. Whether it decoded is told by the
    // record itself, not by the result.
    if (replyData && rule->data && !payload.isEmpty() && operation.accessKind() == Operation::rd) {
        DevOptDef::REPLY_DATA *data = rule->data();
        data->parse(payload);
        *replyData = data;
    }
    return result;
}

bool parseReply(int optionId, int subOperationId, const QByteArray &payload, DevOptDef::REPLY_DATA *target)
{
    if (!target)
        return false;
    // A registered decoder has the last word: when it fails, the record's own parse is not tried.
    const ReplyFactory factory = replyFactoryRegistry()->find(optionId, subOperationId);
    if (factory.parse) {
        // The legacy decoders accept any target of the right class and leave valid false when
        // the payload did not fit; a record holding only its defaults is no answer.
        if (factory.parse(payload, target))
            return target->isValid();
        qCDebug(lcLegacyReply) << "parseReply" << __LINE__ << "CommunicationCmd::parseReply failed" << optionId
                               << subOperationId;
        return false;
    }
    target->parse(payload);
    return target->isValid();
}

} // namespace CommunicationCmd
