// Fuzzes the strategy language: any text is read or refused with a place inside it, and a
// strategy that reads plays a short session without a fault.
#include "lab/session.h"
#include "lab/strategy_parser.h"
#include "lab/table_events.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    lab::Strategy strategy;
    lab::ParseError error;
    if (!lab::ParseStrategy(text, strategy, error)) {
        int lines = 1;
        for (char c : text) {
            lines += c == '\n' ? 1 : 0;
        }
        if (error.Line < 1 || error.Line > lines || error.Column < 1 || error.Message.empty()) {
            std::abort();
        }
        return 0;
    }
    static const bool installed = [] {
        lab::InstallLabServices();
        return true;
    }();
    (void)installed;
    lab::TableSettings settings;
    settings.Rolls = 60;
    settings.Bankroll = 500;
    settings.Checkpoints = 4;
    lab::SessionResult result;
    lab::PlaySession(strategy, settings, lab::StreamOf(1, size), result);
    if (result.Rolls > settings.Rolls || result.Bankrolls.size() != 4u) {
        std::abort();
    }
    return 0;
}
