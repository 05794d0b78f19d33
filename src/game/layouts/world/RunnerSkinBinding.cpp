/*
 * Copies the switcher's texture to every part renderer that still exists, and only when it differs
 * from the one last copied.
 */
#include "game/layouts/world/RunnerSkinBinding.h"

namespace Client::Game {

void RunnerSkinBinding::LateUpdate()
{
    const PlayerTextureSwitcher* source = switcher.Get();
    if (source == nullptr || source->mainTexture == shown) {
        return;
    }
    shown = source->mainTexture;
    for (const auto& part : parts) {
        if (Engine::MeshRenderer* renderer = part.Get()) {
            renderer->mainTexture = shown;
        }
    }
}

} // namespace Client::Game
