// The reset of the rules' records.
#include "rules/reset.h"

#include "rules/announcements.h"
#include "rules/session_figures.h"
#include "rules/table_state.h"

namespace rules {

void ResetRules() {
    TableState = TableRecord{};
    GeneratorState = 0;
    SessionFigures = SessionRecord{};
    ListenToAnnouncements(nullptr);
}

} // namespace rules
