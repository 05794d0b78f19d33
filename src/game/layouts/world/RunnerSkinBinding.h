#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/scene/MeshRenderer.h"
#include "game/controllers/player/PlayerTextureSwitcher.h"

namespace Client::Game {

// On the runner's model: shows the texture the model's texture switcher
// settled on, on every body part's renderer.
class RunnerSkinBinding final : public Engine::Component {
public:
    void LateUpdate() override;

    Engine::Ref<PlayerTextureSwitcher> switcher;
    std::vector<Engine::Ref<Engine::MeshRenderer>> parts;

private:
    std::shared_ptr<Engine::Texture> shown;
};

} // namespace Client::Game
