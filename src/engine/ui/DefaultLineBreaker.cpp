#include "engine/ui/DefaultLineBreaker.h"

namespace Engine {

namespace {

bool IsSpace(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Marks that must not start a line: closing brackets and punctuation,
// small kana and the prolonged sound mark.
bool IsClosing(char32_t c)
{
    switch (c) {
    case U',':
    case U'.':
    case U')':
    case U']':
    case U'}':
    case U'!':
    case U'?':
    case U':':
    case U';':
    case 0x3001:
    case 0x3002:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF09:
    case 0xFF3D:
    case 0xFF5D:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x3009:
    case 0x300B:
    case 0x3015:
    case 0x3017:
    case 0x3019:
    case 0xFF01:
    case 0xFF1F:
    case 0x30FC:
    case 0x30FB:
    case 0x2019:
    case 0x201D:
    case 0x301C:
    case 0x3041:
    case 0x3043:
    case 0x3045:
    case 0x3047:
    case 0x3049:
    case 0x3063:
    case 0x3083:
    case 0x3085:
    case 0x3087:
    case 0x308E:
    case 0x30A1:
    case 0x30A3:
    case 0x30A5:
    case 0x30A7:
    case 0x30A9:
    case 0x30C3:
    case 0x30E3:
    case 0x30E5:
    case 0x30E7:
    case 0x30EE:
    case 0x30F5:
    case 0x30F6:
        return true;
    default:
        return false;
    }
}

// Marks that must not end a line: opening brackets.
bool IsOpening(char32_t c)
{
    switch (c) {
    case U'(':
    case U'[':
    case U'{':
    case 0xFF08:
    case 0xFF3B:
    case 0xFF5B:
    case 0x300C:
    case 0x300E:
    case 0x3010:
    case 0x3008:
    case 0x300A:
    case 0x3014:
    case 0x3016:
    case 0x3018:
    case 0x2018:
    case 0x201C:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DefaultLineBreaker::IsCjk(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) // radicals, CJK punctuation, kana, ideographs
        || (c >= 0xAC00 && c <= 0xD7AF) // hangul syllables
        || (c >= 0x1100 && c <= 0x11FF) // hangul jamo
        || (c >= 0xF900 && c <= 0xFAFF) // compatibility ideographs
        || (c >= 0xFF00 && c <= 0xFFEF) // full-width forms
        || (c >= 0x20000 && c <= 0x3FFFF); // ideograph extensions
}

bool DefaultLineBreaker::CanBreakBefore(std::u32string_view text, std::size_t index) const
{
    if (index == 0 || index >= text.size()) {
        return false;
    }
    const char32_t before = text[index - 1];
    const char32_t after = text[index];
    if (IsSpace(after)) {
        // Spaces stay at the end of the line they follow.
        return false;
    }
    if (IsSpace(before)) {
        return true;
    }
    if (IsClosing(after) || IsOpening(before)) {
        return false;
    }
    // Korean is set word by word: hangul next to hangul only breaks at spaces.
    if (IsHangul(before) && IsHangul(after)) {
        return false;
    }
    return IsCjk(before) || IsCjk(after);
}

bool DefaultLineBreaker::IsHangul(char32_t c)
{
    return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F);
}

} // namespace Engine
