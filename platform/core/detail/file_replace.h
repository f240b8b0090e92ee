// Inside the platform layer: a file rewritten as a whole in one step, so that a crash leaves
// either the old content or the new, never a part of either.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform::detail {

// Whether an existing file may be rewritten: a read-only one is left as it is.
bool MayRewriteFile(const std::filesystem::path& file);

// Writes content to a temporary file beside target, through to the disk, and moves it over
// target (which keeps the permissions it had); removes the stale temporaries of rewrites that
// were cut off. False, with target as it was, when a step fails.
bool ReplaceFileContent(const std::filesystem::path& target, std::string_view content);

} // namespace platform::detail
