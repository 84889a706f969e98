#pragma once

#include <QString>

// Small services the pages share: their per-user working folders and the user-interface language.
// GUI thread.

// Kinds of per-user working folder, each a folder of its own in the user's home folder.
enum UserDataKind {
    SlideshowData = 0,        // signage playlists
    CustomBackgroundData = 1, // custom home-screen backgrounds
    RfidLoginData = 2,        // RFID credential lists
    AnnouncementData = 3,     // announcements
};

// The folder of a kind, made with its missing parents when it does not exist; a null string for
// any other kind or when it cannot be made. Callers treat a null path as a missing folder.
QString userDataPath(int kind);
QString slideshowDataPath();
QString customBackgroundDataPath();
QString rfidLoginDataPath();
QString announcementDataPath();

// The user-interface language number of the "LanguageID" setting, by the same rule as start-up:
// empty or -1 mean English and store "5", other text that is not a number means 0.
int currentLanguageId();
