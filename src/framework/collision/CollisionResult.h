#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Client::Framework::Collision {

/// One hit as the first collider of a pair hears it.
class CollisionResult final {
public:
    bool isHit = false;
    /// The other collider's owner.
    Engine::Ref<Engine::Object> parent;
    /// Where the other circle's edge meets the line between the centres.
    Engine::Vector3 contactPosision{0.0f};
    /// Moves the first collider out of the other.
    Engine::Vector3 pushVector{0.0f};

    /// Logs "contactPos:{0} PushVec:{1}".
    void DebugPrintf() const;
    /// "(x, y, z)" with one decimal, as the log line shows a vector.
    static std::string VectorText(const Engine::Vector3& v);
};

} // namespace Client::Framework::Collision
