#pragma once

#include <QString>
#include <QWidgetAction>

// A menu entry that is a check box (its default widget), for menus in which the user ticks
// several entries without the menu closing. Each tick is passed to the delegate, which the action
// owns.
class CheckableGroupAction final : public QWidgetAction
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckableGroupAction)

public:
    class CheckedEventDelegate
    {
    public:
        // text: the check box's text; checked: its new state.
        virtual void checkedChanged(const QString &text, bool checked) = 0;
        virtual ~CheckedEventDelegate() = default;
    };

    explicit CheckableGroupAction(QObject *parent = nullptr)
        : QWidgetAction(parent)
    {
    }
    ~CheckableGroupAction() override { delete delegate; }

    // Takes over the delegate and deletes the one set before.
    void setDelegate(CheckedEventDelegate *newDelegate);

    CheckedEventDelegate *delegate = nullptr;

public Q_SLOTS:
    void onChecked(bool checked);
};
