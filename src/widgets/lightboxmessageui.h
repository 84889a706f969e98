#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class LightBoxMessageUI;
}

class QFrame;

// A message panel for a light box: the owner's content in an empty frame above an OK and a Cancel
// button. Either button reports through myClose, with the panel's name and whether OK was chosen.
class LightBoxMessageUI final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LightBoxMessageUI)

public:
    explicit LightBoxMessageUI(QWidget *parent = nullptr);
    ~LightBoxMessageUI() override;

    // The empty frame above the buttons that owners fill.
    QFrame *contentFrame() const;

Q_SIGNALS:
    void myClose(const QString &name, bool accepted);

public Q_SLOTS:
    void on_btn_ok_clicked();
    void on_btn_cancel_clicked();

private:
    std::unique_ptr<Ui::LightBoxMessageUI> ui;
};
