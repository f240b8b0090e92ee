// RunEventLoop routes the buttons of the polled events to the click flow and the roll.
#include "shell/main_loop.h"

#include "betting/bet_flows.h"
#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "render/table_repaint.h"
#include "rules/dice.h"
#include "shell/bet_tip.h"
#include "shell/command_dispatch.h"
#include "shell/table_keys.h"
#include "table/event_poll.h"
#include "table/table_window.h"

namespace shell {

void RunEventLoop() {
    using table::ButtonBit::Left;
    using table::ButtonBit::Right;
    table::PollMemory& poll = table::Poll;
    const table::EventRecord& event = table::Event;
    platform::SetPointerShape(platform::PointerShape::Arrow);
    table::InstallEventHandlers({.WatchMessage = WatchForBetTip,
                                 .MenuCommand = DispatchCommand,
                                 .Default = render::DefaultEventHandler});
    poll.CloseRequested = false;
    for (;;) {
        table::PollEvent();
        // Taken by a window that does not count it, the press that rolled is forgotten too.
        if (poll.RightPressRolled && !platform::IsPressPending(platform::Button::Right))
            poll.RightPressRolled = false;
        ShowBetTipWhenDue();
        if (poll.TableKey != platform::Key::None) {
            const platform::Key key = poll.TableKey;
            poll.TableKey = platform::Key::None;
            PlayTableKey(key, poll.TableKeyModifiers);
        }
        if (event.LastButtons == Left && event.Kind != table::EventKind::MenuCommand) {
            table::WaitForButtonsUp();
            // The release has been seen: a later event must not carry the old press again.
            poll.LastPointerButtons = 0;
            HideBetTip();
            betting::OnTableClick();
        }
        const bool rightPress = table::LiveButtons() == Right || poll.RightPressSeen;
        if (rightPress && platform::FocusWindow() == table::Table.TableWindow) {
            const bool pressTaken = poll.RightPressSeen;
            poll.RightPressSeen = false;
            table::WaitForButtonsUp();
            // Seen held on the live buttons before its message was taken, the press may still
            // wait in the queue: this roll is its roll, so its message must not roll again.
            poll.RightPressRolled =
                !pressTaken && !poll.RightPressSeen && platform::IsPressPending(platform::Button::Right);
            // The press itself may still wait in the queue, so the tip it would take away is
            // taken now: drawn over, it would later put back the table from before the roll.
            HideBetTip();
            rules::RollDice();
        }
        poll.RightPressSeen = false;
        if (poll.CloseRequested)
            return;
    }
}

} // namespace shell
