#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assetgen/art/Canvas.h"

namespace Tools::AssetGen {

/// The cube designs of the road: each paints a top face and a side face as
/// functions of the face coordinates (u to the right, v down, both 0..1),
/// and the sheet adds a bevel to both and an icon of the whole cube.
class CubeDesigns final {
public:
    using FacePainter = std::function<Rgb(float u, float v)>;
    struct Design {
        std::string name;
        FacePainter top;
        FacePainter side;
    };

    CubeDesigns() = delete;

    /// The designs in id order (id = index + 1).
    static const std::vector<Design>& All();
    /// The 384 x 128 sheet of one design: top, side, icon.
    static Canvas Paint(const Design& design);
    /// The atlas naming the sheet's three cells.
    static std::string Atlas();
};

} // namespace Tools::AssetGen
