#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The program's self-update front as the tool bar drives it: a check with the update service for
// a newer version, the dialog that downloads and installs it, and the two outcomes as signals. The
// front lives in a library above this one; the program installs it. Without one the program has
// no self-update: nothing is checked and no update notice shows. GUI thread only.
class SelfUpdateProvider : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelfUpdateProvider)

public:
    explicit SelfUpdateProvider(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    ~SelfUpdateProvider() override = default;

    // Starts the check asynchronously; version reads "v1.2.3", staging picks the staging service.
    virtual void checkUpgrade(const QString &version, bool staging) = 0;
    // Shows the version found, modally, over parent.
    virtual void showUpgradeDialog(QWidget *parent) = 0;

    // Not owned; null removes it. Read once, when the tool bar is built.
    static void install(SelfUpdateProvider *provider);
    static SelfUpdateProvider *getInstance();

Q_SIGNALS:
    void sigUpgradeAvailable();
    // The installer was started or saved; the program must close after delayMs milliseconds.
    void sigCloseMainApp(int delayMs);
};
