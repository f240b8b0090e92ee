// The text table of a run on standard output.
#pragma once

#include "lab/run_file.h"

#include <string>

namespace lab {

std::string ReportText(const RunRecord& record);

} // namespace lab
