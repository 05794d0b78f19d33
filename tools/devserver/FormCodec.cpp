/*
 * Turns form text into ordered name and value pairs. The text is cut at its raw separators first
 * and each piece is decoded afterwards, so an escaped "&" or "=" stays inside its name or value.
 */
#include "devserver/FormCodec.h"

namespace Tools {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

std::string FormCodec::Decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2B" gives 2 * 16 + 11 = 43, a literal "+"; it stays one, since decoded output is
            // not scanned again.
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

FormCodec::Fields FormCodec::Parse(std::string_view text)
{
    Fields fields;
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        // Without an "&" the rest becomes empty, which ends the loop after this pair.
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            fields.emplace_back(Decode(pair), std::string{});
        } else {
            fields.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
        }
    }
    return fields;
}

std::optional<std::string> FormCodec::Find(const Fields& fields, std::string_view name)
{
    for (const auto& [key, value] : fields) {
        if (key == name) {
            return value;
        }
    }
    // nullopt means the name was absent; a field sent without a value gives an empty string
    // instead.
    return std::nullopt;
}

} // namespace Tools
