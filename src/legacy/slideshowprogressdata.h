#pragma once

#include <QString>

#include <cstdint>

namespace CommunicationCmd {

// The small base of the records the legacy channel makes for itself.
class REPLY_DATA
{
public:
    virtual ~REPLY_DATA() = default;
};

// The progress a device reports while it takes content, read from its two-line text:
//   "<word> [<index>/<count>] : <item name>"
//   "<percent>% ..."
class SLIDESHOW_PROGRESS_DATA final : public REPLY_DATA
{
public:
    SLIDESHOW_PROGRESS_DATA() = default;
    // Valid when the text has the form above.
    explicit SLIDESHOW_PROGRESS_DATA(const QString &text);

    bool valid = false;
    QString itemName;
    int itemCount = 0;
    int itemIndex = -1;
    std::uint8_t percent = 0;
};

// Fills record from a progress text; on any mismatch the record is left as it was and ok is false.
void parseSlideshowProgress(const QString &text, SLIDESHOW_PROGRESS_DATA &record, bool *ok = nullptr);

} // namespace CommunicationCmd
