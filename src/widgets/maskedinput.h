#pragma once

class QLineEdit;

namespace MaskedInput {

// Makes a line edit with an input mask (an address "000.000.000.000") take typing from its start
// while it holds nothing but the mask's separators: a click into the empty field, or focus, puts
// the cursor on the first position, so "127.0.0.23" typed after a click lands as typed instead of
// between the blanks where the click fell. A field with text keeps the cursor where the user puts it.
void typeFromStartWhileEmpty(QLineEdit *edit);

} // namespace MaskedInput
