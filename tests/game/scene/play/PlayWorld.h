#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/scene/Boot.h"
#include "framework/scene/SceneBase.h"
#include "framework/scene/SceneManager.h"
#include "game/layouts/GameScenes.h"
#include "game/scene/GameStartup.h"
#include "game/scene/play/GameScene.h"
#include "tests/framework/data/MasterTestSupport.h"

namespace PlayWorld {

constexpr float Frame = 1.0f / 60.0f;

// The game as the executable runs it headless, inside the test: every scene
// registered with its authored layout, the game's start-up installed, a
// fresh world over a real preference file in a temporary data folder and
// the packaged resources, stepped with a fixed frame time. The world is the
// game: a fresh one has not run the start-up, shows no ads, holds no input
// and plays the shipped maps.
class Fixture : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        Client::Game::GameScenes::RegisterAll();
        Client::Game::GameStartup::Install();
    }

    void LoadScene(const std::string& name) { ASSERT_TRUE(world->LoadSceneImmediately(name)); }

    void Step(int frames = 1, float dt = Frame) { world->StepFrames(frames, dt); }

    // Steps until `done` holds; the number of frames it took, or -1 when
    // `limit` frames pass first.
    int StepUntil(const std::function<bool()>& done, int limit = 3000, float dt = Frame)
    {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return frame;
            }
            world->Step(dt);
        }
        return done() ? limit : -1;
    }

    template <typename T> T* Find() const { return world->FindObjectOfType<T>(); }

    std::string SceneName() const { return world->activeSceneName(); }
};

} // namespace PlayWorld
