/*
 * Fills composite format texts such as "{0,8:F2}" with typed arguments and still gives back a
 * result when parts of the text are wrong. Format walks the text once; each item goes through
 * ParseItem, then FormatValue, which picks the rules by the stored kind, and last Align.
 * Fixed-point and floating-point output passes through Digits, a decimal string with a point
 * position, so rounding and layout work on characters. Helpers refuse with an empty optional,
 * which Format turns into the untouched item text and one report per call. The report callback is
 * the only state kept between calls.
 */
#include "framework/core/format/StringFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <type_traits>
#include <utility>

namespace Client::Framework::Core {

namespace {

// Same bounds as the runtime whose format strings the texts were written
// for; they also keep a hostile text from asking for gigabytes of padding.
constexpr int MaxIndex = 1000000;
constexpr int MaxWidth = 1000000;
// Inclusive, unlike the two limits above: F999 is accepted and F1000 refused, while an index or
// width of 1000000 is already refused.
constexpr int MaxPrecision = 999;
constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;
constexpr int DefaultPlaces = 2;

// A function-local static is built on first use, so a report made during static initialization
// still finds a constructed callback.
StringFormat::LogCallback& Callback()
{
    static StringFormat::LogCallback callback;
    return callback;
}

void Report(const std::string& message)
{
    if (const auto& callback = Callback()) {
        callback(message);
    } else {
        std::cerr << message << '\n';
    }
}

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^point. The digits
// have no leading or trailing zeros; no digits at all is zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int point = 0;
};

// Moves no decimal point, since zeros at the end of the fraction form carry no value. When nothing
// is left the point goes back to 0, which gives zero a single representation.
void StripTrailingZeros(Digits& number)
{
    while (!number.digits.empty() && number.digits.back() == '0') {
        number.digits.pop_back();
    }
    if (number.digits.empty()) {
        number.point = 0;
    }
}

// 1200 becomes the digits "12" with point 4, read as 0.12 x 10^4. Zero skips the block and keeps
// the empty digit string.
Digits FromMagnitude(bool negative, std::uint64_t magnitude)
{
    Digits number;
    number.negative = negative;
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        // Must be taken before the zeros are stripped, because it counts every integer digit.
        number.point = static_cast<int>(number.digits.size());
        StripTrailingZeros(number);
    }
    return number;
}

// `value` must be finite. printf rounds the binary value correctly to the
// requested significant digits; everything after that works on the digits.
Digits FromFloating(double value, int significant)
{
    Digits number;
    number.negative = std::signbit(value);
    char buffer[64];
    // One digit stands before the decimal separator in %e output, so the precision is one less
    // than the significant digits. The sign was taken above, and the absolute value keeps it out
    // of the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(value));
    const std::string_view text(buffer);
    const auto exponentAt = text.find('e');
    for (std::size_t i = 0; i < exponentAt; ++i) {
        // Copying digits alone drops the separator, whichever character the C locale uses for it.
        if (text[i] >= '0' && text[i] <= '9') {
            number.digits.push_back(text[i]);
        }
    }
    const int exponent = std::atoi(buffer + exponentAt + 1);
    // printf gives d.ddd x 10^e, while Digits reads 0.dddd x 10^point, one place further left: 2.5
    // arrives as exponent 0 and gets point 1.
    number.point = exponent + 1;
    // "0.000e+00" for zero: drop the zeros so zero is the empty digit string.
    while (!number.digits.empty() && number.digits.front() == '0') {
        number.digits.erase(number.digits.begin());
        --number.point;
    }
    StripTrailingZeros(number);
    return number;
}

// Rounds to `places` digits after the decimal point, halves away from zero.
void RoundToPlaces(Digits& number, int places)
{
    // Index of the first digit to drop. For 9.996 at two places the digits are "9996" with point
    // 1, so three are kept and the fourth decides the rounding.
    const long keep = static_cast<long>(number.point) + places;
    if (keep >= static_cast<long>(number.digits.size())) {
        return;
    }
    // The first dropped position lies before the first digit, so the value is below a tenth of the
    // last place and rounds to zero: 0.0004 at two places has point -3 and keep -1.
    if (keep < 0) {
        number.digits.clear();
        number.point = 0;
        return;
    }
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // A carry turns trailing nines into zeros, which Digits does not store, so they are
        // removed and the digit before them goes up by one.
        while (!number.digits.empty() && number.digits.back() == '9') {
            number.digits.pop_back();
        }
        // Nothing but nines, or no kept digit at all, so the carry becomes a new leading 1 one
        // place higher. 9.996 ends as "1" with point 2, printed 10.00; 0.005 ends as "1" with
        // point -1, printed 0.01.
        if (number.digits.empty()) {
            number.digits = "1";
            number.point += 1;
        } else {
            number.digits.back() = static_cast<char>(number.digits.back() + 1);
        }
    }
    StripTrailingZeros(number);
}

