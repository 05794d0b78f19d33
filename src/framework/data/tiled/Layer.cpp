#include "framework/data/tiled/Layer.h"

#include <cstdint>

namespace Client::Framework::Tiled {

int Layer::GetSerialtileId(int column, int row) const
{
    if (column < 0 || row < 0 || column >= width || row >= height) {
        return -1;
    }
    // 64-bit so a large layer cannot overflow; the size check covers layers
    // without data (object layers) and models filled in by hand.
    const auto index = static_cast<std::int64_t>(column) + static_cast<std::int64_t>(row) * width;
    if (index >= static_cast<std::int64_t>(data.size())) {
        return -1;
    }
    return data[static_cast<std::size_t>(index)];
}

} // namespace Client::Framework::Tiled
