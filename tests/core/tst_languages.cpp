/*
 * Checks that a language id selects the right code, translation file and texts. Languages and
 * Messages are singletons, so each load works on top of the state left by the row before, and the
 * test of the initial state has to come first. The texts are read through Messages after Languages
 * has loaded the translation.
 */
#include "core/languages.h"
#include "core/messages.h"

#include <QDir>
#include <QTest>

class tst_Languages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the singleton has not loaded anything yet.
    void englishBeforeAnyLoad()
    {
        QCOMPARE(Languages::getInstance()->currentLanguage(), QStringLiteral("en"));
    }

    void load_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("offline");

        QTest::newRow("simplified Chinese") << 0 << "zh_cn" << ":/i18n_zhSimp.qm" << QStringLiteral("离线");
        QTest::newRow("Japanese code differs from its file") << 70 << "jp" << ":/i18n_jaJP.qm" << QStringLiteral("オフライン");
        QTest::newRow("Russian") << 85 << "ru" << ":/i18n_ruRU.qm" << QStringLiteral("Не в сети");
        QTest::newRow("last row") << 110 << "nl" << ":/i18n_nlNL.qm" << QStringLiteral("Offline");
        // The last three ids get English: 2 lies between the first and the last row but has none
        // of its own, while -1 and 111 lie just outside the range 0 to 110.
        QTest::newRow("2 is not English's id") << 2 << "en" << ":/i18n_enUS.qm" << QStringLiteral("Offline");
        QTest::newRow("negative id") << -1 << "en" << ":/i18n_enUS.qm" << QStringLiteral("Offline");
        QTest::newRow("above the table") << 111 << "en" << ":/i18n_enUS.qm" << QStringLiteral("Offline");
    }

    void load()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(QString, resource);
        QFETCH(QString, offline);

        Languages *languages = Languages::getInstance();
        languages->load(id);
        QCOMPARE(languages->currentLanguage(), code);
        QCOMPARE(languages->translationFile(), resource);
        // Reading a text shows that the translation took effect and was not merely recorded. Dutch
        // and English share the word, so those rows rest on the code and file checks above.
        QCOMPARE(Messages::getInstance()->get(0), offline);
    }

    void everyTranslationIsCompiledIn()
    {
        // The resource root is listed directly, so a translation dropped from the build is noticed
        // even if no row above loads it.
        const QStringList files = QDir(QStringLiteral(":/")).entryList({QStringLiteral("i18n_*.qm")}, QDir::Files);
        QCOMPARE(files.size(), 14);
    }
};

QTEST_GUILESS_MAIN(tst_Languages)

#include "tst_languages.moc"
