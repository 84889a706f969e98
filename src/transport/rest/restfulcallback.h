#pragma once

#include <utility>

// A plain {function, context} callback of a REST request. Calling an empty one does nothing, so
// every call site gets the null test for free.
template <typename... Args>
struct RESTfulCallback
{
    using Function = void (*)(void *context, Args... args);

    Function function = nullptr;
    void *context = nullptr;

    bool isSet() const { return function != nullptr; }

    template <typename... CallArgs>
    void operator()(CallArgs &&...args) const
    {
        if (function)
            function(context, std::forward<CallArgs>(args)...);
    }
};
