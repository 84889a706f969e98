#pragma once

#include <QPlainTextEdit>

// A message box for one line of at most MaxLength characters. Enter and Return are swallowed; a
// line break or an overlong text that arrives by pasting is repaired one event-loop pass later,
// outside the change notification that brought it.
class MyPlainTextEdit final : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MyPlainTextEdit)

public:
    static constexpr int MaxLength = 512;

    explicit MyPlainTextEdit(QWidget *parent = nullptr);

public Q_SLOTS:
    void slot_onTextChanged();
    void slot_defferSetText();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
