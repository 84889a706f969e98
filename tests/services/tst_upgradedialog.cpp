#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "services/upgradedialog.h"

namespace {

// Answers the dialog's boxes with a chosen button and keeps what they asked.
struct Boxes
{
    // Read when a box is run, so a test must set it before the action that opens the box.
    int answer = QMessageBox::Ok;
    QStringList texts;
    // Runs parallel to texts: entry i is the default button of box i, or 0 if that box had none.
    QList<int> defaults;

    // Static, because the runner is a plain function pointer; the object to record into comes back
    // through the context pointer.
    static int run(QMessageBox &box, void *context)
    {
        auto *self = static_cast<Boxes *>(context);
        self->texts.append(box.text());
        self->defaults.append(box.defaultButton() ? int(box.standardButton(box.defaultButton())) : 0);
        return self->answer;
    }
};

CUpgradeController::VersionInfo offer(int appSize = 0)
{
    CUpgradeController::VersionInfo info;
    info.Info_id = 7;
    info.Version = QStringLiteral("3.4.0.500");
    info.AppName = QStringLiteral("ZeloDeskSetup.exe");
    info.AppSize = appSize;
    return info;
}

// Finds a widget by type and object name, so the names set in the dialog are part of what these
// tests rely on; an unknown name gives null.
template<typename T>
T *child(QDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

} // namespace

class tst_UpgradeDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stepsAndLooks();
    void progressText_data();
    void progressText();
    void closeAsksOnlyWhileDownloading_data();
    void closeAsksOnlyWhileDownloading();
    void messageSendsCancel();

private:
    Boxes _boxes;
};

void tst_UpgradeDialog::init()
{
    // Starts each data row with no recorded texts and the answer OK, so checks that a box was or
    // wasn't asked see just the current row.
    _boxes = Boxes();
    UpgradeDialog::setModalRunner({&Boxes::run, nullptr, &_boxes});
}

void tst_UpgradeDialog::cleanup()
{
    UpgradeDialog::setModalRunner({});
}

