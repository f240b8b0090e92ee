// Fuzzes the bet amount reader with any typed text.
#include "dialogs/amount_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::int32_t amount = dialogs::ReadAmount(text);
    const std::int32_t withChip = dialogs::ReadAmountPlus(text, 5);
    // Adding a chip never lowers an amount that was not already at the top.
    if (amount < INT32_MAX - 5 && amount >= 0 && withChip < amount) {
        std::abort();
    }
    return 0;
}
