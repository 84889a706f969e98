#pragma once

#include <QLineEdit>

// The line edit of the designer forms where a page must know when the field gains or loses focus
// and what the user pasted with the keyboard. pasted carries the clipboard text as it was read,
// even where the field's limits insert less of it; only Ctrl+V alone reports, so a paste from the
// context menu or with Shift+Insert stays silent.
class MyLineEdit final : public QLineEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyLineEdit)

public:
    explicit MyLineEdit(QWidget *parent = nullptr);

Q_SIGNALS:
    void focussed(bool hasFocus);
    void pasted(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
