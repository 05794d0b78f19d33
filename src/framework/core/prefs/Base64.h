#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Client::Framework::Core {

/// Base64 with the standard alphabet ("A-Z", "a-z", "0-9", "+", "/") and "="
/// padding, the form in which binary values sit in the preference store and
/// in the cached master files.
class Base64 final {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);

    /// The bytes of `text`, or false when it is not Base64: a length that is
    /// not a multiple of four, a character outside the alphabet, or padding
    /// anywhere but at the end.
    static bool Decode(std::string_view text, std::vector<std::uint8_t>& bytes);
};

} // namespace Client::Framework::Core
