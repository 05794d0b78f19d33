#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/util/EnumNames.h"

namespace Client::Game::Model::Master {

/// The text conventions of the master tables: lists inside one field joined
/// by ";", enumerations stored as member names.
class MasterText final {
public:
    MasterText() = delete;

    /// The pieces of `text` between `separator`s; an empty text is one
    /// empty piece.
    static std::vector<std::string> Split(std::string_view text, char separator);
    /// A decimal int (optional sign); throws std::invalid_argument otherwise.
    static int ParseInt(std::string_view text, std::string_view what);

    /// The member named exactly `text`; throws std::invalid_argument for a
    /// text that names none (a lower-case "gem" is not `Gem`).
    template <typename Table>
    static auto ParseEnum(const Table& names, std::string_view text, std::string_view enumName)
    {
        if (const auto member = names.Parse(text)) {
            return *member;
        }
        throw std::invalid_argument("[" + std::string(text) + "] is not a member of " + std::string(enumName));
    }
};

} // namespace Client::Game::Model::Master
