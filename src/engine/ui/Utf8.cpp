/*
 * Converts between UTF-8 bytes and 32-bit code points, replacing what is not valid Unicode with
 * U+FFFD in both directions. Decode does all the checking of bytes, and Length and DropLast build
 * on it, so they count a malformed byte as one character. Encode appends code point by code point
 * through Append.
 */
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
constexpr char32_t Replacement = 0xFFFD;
}

std::u32string Utf8::Decode(std::string_view utf8)
{
    std::u32string out;
    // A code point takes at least one byte, so the byte count is an upper bound and the string
    // never regrows.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t codepoint = 0;
        if (lead < 0x80) {
            codepoint = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            codepoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            codepoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            codepoint = lead & 0x07;
        } else {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const std::size_t at = i + static_cast<std::size_t>(k);
            if (at >= utf8.size() || (static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            // Each continuation byte adds six bits. For E2 82 AC the lead leaves 0x2, then 0x82,
            // then 0x20AC, the euro sign.
            codepoint = (codepoint << 6) | (static_cast<unsigned char>(utf8[at]) & 0x3F);
        }
        // Over-long forms, surrogates and values past Unicode are malformed.
        static constexpr char32_t Smallest[4] = {0, 0x80, 0x800, 0x10000};
        // Smallest is indexed by the number of extra bytes: C0 80 yields 0, below the 0x80 a
        // two-byte form must reach, so it is refused.
        if (!valid || codepoint < Smallest[extra] || codepoint > 0x10FFFF
            || (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
            out.push_back(Replacement);
            // Skipping just one byte saves a good character after a broken sequence: E2 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(codepoint);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        c = Replacement;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        Append(out, c);
    }
    return out;
}

std::size_t Utf8::Length(std::string_view utf8)
{
    return Decode(utf8).size();
}

std::string Utf8::DropLast(std::string_view utf8)
{
    // Working on code points avoids cutting a multi-byte character in half. Malformed bytes that
    // remain come back as encoded U+FFFD, so the result can be longer than the input.
    std::u32string decoded = Decode(utf8);
    if (!decoded.empty()) {
        decoded.pop_back();
    }
    return Encode(decoded);
}

} // namespace Engine
