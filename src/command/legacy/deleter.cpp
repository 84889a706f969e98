/*
 * Owns a handler and deletes it when this object is destroyed, for instance by its parent.
 */
#include "command/legacy/deleter.h"

#include "command/legacy/cmdhandlerbase.h"

Deleter::Deleter(CmdHandlerBase *handler, QObject *parent)
    : QObject(parent)
    , _handler(handler)
{
}

Deleter::~Deleter()
{
    delete _handler;
}
