#pragma once

#include <QCoreApplication>
#include <QList>

#include <type_traits>

// The plain callback convention of the program and its generic entry points. A registration is
// a function pointer and an untyped context stored side by side; the function is a static entry
// point of the context's class that casts the context and calls one member. The calling side tests
// the function for null before every call: a null function means that nobody listens. Neither side
// owns the context; the registering object outlives its registration or clears it first.
//
// The entry points below are meant to be named with the function pointer type they are assigned
// to, which fixes their argument types:
//   CallbackAdapters::Registration<void, int> r{&CallbackAdapters::forward<&Page::onDone>, this};
namespace CallbackAdapters {

template <typename R, typename... Args>
struct Registration
{
    using Function = R (*)(void *context, Args...);

    Function function = nullptr;
    void *context = nullptr;

    bool isSet() const { return function != nullptr; }

    // The calling side's null test and call; a default result when nobody listens.
    R call(Args... args) const
    {
        if (!function)
            return R();
        return function(context, args...);
    }
};

namespace __Detail {
template <typename M>
struct MemberClass;
template <typename C, typename R, typename... A>
struct MemberClass<R (C::*)(A...)>
{
    using type = C;
};
template <typename C, typename R, typename... A>
struct MemberClass<R (C::*)(A...) const>
{
    using type = C;
};
template <typename C, typename T>
struct MemberClass<T C::*>
{
    using type = C;
};
} // namespace __Detail

// Forwarder: calls Member of the context with the arguments in order, returning its result. The
// member's own parameter types apply, so a flag that arrives in a wider integer reaches a bool
// parameter as bool. A virtual member makes it a virtual forwarder.
template <auto Member, typename... Args>
auto forward(void *context, Args... args)
{
    using Class = typename __Detail::MemberClass<decltype(Member)>::type;
    return (static_cast<Class *>(context)->*Member)(args...);
}

// Nested forwarder: the context holds a further registration in the data member Pair (a request
// that carries its owner's callback); it is called with the same arguments when it is set.
template <auto Pair, typename... Args>
void forwardNested(void *context, Args... args)
{
    using Class = typename __Detail::MemberClass<decltype(Pair)>::type;
    const auto &registration = static_cast<Class *>(context)->*Pair;
    if (registration.function)
        registration.function(registration.context, args...);
}

// Empty entry point, for callers that require a function where the owner has nothing to do.
template <typename... Args>
void empty(void *, Args...)
{
}

// Constant predicate.
template <typename... Args>
bool alwaysFalse(void *, Args...)
{
    return false;
}

// List collector: the context is a QList of the argument's type.
template <typename T>
void collect(void *list, T value)
{
    static_cast<QList<std::remove_cvref_t<T>> *>(list)->append(value);
}

// Progress pump: lets the calling thread handle its events during a long operation. It re-enters
// the event loop, so the caller keeps whatever could start the operation again disabled meanwhile.
template <typename... Args>
void pumpEvents(void *, Args...)
{
    QCoreApplication::processEvents();
}

} // namespace CallbackAdapters
