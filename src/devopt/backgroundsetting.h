#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace homescreenconfig {

// What the home-screen configuration hands to the background upload: how many days the pictures
// stay on the device and the pictures themselves, in the order they are shown.
struct BackgroundSetting
{
    struct Image
    {
        QString fileName;
        QByteArray data;
    };

    static constexpr int DefaultDurationDays = 14;

    int duration = DefaultDurationDays;
    QList<Image> images;
};

} // namespace homescreenconfig
