#pragma once

#include <QLineEdit>

class QToolButton;

// A line edit with a clear button at its right end, shown only while there is text. Escape
// clears the field as the button does. The text is padded so that it never runs under the
// button, and the field never gets smaller than the button needs.
class LineEdit : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineEdit)

public:
    explicit LineEdit(QWidget *parent = nullptr);

public Q_SLOTS:
    virtual void clear();
    void updateCloseButton(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QToolButton *clearButton = nullptr;
};
