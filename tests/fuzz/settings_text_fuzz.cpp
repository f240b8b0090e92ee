// Fuzzes the settings text reader and writer: any content, section, key and value.
#include "platform/config/detail/settings_text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The first three bytes give the lengths of section, key and value; the rest is the file.
std::string_view TakePart(std::string_view& input, std::size_t length) {
    const std::string_view part = input.substr(0, length);
    input.remove_prefix(part.size());
    return part;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 3) {
        return 0;
    }
    const std::size_t sectionLength = static_cast<unsigned char>(input[0]) % 16;
    const std::size_t keyLength = static_cast<unsigned char>(input[1]) % 16;
    const std::size_t valueLength = static_cast<unsigned char>(input[2]) % 16;
    input.remove_prefix(3);
    const std::string section(TakePart(input, sectionLength));
    const std::string key(TakePart(input, keyLength));
    const std::string value(TakePart(input, valueLength));
    const std::string_view content = input;

    if (const auto found = platform::detail::FindSettingValue(content, section, key)) {
        platform::detail::ParseSettingInt(*found);
    }
    // Whatever is written must read back as written.
    if (const auto changed = platform::detail::SetSettingValue(content, section, key, value)) {
        const auto readBack = platform::detail::FindSettingValue(*changed, section, key);
        if (!readBack || *readBack != value) {
            std::abort();
        }
    }
    // And so must several keys written in one pass, each as if it had been written alone.
    const std::string second = key + "2";
    if (const auto changed =
            platform::detail::SetSettingValues(content, section, {{key, value}, {second, value}})) {
        const auto readBack = platform::detail::FindSettingValues(*changed, section, {key, second});
        if (readBack[0] != std::optional<std::string_view>(value) ||
            readBack[1] != std::optional<std::string_view>(value)) {
            std::abort();
        }
        if (platform::detail::SetSettingValue(content, section, key, value).has_value() !=
            changed.has_value()) {
            std::abort();
        }
    }
    return 0;
}
