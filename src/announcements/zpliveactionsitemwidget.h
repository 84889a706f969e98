#pragma once

#include <QWidget>

#include <array>

namespace Ui {
class ZpLiveActionsItemWidget;
}

class slideshowwidget;
class QPushButton;

// The cell widget of a hub row: the role the device plays in a session (screen or receiver) as a
// coloured, animated label, and a small moderator button. Actions: 0 screen, 1 receiver,
// 2 moderator. Both roles share the one label, so it shows the role switched on last; switching
// either role off blanks it.
class ZpLiveActionsItemWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZpLiveActionsItemWidget)

public:
    enum Action {
        e_Screen = 0,
        e_Receiver = 1,
        e_Moderator = 2,
    };
    static constexpr int FrameIntervalMs = 400;

    // Receives the clicks of the row widget; owned by the widget.
    class ActionsItemDelegate
    {
    public:
        virtual ~ActionsItemDelegate() = default;
        virtual void onActionClicked(int action) = 0;
    };

    explicit ZpLiveActionsItemWidget(QWidget *parent = nullptr);
    ~ZpLiveActionsItemWidget() override;

    // Replacing the delegate deletes the one before.
    void setDelegate(ActionsItemDelegate *delegate);
    ActionsItemDelegate *delegate() const { return _delegate; }
    bool isActionHighlighted(int action) const;

    slideshowwidget *roleLabel() const;
    QPushButton *moderatorButton() const;

public Q_SLOTS:
    void setActionVisible(int action, bool visible);
    void setActionEnable(int action, bool enabled);
    void setActionHighlight(int action, bool on);
    void on_btnZpLiveHubModerator_clicked(bool checked = false);

private:
    void _showRole(const QString &style, const QString &framePrefix);

    Ui::ZpLiveActionsItemWidget *ui = nullptr;
    ActionsItemDelegate *_delegate = nullptr;
    std::array<bool, 3> _highlights{};
};