void tst_UpgradeDialog::stepsAndLooks()
{
    UpgradeDialog dialog;
    auto *action = child<QPushButton>(dialog, "actionButton");
    auto *message = child<QLabel>(dialog, "messageLabel");
    auto *bar = child<QProgressBar>(dialog, "progressbar");
    auto *progress = child<QLabel>(dialog, "progressLabel");
    auto *image = child<QLabel>(dialog, "label_image");
    QSignalSpy download(&dialog, &UpgradeDialog::download);
    QSignalSpy install(&dialog, &UpgradeDialog::install);
    QCOMPARE(dialog.size(), QSize(420, 144));

    // Before the offer is known the buttons do nothing.
    dialog.show();
    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(download.count(), 0);

    dialog.setVersionInfo(offer());
    QCOMPARE(child<QLabel>(dialog, "versionLabel")->text(), QStringLiteral("3.4.0.500"));
    QCOMPARE(action->text(), QStringLiteral("Download"));
    QVERIFY(bar->isHidden() && progress->isHidden());
    QVERIFY(!image->pixmap().isNull());
    // Kept as an image because pixmaps have no pixel comparison; the download step must show a
    // different picture.
    const QImage offerIcon = image->pixmap().toImage();

    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(dialog.step(), 1);
    QCOMPARE(download.count(), 1);
    QCOMPARE(message->text(), QStringLiteral("Downloading : ZeloDeskSetup.exe"));
    QVERIFY(child<QLabel>(dialog, "versionLabel")->isHidden());
    QVERIFY(!bar->isHidden() && !progress->isHidden());
    // A maximum of 0 puts the progress bar in its busy state until a total is known.
    QCOMPARE(bar->maximum(), 0);
    QCOMPARE(action->text(), QStringLiteral("Install"));
    // The button already reads Install during the download but stays disabled until
    // showDownloaded().
    QVERIFY(!action->isEnabled());
    QVERIFY(image->pixmap().toImage() != offerIcon);

    dialog.showDownloaded();
    QCOMPARE(message->text(),
             QStringLiteral("ZeloDeskSetup.exe is downloaded. Click on Install to install this new software."));
    QVERIFY(action->isEnabled() && action->isDefault());
    QVERIFY(!child<QPushButton>(dialog, "cancelButton")->isDefault());

    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(dialog.step(), 2);
    QCOMPARE(action->text(), QStringLiteral("Continue"));
    QVERIFY(bar->isHidden() && progress->isHidden());
    // The first click on Install just moves to step 2; the signal waits for the click on Continue.
    QCOMPARE(install.count(), 0);

    QTest::mouseClick(action, Qt::LeftButton);
    QCOMPARE(install.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(download.count(), 1);
    QVERIFY(_boxes.texts.isEmpty());
}

void tst_UpgradeDialog::progressText_data()
{
    QTest::addColumn<int>("appSize");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maximum");

    QTest::newRow("total from the transfer") << 0 << qint64(512000) << qint64(1024000) << "50%  (500 KB/ 1000 KB)" << 1024000;
    // AppSize replaces only the displayed total: 2048000 / 1024 = 2000 KB. The percentage and the
    // bar still use the transfer's total, 512000 of 1024000, hence 50% and not 25%.
    QTest::newRow("total from AppSize") << 2048000 << qint64(512000) << qint64(1024000) << "50%  (500 KB/ 2000 KB)"
                                        << 1024000;
    // Every figure is rounded down: 2047 * 100 / 3000 = 68.2 gives 68, 2047 / 1024 gives 1 and
    // 3000 / 1024 gives 2.
    QTest::newRow("percentage truncated") << 0 << qint64(2047) << qint64(3000) << "68%  (1 KB/ 2 KB)" << 3000;
    QTest::newRow("all of it") << 0 << qint64(40000) << qint64(40000) << "100%  (39 KB/ 39 KB)" << 40000;
    // A total of -1 means the size is unknown, so there is no percentage and the bar stays busy.
    QTest::newRow("size unknown: busy, received only") << 0 << qint64(307200) << qint64(-1) << "300 KB" << 0;
    QTest::newRow("nothing yet: unchanged") << 0 << qint64(0) << qint64(0) << "earlier" << 0;
}

void tst_UpgradeDialog::progressText()
{
    QFETCH(int, appSize);
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QFETCH(QString, text);
    QFETCH(int, maximum);

    UpgradeDialog dialog;
    dialog.setVersionInfo(offer(appSize));
    dialog.action();
    // A marker text that shows whether updateProgress() wrote to the label at all.
    child<QLabel>(dialog, "progressLabel")->setText(QStringLiteral("earlier"));
    dialog.updateProgress(received, total);
    QCOMPARE(child<QLabel>(dialog, "progressLabel")->text(), text);
    QCOMPARE(child<QProgressBar>(dialog, "progressbar")->maximum(), maximum);
}

void tst_UpgradeDialog::closeAsksOnlyWhileDownloading_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("cancels");

    QTest::newRow("offer: closes") << 0 << false << int(QMessageBox::Ok) << false << true << 0;
    QTest::newRow("downloading, OK: cancels") << 1 << false << int(QMessageBox::Ok) << true << true << 1;
    QTest::newRow("downloading, Cancel: stays") << 1 << false << int(QMessageBox::Cancel) << true << false << 0;
    QTest::newRow("downloading, Escape, Cancel: stays") << 1 << true << int(QMessageBox::Cancel) << true << false << 0;
    QTest::newRow("downloading, Escape, OK: cancels") << 1 << true << int(QMessageBox::Ok) << true << true << 1;
    QTest::newRow("install asked: closes") << 2 << false << int(QMessageBox::Ok) << false << true << 0;
}

void tst_UpgradeDialog::closeAsksOnlyWhileDownloading()
{
    QFETCH(int, step);
    QFETCH(bool, escape);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(int, cancels);

    UpgradeDialog dialog;
    dialog.setVersionInfo(offer());
    dialog.show();
    // Step 1 takes one action(); step 2 takes a second one, with the download reported as finished
    // in between.
    for (int i = 0; i < step; ++i) {
        if (i == 1)
            dialog.showDownloaded();
        dialog.action();
    }
    // Created after the setup, so it counts only what closing the dialog sends.
    QSignalSpy cancel(&dialog, &UpgradeDialog::cancel);
    _boxes.answer = answer;
    // Escape bypasses the cancel button, yet must lead to the same question and outcome.
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(!_boxes.texts.isEmpty(), asked);
    if (asked) {
        QCOMPARE(_boxes.texts, QStringList{QStringLiteral("Are you sure you want to abort the software upgrade?")});
        // With Cancel as the default, a stray Enter keeps the download running.
        QCOMPARE(_boxes.defaults, QList<int>{QMessageBox::Cancel});
    }
    QCOMPARE(!dialog.isVisible(), closed);
    QCOMPARE(cancel.count(), cancels);
    QCOMPARE(dialog.step(), step);
}

// A message shown through showMsg() reaches the box with its markup unchanged, and cancel is sent
// once even though no download was started.
void tst_UpgradeDialog::messageSendsCancel()
{
    UpgradeDialog dialog;
    QSignalSpy cancel(&dialog, &UpgradeDialog::cancel);
    dialog.showMsg(QStringLiteral("You need to be an administrator <b>here</b>"));
    QCOMPARE(_boxes.texts, QStringList{QStringLiteral("You need to be an administrator <b>here</b>")});
    QCOMPARE(cancel.count(), 1);
}

QTEST_MAIN(tst_UpgradeDialog)
#include "tst_upgradedialog.moc"
