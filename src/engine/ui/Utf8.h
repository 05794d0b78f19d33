#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// UTF-8 conversions for texts and input fields. Malformed bytes decode to
/// U+FFFD each instead of stopping.
class Utf8 final {
public:
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codepoint);
    /// Code points in `utf8`.
    static std::size_t Length(std::string_view utf8);
    /// `utf8` without its last code point.
    static std::string DropLast(std::string_view utf8);
};

} // namespace Engine
