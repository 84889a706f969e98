#pragma once

#include <QDialog>
#include <QPixmap>

#include <memory>

#include "services/cupgradecontroller.h"

class QMessageBox;

namespace Ui {
class UpgradeDialog;
}

// The modal dialog through which the user downloads and installs a newer version, in three
// steps: 0 the offer, 1 the download (running or finished), 2 the question before installing.
// It only talks to the controller through its signals (download, install, cancel) and is told
// of progress and outcomes by the front. Closing it during step 1 asks before the download is
// abandoned. Server texts (version, installer name) are shown as plain text. GUI thread only.
class UpgradeDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UpgradeDialog)

public:
    // How the dialog and the front run their modal windows; the default execs them. A test
    // answers the boxes itself and drives the dialog while it is shown.
    struct ModalRunner
    {
        int (*runBox)(QMessageBox &box, void *context) = nullptr;
        int (*runDialog)(QDialog &dialog, void *context) = nullptr;
        void *context = nullptr;
    };
    static void setModalRunner(const ModalRunner &runner);
    static int runBox(QMessageBox &box);
    static int runDialog(QDialog &dialog);
    // A box without parent that keeps its title bar but has no close or system-menu button and
    // stays on top.
    static void makeTitleOnly(QMessageBox &box);

    explicit UpgradeDialog(QWidget *parent = nullptr);
    ~UpgradeDialog() override;

    void setVersionInfo(const CUpgradeController::VersionInfo &info);
    void showDownloaded();
    int step() const { return _step; }

Q_SIGNALS:
    void download();
    void install();
    void cancel();

public Q_SLOTS:
    void showMsg(const QString &text);
    void action();
    void updateProgress(qint64 received, qint64 total);
    void closeDialog();

    // Escape closes as the title-bar button does, asking first during the download.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool confirmAbort();

    std::unique_ptr<Ui::UpgradeDialog> ui;
    int _step = 0;
    // Set once the user agreed to abandon the download, so that closing goes ahead.
    bool _abortConfirmed = false;
    CUpgradeController::VersionInfo _versionInfo;
    QPixmap _offerIcon {QStringLiteral(":/icons/icons/upgrade_1.png")};
    QPixmap _downloadIcon {QStringLiteral(":/icons/icons/upgrade_2.png")};
    QPixmap _downloadedIcon {QStringLiteral(":/icons/icons/upgrade_3.png")};
};
