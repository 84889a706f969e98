#pragma once

#include <QList>
#include <QString>

// Where each device operation of InteractiveCmdHandler goes on either path: the legacy option and
// sub-operation (or the data-channel action that carries one) and the RESTful request. Operations
// whose route depends on an argument have one row per variant. The implementations follow these
// rows; an operation without a route on a path does nothing and reports nothing there.
struct DeviceOperationRoute
{
    enum LegacyKind : int {
        e_LegacyNone = 0,
        e_LegacyOption,         // option.sub on the command channel
        e_LegacyAction,         // data-channel action carrying option.sub
        e_LegacyUpgradeChannel, // option.sub on the upgrade channel
        e_LegacySpecial,        // a helper of the handler (sync, uploader) or a local answer
    };
    enum RESTfulKind : int {
        e_RESTfulNone = 0,
        e_RESTfulRequest, // request code.sub with its method and path
        e_RESTfulSpecial, // answered or steered locally (cancel, tracker, query table)
    };

    const char *operation;
    const char *variant; // "" when the route does not depend on an argument
    int legacyKind;
    int option;
    int subOperation;
    int action; // data-channel action number, 0 without one
    int restfulKind;
    int requestCode;
    int requestSub;
    const char *method; // "GET", "POST", "DELETE"
    const char *path;   // under the device API's base path
};

const QList<DeviceOperationRoute> &deviceOperationTable();
// The row of an operation and variant; null when there is none.
const DeviceOperationRoute *deviceOperationRoute(const QString &operation, const QString &variant = QString());
// The rows whose legacy operation belongs to the option, in table order.
QList<const DeviceOperationRoute *> deviceOperationRoutesOf(int option);
