#pragma once

#include <span>

#include "devopt/operation.h"

namespace DevOptDef {
class REPLY_DATA;
}

// The reply vocabulary of the legacy command channel as data: for each option the lines that
// decide which operation a reply item answers, tested in order, the first match deciding. An
// option without lines, and an item no line of its option matches, answers nothing.
namespace __CommunicationCmd {

// A test of one signed byte of a reply item: any value, one of up to two values, or any but one.
struct ByteTest
{
    enum Mode { Any, In, NotIn };

    Mode mode = Any;
    int first = 0;
    int second = 0;

    constexpr bool matches(int value) const
    {
        const bool listed = value == first || value == second;
        return mode == Any || (mode == In) == listed;
    }
};

constexpr ByteTest any()
{
    return {};
}
constexpr ByteTest is(int value)
{
    return {ByteTest::In, value, value};
}
constexpr ByteTest is(int first, int second)
{
    return {ByteTest::In, first, second};
}
constexpr ByteTest isNot(int value)
{
    return {ByteTest::NotIn, value, value};
}

// Where a result's valid comes from.
enum class ReplyValid {
    Zero,
    One,
    Two,
    Argument,
    // 1 when the operation found is a query, else the argument: for options whose sub-operations
    // are resolved through the catalogue.
    OneForQuery,
};

// The named operation of a line, given the item's option and sub-operation ids.
using OperationMaker = Operation (*)(int optionId, int subOperationId);
// A new, empty record for the payload of a query answer.
using ReplyDataMaker = DevOptDef::REPLY_DATA *(*)();

struct ReplyRule
{
    int optionId = -1;
    ByteTest sub;
    ByteTest argument;
    // The line applies only to payloads of at least this many bytes.
    int minPayloadSize = 0;
    // Null: the item answers nothing.
    OperationMaker operation = nullptr;
    ReplyValid valid = ReplyValid::Zero;
    // Null: no record; only ever made for query answers with a payload.
    ReplyDataMaker data = nullptr;
};

// Every line, in ascending option id, the lines of one option in the order they are tested.
std::span<const ReplyRule> replyRules();

} // namespace __CommunicationCmd
