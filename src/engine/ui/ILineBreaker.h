#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

/// Where a wrapped text may start a new line. Texts ask it when a line
/// grows wider than their rect; a replacement supplies a language's rules.
class ILineBreaker {
public:
    ILineBreaker() = default;
    ILineBreaker(const ILineBreaker&) = delete;
    ILineBreaker& operator=(const ILineBreaker&) = delete;
    ILineBreaker(ILineBreaker&&) = delete;
    ILineBreaker& operator=(ILineBreaker&&) = delete;
    virtual ~ILineBreaker() = default;

    /// Whether a line may end between `text[index - 1]` and `text[index]`
    /// (0 < index < text.size()). `text` is one paragraph (no line feeds).
    virtual bool CanBreakBefore(std::u32string_view text, std::size_t index) const = 0;
};

} // namespace Engine
