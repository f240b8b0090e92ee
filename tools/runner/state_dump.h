// The state dump: the table state, the generator, the menu state and what was shown, as JSON.
#pragma once

#include <filesystem>
#include <string>

namespace runner {

class RunnerBackend;

std::string StateDumpText(RunnerBackend& backend);
bool WriteStateDump(const std::filesystem::path& file, RunnerBackend& backend);

} // namespace runner
