// The table services of a program that runs the rules with no table to show (the house-edge
// tool, the strategy lab): nothing is drawn, sounded or asked, every win is taken down with its
// bet the moment it is paid, and the clock stands at midnight.
#pragma once

#include "rules/table_services.h"

namespace rules {

TableServices SilentServices();

} // namespace rules
