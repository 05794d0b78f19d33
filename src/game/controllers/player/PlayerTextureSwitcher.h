#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "framework/core/SystemBehaviour.h"

namespace Client::Game {

// On the runner's model: systems whose language is not English show the
// model with its other texture.
class PlayerTextureSwitcher final : public Framework::SystemBehaviour {
public:
    void Start() override;

    std::shared_ptr<Engine::Texture> anotherTexture;
    // The model material's main texture, as authored until `Start` decides.
    std::shared_ptr<Engine::Texture> mainTexture;
};

} // namespace Client::Game
