/*
 * Splits and parses the text held in master table fields.
 */
#include "game/model/master/MasterText.h"

#include <charconv>

namespace Client::Game::Model::Master {

std::vector<std::string> MasterText::Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t cut = text.find(separator, start);
        if (cut == std::string_view::npos) {
            // The rest after the last separator is always added, so "a;;b" gives "a", "" and "b",
            // and "a;" gives "a" and "".
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, cut - start));
        start = cut + 1;
    }
}

int MasterText::ParseInt(std::string_view text, std::string_view what)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // std::from_chars takes a minus sign but no plus.
    if (first != last && *first == '+') {
        ++first;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Rejects empty text or a lone "+", overflow such as "2147483648", and leftovers as in "12a".
    if (first == last || error != std::errc() || end != last) {
        throw std::invalid_argument("[" + std::string(text) + "] in " + std::string(what) + " is not an integer");
    }
    return value;
}

} // namespace Client::Game::Model::Master
