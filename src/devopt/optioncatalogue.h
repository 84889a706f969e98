#pragma once

#include "devopt/operation.h"
#include "devopt/optiontable.h"

// Every device operation the program knows, as one class per option (DevOptDef::DEVICE_NAME_OPT)
// with one nested class per sub-operation (DevOptDef::DEVICE_NAME_OPT::SET_OPT), generated from
// the rows of optiontable.h. Each class has one global instance registered before main runs; code
// makes local instances with the register flag false to name an operation:
//     const DevOptDef::DEVICE_NAME_OPT::SET_OPT setName(false);
// An option's keyword is its class name without "_OPT", a sub-operation's keyword its own name.

// Applies M(option id, option name, sub-operation name, sub-operation id, access) to each
// (sub-operation name, sub-operation id, access) tuple of a row; O is (option id, option name).
#define DEVOPT_PP_UNPACK(...) __VA_ARGS__
#define DEVOPT_PP_CALL(M, ...) M(__VA_ARGS__)
#define DEVOPT_PP_CAT(a, b) DEVOPT_PP_CAT_I(a, b)
#define DEVOPT_PP_CAT_I(a, b) a##b
#define DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_CALL(M, DEVOPT_PP_UNPACK O, DEVOPT_PP_UNPACK S)
#define DEVOPT_PP_EACH_1(M, O, S) DEVOPT_PP_SUB(M, O, S)
#define DEVOPT_PP_EACH_2(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_1(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_3(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_2(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_4(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_3(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_5(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_4(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_6(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_5(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_7(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_6(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_8(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_7(M, O, __VA_ARGS__)
#define DEVOPT_PP_EACH_9(M, O, S, ...) DEVOPT_PP_SUB(M, O, S) DEVOPT_PP_EACH_8(M, O, __VA_ARGS__)
#define DEVOPT_PP_NTH(_1, _2, _3, _4, _5, _6, _7, _8, _9, N, ...) N
#define DEVOPT_PP_COUNT(...) DEVOPT_PP_NTH(__VA_ARGS__, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0)
#define DEVOPT_PP_FOR_EACH(M, O, ...) DEVOPT_PP_CAT(DEVOPT_PP_EACH_, DEVOPT_PP_COUNT(__VA_ARGS__))(M, O, __VA_ARGS__)

#define DEVOPT_DECLARE_SUB_OPERATION(optionId, optionName, name, subOperationId, access) \
    class name##_OPT final : public __Operation::__##access \
    { \
    public: \
        explicit name##_OPT(bool registerIt); \
    };

#define DEVOPT_DECLARE_OPTION(optionId, name, access, ...) \
    class name##_OPT final : public __Operation::__##access \
    { \
    public: \
        explicit name##_OPT(bool registerIt); \
        int subOperationCount() const override { return DEVOPT_PP_COUNT(__VA_ARGS__); } \
        DEVOPT_PP_FOR_EACH(DEVOPT_DECLARE_SUB_OPERATION, (optionId, name), __VA_ARGS__) \
    };

namespace DevOptDef {

DEVOPT_OPTION_TABLE(DEVOPT_DECLARE_OPTION)

// The index of the device feature-list key that governs an operation, or -1 when no key governs
// it. A device that reports the key decides by it whether it supports the operation.
int operationFeatureIndex(int optionId, int subOperationId);

} // namespace DevOptDef

#undef DEVOPT_DECLARE_OPTION
#undef DEVOPT_DECLARE_SUB_OPERATION
