#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A packaged text or binary file, read whole.
struct TextAsset final {
    /// The file name without folder and extension ("stage1").
    std::string name;
    /// The content as text (the bytes as they are; UTF-8 by convention).
    std::string text;
    /// The content as bytes.
    std::vector<std::uint8_t> bytes;
};

} // namespace Engine
