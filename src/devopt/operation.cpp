/*
 * Maps pairs of option and sub-operation ids to registered operations and decides which replies
 * answer which requests. Registration files each catalogue object either by opcode or, when its
 * sub-operation id is out of range, by option id; find picks the map by the same test and returns
 * a copy. Equality rests on opcodes, while reply matching compares the raw ids and has its own
 * exceptions.
 */
#include "devopt/operation.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

constexpr unsigned MaxOpcodeOptionId = 1022;
// One above the opcode limit: option 1023 can be registered and found as a whole, but its
// sub-operations have no opcode.
constexpr unsigned MaxOptionId = 1023;
constexpr unsigned MaxSubOperationId = 255;

bool isSubOperationId(int subOperationId)
{
    // The cast turns -1 into a huge unsigned value, so one comparison rejects both negative and
    // too large ids.
    return static_cast<unsigned>(subOperationId) <= MaxSubOperationId;
}

int opcodeOf(int optionId, int subOperationId)
{
    if (static_cast<unsigned>(optionId) > MaxOpcodeOptionId || !isSubOperationId(subOperationId))
        return -1;
    // Option 58 with sub-operation 1 gives 58 * 256 + 1 = 14849; ids up to 255 keep neighbouring
    // options apart.
    return optionId * 256 + subOperationId;
}

// Registration only happens during static initialisation; the lock keeps a late registration
// from a test from tearing the map while another registers.
QBasicMutex registrationLock;

} // namespace

Operation::Operation(int accessKind) : _accessKind(accessKind) {}

Operation::~Operation() = default;

int Operation::subOperationCount() const
{
    return 0;
}

int Operation::reserved() const
{
    return 0;
}

bool Operation::equals(Operation other) const
{
    const int own = opcode(*this);
    return own != -1 && own == opcode(other);
}

bool Operation::matches(Operation other) const
{
    return equals(other);
}

int Operation::opcode(const Operation &operation)
{
    return opcodeOf(operation._optionId, operation._subOperationId);
}

int Operation::opcode(int optionId, int subOperationId)
{
    return opcodeOf(optionId, subOperationId);
}

Operation Operation::find(int optionId, int subOperationId, bool *found)
{
    const Operation *registered = nullptr;
    const QSharedPointer<const DevOptDef::OperationRegistry> registry = DevOptDef::operationRegistry();
    // A valid but unregistered sub-operation id finds nothing; it does not fall back to the
    // option.
    if (isSubOperationId(subOperationId)) {
        const int key = opcodeOf(optionId, subOperationId);
        if (key != -1)
            registered = registry->subOperations.value(key, nullptr);
    } else if (static_cast<unsigned>(optionId) <= MaxOptionId) {
        registered = registry->options.value(optionId, nullptr);
    }
    if (found)
        *found = registered != nullptr;
    // Copying slices the catalogue class down to a plain Operation, so subOperationCount returns 0
    // on the result.
    return registered ? Operation(*registered) : Operation();
}

bool Operation::matchesReply(int optionId, int subOperationId) const
{
    constexpr int SlideshowOption = 63;
    constexpr int DeviceIdOption = 64;

    if (_optionId != optionId)
        return false;
    if (optionId == SlideshowOption)
        return true;
    if (optionId == DeviceIdOption) {
        // The plain and the advanced device-id query answer each other; -1 is no wildcard here.
        const auto isQuery = [](int id) { return static_cast<unsigned>(id) <= 1; };
        if (isQuery(subOperationId) && isQuery(_subOperationId))
            return true;
        return _subOperationId == subOperationId;
    }
    // The wildcard works one way: a reply with -1 answers a request for 1, but a reply with 1 does
    // not answer a request for -1.
    return _subOperationId == -1 || _subOperationId == subOperationId;
}

namespace DevOptDef {

void registerOperation(const Operation *operation)
{
    if (!operation || static_cast<unsigned>(operation->optionId()) > MaxOptionId)
        return;
    const QSharedPointer<OperationRegistry> registry = operationRegistry();
    QMutexLocker locker(&registrationLock);
    if (isSubOperationId(operation->subOperationId())) {
        const int key = Operation::opcode(*operation);
        if (key != -1 && !registry->subOperations.contains(key))
            registry->subOperations.insert(key, operation);
    } else if (!registry->options.contains(operation->optionId())) {
        registry->options.insert(operation->optionId(), operation);
    }
}

} // namespace DevOptDef
