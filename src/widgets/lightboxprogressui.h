#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;

// A progress panel for a light box: a title, a running loader, a message and a Cancel button.
// Cancel reports through myClose, with the panel's name and false, and is remembered until the
// next title starts a new task.
class LightBoxProgressUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LightBoxProgressUI)

public:
    explicit LightBoxProgressUI(QWidget *parent = nullptr);
    ~LightBoxProgressUI() override;

    // Shows text as the title and forgets an earlier Cancel.
    void setTitle(const QString &text);
    void setMessage(const QString &text);
    bool isCancelled() const { return cancelled; }

Q_SIGNALS:
    void myClose(const QString &name, bool accepted);

public Q_SLOTS:
    void on_btn_cancel_clicked();
    // Reports an accepted end; no button of the panel calls it, owners may.
    void on_btn_ok_clicked();

private:
    QLabel *_title = nullptr;
    QLabel *_loader = nullptr;
    QMovie *_movie = nullptr;
    QLabel *_message = nullptr;
    QPushButton *_cancelButton = nullptr;
    bool cancelled = false;
};
