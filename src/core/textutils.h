#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Small text and version helpers shared across the program. All are reentrant.

// The program's version text: the setting "DebugVersion" when it is not empty, else the built-in
// version.
QString getAppVersion();

// count characters from "ABCDEFabcdef0123456789", drawn from the system's secure generator.
QString randomHexString(int count);

// True when version is equal to or newer than minimum, comparing dotted numeric parts. Parts that
// do not parse count as 0, missing parts of version count as 0, any number of parts is compared.
bool checkIfVerStrEqualGreater(const QString &minimum, const QString &version);

bool isBase64Char(char c);
bool isBase64String(const QByteArray &text);

// Splits a stream of concatenated base64 blocks at each padded end; separators are dropped and a
// block without padding stays joined to the next one.
QList<QByteArray> splitBase64Chunks(const QByteArray &stream);
