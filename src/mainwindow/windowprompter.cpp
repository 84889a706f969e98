/*
 * Shows modal message boxes and file dialogs and hands back the user's choice as a plain value.
 * The three notices share one helper, while the question and the save dialog set up their own box.
 * Each call blocks in a nested event loop until the user answers.
 */
#include "mainwindow/windowprompter.h"

#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

bool WindowPrompter::question(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
    const QString &noText)
{
    // The captions change but the standard buttons stay, so the result can still be compared with
    // Yes. No is the default, and closing the box also counts as No.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(yesText);
    box.button(QMessageBox::No)->setText(noText);
    box.setDefaultButton(QMessageBox::No);
    box.layout()->setSizeConstraint(QLayout::SetFixedSize);
    return box.exec() == QMessageBox::Yes;
}

void WindowPrompter::information(QWidget *parent, const QString &title, const QString &text)
{
    showBox(parent, QMessageBox::Information, title, text);
}

void WindowPrompter::warning(QWidget *parent, const QString &title, const QString &text)
{
    showBox(parent, QMessageBox::Warning, title, text);
}

void WindowPrompter::critical(QWidget *parent, const QString &title, const QString &text)
{
    showBox(parent, QMessageBox::Critical, title, text);
}

QString WindowPrompter::saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
    const QString &filter)
{
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // "*.xml" names the suffix a name typed without one should get, as users expect of the filter.
    const QRegularExpressionMatch suffix = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    // The first pattern wins: "Data (*.xml *.txt)" gives "xml". "*.*" does not match, and a name
    // typed without a suffix then stays as it is.
    if (suffix.hasMatch())
        dialog.setDefaultSuffix(suffix.captured(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString WindowPrompter::openFileName(QWidget *parent, const QString &caption, const QString &folder,
    const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

WindowPrompter *WindowPrompter::standard()
{
    // Built on the first call and kept until the program ends; callers must not delete it.
    static WindowPrompter prompter;
    return &prompter;
}
