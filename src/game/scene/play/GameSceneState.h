#pragma once

#include "framework/scene/FSMState.h"

namespace Client::Game {

class GameScene;

/// A state of the play scene's main loop; each is a class of its own
/// (`SceneInit` ... `SceneResult`), registered under its `GameScene::State`.
using GameSceneState = Framework::FSMState<GameScene>;

} // namespace Client::Game
