// The numbers of the game state by name, for the runner's "set" command and its state dump.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace runner {

struct StateField {
    std::string_view Name;
    std::int64_t (*Get)();
    void (*Set)(std::int64_t value);
};

// Every number of the table state (the 50 slots included, RollHistogram as RollHistogram[0] to
// RollHistogram[10]), GeneratorState, PuckX, DialogOpen and SkipNextRepaint.
const std::vector<StateField>& StateFields();
const StateField* FindStateField(std::string_view name);

} // namespace runner
