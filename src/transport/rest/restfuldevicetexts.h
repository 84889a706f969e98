#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>

// The texts the device API uses for languages and display formats, shared by the builders that
// write them and the readers that turn them back into numbers, so both sides always agree.

// Language numbers 0 to 12; any other number has no name (empty).
QLatin1StringView _languageName(int language);
// The number of a language name; -1 when the name is not one of ours.
int _languageFromName(QByteArrayView name);

// Display formats 0 to 6; any other number writes "FORMAT_AUTO_CONFIG".
QLatin1StringView _displayFormatName(int format);
// The number of a display format name; -1 when the name is not one of ours.
int _displayFormatFromName(QByteArrayView name);
