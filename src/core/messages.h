#pragma once

#include <QObject>
#include <QString>

// The user-visible texts that the program composes at run time, by fixed numeric id, in the
// language of the installed translation (context "Messages"). Callers fill "%1", "%2" themselves.
// Ids without a text give a null QString. Safe to call from any thread once start-up has installed
// the translation.
class Messages final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Messages)

public:
    static Messages *getInstance();

    QString get(int id) const;

private:
    Messages() = default;
};
