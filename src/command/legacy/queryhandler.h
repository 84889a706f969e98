#pragma once

#include "command/legacy/autocmdhandler.h"

class Operation;

// Runs every legacy query, for the command handler and for the per-device routines (then made on
// a routine thread, which is where its reports arrive). A reply is reported with its payload as
// data; an ALL_DATA reply is also split into one report per item it carries.
class QueryHandler : public AutoCmdHandler
{
public:
    explicit QueryHandler(const QSharedPointer<Comm> &channel, int flags = 0);
    ~QueryHandler() override;

    // Set-only operations and operations without an option are ignored; sub-operation -1 is 0.
    void startOperation(const Operation &operation);

protected:
    bool validate(int cmd, int subopt) override;
    void reportStatus(int status) override;
    void onReply(int opt, int subopt, int arg, const QByteArray &payload) override;

private:
    void reportAllDataItems(const QByteArray &payload);
};

namespace __LegacyCmdHandler {

// Sends the query of its option and sub-operation, by the query table; a pair without a query
// sends nothing (the run then times out).
class _QueryCmdLet final : public CmdSender::CmdLet
{
public:
    using CmdLet::CmdLet;
    void send() override;
};

} // namespace __LegacyCmdHandler
