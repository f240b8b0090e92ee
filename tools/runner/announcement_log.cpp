// The runner's record of the announcement stream.
#include "tools/runner/announcement_log.h"

namespace runner {

namespace {

std::vector<Announcement> Heard;

void Hear(rules::AnnouncementKind kind, std::string_view text) {
    // The text is copied into a string because a view may not outlive the call that passes it.
    if (kind != rules::AnnouncementKind::StatusLine)
        Heard.push_back({kind, std::string(text)});
}

} // namespace

void RecordAnnouncements() {
    Heard.clear();
    rules::ListenToAnnouncements(Hear);
}

// Returns the live log, not a copy: it grows with later announcements, and RecordAnnouncements
// empties it.
const std::vector<Announcement>& RecordedAnnouncements() {
    return Heard;
}

std::string_view AnnouncementKindName(rules::AnnouncementKind kind) {
    using K = rules::AnnouncementKind;
    // The switch has no default, so a compiler can warn when a new kind lacks a name; a value
    // outside the enumeration yields an empty name.
    switch (kind) {
    case K::Bet:
        return "Bet";
    case K::Roll:
        return "Roll";
    case K::Point:
        return "Point";
    case K::Won:
        return "Won";
    case K::Lost:
        return "Lost";
    case K::Cash:
        return "Cash";
    case K::Dialog:
        return "Dialog";
    case K::Alert:
        return "Alert";
    case K::Tip:
        return "Tip";
    case K::StatusLine:
        return "StatusLine";
    }
    return "";
}

} // namespace runner
