#pragma once

#include <QWidget>

namespace Ui {
class ActionsItemwidget;
}

// A cell widget with the same "settings" and "delete" buttons as ActionsItemDelegate, for tables
// that place widgets in their cells. A button press is passed to the installed action delegate
// (0 settings, 1 delete).
class ActionsItemwidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActionsItemwidget)

public:
    class ActionDelegate
    {
    public:
        virtual ~ActionDelegate() = default;
        virtual void actionTriggered(int action) = 0;
    };

    explicit ActionsItemwidget(QWidget *parent = nullptr);
    ~ActionsItemwidget() override;

    // Owned by the widget; replacing it deletes the one before.
    void setActionDelegate(ActionDelegate *delegate);
    ActionDelegate *actionDelegate() const { return _actionDelegate; }

public Q_SLOTS:
    void setActionVisible(int action, bool visible);
    void setActionEnable(int action, bool enable);

private Q_SLOTS:
    void on_btnSetting_clicked();
    void on_btnDelete_clicked();

private:
    QWidget *button(int action) const;

    Ui::ActionsItemwidget *ui = nullptr;
    ActionDelegate *_actionDelegate = nullptr;
};
