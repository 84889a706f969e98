#include "widgets/maskedinput.h"

#include <QLineEdit>

#include <algorithm>

namespace MaskedInput {

namespace {

// The text of a masked edit leaves the blanks out and keeps the separators: with no letter or
// digit in it, nothing has been typed.
bool holdsOnlySeparators(const QLineEdit *edit)
{
    const QString text = edit->text();
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

} // namespace

void typeFromStartWhileEmpty(QLineEdit *edit)
{
    if (!edit)
        return;
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int now) {
        // A selection being dragged is the user's; only a lone cursor is moved.
        if (now != 0 && !edit->hasSelectedText() && holdsOnlySeparators(edit))
            edit->setCursorPosition(0);
    });
}

} // namespace MaskedInput
