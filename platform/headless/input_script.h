// Input scripts as text, for tools and tests that drive the program headless: one step a line.
//
//   move X Y              click X Y [left|right|middle]
//   press X Y [button]    release X Y [button]
//   key [shift+|ctrl+|alt+]NAME    (NAME: a letter, a digit, enter, tab, escape, space, f10 ...)
//   type TEXT             wait MILLISECONDS
//   shot FILE [SCALE]     quit | minimize | restore | focus-lost | focus-gained
//
// Blank lines and lines starting with '#' are skipped.
#pragma once

#include "platform/headless/headless_backend.h"

#include <string>
#include <string_view>

namespace platform::headless {

// Appends the script's steps to the backend's. On a line it cannot read it appends nothing
// and returns the line's number with what is wrong in error; 0 when all was read.
int AppendScript(HeadlessBackend& backend, std::string_view script, std::string& error);

} // namespace platform::headless
