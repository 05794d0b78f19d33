#include "assetgen/sound/Noise.h"

namespace Tools::AssetGen {

Noise::Noise(std::uint32_t seed)
    : state(seed == 0 ? 0x9e3779b9u : seed)
{
}

float Noise::Next()
{
    // xorshift32: small, fast and the same on every platform.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(static_cast<double>(state) / 2147483648.0 - 1.0);
}

} // namespace Tools::AssetGen
