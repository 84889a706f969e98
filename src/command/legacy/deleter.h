#pragma once

#include <QObject>

class CmdHandlerBase;

// Owns one automatic command handler and destroys it with itself, so that a handler can be
// disposed of later, outside its own call chain, through deleteLater of a Deleter.
class Deleter final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Deleter)

public:
    explicit Deleter(CmdHandlerBase *handler, QObject *parent = nullptr);
    ~Deleter() override;

private:
    CmdHandlerBase *_handler = nullptr;
};
