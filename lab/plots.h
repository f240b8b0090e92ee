// The run's charts: each strategy's bankroll bands over the rolls, a histogram of final
// bankrolls, and the realised edges with their intervals against the exact ones.
#pragma once

#include "lab/run_file.h"

#include <string>

namespace lab {

// The charts as an SVG document.
std::string PlotsSvg(const RunRecord& record);
// The same charts drawn into a PNG file; false when it cannot be written.
bool WritePlotsPng(const RunRecord& record, const std::string& path);

} // namespace lab
