#pragma once

#include "devopt/operation.h"

// What a reply of a legacy channel answers: the operation it names and how it went. valid is 1
// for an answered query or a set the device reports done, 0 for a reply nothing waits for, and
// otherwise the device's own code (the reply's argument byte, or 2 for a refused configuration).
// Each channel has its own result class, so results of one channel never compare with the
// other's; Result is that class.
template<typename Result>
class OperationResultBase : public Operation
{
public:
    // The result that names nothing and reports nothing.
    OperationResultBase() = default;
    OperationResultBase(const Operation &operation, int valid) : Operation(operation), valid(valid) {}

    // True when both name the same sub-operation and report the same valid. A result without an
    // opcode (an option as a whole, or nothing) is the same as nothing, not even itself.
    virtual bool sameResult(const Result &other) const
    {
        const Operation plain(other);
        return equals(plain) && valid == other.valid;
    }

    int valid = 0;
};
