#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework {

/// The scene's loading indicator, held visible by nested requests.
class LoadingContainer final : public SceneSingleton<LoadingContainer> {
public:
    /// The indicator object.
    Engine::Ref<Engine::GameObject> rootImage;
    /// Open requests.
    int count = 0;

    /// true: one more request, indicator shown; false: one request fewer,
    /// the indicator hidden only when none is left.
    void SetActive(bool active) override;
};

} // namespace Client::Framework
