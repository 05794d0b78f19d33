#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Client::Framework::Core {

/// One argument of a composite format string: an integer, a floating-point
/// number, a bool or a text. The kind is kept exactly as given because it
/// decides how a specifier applies (`X` of -1 is eight digits for a 32-bit
/// int and sixteen for a 64-bit one; `D` is refused for a double).
class FormatArg final {
public:
    /// The stored value. Unsigned values up to 32 bits are kept as 64-bit
    /// signed so they never turn negative; 64-bit unsigned values have their
    /// own alternative.
    using Value = std::variant<std::int32_t, std::int64_t, std::uint64_t, double, float, bool, std::string>;

    /// Integers of every width (bool and char have their own constructors).
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
        FormatArg(T number) // NOLINT(google-explicit-constructor): arguments convert implicitly by design
        : value(_FromIntegral(number))
    {
    }

    FormatArg(double number); // NOLINT(google-explicit-constructor)
    FormatArg(long double number); // NOLINT(google-explicit-constructor)
    FormatArg(float number); // NOLINT(google-explicit-constructor)
    FormatArg(bool flag); // NOLINT(google-explicit-constructor)
    /// A single character is a one-character text, not its code.
    FormatArg(char character); // NOLINT(google-explicit-constructor)
    /// A null pointer is the empty text.
    FormatArg(const char* text); // NOLINT(google-explicit-constructor)
    FormatArg(std::string_view text); // NOLINT(google-explicit-constructor)
    FormatArg(std::string text); // NOLINT(google-explicit-constructor)

    FormatArg(const FormatArg&) = default;
    FormatArg(FormatArg&&) noexcept = default;
    FormatArg& operator=(const FormatArg&) = default;
    FormatArg& operator=(FormatArg&&) noexcept = default;
    ~FormatArg() = default;

    /// The stored value, for the formatter.
    const Value& GetValue() const { return value; }

private:
    template <std::integral T> static Value _FromIntegral(T number)
    {
        if constexpr (std::is_signed_v<T>) {
            if constexpr (sizeof(T) <= sizeof(std::int32_t)) {
                return static_cast<std::int32_t>(number);
            } else {
                return static_cast<std::int64_t>(number);
            }
        } else {
            if constexpr (sizeof(T) <= sizeof(std::uint32_t)) {
                return static_cast<std::int64_t>(number);
            } else {
                return static_cast<std::uint64_t>(number);
            }
        }
    }

    Value value = std::int32_t{0};
};

} // namespace Client::Framework::Core
