#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace Engine {

/// Holds the mesh a `MeshRenderer` on the same object draws.
class MeshFilter final : public Component {
public:
    /// Null draws nothing. Objects that share one mesh (and one material)
    /// are drawn in one instanced batch.
    std::shared_ptr<const Mesh> mesh;
};

} // namespace Engine
