#pragma once

#include <QString>

// The numbers 1 to 8191 of placeholder ids ("Device 7") for devices whose real id is not known
// yet. The table is process-wide; each device holds at most one number (-1 for none). A number
// held by several devices (the same placeholder typed twice) stays taken until the last of them
// gives it back. GUI thread only.
class PlaceholderNumbers final
{
public:
    static constexpr int maxNumber = 8191;

    PlaceholderNumbers() = delete;

    // The id a device shows while it holds number n.
    static QString placeholderId(int n);

    // Brings the held number in line with the device's id, which it may change:
    // - an empty id with no number held takes the smallest free number and becomes its
    //   placeholder id;
    // - an id beginning with "D" gives back the held number and holds the number its second
    //   blank-separated word names, when that word is a decimal in range;
    // - any other id, and an empty id while a number is held, gives back the held number.
    static void update(QString &id, int &held);

    // Gives back a held number; held becomes -1.
    static void release(int &held);

    static bool isInUse(int n);
};
