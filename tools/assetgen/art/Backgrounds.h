#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assetgen/art/Canvas.h"

namespace Tools::AssetGen {

/// The backgrounds behind the road: portrait pictures of the places the
/// outbreak reaches, painted as skies with silhouettes.
class Backgrounds final {
public:
    struct Background {
        std::string name;
        std::function<void(Canvas&)> paint;
    };

    Backgrounds() = delete;

    /// The backgrounds in id order (id = index + 1).
    static const std::vector<Background>& All();
    static Canvas Paint(const Background& background);
    /// The atlas of background n: one sprite "bg{n}" over the whole picture.
    static std::string Atlas(int id);
};

} // namespace Tools::AssetGen
