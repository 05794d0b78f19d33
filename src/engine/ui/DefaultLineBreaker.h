#pragma once

#include "engine/ui/ILineBreaker.h"

namespace Engine {

/// Breaks after a space (the space stays on the ending line) and between
/// two characters when either is a CJK ideograph, kana or full-width form,
/// but never before a closing mark or a small kana, nor after an opening
/// bracket. Hangul is set word by word, breaking only at spaces (a word too
/// long for the line is still cut where it overflows).
class DefaultLineBreaker final : public ILineBreaker {
public:
    bool CanBreakBefore(std::u32string_view text, std::size_t index) const override;

    /// Characters that stand alone for line breaking: CJK ideographs, kana,
    /// hangul syllables and jamo, CJK and full-width punctuation.
    static bool IsCjk(char32_t c);
    static bool IsHangul(char32_t c);
};

} // namespace Engine
