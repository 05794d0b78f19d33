#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/scene/SceneBase.h"

namespace Engine {
class Text;
}

namespace Client::Framework {
class AnimationObserver;
}

namespace Client::Game {

class CanvasGroupObserver;
class CubeActor;

// Root of "OpeningScene": the scripted intro a new player sees once. The
// character wakes up on a straight road, three captions come and go between
// camera moves, the road collapses cube by cube from its far end and the
// character runs away; then the first run ("GameScene") loads. The chain
// cannot be skipped and the back key does nothing meanwhile.
class OpeningScene final : public Framework::SceneBase {
public:
    static constexpr float CameraInitialOffsetY = 1.7f;
    static constexpr float FadeTime = 0.25f;
    static constexpr float TextTime = 0.75f;
    static constexpr int CubeCount = 50;
    // Cube k of the road falls no earlier than k times this after the
    // collapse begins.
    static constexpr float CubeFallInterval = 0.35f;

    OpeningScene() = default;
    OpeningScene(const OpeningScene&) = delete;
    OpeningScene& operator=(const OpeningScene&) = delete;
    ~OpeningScene() override = default;

    // Scene references, set by the layout.
    Engine::Transform* cameraRoot = nullptr;
    Engine::Transform* cubeRoot = nullptr;
    const Engine::Template* cubeTemplate = nullptr;
    Framework::AnimationObserver* player = nullptr;
    CanvasGroupObserver* fade = nullptr;
    Engine::Text* text = nullptr;

    // The road, in order of position.
    std::vector<Engine::Ref<CubeActor>> cubeList;
    // 0 before the scene is ready, 1 ready, 2 sequence running.
    int step = 0;
    std::vector<std::string> seList{"se1_attack", "se2_dead1", "se3_panic", "horror_pianochord1"};

    void Initialize() override;
    void OnUpdate() override;

    // Whether the collapse of the road is under way.
    bool IsCubeFalling() const { return cubeFallRunning; }
    // How many cubes the collapse has dropped so far.
    int fallenCubeCount() const { return fallIndex; }
    // The sequence step being played (1 to 15; 0 before it starts).
    int sequenceStep() const { return playingStep; }

private:
    void _OnResourcesLoaded();
    Engine::Task _Sequence();
    Engine::Task _CubeFall();
    void _StartCubeFall();
    void _StopCubeFall();
    // Fades the caption panel and waits for its end.
    Engine::Task _FadePanel(bool isFadeOut, float duration);
    // Plays an animation of the character and waits for its end.
    Engine::Task _PlayCharacter(const std::string& key);

    bool cubeFallRunning = false;
    // Each start of the collapse gets its own number, so a stopped run of
    // the task ends at its next frame even when a new one has begun.
    int cubeFallSerial = 0;
    int fallIndex = 0;
    int playingStep = 0;
    // What the sequence waits for, set by the panel's, the character's and
    // the shake's end callbacks.
    bool fadeDone = false;
    bool animationDone = false;
    bool shakeDone = false;
};

} // namespace Client::Game
