// The reset of the rules' records.
#include "rules/reset.h"

#include "rules/announcements.h"
#include "rules/table_state.h"

namespace rules {

void ResetRules() {
    TableState = TableRecord{};
    GeneratorState = 0;
    ListenToAnnouncements(nullptr);
}

} // namespace rules
