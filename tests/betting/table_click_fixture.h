// The whole table with a player's left clicks on it and the bet items of the menu bar.
#pragma once

#include "betting/bet_flows.h"
#include "dialogs/dialog_ids.h"
#include "dialogs/modal_frame.h"
#include "platform/gui/backend_link.h"
#include "tests/dialogs/table_fixture.h"

#include <string>

namespace betting_test {

using dialogs_test::TableWindowTest;

class TableClick : public TableWindowTest {
protected:
    // A left click at the table point, and the flow the event loop runs after the release.
    void ClickTable(int x, int y) {
        platform::InputEvent move;
        move.Kind = platform::InputEvent::Type::PointerMove;
        move.Position = OnTable(x, y);
        platform::FeedInput(move);
        betting::OnTableClick();
    }
};

} // namespace betting_test
