#include "devopt/optioncatalogue.h"

#include <algorithm>
#include <iterator>

#define DEVOPT_DEFINE_SUB_OPERATION(optionId, optionName, name, subOperationId, access) \
    DevOptDef::optionName##_OPT::name##_OPT::name##_OPT(bool registerIt) \
    { \
        _optionId = optionId; \
        _subOperationId = subOperationId; \
        _keyword = QStringLiteral(#name); \
        if (registerIt) \
            DevOptDef::registerOperation(this); \
    }

#define DEVOPT_DEFINE_OPTION(optionId, name, access, ...) \
    DevOptDef::name##_OPT::name##_OPT(bool registerIt) \
    { \
        _optionId = optionId; \
        _keyword = QStringLiteral(#name); \
        if (registerIt) \
            DevOptDef::registerOperation(this); \
    } \
    DEVOPT_PP_FOR_EACH(DEVOPT_DEFINE_SUB_OPERATION, (optionId, name), __VA_ARGS__)

DEVOPT_OPTION_TABLE(DEVOPT_DEFINE_OPTION)

namespace DevOptDef {

// Defined beside the instances on purpose: every lookup goes through here, so any program that
// looks an operation up also links this file and with it the instances that fill the registry
// (a static library leaves out object files that nothing refers to). The registry is created by
// the first instance's registration, so it is destroyed after the last instance.
QSharedPointer<OperationRegistry> operationRegistry()
{
    static const QSharedPointer<OperationRegistry> registry(new OperationRegistry);
    return registry;
}

} // namespace DevOptDef

namespace {

#define DEVOPT_OPTION_ID(optionId, name, access, ...) optionId,
constexpr int catalogueOptionIds[] = {DEVOPT_OPTION_TABLE(DEVOPT_OPTION_ID)};
#undef DEVOPT_OPTION_ID

// The instances are constructed in table order, so the rows must keep ascending option ids.
static_assert(std::adjacent_find(std::begin(catalogueOptionIds), std::end(catalogueOptionIds),
                                 [](int a, int b) { return a >= b; })
                  == std::end(catalogueOptionIds),
              "option rows must be in strictly ascending option id");

// One registered instance per class, each option before its own sub-operations.
#define DEVOPT_SUB_OPERATION_INSTANCE(optionId, optionName, name, subOperationId, access) \
    const DevOptDef::optionName##_OPT::name##_OPT instance_##optionName##_##name(true);
#define DEVOPT_OPTION_INSTANCES(optionId, name, access, ...) \
    const DevOptDef::name##_OPT instance_##name(true); \
    DEVOPT_PP_FOR_EACH(DEVOPT_SUB_OPERATION_INSTANCE, (optionId, name), __VA_ARGS__)

DEVOPT_OPTION_TABLE(DEVOPT_OPTION_INSTANCES)

} // namespace
