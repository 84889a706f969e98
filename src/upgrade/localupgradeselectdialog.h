#pragma once

#include "upgrade/localupgradepackagehandler.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class WindowPrompter;

namespace Ui {
class LocalUpgradeSelectDialog;
}

// The package chooser of the firmware page: the user picks a package file (Browse or drop) or a
// package already in the store, sees what it holds and for how many devices, and confirms; a
// package file is then unpacked into the store with its progress shown. The page creates it once,
// calls startOver before each showing, and takes taskName and selectedPackageFolder after accept().
// The chooser hides itself when it is done. GUI thread only.
class LocalUpgradeSelectDialog final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LocalUpgradeSelectDialog)

public:
    // The pages of stkMain and stkFileSelect, in the form's order.
    enum MainPage { PageSelect = 0, PageInformation = 1, PageExtracting = 2 };
    enum SelectPage { SelectChoice = 0, SelectReading = 1 };

    explicit LocalUpgradeSelectDialog(QWidget *parent = nullptr);
    ~LocalUpgradeSelectDialog() override;

    void refresh(int deviceCount);
    // A showing for devices of these models (their model texts, empty where not known): the
    // chooser starts on an empty choice and refuses a package made for none of them.
    void startOver(int deviceCount, const QStringList &deviceModels);
    bool fitsADevice(const QString &packageModel) const;
    QString taskName() const;
    QString selectedPackageFolder() const;

    // Where the file dialog and the delete question come from; the standard prompter shows the
    // real ones. Tests put a scripted one here so that nothing waits for a person.
    void setPrompter(WindowPrompter *prompter) { _prompter = prompter; }

    // The text a request's result shows under the choice; empty for success and for a cancel.
    static QString resultText(int result);
    // "Please wait... (3/12)", two line breaks and "42.5 %": the entry being written.
    static QString progressText(int entryCount, int entryIndex, qint64 entrySize, qint64 entryDone);
    static qint64 getDiskFreeSpaceInGB(qint64 bytes);

    static void packageInfoCallback(void *context, int result, const LocalUpgradePackageHandler::PackageInfo *info);
    static void extractProgressCallback(void *context, int entryCount, int entryIndex, qint64 entrySize,
                                        qint64 entryDone);
    static void extractFinishedCallback(void *context, int result);

signals:
    void accept();
    void reject();
    void extractBegin();
    void extractEnd();

public slots:
    void on_btnFileSelect_clicked(bool checked = false);
    void on_btnOk_clicked(bool checked = false);
    void on_btnCancel_clicked(bool checked = false);
    void on_btnBack_clicked(bool checked = false);
    void on_dropLocalUpgradePackage(const QString &path);
    void slot_onPackageIndexChanged(int index);
    void slot_onPackageDelete(const QString &folder);

private:
    void _takePath(const QString &path);
    // The chosen package file, or empty when a stored package (or nothing) is chosen.
    QString _chosenPath() const;
    bool _storedPackageChosen() const;
    QString _chosenFolder() const;
    void _showError(int result);
    void _backToSelect();
    void _onPackageInfo(int result, const LocalUpgradePackageHandler::PackageInfo *info);
    void _onExtractProgress(int entryCount, int entryIndex, qint64 entrySize, qint64 entryDone);
    void _onExtractFinished(int result);
    void _setTitles();
    void _refill(int deviceCount, const QString &remembered);
    // Back on the choice after a refused package, with Confirm to try again.
    void _stayOnSelect(bool mayRetry);

    Ui::LocalUpgradeSelectDialog *_ui = nullptr;
    WindowPrompter *_prompter = nullptr;
    qint32 deviceCount = 0;
    QStringList _deviceModels;
    // The whole package's progress: bytes of the entries already written and the package's
    // unpacked size.
    qint64 _packageBytes = 0;
    qint64 _entriesDone = 0;
    int _lastEntryIndex = -1;
    qint64 _lastEntrySize = 0;
    // Cancel was pressed while the handler read or unpacked: its answer then counts as
    // cancelled whatever it says, since the handler may have finished before it saw the cancel.
    bool _cancelRequested = false;
};
