#pragma once

#include <QString>

class QDialog;

// What the settings dialogs share: a title bar without the context-help button, and the
// refusal text for two entries that differ.
void removeContextHelpButton(QDialog *dialog);
QString passwordMismatchText();
