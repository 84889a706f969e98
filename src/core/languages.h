#pragma once

#include <QObject>
#include <QString>
#include <QTranslator>

// The user-interface language of this run. Start-up loads the translation of the LanguageID
// setting once; afterwards currentLanguage, a short code such as "en" or "zh_cn" that picks
// language-specific resources, may be read from any thread. Unknown ids mean English.
class Languages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Languages)

public:
    static Languages *getInstance();

    // Loads the compiled-in translation of id and installs it in the application, also when the
    // file could not be loaded (the texts then stay English).
    void load(int id);

    QString currentLanguage() const { return _currentLanguage; }

    // The resource the installed translation came from; empty before a successful load.
    QString translationFile() const { return _translator.filePath(); }

private:
    Languages() = default;

    QTranslator _translator;
    QString _currentLanguage = QStringLiteral("en");
};
