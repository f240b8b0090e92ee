// What the table said, in order, as the runner heard it: every announcement but the status line,
// whose numbers the state dump holds anyway.
#pragma once

#include "rules/announcements.h"

#include <string>
#include <vector>

namespace runner {

struct Announcement {
    rules::AnnouncementKind Kind = rules::AnnouncementKind::Bet;
    std::string Text;
};

// Starts listening; the log begins empty.
void RecordAnnouncements();
const std::vector<Announcement>& RecordedAnnouncements();
// The kind as the dump names it ("Roll", "Won" ...).
std::string_view AnnouncementKindName(rules::AnnouncementKind kind);

} // namespace runner
