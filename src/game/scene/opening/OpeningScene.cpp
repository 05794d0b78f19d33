/*
 * Plays the intro as one coroutine that waits on timers and on end callbacks. Initialize queues
 * the sounds, the load callback builds the road and opens the gate in step, and the first OnUpdate
 * after the fade starts the sequence. OnUpdate goes on driving the cubes while the sequence moves
 * the camera, the captions and the character. The collapse of the road is a second task beside it,
 * tied to the first only by a flag and a serial number. At its end the sequence stops the collapse
 * and loads the play scene.
 */
#include "game/scene/opening/OpeningScene.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/data/LocalizeManager.h"
#include "framework/native/AndroidBackKey.h"
#include "framework/scene/FSMManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/controllers/cube/CubeFallDelete.h"
#include "game/controllers/cube/CubeIdle.h"
#include "game/controllers/cube/CubeInit.h"
#include "game/ui/panels/CanvasGroupObserver.h"

namespace Client::Game {

namespace {

using Engine::Vector3;

std::string _Localized(const std::string& key)
{
    return Framework::Localizations::LocalizeManager::Instance().GetText(key);
}

} // namespace

void OpeningScene::Initialize()
{
    Engine::Log::Info("MovieScene.Initalize");
    // The intro cannot be left or skipped.
    Framework::AndroidBackKey::Instance().Set(nullptr);

    Framework::SoundManager& sound = Framework::SoundManager::Instance();
    sound.Initialize();
    sound.LoadSE(seList);
    sound.LoadBGM({"548", "death_sound1"});
    // Loads finish frames later; a scene gone by then is not called.
    Framework::ResourceManager::Instance().ResourcesLoaded({this, &OpeningScene::_OnResourcesLoaded});
}

void OpeningScene::_OnResourcesLoaded()
{
    Framework::SoundManager& sound = Framework::SoundManager::Instance();
    sound.SetSE(seList);
    sound.SetBGM({"death_sound1"});
    sound.PlayBGM("death_sound1", false);

    auto& fsm = Framework::FSMManager::Instance();
    fsm.AddState(std::string(CubeActor::StateName(CubeActor::State::CubeInit)), std::make_unique<CubeInit>());
    fsm.AddState(std::string(CubeActor::StateName(CubeActor::State::CubeIdle)), std::make_unique<CubeIdle>());
    fsm.AddState(
        std::string(CubeActor::StateName(CubeActor::State::CubeFallDelete)), std::make_unique<CubeFallDelete>());

    cubeList.clear();
    for (int i = 0; i < CubeCount; ++i) {
        CubeActor* cube = Framework::ObjectPool::Instance().CreateObject<CubeActor>(cubeTemplate);
        // A failed creation ends the loop but not the scene. The collapse goes by the size of
        // cubeList, so it also works with a shorter or an empty road.
        if (!cube) {
            Engine::Log::Error("OpeningScene: the cube template makes no CubeActor");
            break;
        }
        cube->Initialize(cubeRoot, i, 0, CubeType::Normal, CubeActor::CubeFadeType::Normal);
        cubeList.emplace_back(cube);
    }

    if (cameraRoot) {
        cameraRoot->localPosition = Vector3(0.0f, CameraInitialOffsetY, 11.0f);
        cameraRoot->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    }
    if (fade) {
        fade->group().alpha = 1.0f;
    }
    if (text) {
        text->text.clear();
    }
    // Opens the gate in OnUpdate, so it is set only after the cubes, the camera and the panel have
    // their starting values.
    step = 1;
    // Revealed at once: the opaque caption panel still covers the road.
    Framework::SceneManager::Instance().FadeIn(0.0f, "ColorFadeTransition");
}

void OpeningScene::OnUpdate()
{
    // Neither the cubes nor the sequence advance during a scene fade, so the script begins when
    // the scene is fully shown.
    if (Framework::SceneManager::Instance().IsFading() || step == 0) {
        return;
    }
    for (const Engine::Ref<CubeActor>& cube : cubeList) {
        // The list holds references, not ownership, so each cube is looked up again before use.
        if (CubeActor* live = cube.Get()) {
            live->OnUpdate();
        }
    }
    if (step == 1) {
        // Changed before the task starts, so no later frame can start a second sequence.
        step = 2;
        StartTask(_Sequence());
    }
}

Engine::Task OpeningScene::_FadePanel(bool isFadeOut, float duration)
{
    if (!fade) {
        co_return;
    }
    // Cleared before Play: if the panel answered at once, clearing it afterwards would wipe out
    // the answer and the wait would never end. All fades share this flag, so only one may be
    // awaited at a time. Without a panel the method returns at once and the sequence carries on.
    fadeDone = false;
    fade->Play(isFadeOut, duration, true, {this, [this] { fadeDone = true; }});
    co_await Engine::Until([this] { return fadeDone; });
}

Engine::Task OpeningScene::_PlayCharacter(const std::string& key)
{
    if (!player) {
        co_return;
    }
    // Same order as in the panel fade: the flag is cleared first, then the animation is started,
    // then its end is awaited.
    animationDone = false;
    player->Play(key, {this, [this] { animationDone = true; }});
    co_await Engine::Until([this] { return animationDone; });
}

// Runs from top to bottom, with playingStep noting the current step for outside readers. A missing
// scene reference skips only its own action; the timed waits stay, so the script still reaches the
// scene change.
Engine::Task OpeningScene::_Sequence()
{
    Engine::Transform* character = player ? &player->transform() : nullptr;
    // The shake acts on the first child of cameraRoot, which leaves the root's own position and
    // angles free for the scripted moves.
    Engine::Transform* camera = cameraRoot && cameraRoot->childCount() > 0 ? cameraRoot->GetChild(0) : nullptr;

    playingStep = 1;
    co_await _FadePanel(true, FadeTime);

    playingStep = 2;
    co_await _PlayCharacter("wakeup");

    playingStep = 3;
    if (text) {
        text->text = _Localized("OPENING_TEXT1");
    }
    co_await _FadePanel(false, FadeTime);

    playingStep = 4;
    // The camera jumps to its new place while the caption panel is opaque, so the cut is not seen.
    // Step 10 does the same behind the second caption.
    if (cameraRoot) {
        cameraRoot->localPosition = Vector3(0.0f, 3.0f, 11.0f);
        cameraRoot->SetLocalEulerAngles(Vector3(22.5f, 180.0f, 0.0f));
    }
    co_await Engine::Seconds(TextTime);

    playingStep = 5;
    co_await _FadePanel(true, FadeTime);

    playingStep = 6;
    Framework::SoundManager& sound = Framework::SoundManager::Instance();
    sound.SetBGM({"548"});
    sound.PlayBGM("548", false);
    if (camera) {
        shakeDone = false;
        Engine::Tweens::ShakePosition(*camera, 0.5f, 1.0f, 10, 90.0f, false, true)
            .OnComplete(Engine::Bind(this, [this] { shakeDone = true; }));
        co_await Engine::Until([this] { return shakeDone; });
    }

    playingStep = 7;
    if (cameraRoot) {
        // Not awaited: the move of one second runs alongside the turn animation, and only the
        // animation holds up the next step.
        Engine::Tweens::LocalMoveZ(*cameraRoot, 8.0f, 1.0f);
    }
    co_await _PlayCharacter("turn");

    playingStep = 8;
    // The collapse runs on by itself while the sequence continues. During the wait of 1.25 seconds
    // cubes 0 to 3 come due, at 0, 0.35, 0.7 and 1.05 seconds.
    _StartCubeFall();
    co_await Engine::Seconds(1.25f);

    playingStep = 9;
    if (text) {
        text->text = _Localized("OPENING_TEXT2");
    }
    co_await _FadePanel(false, FadeTime);

    playingStep = 10;
    if (cameraRoot) {
        cameraRoot->localPosition = Vector3(0.0f, CameraInitialOffsetY, 11.0f);
        if (character) {
            cameraRoot->LookAt(character->position());
        }
    }
    co_await Engine::Seconds(0.5625f);

    playingStep = 11;
    co_await _FadePanel(true, FadeTime);

    playingStep = 12;
    if (player) {
        // The empty callback leaves animationDone alone, since nothing waits for the end of this
        // run.
        player->Play("runaway", {this, [] {}});
    }
    if (character) {
        Engine::Tweens::LocalMoveZ(*character, 16.0f, 2.0f);
    }
    if (cameraRoot) {
        // The tween outlives this block, so it keeps a checked reference to the character and
        // stops turning the camera once the character is gone.
        Engine::Ref<Framework::AnimationObserver> runner(player);
        Engine::Transform* rig = cameraRoot;
        Engine::Tweens::LocalMove(*cameraRoot, Vector3(3.0f, CameraInitialOffsetY, 11.0f), 2.0f)
            .OnUpdate(Engine::Bind(this, [rig, runner] {
                if (Framework::AnimationObserver* live = runner.Get()) {
                    rig->LookAt(live->transform().position() + Vector3(0.0f, 1.0f, 0.0f));
                }
            }));
    }
    co_await Engine::Seconds(0.5f);

    playingStep = 13;
    if (text) {
        text->text = _Localized("OPENING_TEXT3");
    }
    co_await _FadePanel(false, 0.5f);

    playingStep = 14;
    co_await Engine::Seconds(2.0f);

    playingStep = 15;
    // Some 5.3 seconds after the collapse began, about 16 of the 50 cubes have fallen, so it has
    // to be ended here.
    _StopCubeFall();
    Framework::SceneManager::Instance().Load("GameScene", 0.25f, "ColorFadeTransition");
}

void OpeningScene::_StartCubeFall()
{
    // Stopping first raises the serial, which makes a run still in progress give up before
    // fallIndex starts again from 0.
    _StopCubeFall();
    cubeFallRunning = true;
    fallIndex = 0;
    StartTask(_CubeFall());
}

void OpeningScene::_StopCubeFall()
{
    cubeFallRunning = false;
    ++cubeFallSerial;
}

Engine::Task OpeningScene::_CubeFall()
{
    const int serial = cubeFallSerial;
    // The frame the task starts in counts as time 0, so cube 0 falls at once
    // and cube k never before k intervals have really passed.
    float elapsed = 0.0f;
    bool first = true;
    while (cubeFallRunning && serial == cubeFallSerial && fallIndex < static_cast<int>(cubeList.size())) {
        if (!first) {
            elapsed += Engine::Time::deltaTime();
        }
        first = false;
        // At most one cube falls per frame. If a long frame brings elapsed to 1.0 with cube 1
        // next, cubes 1 and 2 are both due but fall in two successive frames.
        if (elapsed >= static_cast<float>(fallIndex) * CubeFallInterval) {
            if (CubeActor* cube = cubeList[static_cast<size_t>(fallIndex)].Get()) {
                // Fallen cubes stay out of the pool: they drop on, unseen,
                // until the scene ends.
                cube->ChangeState(CubeActor::State::CubeFallDelete);
            }
            // Advances even when the cube no longer exists, so a lost one cannot stall the rest.
            ++fallIndex;
        }
        co_await Engine::NextFrame();
    }
    // Only the latest run may clear the flag; an outdated one would otherwise switch off its
    // successor.
    if (serial == cubeFallSerial) {
        cubeFallRunning = false;
    }
}

} // namespace Client::Game
