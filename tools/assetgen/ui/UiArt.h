#pragma once

#include <string>
#include <vector>

#include "assetgen/art/Canvas.h"

namespace Tools::AssetGen {

/// The dialog and widget art: panel frames, buttons, the text field and
/// small icons, on one sprite sheet with its atlas. Panels, buttons and the
/// field are drawn to be nine-sliced with `SliceBorder` pixels of corner.
class UiArt final {
public:
    /// One sprite of the sheet.
    struct Cell {
        std::string name;
        int x = 0;
        int y = 0;
        int size = 0;
    };

    /// Every sprite of the sheet is a square of this many pixels.
    static constexpr int CellSize = 64;
    /// Corner pixels kept whole when a sprite is stretched.
    static constexpr int SliceBorder = 24;

    UiArt() = delete;

    static const std::vector<Cell>& Cells();
    /// The whole sheet.
    static Canvas PaintSheet();
    /// The atlas of the sheet, in the resource loader's format.
    static std::string Atlas();
};

} // namespace Tools::AssetGen
