// The one wait of every modal window: a turn at a time until it closes, asleep while no input comes.
#pragma once

#include "platform/gui/message.h"

#include <cstdint>

namespace platform {

// What one turn of a modal wait found.
enum class ModalTurn : std::uint8_t {
    Took,   // a message was taken; the window is still up
    Idle,   // nothing was waiting
    Closed, // the window's closing command came
};

// Runs turn() until it reports Closed, sleeping until input arrives after an idle turn rather
// than spinning while the player thinks.
template <typename Turn>
void RunModalLoop(Turn turn) {
    for (;;) {
        const ModalTurn result = turn();
        if (result == ModalTurn::Closed) {
            return;
        }
        if (result == ModalTurn::Idle) {
            WaitForMessage(UntilInput);
        }
    }
}

} // namespace platform
