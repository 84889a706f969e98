#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

// A dimmed, frozen picture of the widget it covers, on which owners place their dialogs while the
// user must wait or answer. The covered widget is the parent. Owners give the light box a layout,
// add their dialogs, set its geometry to the covered widget's rectangle and show it. The picture
// is taken when it is shown and again on every resize of the covered widget; a new child widget
// of the covered widget puts the light box back on top, hidden until it is shown again.
class QLightBoxWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QLightBoxWidget)

public:
    // With followToTopWidget the light box covers the top-most widget of parent's chain instead.
    explicit QLightBoxWidget(QWidget *parent, bool followToTopWidget = false);
    ~QLightBoxWidget() override;

    // A widget whose area stays uncovered and takes mouse input: the hole lies over it, however
    // deep it sits below the covered widget. Null removes the hole. The widget is not owned.
    void setUnmaskedWidget(QWidget *w);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshBackground();
    void applyUnmaskedArea();

    // The covered widget; the parent, except for a moment while the light box re-attaches.
    QPointer<QWidget> _covered;
    QPixmap background;
    bool refreshing = false;
    QPointer<QWidget> unmaskedWidget;
};
