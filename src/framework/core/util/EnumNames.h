#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// One entry of an EnumNames table, built from the member itself so that the
/// text cannot drift from the identifier: renaming the member without the
/// entry fails to compile, renaming both renames the text.
#define CUBERUN_ENUM_NAME(Enum, Member)                                                                                \
    ::Client::Framework::Core::EnumNames<Enum>::Entry                                                                  \
    {                                                                                                                  \
        Enum::Member, #Member                                                                                          \
    }

namespace Client::Framework::Core {

/// A table from enumeration members to their declared names, for the places
/// where a member's name is data: preference keys, state names, analytics
/// event names.
///
///     static constexpr auto Names = EnumNames<SaveKey>::Of(
///         CUBERUN_ENUM_NAME(SaveKey, StartUp), CUBERUN_ENUM_NAME(SaveKey, Coins));
///     Names.Name(SaveKey::Coins) == "Coins"
template <typename E> class EnumNames final {
public:
    struct Entry {
        E value;
        std::string_view name;
    };

    /// The table of the given entries, in declaration order.
    template <typename... Entries> static constexpr auto Of(Entries... entries)
    {
        return Table<sizeof...(Entries)>{std::array<Entry, sizeof...(Entries)>{entries...}};
    }

    template <std::size_t N> class Table final {
    public:
        constexpr explicit Table(std::array<Entry, N> tableEntries)
            : entries(tableEntries)
        {
        }

        /// The member's name; empty for a value without an entry.
        constexpr std::string_view Name(E value) const
        {
            for (const Entry& entry : entries) {
                if (entry.value == value) {
                    return entry.name;
                }
            }
            return {};
        }

        /// The member of that exact name, if any.
        constexpr std::optional<E> Parse(std::string_view name) const
        {
            for (const Entry& entry : entries) {
                if (entry.name == name) {
                    return entry.value;
                }
            }
            return std::nullopt;
        }

        /// True when no value and no name appears twice, which catches a
        /// table entry pasted twice; owners check it with static_assert.
        constexpr bool IsUnique() const
        {
            for (std::size_t i = 0; i < N; ++i) {
                for (std::size_t j = i + 1; j < N; ++j) {
                    if (entries[i].value == entries[j].value || entries[i].name == entries[j].name) {
                        return false;
                    }
                }
            }
            return true;
        }

        constexpr std::size_t Size() const { return N; }
        constexpr const std::array<Entry, N>& Entries() const { return entries; }

    private:
        std::array<Entry, N> entries;
    };
};

} // namespace Client::Framework::Core