// Zero carries no sign, so -0.001 rounded to two places prints as 0.00. Callers therefore round
// before they ask.
std::string Sign(const Digits& number)
{
    return number.negative && !number.digits.empty() ? "-" : "";
}

// Lays the digits out without rounding: digits beyond `places` are simply not printed, so a caller
// must round first or pass enough places.
std::string Fixed(const Digits& number, int places, bool grouped)
{
    std::string integer;
    if (number.point <= 0) {
        integer = "0";
    } else {
        const auto count = static_cast<std::size_t>(number.point);
        integer = number.digits.substr(0, count);
        // Puts back the zeros Digits leaves out: "12" with point 4 becomes 1200.
        integer.append(count - integer.size(), '0');
    }
    if (grouped) {
        std::string withCommas;
        for (std::size_t i = 0; i < integer.size(); ++i) {
            // A comma goes where the number of digits still to come is a multiple of three, so
            // 1234567 gets one before the 2 and one before the 5.
            if (i != 0 && (integer.size() - i) % 3 == 0) {
                withCommas.push_back(',');
            }
            withCommas.push_back(integer[i]);
        }
        integer = std::move(withCommas);
    }
    std::string result = Sign(number) + integer;
    if (places > 0) {
        result.push_back('.');
        for (int i = 0; i < places; ++i) {
            // Position of the i-th decimal in the digit string. It is negative for the zeros after
            // the point in 0.005 and past the end for padding zeros; both print as '0'.
            const long at = static_cast<long>(number.point) + i;
            const bool inside = at >= 0 && at < static_cast<long>(number.digits.size());
            result.push_back(inside ? number.digits[static_cast<std::size_t>(at)] : '0');
        }
    }
    return result;
}

// General form without a precision: fixed unless the exponent is at least
// the type's digit count or below -4.
std::string General(double value, int significant)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    const Digits number = FromFloating(value, significant);
    if (number.digits.empty()) {
        return "0";
    }
    // Back to the exponent of the d.ddd form. With 15 significant digits, 0.0001 has exponent -4
    // and stays fixed, while 0.00001 prints as 1E-05 and 10^15 as 1E+15.
    const int exponent = number.point - 1;
    if (exponent > -5 && exponent < significant) {
        // Just enough decimals to show every stored digit; 1200 would give -2, hence the floor at
        // 0.
        const int places = std::max(0, static_cast<int>(number.digits.size()) - number.point);
        return Fixed(number, places, false);
    }
    std::string result = Sign(number);
    result.push_back(number.digits[0]);
    if (number.digits.size() > 1) {
        result.push_back('.');
        result.append(number.digits, 1);
    }
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    result += exponent < 0 ? "E-" : "E+";
    // The exponent has at least two digits.
    if (exponentDigits.size() < 2) {
        result.push_back('0');
    }
    return result + exponentDigits;
}

struct FormatCode {
    char letter = '\0'; // '\0': no format given
    int precision = -1; // -1: no digit count given
};

// Accepts nothing, one ASCII letter, or a letter followed by decimal digits only. Whether the
// letter suits the argument is decided later, by the formatter of its kind.
std::optional<FormatCode> ParseFormatCode(std::string_view text)
{
    FormatCode code;
    if (text.empty()) {
        return code;
    }
    const char letter = text[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) {
        return std::nullopt;
    }
    code.letter = letter;
    if (text.size() == 1) {
        return code;
    }
    int precision = 0;
    for (const char c : text.substr(1)) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        precision = precision * 10 + (c - '0');
        // Checked after each digit, so the value before the next multiplication is at most 999 and
        // cannot overflow.
        if (precision > MaxPrecision) {
            return std::nullopt;
        }
    }
    code.precision = precision;
    return code;
}

char Upper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Never shortens: a text already `count` long, or a count of -1 for no precision, comes back
// unchanged.
std::string PadLeft(std::string text, int count, char fill)
{
    if (static_cast<int>(text.size()) < count) {
        text.insert(0, static_cast<std::size_t>(count) - text.size(), fill);
    }
    return text;
}

