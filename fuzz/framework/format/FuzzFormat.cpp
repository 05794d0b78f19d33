// Feeds arbitrary format texts and argument lists to the composite
// formatter. The first bytes choose the arguments, the rest is the format.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/format/StringFormat.h"

using Client::Framework::Core::FormatArg;
using Client::Framework::Core::StringFormat;

namespace {

// Widths go up to a million characters per item; a short format keeps one
// run within a few megabytes.
constexpr std::size_t MaxFormatBytes = 256;

template <typename T> T Take(const std::uint8_t*& data, std::size_t& size)
{
    T value{};
    const std::size_t count = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, count);
    data += count;
    size -= count;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = [] {
        StringFormat::SetLogCallback([](const std::string&) {});
        return true;
    }();
    (void)silenced;

    std::vector<FormatArg> args;
    const auto count = static_cast<int>(Take<std::uint8_t>(data, size) % 5);
    for (int i = 0; i < count; ++i) {
        switch (Take<std::uint8_t>(data, size) % 7) {
        case 0:
            args.emplace_back(Take<std::int32_t>(data, size));
            break;
        case 1:
            args.emplace_back(Take<std::int64_t>(data, size));
            break;
        case 2:
            args.emplace_back(Take<std::uint64_t>(data, size));
            break;
        case 3:
            args.emplace_back(Take<double>(data, size));
            break;
        case 4:
            args.emplace_back(Take<float>(data, size));
            break;
        case 5:
            args.emplace_back(Take<std::uint8_t>(data, size) % 2 == 1);
            break;
        default:
            args.emplace_back(std::string(reinterpret_cast<const char*>(data), size < 4 ? size : 4));
            break;
        }
    }
    const std::string_view format(reinterpret_cast<const char*>(data), size < MaxFormatBytes ? size : MaxFormatBytes);
    const std::string result = StringFormat::Format(format, args);
    (void)result;
    return 0;
}
