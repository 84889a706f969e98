#pragma once

#include "transport/rest/restfulobjtracker.h"

#include <QList>
#include <QObject>

class RESTfulObjPriv;

// The tracker of a request owner. Requests leave it when they delete themselves; deleting the
// tracker aborts what it still holds, so an owner that goes away is never called back.
class RESTfulTracker final : public QObject, public RESTfulObjTracker
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RESTfulTracker)

public:
    RESTfulTracker() = default;
    ~RESTfulTracker() override;

    // Only requests in flight made by the dispatcher are tracked; anything else is ignored.
    void track(RESTfulObj *request) override;
    int count() const override { return int(_requests.size()); }
    bool restartTimeout(int opt, int subOpt) override;
    bool isPending(int opt, int subOpt) const override;
    bool isFinished(int opt, int subOpt) const override;

    void cancelAll();
    // Cancels the first request whose opt and subOpt both match; false when none does.
    bool cancel(int opt, int subOpt);

private Q_SLOTS:
    void slot_destroyed(QObject *object);

private:
    RESTfulObjPriv *firstWithOpt(int opt) const;

    QList<RESTfulObjPriv *> _requests;
};
