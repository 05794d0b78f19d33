#pragma once

#include <string>

#include "framework/scene/SceneBase.h"

namespace Client::Game {

/// Root of a scene whose layout has not been authored yet: it runs the
/// start-up like any scene root, says in the log that the scene is empty,
/// and reveals itself so the game never hangs behind the cover.
class PendingSceneRoot final : public Framework::SceneBase {
public:
    explicit PendingSceneRoot(std::string sceneName) : scene(std::move(sceneName)) {}

    void Initialize() override;

private:
    std::string scene;
};

} // namespace Client::Game
