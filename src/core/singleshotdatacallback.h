#pragma once

#include <QObject>

// A deferred call with a pointer argument whose target the function takes over. It runs from the
// destructor like SingleShotCallback; calls that only dispose of their data run with a null
// context. post() creates the object and posts its deletion.
class SingleShotDataCallback final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleShotDataCallback)

public:
    using Function = void (*)(void *context, void *data);

    SingleShotDataCallback() = default;
    SingleShotDataCallback(Function function, void *context, void *data);
    ~SingleShotDataCallback() override;

    static void post(Function function, void *context, void *data);

    Function function = nullptr;
    void *context = nullptr;
    void *data = nullptr;
};
