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

// The check of a settings file the player brings into the page: why it is refused, in words for
// the player, or nothing when it may take the place of the game's own. The page puts the file's
// bytes into Module._ruxo_web_settings_buffer(size) and reads the answer from
// Module._ruxo_web_check_settings() (0 when none was set, "" for a file that is taken).
void SetSettingsCheck(std::string (*refusal)(std::string_view content));

// Takes over the page's canvas; the icon (0xAARRGGBB, size x size, none when empty) becomes
// the page's icon.
std::unique_ptr<Backend> CreateBackend(std::span<const std::uint32_t> icon, int iconSize);

} // namespace platform::web
