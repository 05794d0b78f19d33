#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Client::Framework {

/// Tells once when every particle system of an effect object has died.
class ParticleObserver final : public Engine::Component {
public:
    using Callback = Engine::Callback<void()>;

    bool active = false;
    Callback onCompleted;
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;

    /// Starts watching the particle systems of the object and its children.
    void Completed(Callback onCompleted);
    /// While watching: reports the end in the first frame no system is alive.
    void Update() override;
};

} // namespace Client::Framework
