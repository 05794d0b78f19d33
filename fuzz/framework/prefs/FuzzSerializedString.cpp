#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/prefs/SerializedString.h"

using Client::Framework::Core::SerializedString;

// Feeds the input both as stored Base64 text and as raw stream bytes. A
// stream that reads must survive a write and a second read unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const std::string decoded = SerializedString::Decode(text);
        if (SerializedString::Decode(SerializedString::Encode(decoded)) != decoded) {
            std::abort();
        }
    } catch (const SerializedString::FormatError&) {
    }
    try {
        const std::string read = SerializedString::Read(std::span<const std::uint8_t>(data, size));
        if (SerializedString::Read(SerializedString::Write(read)) != read) {
            std::abort();
        }
    } catch (const SerializedString::FormatError&) {
    }
    return 0;
}
