#pragma once

#include <cstdint>

namespace Tools::AssetGen {

/// White noise from a fixed seed, so every run writes the same files.
class Noise final {
public:
    explicit Noise(std::uint32_t seed);
    /// Uniform in [-1, 1).
    float Next();

private:
    std::uint32_t state = 1;
};

} // namespace Tools::AssetGen
