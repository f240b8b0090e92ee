// The main loop of the table window.
#pragma once

namespace shell {

// Polls until the table window is asked to close: left clicks go to the click flow, the right
// button rolls once every button is up.
void RunEventLoop();

} // namespace shell
