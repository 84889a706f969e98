#pragma once

#include <QPushButton>
#include <QString>

// A push button that drops down "To HTML" and "To CSV" and reports the chosen format by its id,
// "toHTML" or "toCSV". Each press builds a fresh menu, which goes once it has closed.
class ExportMenuButton final : public QPushButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportMenuButton)

public:
    explicit ExportMenuButton(QWidget *parent = nullptr);
    ~ExportMenuButton() override;

Q_SIGNALS:
    void selectedItem(QString id);

public Q_SLOTS:
    void popupmenu();
    void actionTriggered();
};
