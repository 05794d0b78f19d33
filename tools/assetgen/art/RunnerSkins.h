#pragma once

#include "assetgen/art/Canvas.h"

namespace Tools::AssetGen {

/// The blocky runner's texture: one cell per face of each body part.
/// The English skin has "RUN" across the back of the hoodie; the other one
/// a star, so the two read apart at a glance.
class RunnerSkins final {
public:
    enum class Skin { English, Another };

    RunnerSkins() = delete;

    static Canvas Paint(Skin skin);
};

} // namespace Tools::AssetGen
