#include "widgets/qlightboxwidget.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A black shade at alpha 216 over white leaves about 39 of 255.
constexpr int kShadedWhite = 39;

void setColour(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.update();
}

QColor pixelAt(QWidget &widget, QPoint point)
{
    return widget.grab().toImage().pixelColor(point);
}

bool near(int value, int wanted)
{
    return qAbs(value - wanted) <= 6;
}

// A white page with two buttons, then the light box over it: the light box is its last child.
// "anchor" is the widget an owner leaves uncovered, nested in a holder as a page's group list is
// in its column; "target" fills it.
struct Page
{
    Page()
    {
        page.resize(200, 150);
        page.setAutoFillBackground(true);
        setColour(page, Qt::white);
        holder->setGeometry(10, 10, 100, 70);
        anchor->setGeometry(10, 10, 60, 30);
        target->setGeometry(anchor->rect());
        covered->setGeometry(120, 100, 60, 30);
        page.show();
        lightBox = new QLightBoxWidget(&page);
        lightBox->setGeometry(page.rect());
    }

    void click(QPoint point)
    {
        QTest::mouseClick(page.windowHandle(), Qt::LeftButton, {}, point);
    }

    QWidget page;
    QWidget *holder = new QWidget(&page);
    QWidget *anchor = new QWidget(holder);
    QPushButton *target = new QPushButton(anchor);
    QPushButton *covered = new QPushButton(&page);
    QLightBoxWidget *lightBox = nullptr;
};

} // namespace

class tst_QLightBoxWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Shown, the page looks dark and frozen; a resize of the page takes a new picture.
    void darkenedFrozenPicture()
    {
        Page p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        QVERIFY(p.lightBox->isHidden());
        p.lightBox->show();
        QVERIFY(p.lightBox->isVisible());

        QColor seen = pixelAt(p.page, QPoint(100, 80));
        QVERIFY2(near(seen.red(), kShadedWhite) && near(seen.green(), kShadedWhite), qPrintable(seen.name()));

        // The page changes below the light box: the picture stays as it was.
        setColour(p.page, Qt::red);
        seen = pixelAt(p.page, QPoint(100, 80));
        QVERIFY2(near(seen.green(), kShadedWhite), qPrintable(seen.name()));

        p.page.resize(260, 180);
        QTRY_COMPARE_WITH_TIMEOUT(p.lightBox->size(), QSize(260, 180), 2000);
        QVERIFY(p.lightBox->isVisible());
        seen = pixelAt(p.page, QPoint(240, 170));
        QVERIFY2(near(seen.red(), kShadedWhite) && near(seen.green(), 0), qPrintable(seen.name()));
    }

    // The unmasked area stays bright and takes clicks; the rest of the page takes none; without
    // the unmasked widget the hole is gone.
    void unmaskedHole()
    {
        Page p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        p.lightBox->setUnmaskedWidget(p.anchor);
        p.lightBox->show();
        QSignalSpy targetClicked(p.target, &QPushButton::clicked);
        QSignalSpy coveredClicked(p.covered, &QPushButton::clicked);

        const QPoint inHole(50, 35);     // in target, inside the hole over the anchor
        const QPoint besideHole(30, 60); // in the holder, outside the anchor
        QCOMPARE(p.page.childAt(inHole), p.target);
        QCOMPARE(p.page.childAt(besideHole), p.lightBox);
        QVERIFY(qGray(pixelAt(p.page, besideHole).rgb()) < 60);
        QVERIFY(qGray(pixelAt(p.page, QPoint(24, 22)).rgb()) > 150); // the target's face, not shaded

        p.click(inHole);
        p.click(QPoint(150, 115));
        QCOMPARE(targetClicked.count(), 1);
        QCOMPARE(coveredClicked.count(), 0);

        // The anchor changes size: the hole is worked out again.
        p.holder->setGeometry(100, 90, 100, 60);
        p.anchor->setGeometry(10, 5, 70, 40);
        QTRY_COMPARE_WITH_TIMEOUT(p.page.childAt(QPoint(150, 115)), p.covered, 2000);

        p.lightBox->setUnmaskedWidget(nullptr);
        QCOMPARE(p.page.childAt(QPoint(150, 115)), p.lightBox);
        p.click(QPoint(150, 115));
        QCOMPARE(coveredClicked.count(), 0);
    }

    // A new child widget of the page would lie above the light box: the light box goes on top
    // again, hidden until shown. Other new objects leave it as it is.
    void childAdded_data()
    {
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("hidden");

        QTest::newRow("a widget on the page: on top, hidden") << "widget" << true;
        QTest::newRow("a timer on the page: still shown") << "timer" << false;
        QTest::newRow("a widget in the unmasked widget: still shown") << "inUnmasked" << false;
    }

    void childAdded()
    {
        QFETCH(QString, child);
        QFETCH(bool, hidden);

        Page p;
        QVERIFY(QTest::qWaitForWindowExposed(&p.page));
        p.lightBox->setUnmaskedWidget(p.anchor);
        p.lightBox->show();

        QWidget *label = nullptr;
        if (child == QLatin1String("widget")) {
            label = new QLabel(QStringLiteral("new"), &p.page);
            label->setGeometry(100, 10, 80, 20);
            label->show();
        } else if (child == QLatin1String("timer")) {
            new QTimer(&p.page);
        } else {
            new QLabel(p.anchor);
        }

        QCOMPARE(p.lightBox->isHidden(), hidden);
        QCOMPARE(p.lightBox->parentWidget(), &p.page);
        if (!label)
            return;
        QCOMPARE(p.page.children().last(), p.lightBox);
        p.lightBox->show();
        QCOMPARE(p.page.childAt(QPoint(120, 20)), p.lightBox);
    }

    // Asked to, it covers the top-most widget instead of the one it was given.
    void followsToTopWidget()
    {
        QWidget top;
        top.resize(180, 120);
        auto *inner = new QWidget(new QWidget(&top));
        top.show();
        QLightBoxWidget box(inner, true);
        QCOMPARE(box.parentWidget(), &top);
        box.show();
        QCOMPARE(box.size(), top.size());
    }
};

QTEST_MAIN(tst_QLightBoxWidget)
#include "tst_qlightboxwidget.moc"
