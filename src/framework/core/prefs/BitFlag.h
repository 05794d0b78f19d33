#pragma once

#include <string>

namespace Client::Framework::Core {

/// A set of up to 32 flags in one int.
class BitFlag final {
public:
    BitFlag() = default;
    explicit BitFlag(int value)
        : flag(value)
    {
    }

    int Get() const { return flag; }
    void Set(int value) { flag = value; }
    /// Sets the bits of `value`.
    void Add(int value) { flag |= value; }
    /// Clears the bits of `value`.
    void Remove(int value) { flag &= ~value; }
    /// True when any bit of `value` is set.
    bool IsContain(int value) const { return (flag & value) != 0; }
    /// True when the whole flag equals `value`.
    bool IsEqual(int value) const { return flag == value; }
    /// 32 characters "0" / "1", most significant bit first.
    std::string ToString() const;

    int flag = 0;
};

} // namespace Client::Framework::Core
