// The results file of a run (--json), and reading it back to merge shards.
#pragma once

#include "lab/results.h"
#include "lab/run.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct RunRecord {
    RunOptions Options;
    std::string SourceHash; // of the rules and the strategies' texts
    std::vector<std::string> Names;
    std::vector<Totals> Results;
};

// The hash of the rules version and the strategies' texts.
std::string SourceHashOf(const std::vector<std::string>& texts);
// The hash of the whole run: the source and every option.
std::string RunHashOf(const RunRecord& record);

// Whether two records are shards of one run: the same source and options but for the sessions.
bool SameRun(const RunRecord& a, const RunRecord& b);

std::string RunJson(const RunRecord& record);
// Reads a file written by RunJson; false with a message when it is not one.
bool ReadRunJson(std::string_view text, RunRecord& record, std::string& error);

} // namespace lab
