/*
 * Creates one shared event filter on the first request, installs it on the application object and
 * hands later callers the same one. Delegates are held as plain pointers, so each must be removed
 * before it is deleted. GUI events reach them in the order they were added.
 */
#include "mainwindow/globaluieventhandler.h"

#include <QCoreApplication>

namespace {

QSharedPointer<_GlobalUiEventHandler> g_handler;

// Runs while the application object is destroyed, so the filter goes with it.
void releaseHandler()
{
    g_handler.reset();
}

} // namespace

CustomWindow::GlobalUiEventHandler::EventDelegate::~EventDelegate() = default;

CustomWindow::GlobalUiEventHandler::~GlobalUiEventHandler() = default;

void CustomWindow::GlobalUiEventHandler::addDelegate(EventDelegate *delegate)
{
    // A delegate added twice is kept once, in its first place, so it is offered an event only
    // once.
    if (delegate && !delegates.contains(delegate))
        delegates.append(delegate);
}

void CustomWindow::GlobalUiEventHandler::removeDelegate(EventDelegate *delegate)
{
    delegates.removeAll(delegate);
}

_GlobalUiEventHandler::_GlobalUiEventHandler() = default;

_GlobalUiEventHandler::~_GlobalUiEventHandler() = default;

bool _GlobalUiEventHandler::eventFilter(QObject *watched, QEvent *event)
{
    // A delegate may unregister itself, or another, while it handles the event.
    const QList<EventDelegate *> current = delegates;
    for (EventDelegate *delegate : current) {
        if (delegate->eventFilter(watched, event))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

QSharedPointer<CustomWindow::GlobalUiEventHandler> CustomWindow::globalUiEventHandler()
{
    // Without an application object there is nothing to filter: the caller gets null and a later
    // call tries again.
    if (!g_handler && QCoreApplication::instance()) {
        g_handler = QSharedPointer<_GlobalUiEventHandler>::create();
        QCoreApplication::instance()->installEventFilter(g_handler.data());
        qAddPostRoutine(releaseHandler);
    }
    return g_handler;
}