std::string Hex(std::uint64_t bits, bool lower, int precision)
{
    const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    // The lowest four bits come out first, so each digit goes in at the front. The body runs once
    // even for zero, which gives "0".
    do {
        text.insert(text.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    return PadLeft(std::move(text), precision, '0');
}

// Integer argument: sign, magnitude and the bits of its own width for `X`.
std::optional<std::string> FormatInteger(bool negative, std::uint64_t magnitude, std::uint64_t bits, FormatCode code)
{
    const Digits number = FromMagnitude(negative, magnitude);
    switch (Upper(code.letter)) {
    case '\0':
    case 'G':
        // The general form of an integer takes no digit count, so G5 is refused while G and an
        // empty code print like D.
        if (code.precision >= 0) {
            return std::nullopt;
        }
        [[fallthrough]];
    case 'D':
        // Padding covers the magnitude alone and the sign goes in front, so D5 of -42 gives
        // -00042.
        return Sign(number) + PadLeft(std::to_string(magnitude), code.precision, '0');
    case 'X':
        return Hex(bits, code.letter == 'x', code.precision);
    case 'F':
        return Fixed(number, code.precision < 0 ? DefaultPlaces : code.precision, false);
    case 'N':
        return Fixed(number, code.precision < 0 ? DefaultPlaces : code.precision, true);
    default:
        return std::nullopt;
    }
}

// Serves double and float, which differ only in `significant`. D, X and a G with a digit count are
// refused, even for NaN and the infinities.
std::optional<std::string> FormatFloating(double value, int significant, FormatCode code)
{
    const char letter = Upper(code.letter);
    if (letter == '\0' || (letter == 'G' && code.precision < 0)) {
        return General(value, significant);
    }
    if (letter != 'F' && letter != 'N') {
        return std::nullopt;
    }
    if (std::isnan(value)) {
        return std::string("NaN");
    }
    if (std::isinf(value)) {
        return std::string(value < 0 ? "-Infinity" : "Infinity");
    }
    const int places = code.precision < 0 ? DefaultPlaces : code.precision;
    // Rounding happens twice, first to the significant digits and then to the places. The double
    // nearest 2.675 lies slightly below it, but 15 digits read 2.675 exactly, so F2 prints 2.68.
    Digits number = FromFloating(value, significant);
    RoundToPlaces(number, places);
    return Fixed(number, places, letter == 'N');
}

// Texts and bools take no format at all, like the runtime the texts were
// written for: "{0:D2}" of a text prints the text.
std::optional<std::string> FormatValue(const FormatArg& arg, std::string_view specText)
{
    // A refused code matters for numbers only: the text and bool branches return before `parsed`
    // is looked at.
    const auto parsed = ParseFormatCode(specText);
    return std::visit(
        [&parsed](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return std::string(value ? "True" : "False");
            } else if (!parsed) {
                return std::nullopt;
            } else if constexpr (std::is_same_v<T, double>) {
                return FormatFloating(value, DoubleDigits, *parsed);
            } else if constexpr (std::is_same_v<T, float>) {
                // Widening 0.1f to double exposes digits such as 0.10000000149; seven significant
                // digits cut them off again.
                return FormatFloating(static_cast<double>(value), FloatDigits, *parsed);
            } else if constexpr (std::is_same_v<T, std::uint64_t>) {
                return FormatInteger(false, value, value, *parsed);
            } else {
                using Unsigned = std::make_unsigned_t<T>;
                // Unsigned type of the argument's own width, so a 32-bit -1 widens to 64 bits with
                // zeros above and X prints eight digits.
                const auto bits = static_cast<Unsigned>(value);
                // Negating in the unsigned type keeps the lowest value exact.
                const auto magnitude = value < 0 ? static_cast<Unsigned>(Unsigned{0} - bits) : bits;
                return FormatInteger(value < 0, magnitude, bits, *parsed);
            }
        },
        arg.GetValue());
}

const char* KindName(const FormatArg& arg)
{
    // Indexed by the variant's alternative, so the order must match FormatArg::Value, and a new
    // alternative needs a name at the same position.
    static constexpr const char* Names[] = {"int", "64-bit int", "64-bit unsigned", "double", "float", "bool", "text"};
    return Names[arg.GetValue().index()];
}

std::size_t CodePoints(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text) {
        // Every byte except a UTF-8 continuation byte starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// The sign of the alignment picks the side: 5 turns "42" into three spaces and 42, and -5 puts the
// spaces after it. Width counts code points, so accented letters of two bytes take one column, and
// a longer text is never cut.
std::string Align(std::string text, int alignment)
{
    const auto width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t length = CodePoints(text);
    if (length >= width) {
        return text;
    }
    const std::string padding(width - length, ' ');
    return alignment < 0 ? text + padding : padding + text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a decimal number of at most `limit`; nullopt when there is no digit
// or the number is too large.
std::optional<int> ReadNumber(std::string_view format, std::size_t& pos, int limit)
{
    if (pos >= format.size() || !IsDigit(format[pos])) {
        return std::nullopt;
    }
    int number = 0;
    while (pos < format.size() && IsDigit(format[pos])) {
        number = number * 10 + (format[pos] - '0');
        // The limit itself is refused. As the number stays below a million before each further
        // digit, the multiplication above fits an int.
        if (number >= limit) {
            return std::nullopt;
        }
        ++pos;
    }
    return number;
}

void SkipSpaces(std::string_view format, std::size_t& pos)
{
    while (pos < format.size() && format[pos] == ' ') {
        ++pos;
    }
}

struct Item {
    int index = 0;
    int alignment = 0;
    // A view into the format text, valid only as long as that text.
    std::string_view code;
    std::size_t end = 0; // one past the closing brace
};

// Parses the item whose "{" is at `start`; nullopt when it is malformed.
std::optional<Item> ParseItem(std::string_view format, std::size_t start)
{
    // "{0,-8:F2}" yields index 0, alignment -8 and code "F2". Spaces may follow the index, the
    // comma and the width, but not the opening brace or the minus sign.
    Item item;
    std::size_t pos = start + 1;
    const auto index = ReadNumber(format, pos, MaxIndex);
    if (!index) {
        return std::nullopt;
    }
    item.index = *index;
    SkipSpaces(format, pos);
    if (pos < format.size() && format[pos] == ',') {
        ++pos;
        SkipSpaces(format, pos);
        bool left = false;
        if (pos < format.size() && format[pos] == '-') {
            left = true;
            ++pos;
        }
        const auto width = ReadNumber(format, pos, MaxWidth);
        if (!width) {
            return std::nullopt;
        }
        item.alignment = left ? -*width : *width;
        SkipSpaces(format, pos);
    }
    if (pos < format.size() && format[pos] == ':') {
        const std::size_t codeStart = ++pos;
        // Everything up to the closing brace belongs to the code, spaces included, so "F2 " is
        // later refused for a number. An opening brace inside the code makes the item malformed.
        while (pos < format.size() && format[pos] != '}') {
            if (format[pos] == '{') {
                return std::nullopt;
            }
            ++pos;
        }
        item.code = format.substr(codeStart, pos - codeStart);
    }
    if (pos >= format.size() || format[pos] != '}') {
        return std::nullopt;
    }
    item.end = pos + 1;
    return item;
}

} // namespace

std::string StringFormat::Format(std::string_view format, const std::vector<FormatArg>& args)
{
    std::string result;
    result.reserve(format.size());
    std::string firstError;
    int errorCount = 0;
    // Only the first problem is put into words; later ones are just counted. The position is a
    // byte offset into the format text.
    const auto fail = [&](std::size_t at, const std::string& reason) {
        if (errorCount++ == 0) {
            firstError = reason + " at " + std::to_string(at);
        }
    };

    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            // Doubled braces stand for one literal brace, so "{{0}}" prints {0} and uses no
            // argument.
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                result.push_back('}');
                pos += 2;
            } else {
                fail(pos, "stray '}'");
                result.push_back('}');
                ++pos;
            }
            continue;
        }
        if (c != '{') {
            result.push_back(c);
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            result.push_back('{');
            pos += 2;
            continue;
        }
        const auto item = ParseItem(format, pos);
        if (!item) {
            // Keep the brace and read on: the text after it is plain text
            // again, so a later good item is still filled in.
            fail(pos, "malformed or unclosed item");
            result.push_back('{');
            ++pos;
            continue;
        }
        // The item as written, braces included, which goes into the result when it cannot be
        // filled, so the reader sees which one failed.
        const std::string_view itemText = format.substr(pos, item->end - pos);
        // The index was read from digits without a sign, so the cast cannot wrap.
        if (static_cast<std::size_t>(item->index) >= args.size()) {
            fail(pos,
                "index " + std::to_string(item->index) + " out of range (" + std::to_string(args.size())
                    + " arguments)");
            result += itemText;
            pos = item->end;
            continue;
        }
        const FormatArg& arg = args[static_cast<std::size_t>(item->index)];
        auto text = FormatValue(arg, item->code);
        if (!text) {
            fail(pos, "format \"" + std::string(item->code) + "\" not supported for a " + KindName(arg) + " argument");
            result += itemText;
            pos = item->end;
            continue;
        }
        result += Align(std::move(*text), item->alignment);
        pos = item->end;
    }

    // Reported after the walk, so a text with many bad items gives one message with a count of the
    // rest.
    if (errorCount > 0) {
        std::string message = "StringFormat: " + firstError + " in \"" + std::string(format) + "\"";
        if (errorCount > 1) {
            message += " (and " + std::to_string(errorCount - 1) + " more)";
        }
        Report(message);
    }
    return result;
}

// Replaces the callback for every later report; one that tests false sends messages to std::cerr.
void StringFormat::SetLogCallback(LogCallback callback)
{
    Callback() = std::move(callback);
}

} // namespace Client::Framework::Core
