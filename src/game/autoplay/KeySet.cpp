#include "game/autoplay/KeySet.h"

namespace Client::Game {

std::size_t KeySet::_Index(std::uint64_t key) const
{
    // The keys pack small fields into their low bits: mix them all into the
    // slot number.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & (slots.size() - 1);
}

bool KeySet::Contains(std::uint64_t key) const
{
    for (std::size_t i = _Index(key);; i = (i + 1) & (slots.size() - 1)) {
        const Slot& slot = slots[i];
        if (slot.round != round) {
            return false;
        }
        if (slot.key == key) {
            return true;
        }
    }
}

void KeySet::Insert(std::uint64_t key)
{
    if ((count + 1) * 2 > slots.size()) {
        _Grow();
    }
    for (std::size_t i = _Index(key);; i = (i + 1) & (slots.size() - 1)) {
        Slot& slot = slots[i];
        if (slot.round != round) {
            slot = Slot{key, round};
            count += 1;
            return;
        }
        if (slot.key == key) {
            return;
        }
    }
}

void KeySet::Clear()
{
    count = 0;
    round += 1;
    if (round == 0) {
        // After four billion rounds a stale slot could pass for a fresh one.
        slots.assign(slots.size(), Slot{});
        round = 1;
    }
}

void KeySet::_Grow()
{
    std::vector<Slot> old(slots.size() * 2);
    old.swap(slots);
    const std::uint32_t live = round;
    count = 0;
    for (const Slot& slot : old) {
        if (slot.round == live) {
            Insert(slot.key);
        }
    }
}

} // namespace Client::Game
