#pragma once

#include <string>
#include <vector>

#include "framework/data/tiled/Property.h"

namespace Client::Framework::Tiled {

/// One layer of a map: a grid of tile numbers (0 is an empty cell).
class Layer final {
public:
    /// The tile number at column x, row y (row 0 is the top row); -1 when x
    /// or y is negative or not less than the layer's width or height.
    int GetSerialtileId(int x, int y) const;

    std::string name;
    int width = 0;
    int height = 0;
    std::string type;
    bool visible = true;
    float opacity = 1.0f;
    int x = 0;
    int y = 0;
    /// Row by row from the top, left to right: cell (x, y) is x + y * width.
    /// The reader guarantees at least width * height entries when present.
    std::vector<int> data;
    Property properties;
};

} // namespace Client::Framework::Tiled
