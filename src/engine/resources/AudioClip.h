#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A packaged sound file, kept encoded: the sound module decodes it when a
/// player takes it.
struct AudioClip final {
    enum class Format { Wav, Ogg };

    /// The file name without folder and extension ("click").
    std::string name;
    Format format = Format::Wav;
    /// The file's bytes as stored.
    std::vector<std::uint8_t> bytes;
};

} // namespace Engine
