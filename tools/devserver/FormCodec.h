#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tools {

/// Reads application/x-www-form-urlencoded text (a POST body or a query
/// string) keeping the fields in the order they were sent, which the
/// server's own form parser does not.
class FormCodec final {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    /// Splits at "&", then at the first "=" of each pair, and decodes both
    /// sides. Empty pairs ("a=1&&b=2") are skipped; a pair without "=" is a
    /// name with an empty value.
    static Fields Parse(std::string_view text);
    /// Decodes "%XX" and "+" (space). A malformed escape is kept as it
    /// stands, the way browsers and PHP read it.
    static std::string Decode(std::string_view text);
    /// The value of the first field named `name`.
    static std::optional<std::string> Find(const Fields& fields, std::string_view name);
};

} // namespace Tools
