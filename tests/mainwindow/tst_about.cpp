/*
 * Checks that the About dialog is complete once constructed, with its fixed size, texts and icon,
 * and that it runs modally until it is accepted.
 */
#include "mainwindow/about.h"

#include "core/mysetting.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

class tst_About : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsVersionAndNotice()
    {
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QStringLiteral("9.8.7.6"));
        About about;
        MySetting::getInstance()->set(QStringLiteral("DebugVersion"), QString());

        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.minimumSize(), QSize(370, 170));
        QCOMPARE(about.maximumSize(), QSize(370, 170));
        QVERIFY(about.isModal());
        QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));

        auto *version = about.findChild<QLabel *>(QStringLiteral("label_version"));
        auto *notice = about.findChild<QLabel *>(QStringLiteral("label_notice"));
        auto *icon = about.findChild<QLabel *>(QStringLiteral("label_icon"));
        QVERIFY(version && notice && icon);
        QCOMPARE(version->text(), QStringLiteral("Version: 9.8.7.6"));
        QCOMPARE(notice->text(), QStringLiteral("Copyright \u00A9 2014-2026 Zelo. All rights reserved."));
        QVERIFY(!icon->pixmap().isNull());
    }

    // Callers run it modally and destroy it afterwards.
    void runsModally()
    {
        About about;
        // Queued before exec(), the timer fires once the dialog's own event loop runs; without it
        // exec() would not return.
        QTimer::singleShot(0, &about, &QDialog::accept);
        QCOMPARE(about.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(tst_About)
#include "tst_about.moc"
