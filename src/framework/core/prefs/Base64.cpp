/*
 * Turns bytes into padded Base64 text and back, three bytes against four characters. Both
 * directions gather a group in the low 24 bits of a 32-bit integer and then cut it into six-bit or
 * eight-bit pieces. They share one alphabet: the encoder indexes it directly, while the decoder
 * uses a reverse table built from it at compile time.
 */
#include "framework/core/prefs/Base64.h"

#include <array>

namespace Client::Framework::Core {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts Alphabet into one entry per byte value. Everything outside it, '=' included, stays -1,
// so Decode has to handle padding before the lookup.
constexpr std::array<std::int8_t, 256> MakeReverse()
{
    std::array<std::int8_t, 256> table{};
    table.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr std::array<std::int8_t, 256> Reverse = MakeReverse();

} // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        // A lone byte fills only two characters: 77 gives indices 19 and 16, so the text is TQ==.
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const std::uint32_t group = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

bool Base64::Decode(std::string_view text, std::vector<std::uint8_t>& bytes)
{
    // Earlier contents are dropped even when decoding fails; after a failure in a later group, the
    // bytes of the groups before it remain.
    bytes.clear();
    if (text.size() % 4 != 0) {
        return false;
    }
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=') {
                // Padding only in the last two places of the last group, and
                // nothing but padding after it.
                if (!last || j < 2) {
                    return false;
                }
                ++padding;
                // Six zero bits keep the real bits at their usual positions, so the byte
                // extraction below also works for a padded group.
                group <<= 6;
                continue;
            }
            const std::int8_t value = Reverse[static_cast<unsigned char>(c)];
            if (value < 0 || padding > 0) {
                return false;
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) {
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        }
        if (padding < 1) {
            bytes.push_back(static_cast<std::uint8_t>(group));
        }
    }
    return true;
}

} // namespace Client::Framework::Core
