#pragma once

#include <QMap>

#include <memory>
#include <optional>

#include "device/device.h"

namespace __Device {

class _AuthBinder;

// What the shells of one generation point at: the binder, or null once they are cut loose.
struct _AuthBinderLink
{
    _AuthBinder *binder = nullptr;
};

// Passwords bound to single later operations of one device, keyed by the operation's opcode, or
// by DefaultKey for "the very next operation of any kind". Owned by the device. The shells it
// hands out let callers bind without owning it; clearing the binder (or destroying it) cuts
// every shell loose, so a password given for one device can never be bound after it was
// forgotten. GUI thread only.
class _AuthBinder final : public Device::AuthResultEx::Binder
{
public:
    static constexpr int DefaultKey = 0xFFFF;

    _AuthBinder() = default;
    ~_AuthBinder() override;
    _AuthBinder(const _AuthBinder &) = delete;
    _AuthBinder &operator=(const _AuthBinder &) = delete;

    int bind(const Operation &operation, const Device::AuthResultEx &result) override;
    int bindDefault(const Device::AuthResultEx &result) override;
    void clear() override;
    bool isEmpty() const override;

    // A new shell over this binder, for an AuthResultEx handed to a caller.
    QSharedPointer<Device::AuthResultEx::Binder> createShell();
    // Removes and returns the entry bound to the operation (cmd, subopt), else the default entry.
    std::optional<Device::AuthResultEx> take(int cmd, int subopt);

private:
    int _store(int key, const Device::AuthResultEx &result);
    void _detachShells();

    QMap<int, Device::AuthResultEx> _entries;
    std::shared_ptr<_AuthBinderLink> _link = std::make_shared<_AuthBinderLink>(_AuthBinderLink{this});
};

// What a caller holds: it forwards to the device's binder until it is cleared or the binder is
// cleared or gone, and from then on binds nothing (-1).
class _AuthBinderShell final : public Device::AuthResultEx::Binder
{
public:
    explicit _AuthBinderShell(std::shared_ptr<_AuthBinderLink> link);
    ~_AuthBinderShell() override;
    _AuthBinderShell(const _AuthBinderShell &) = delete;
    _AuthBinderShell &operator=(const _AuthBinderShell &) = delete;

    int bind(const Operation &operation, const Device::AuthResultEx &result) override;
    int bindDefault(const Device::AuthResultEx &result) override;
    // Detaches this shell.
    void clear() override;
    // True once detached.
    bool isEmpty() const override;

private:
    _AuthBinder *_binder() const { return _link ? _link->binder : nullptr; }

    std::shared_ptr<_AuthBinderLink> _link;
};

} // namespace __Device
