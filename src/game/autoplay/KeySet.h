#pragma once

#include <cstdint>
#include <vector>

namespace Client::Game {

/// A set of 64-bit keys that empties in constant time. The planner fills
/// one with the states it found no way through from, and starts over every
/// frame: a node-based set paid an allocation per key and a walk over all
/// of them to clear.
class KeySet final {
public:
    bool Contains(std::uint64_t key) const;
    void Insert(std::uint64_t key);
    void Clear();

private:
    struct Slot {
        std::uint64_t key = 0;
        /// The slot holds a key of this round (older rounds are empty).
        std::uint32_t round = 0;
    };

    std::size_t _Index(std::uint64_t key) const;
    void _Grow();

    std::vector<Slot> slots = std::vector<Slot>(1 << 12);
    std::uint32_t round = 1;
    std::size_t count = 0;
};

} // namespace Client::Game
