#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assetgen/sound/Buffer.h"

namespace Tools::AssetGen {

/// Every sound file of the game, by its resource path below "Sounds"
/// ("BGM/548", "SE/click"), levelled and ready to write.
class SoundSet final {
public:
    struct Entry {
        /// Path below the sound folder, without extension.
        std::string path;
        /// Peak level the sound is normalised to (full scale is 1).
        float peak = 0.89f;
        std::function<Buffer()> make;
    };

    SoundSet() = delete;

    static const std::vector<Entry>& Entries();
    /// The finished sound of one entry (made and normalised).
    static Buffer Render(const Entry& entry);
    /// Writes "<path>.wav" for every entry below `folder`; false when a
    /// file cannot be written.
    static bool WriteAll(const std::filesystem::path& folder);
    /// Compares every file below `folder` with what the generator makes now;
    /// prints each difference and returns the number of files that differ.
    static int CheckAll(const std::filesystem::path& folder);
};

} // namespace Tools::AssetGen
