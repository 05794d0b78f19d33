/*
 * Renders the flag as binary text, highest bit at index 0: a flag of 5 gives 29 zeros and then
 * 101.
 */
#include "framework/core/prefs/BitFlag.h"

#include <cstdint>

namespace Client::Framework::Core {

std::string BitFlag::ToString() const
{
    const auto bits = static_cast<std::uint32_t>(flag);
    std::string text(32, '0');
    for (int i = 0; i < 32; ++i) {
        if ((bits >> (31 - i)) & 1u) {
            text[static_cast<std::size_t>(i)] = '1';
        }
    }
    return text;
}

} // namespace Client::Framework::Core
