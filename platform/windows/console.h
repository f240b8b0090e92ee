// The console a window program was started from, for the text of its options.
#pragma once

namespace platform::windows {

// Windows starts a window program without the standard streams of the console it was started
// from; those that were not handed over (redirected to a file, say) go to that console.
void AttachStartingConsole();

} // namespace platform::windows
