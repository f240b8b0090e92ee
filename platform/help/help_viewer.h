// The help viewer: a window of its own showing a help file of headings and paragraphs.
//
// A help file is UTF-8 text. A line "# Title" starts a topic; the topics' titles make the
// index shown at the top. Other lines are paragraphs, separated by blank lines; a line that
// starts with "- " is a list item of its own.
#pragma once

#include "platform/gfx/graphics.h"

#include <filesystem>
#include <string_view>

namespace platform {

// Opens (or brings forward) the viewer at the file's index. Does not block; a file that
// cannot be read is reported inside the viewer ("cannot open" with its name).
void OpenHelp(std::string_view fileName, WindowHandle owner);
// Where help files named without a directory are looked for.
void SetHelpDirectory(const std::filesystem::path& directory);

} // namespace platform
