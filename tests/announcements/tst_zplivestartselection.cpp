#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "announcements/zplivesourceprompter.h"
#include "announcements/zplivestartselection.h"

namespace {

// Answers the next modal source dialog: picks the entry and presses OK, or Cancel for -1.
void answerNextDialog(int entry)
{
    QTimer::singleShot(0, [entry] {
        auto *dialog = qobject_cast<ZpLiveStartSelection *>(QApplication::activeModalWidget());
        if (!dialog)
            return answerNextDialog(entry);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (entry < 0) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        dialog->comboBox()->setCurrentIndex(entry);
        buttons->button(QDialogButtonBox::Ok)->click();
    });
}

} // namespace

// The source choice before a session starts: the chosen entry is taken by what it carries,
// never by an address found in its text.
class tst_ZpLiveStartSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chosenEntryGivesItsDevice()
    {
        ZpLiveStartSelection dialog;
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        dialog.addItems({QStringLiteral("Hall (10.0.0.1)"), QStringLiteral("Lab (10.0.0.12)")},
                        {QStringLiteral("ZB-1"), QStringLiteral("ZB-12")}, -1);
        QCOMPARE(dialog.currentIndex(), 0);
        answerNextDialog(1);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.currentText(), QStringLiteral("Lab (10.0.0.12)"));
        QCOMPARE(dialog.currentDeviceId(), QStringLiteral("ZB-12"));
    }

    void indexChoosesTheCurrentEntry()
    {
        ZpLiveStartSelection dialog;
        dialog.addItems({QStringLiteral("a"), QStringLiteral("b")}, -1);
        dialog.addItems({QStringLiteral("c"), QStringLiteral("d")}, 1);
        QCOMPARE(dialog.currentText(), QStringLiteral("d"));
        QCOMPARE(dialog.currentDeviceId(), QString());
        dialog.addItems({QStringLiteral("e")}, -1);
        QCOMPARE(dialog.currentText(), QStringLiteral("d"));
    }

    // The manager's prompt gives the index of the chosen entry, -1 when cancelled or empty.
    void prompterGivesTheChosenIndex()
    {
        ZpLiveSourcePrompter prompter(nullptr);
        const QStringList entries{QStringLiteral("Hall (10.0.0.1)"), QStringLiteral("Lab (10.0.0.12)")};
        answerNextDialog(1);
        QCOMPARE(prompter.selectZpLiveSource(QStringLiteral("ZP Live Session"), QStringLiteral("Pick"), entries), 1);
        answerNextDialog(-1);
        QCOMPARE(prompter.selectZpLiveSource(QStringLiteral("ZP Live Session"), QStringLiteral("Pick"), entries), -1);
        QCOMPARE(prompter.selectZpLiveSource(QStringLiteral("ZP Live Session"), QStringLiteral("Pick"), {}), -1);
        QVERIFY(!prompter.createPasswordPrompt(QStringLiteral("x")));
    }
};

QTEST_MAIN(tst_ZpLiveStartSelection)
#include "tst_zplivestartselection.moc"
