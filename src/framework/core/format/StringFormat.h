#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/format/FormatArg.h"

namespace Client::Framework::Core {

/// Composite formatting of texts such as "{0:D2}:{1:D2}" or "{0,-8}|".
///
/// Items have the form {index[,alignment][:format]}; "{{" and "}}" are
/// literal braces. Supported formats:
/// - integers: `D`/`Dn` (at least n digits, the minus sign before the zeros),
///   `X`/`x` with an optional digit count (two's complement of the argument's
///   own width for negatives), `F`/`Fn`, `N`/`Nn`, `G` (plain);
/// - double and float: `F`/`Fn` (fixed, 2 places by default), `N`/`Nn`
///   (fixed with "," between thousands), `G` (plain);
/// - bool and text ignore any format and print "True"/"False" or the text.
///
/// Doubles are first taken to 15 significant digits and floats to 7, then
/// rounded half away from zero, so 2.675 with `F2` gives "2.68" and 0.125
/// gives "0.13". Without a format a double prints its 15-digit general form
/// ("0.5", "1", "1.25", "0.3" for 0.1 + 0.2), a float its 7-digit form;
/// exponents of 15 (7 for floats) and above, or below -4, use the
/// scientific form "1E+20" / "1.5E-07". A result that rounds to zero has no
/// minus sign. Not-a-number prints "NaN", infinities "Infinity" and
/// "-Infinity". Alignment pads with spaces to a width counted in UTF-8 code
/// points: positive pads on the left, negative on the right.
///
/// A malformed item (no closing brace, an index without an argument, a
/// stray "}", a format this formatter does not know, `D` or `X` for a
/// floating-point argument) is copied to the result as it stands, the rest
/// of the text is still formatted, and one error line per call goes to the
/// log callback.
class StringFormat final {
public:
    using LogCallback = std::function<void(const std::string&)>;

    StringFormat() = delete;

    /// Formats `format` with `args`; see the class summary for the grammar.
    static std::string Format(std::string_view format, const std::vector<FormatArg>& args);

    /// Convenience form: `Format("{0}:{1:D2}", minutes, seconds)`.
    template <typename... Args>
    requires(std::constructible_from<FormatArg, Args>&&...) static std::string
        Format(std::string_view format, Args&&... args)
    {
        return Format(format, std::vector<FormatArg>{FormatArg(std::forward<Args>(args))...});
    }

    /// Where format errors are reported; an empty callback restores the
    /// default, which writes the line to standard error. Set it once at
    /// start-up: the callback itself is not guarded against concurrent
    /// replacement.
    static void SetLogCallback(LogCallback callback);
};

} // namespace Client::Framework::Core
