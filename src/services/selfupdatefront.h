#pragma once

#include "mainwindow/selfupdateprovider.h"

class CUpgrade;

// The self-update as the tool bar knows it, carried out by the CUpgrade front. GUI thread only.
class SelfUpdateFront final : public SelfUpdateProvider
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelfUpdateFront)

public:
    explicit SelfUpdateFront(CUpgrade *front, QObject *parent = nullptr);
    ~SelfUpdateFront() override;

    void checkUpgrade(const QString &version, bool staging) override;
    void showUpgradeDialog(QWidget *parent) override;

private:
    CUpgrade *_front = nullptr;
};
