/*
 * Classifies command codes as readable, writable or queryable, taking the RESTful range from the
 * sub-operation alone and the rest from the option catalogue.
 */
#include "command/interface/operationcodes.h"

#include "devopt/operation.h"

namespace {

bool hasAccess(int code, int subopt, bool restfulAnswer, int accessKind)
{
    if (code >= 640)
        return false;
    if (code >= 128 && code <= 255)
        return restfulAnswer;
    // The match is exact, whereas isQueryableOperation also accepts rw.
    return Operation::find(code, subopt).accessKind() == accessKind;
}

} // namespace

bool isReadableOperationCode(int code, int subopt)
{
    return hasAccess(code, subopt, subopt == 0, Operation::rd);
}

bool isWritableOperationCode(int code, int subopt)
{
    return hasAccess(code, subopt, subopt != 0, Operation::wr);
}

bool isQueryableOperation(int option, int subopt)
{
    bool found = false;
    const int kind = Operation::find(option, subopt, &found).accessKind();
    // Without found, a missing entry would be judged by whatever kind find returns for it.
    return found && (kind == Operation::rd || kind == Operation::rw);
}
