/*
 * Keeps passwords under an opcode until one operation takes them, and hands out shells through
 * which callers can add more. Shells made between two clears share one link, so nulling its
 * pointer cuts them all at once. A bind runs from shell over link to _store, while take removes
 * what it returns, so each entry serves once.
 */
#include "device/authbinder.h"

#include <QDebug>

#include "devopt/operation.h"

namespace __Device {

_AuthBinder::~_AuthBinder()
{
    _detachShells();
}

int _AuthBinder::bind(const Operation &operation, const Device::AuthResultEx &result)
{
    return _store(Operation::opcode(operation), result);
}

int _AuthBinder::bindDefault(const Device::AuthResultEx &result)
{
    return _store(DefaultKey, result);
}

int _AuthBinder::_store(int key, const Device::AuthResultEx &result)
{
    // A failed result, an empty password or a negative key stores nothing. A second bind to the
    // same key replaces the first.
    if (result.status != 0 || result.password.isEmpty() || key < 0)
        return -1;
    _entries.insert(key, result);
    return key;
}

void _AuthBinder::clear()
{
    _detachShells();
    _entries.clear();
}

bool _AuthBinder::isEmpty() const
{
    return _entries.isEmpty();
}

void _AuthBinder::_detachShells()
{
    // Every shell handed out so far, bound or still held by a caller, loses its way here.
    _link->binder = nullptr;
    // The old link stays null for the shells that hold it; later shells need a new one.
    _link = std::make_shared<_AuthBinderLink>(_AuthBinderLink{this});
}

QSharedPointer<Device::AuthResultEx::Binder> _AuthBinder::createShell()
{
    return QSharedPointer<Device::AuthResultEx::Binder>(new _AuthBinderShell(_link));
}

std::optional<Device::AuthResultEx> _AuthBinder::take(int cmd, int subopt)
{
    if (_entries.isEmpty())
        return std::nullopt;
    // An entry for the exact operation wins and leaves the default entry in place for a later
    // take.
    const int key = Operation::opcode(Operation::find(cmd, subopt));
    auto entry = key >= 0 ? _entries.find(key) : _entries.end();
    if (entry == _entries.end())
        entry = _entries.find(DefaultKey);
    if (entry == _entries.end())
        return std::nullopt;
    // Copied out first, since erase destroys the entry the iterator points at.
    Device::AuthResultEx taken = entry.value();
    _entries.erase(entry);
    return taken;
}

_AuthBinderShell::_AuthBinderShell(std::shared_ptr<_AuthBinderLink> link) : _link(std::move(link)) {}

_AuthBinderShell::~_AuthBinderShell()
{
    qDebug() << "_AuthBinderShell::~_AuthBinderShell";
}

int _AuthBinderShell::bind(const Operation &operation, const Device::AuthResultEx &result)
{
    _AuthBinder *binder = _binder();
    return binder ? binder->bind(operation, result) : -1;
}

int _AuthBinderShell::bindDefault(const Device::AuthResultEx &result)
{
    _AuthBinder *binder = _binder();
    return binder ? binder->bindDefault(result) : -1;
}

void _AuthBinderShell::clear()
{
    // Drops only this shell's share of the link; other shells stay attached.
    _link.reset();
}

bool _AuthBinderShell::isEmpty() const
{
    return _binder() == nullptr;
}

} // namespace __Device
