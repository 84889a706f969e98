#pragma once

#include <QFrame>
#include <QSize>
#include <QString>

// A frame that shows its text over as many lines as fit and cuts the last visible line with an
// ellipsis. Whether the text had to be cut is known only after a paint; elisionChanged tells the
// owner when that changes, so that it can offer the full text elsewhere (a tool tip, a dialog).
class ElidedLabel final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElidedLabel)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isElided READ isElided)

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    const QString &text() const { return content; }
    bool isElided() const { return elided; }

    // The whole text on one line: a layout with room to spare gives the label all of it and
    // cuts the text only where the room is taken. The minimum is an ellipsis.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void elisionChanged(bool m_elided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool elided = false;
    QString content;
};
