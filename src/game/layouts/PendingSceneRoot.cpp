/*
 * Runs the common scene start-up, then logs the scene's name and fades in over a quarter of a
 * second.
 */
#include "game/layouts/PendingSceneRoot.h"

#include "engine/core/Log.h"
#include "framework/scene/SceneManager.h"

namespace Client::Game {

void PendingSceneRoot::Initialize()
{
    Framework::SceneBase::Initialize();
    Engine::Log::Info(scene + ": this scene has no layout in this build yet");
    Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
}

} // namespace Client::Game
