#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class About;
}

// The About box: the product, its version and the legal notice. Callers run it with exec() and
// destroy it afterwards.
class About final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(About)

public:
    explicit About(QWidget *parent = nullptr);
    ~About() override;

private:
    std::unique_ptr<Ui::About> ui;
};
