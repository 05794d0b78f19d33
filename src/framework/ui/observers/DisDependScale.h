#pragma once

#include "engine/core/Math.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Framework {

/// Keeps the object at the world size it had when it started, whatever the
/// scale of its parents does afterwards.
class DisDependScale final : public SystemBehaviour {
public:
    /// The world scale recorded on start.
    Engine::Vector3 defaultScale{1.0f, 1.0f, 1.0f};

    void Start() override;
    /// After the updates and tweens of the frame, so a parent scaled in this
    /// frame is already answered in it.
    void LateUpdate() override;
};

} // namespace Client::Framework
