// The reset of the table's records.
#include "table/reset.h"

#include "table/event_poll.h"
#include "table/modal_state.h"
#include "table/table_window.h"

namespace table {

void ResetTable() {
    Table = TableWindowRecord{};
    Modal = ModalRecord{};
    Event = EventRecord{};
    Poll = PollMemory{};
    InstallEventHandlers({});
}

} // namespace table
