#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "assetgen/sound/Buffer.h"

namespace Tools::AssetGen {

/// 16-bit PCM mono WAV files.
class WavFile final {
public:
    WavFile() = delete;

    /// The file's bytes; samples beyond full scale are clamped (the
    /// generator normalises first, so none are).
    static std::vector<std::uint8_t> Encode(const Buffer& buffer);
    static bool Write(const std::filesystem::path& file, const Buffer& buffer);
};

} // namespace Tools::AssetGen
