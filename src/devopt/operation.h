#pragma once

#include <QMap>
#include <QSharedPointer>
#include <QString>

// One device operation as a value: an option (the device setting or function) and what is done
// with it (a sub-operation, -1 for the option as a whole), its keyword and access kind. The named
// operations are the classes of the option catalogue; a received pair of ids is turned back into
// one of them with find. Copies are always plain Operation values.
class Operation
{
public:
    enum AccessKind {
        na = 0, // neither query nor set: handshake steps
        rd = 1, // query: the device answers with data
        wr = 2, // set: the request changes the device
        rw = 3, // query and set; only options as a whole carry it
    };

    // Starts as the operation that names nothing, with the given access kind.
    explicit Operation(int accessKind = na);
    Operation(const Operation &) = default;
    Operation &operator=(const Operation &) = default;
    virtual ~Operation();

    // The number of sub-operations of an option class; 0 for everything else.
    virtual int subOperationCount() const;
    virtual int reserved() const;
    // True when this operation has an opcode and the other one has the same. An option as a whole
    // has none, so it equals nothing, not even itself.
    virtual bool equals(Operation other) const;
    virtual bool matches(Operation other) const;

    // option id * 256 + sub-operation id for option ids 0 to 1022 and sub-operation ids 0 to 255,
    // otherwise -1.
    static int opcode(const Operation &operation);
    static int opcode(int optionId, int subOperationId);

    // The registered operation for a pair of ids, or the operation that names nothing. A
    // sub-operation id outside 0 to 255 names the option as a whole. Safe on any thread.
    static Operation find(int optionId, int subOperationId, bool *found = nullptr);

    // Called on the operation a received reply names: true when that reply answers a waiting
    // request for optionId / subOperationId. Every slideshow reply answers any slideshow request;
    // device-id queries 0 and 1 answer each other; otherwise a reply for the option as a whole
    // answers any of its sub-operations.
    bool matchesReply(int optionId, int subOperationId) const;

    int optionId() const { return _optionId; }
    int subOperationId() const { return _subOperationId; }
    const QString &keyword() const { return _keyword; }
    int accessKind() const { return _accessKind; }

protected:
    int _optionId = -1;
    int _subOperationId = -1;
    QString _keyword;
    int _accessKind = na;
};

// The access classes every catalogue class derives from; each only fixes the access kind.
namespace __Operation {

class __na : public Operation
{
public:
    __na() : Operation(na) {}
};

class __rd : public Operation
{
public:
    __rd() : Operation(rd) {}
};

class __wr : public Operation
{
public:
    __wr() : Operation(wr) {}
};

class __rw : public Operation
{
public:
    __rw() : Operation(rw) {}
};

} // namespace __Operation

namespace DevOptDef {

// The named operations by number, in two key spaces that never mix. The registry does not own
// them: they are the catalogue's global instances, which outlive every lookup.
struct OperationRegistry
{
    QMap<int, const Operation *> subOperations; // by opcode
    QMap<int, const Operation *> options;       // by option id
};

// Filled while the catalogue's global instances are constructed, before main runs, and only read
// afterwards: lookups take no lock. Creation on first use is thread-safe. A lookup from another
// file's static initialiser may run before the catalogue is in and then finds nothing.
QSharedPointer<OperationRegistry> operationRegistry();

// Adds a catalogue object under its key; ids out of range are ignored and the first object of a
// key stays. Only the catalogue constructors call it.
void registerOperation(const Operation *operation);

} // namespace DevOptDef
