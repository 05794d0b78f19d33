/*
 * Turns floating-point numbers, bools, characters and texts into the stored variant; texts are
 * held as own strings, so an argument does not depend on the caller's buffer.
 */
#include "framework/core/format/FormatArg.h"

#include <utility>

namespace Client::Framework::Core {

FormatArg::FormatArg(double number)
    : value(number)
{
}

// Narrowed to double, the widest floating-point kind the variant has.
FormatArg::FormatArg(long double number)
    : value(static_cast<double>(number))
{
}

FormatArg::FormatArg(float number)
    : value(number)
{
}

FormatArg::FormatArg(bool flag)
    : value(flag)
{
}

FormatArg::FormatArg(char character)
    : value(std::string(1, character))
{
}

FormatArg::FormatArg(const char* text)
    : value(text != nullptr ? std::string(text) : std::string())
{
}

FormatArg::FormatArg(std::string_view text)
    : value(std::string(text))
{
}

FormatArg::FormatArg(std::string text)
    : value(std::move(text))
{
}

} // namespace Client::Framework::Core
