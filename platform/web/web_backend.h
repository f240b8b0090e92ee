// The backend of the browser edition: a canvas in a web page, its input, sound and clipboard.
#pragma once

#include "platform/core/backend.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform::web {

// Where the page puts what the game says: the polite log, the assertive alert, or the status
// line's text, which is shown and not read out.
enum class Channel : int { Log, Alert, Status };
void Say(Channel channel, std::string_view text);

// A few numbers of the game's state for the page's tests, which read them through
// Module._ruxo_web_state_report(); the report is formatted only when asked for.
void SetStateReport(std::string (*report)());

// Takes over the page's canvas; the icon (0xAARRGGBB, size x size, none when empty) becomes
// the page's icon.
std::unique_ptr<Backend> CreateBackend(std::span<const std::uint32_t> icon, int iconSize);

} // namespace platform::web
