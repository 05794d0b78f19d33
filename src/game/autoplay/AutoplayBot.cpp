/*
 * Plays the stages by pushing mouse input from LateUpdate, in a fixed order: a full-screen ad
 * first, then the stage's counters, then a jump or an answer to the failure panel, as the scene's
 * state decides. _Play turns the runner and the road into a model and a view, and the planner says
 * whether to tap. _Failed works in small steps over many frames, with waitFrames as the pause
 * between its taps. _StageEnded hands the counters to the session and closes the stage, and
 * nothing more is counted until a playing state opens one again.
 */
#include "game/autoplay/AutoplayBot.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/dialog/DialogManager.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/controllers/cube/CubeController.h"
#include "game/controllers/player/PlayerActor.h"
#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/panels/FailedContainer.h"
#include "game/ui/panels/RetryButton.h"

namespace Client::Game {

namespace {

using Model::StageInfo;

/// The runner as the planner models it.
RunnerModel _Model(const PlayerActor& runner, const CubeController& road, float landingTime)
{
    RunnerModel model;
    model.gravity = runner.gravity;
    model.jumpSpeed = PlayerActor::JumpSpeed;
    model.jumpGravityScale = PlayerActor::JumpGravityScale;
    model.doubleJumpDelay = PlayerActor::DoubleJumpDelay;
    // Without a "landing" clip the model keeps its own default length.
    if (auto it = runner.clipLengths.find("landing"); it != runner.clipLengths.end()) {
        model.landingSeconds = it->second;
    }
    model.roadSpeed = CubeController::DefaultMoveSpeed;
    model.radius = PlayerActor::CapsuleRadius;
    model.height = PlayerActor::CapsuleHeight;
    switch (runner.currentState) {
    case PlayerActor::State::PlayerJump:
        model.mode = RunnerModel::Mode::Jump;
        break;
    case PlayerActor::State::PlayerDoubleJump:
        model.mode = RunnerModel::Mode::DoubleJump;
        break;
    case PlayerActor::State::PlayerLanding:
        model.mode = RunnerModel::Mode::Landing;
        break;
    // Any other state is modelled as running; _Play has already turned away the fall and the large
    // jump.
    default:
        model.mode = RunnerModel::Mode::Run;
        break;
    }
    const Engine::Vector3 at = runner.transform().position();
    model.y = at.y;
    model.x = at.x;
    model.z = at.z;
    model.vy = runner.moveDirection.y;
    // The landing ends on its animation's clock, not on the jump timer the
    // runner leaves as it was.
    model.timer = model.mode == RunnerModel::Mode::Landing ? landingTime : runner.timer;
    model.grounded = runner.IsGrounded();
    // The runner's place in road units, from which the planner works out the columns it touches:
    // with the road at 40 and the runner at z 2.5, this is 42.5.
    model.roadPosition = road.currentPosition + at.z;
    return model;
}

/// The centre of an element on screen, bottom-left origin.
bool _Centre(Engine::GameObject& object, Engine::Vector2& centre)
{
    auto* rect = object.GetComponent<Engine::RectTransform>();
    // On false, `centre` is left as it was, so callers must check the result before they tap.
    if (!rect || !object.activeInHierarchy()) {
        return false;
    }
    const Engine::RectF r = rect->screenRect();
    centre = Engine::Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    return true;
}

// Depth first, the root included, and the first match wins. Whether the object is active is not
// looked at here; _Centre checks that.
Engine::GameObject* _FindByName(Engine::Transform& root, const std::string& name)
{
    if (root.gameObject().name == name) {
        return &root.gameObject();
    }
    for (int i = 0; i < root.childCount(); ++i) {
        if (Engine::GameObject* found = _FindByName(*root.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameScene* AutoplayBot::_Scene()
{
    // Searching the world costs a look at every object; the scene found
    // last stays valid until it is destroyed or switched off.
    if (GameScene* known = playScene.Get();
        known && !known->gameObject().destroyRequested() && known->gameObject().activeInHierarchy()) {
        return known;
    }
    // While no scene is found, this search runs again on each call.
    playScene = Engine::World::Current().FindObjectOfType<GameScene>();
    return playScene.Get();
}

void AutoplayBot::_Tap(const Engine::Vector2& point)
{
    // The move goes first so that the press lands on the point and not where the pointer was
    // before.
    Engine::Input::PushMouseMove(point);
    Engine::Input::PushMouseButton(0, true);
    Engine::Input::PushMouseButton(0, false);
}

bool AutoplayBot::_CloseAds()
{
    const std::string showing = Engine::AdNetwork::showingFullScreen();
    if (showing.empty()) {
        adFrames = 0;
        return false;
    }
    // A player looks at the ad for a moment (a rewarded video to its end)
    // and then presses its close button.
    adFrames += 1;
    const bool watched = showing != "rewarded" || Engine::AdNetwork::videoSecondsLeft() <= 0.0f;
    // The first press comes on the 46th frame of the ad at the earliest. If the ad stays, the next
    // one follows 31 frames later, when framesSinceTap has climbed from 0 past 30.
    if (watched && adFrames > 45 && framesSinceTap > 30) {
        const Engine::RectF button = Engine::AdNetwork::closeButtonRect();
        // The button's rectangle counts y from the top, input from the bottom: on a screen 1000
        // high, a button at y 20 with height 40 is tapped at 1000 - 40 = 960.
        _Tap(Engine::Vector2(button.x + button.width * 0.5f,
            static_cast<float>(Engine::Screen::height()) - (button.y + button.height * 0.5f)));
        framesSinceTap = 0;
    }
    // True even when nothing was pressed: LateUpdate stops here, so the time an ad takes does not
    // count towards the stage's frame limit.
    return true;
}

void AutoplayBot::LateUpdate()
{
    framesSinceTap += 1;
    if (_CloseAds()) {
        return;
    }
    GameScene* scene = _Scene();
    if (!scene || !scene->started || !scene->fsmController) {
        return;
    }
    const GameScene::State state = scene->currentState();
    const bool playing = state == GameScene::State::Start || state == GameScene::State::Idle
        || state == GameScene::State::SeamlessStart;
    // The stage record is read from the stored preferences: only when a
    // stage may have begun (nothing open, or the scene changed its state).
    const bool changed = scene->GetInstanceID() != lastSceneId || state != lastState;
    // Stored only after the comparison. The id is compared as well as the state because a reloaded
    // scene can be in the same state as the one before it.
    lastSceneId = scene->GetInstanceID();
    lastState = state;
    if (playing && (!stageOpen || changed)) {
        // Coming back to play after a continue also counts as a change, but the stage is still
        // open under the same number, so its frames and continues carry on. After _StageEnded even
        // the same number starts from zero.
        if (const int current = StageInfo::Instance().GetCurrentStage(); !stageOpen || current != stage) {
            stage = current;
            frames = 0;
            continues = 0;
            stageOpen = true;
        }
    }
    // Also keeps a stage from being reported twice while the scene stays in its Clear state.
    if (!stageOpen) {
        return;
    }
    frames += 1;

    if (state == GameScene::State::Clear) {
        _StageEnded(true);
        return;
    }
    // Checked before the failure branch, so a failure panel that never gets answered runs into the
    // limit too.
    if (frames > AutoplaySession::Current().frameLimitPerStage) {
        std::printf("stage %3d: no end after %d frames\n", stage, frames);
        _StageEnded(false);
        return;
    }
    if (playing) {
        // Play has resumed, so the next failure may take a continue again.
        failureAnswered = false;
        _Play(*scene);
    } else if (state == GameScene::State::Failed) {
        _Failed(*scene);
    }
}

void AutoplayBot::_Play(GameScene& scene)
{
    PlayerActor* runner = scene.player;
    if (!runner || runner->currentState == PlayerActor::State::PlayerFall
        || runner->currentState == PlayerActor::State::PlayerLargeJump || !runner->enableJump) {
        // No decision in these states, and the next landing has to count from zero.
        wasLanding = false;
        return;
    }
    const CubeController& road = CubeController::Instance();
    // A zero delta would leave the planner's steps without any movement, so a 60th of a second
    // stands in.
    const float dt = Engine::Time::deltaTime() > 0.0f ? Engine::Time::deltaTime() : 1.0f / 60.0f;
    const bool landing = runner->currentState == PlayerActor::State::PlayerLanding;
    // Reads wasLanding before it is updated: the first landing frame gives 0, the third gives two
    // deltas.
    landingTime = landing && wasLanding ? landingTime + dt : 0.0f;
    wasLanding = landing;
    const RunnerModel model = _Model(*runner, road, landingTime);
    // Only as far as the planner's horizon can carry the runner.
    const float travel = static_cast<float>(planner.horizon) * dt * model.roadSpeed;
    // For example, 150 frames of 1/60 s at a speed of 4 carry the road 10 units; with the runner
    // at z 1.5 that is ceil(11.5) + 3 = 15 columns. The three extra are a margin past the runner's
    // centre. The view must be refreshed before the planner reads it.
    view.columnsAhead = static_cast<int>(std::ceil(model.roadPosition - road.currentPosition + travel)) + 3;
    view.Refresh(road);
    // One call per played frame: the planner moves its kept plan on by one frame each time.
    const bool tap = planner.ShouldTap(model, view, dt, framesSinceTap);
    if (planner.lastSurvived < planner.horizon) {
        Engine::Log::Debug("Autoplay: no safe plan at road position " + std::to_string(road.currentPosition)
            + " (the best survives " + std::to_string(planner.lastSurvived) + " frames)");
    }
    if (tap) {
        _Tap(TouchPoint);
        // LateUpdate raises this to 1 before the next decision, which the planner reads as the
        // touch still being held.
        framesSinceTap = 0;
    }
}

void AutoplayBot::_Failed(GameScene& scene)
{
    // Lets the last tap take effect: after a value of 30, the next 30 calls do nothing.
    if (waitFrames > 0) {
        waitFrames -= 1;
        return;
    }
    // A confirmation on screen: answer yes.
    if (Framework::DialogManager::HasInstance() && Framework::DialogManager::Instance().IsActive()) {
        if (auto* dialog = Framework::DialogManager::Instance().currentDialog()) {
            Engine::Vector2 centre;
            Engine::GameObject* yes = _FindByName(dialog->transform(), "YesButton");
            if (yes && _Centre(*yes, centre)) {
                _Tap(centre);
                waitFrames = 30;
            }
        }
        // An open dialog keeps the panel from being pressed, even when its button cannot be tapped
        // yet; the next frame tries again.
        return;
    }
    FailedContainer* panel = scene.failedContainer;
    if (!panel || !panel->enableTimeCount || failureAnswered) {
        return;
    }
    // With a limit of 3, the fourth failure in a stage ends it.
    if (continues >= AutoplaySession::Current().maxContinues) {
        _StageEnded(false);
        return;
    }
    RetryButton* retry = panel->retryButton.Get();
    Framework::ButtonInteractObserver* button = retry ? retry->retryButton.Get() : nullptr;
    Engine::Vector2 centre;
    // The counters move only when a tap went out; a button that is not there yet costs no continue
    // and is tried again next frame.
    if (button && _Centre(button->gameObject(), centre)) {
        _Tap(centre);
        continues += 1;
        failureAnswered = true;
        waitFrames = 30;
    }
}

void AutoplayBot::_StageEnded(bool cleared)
{
    AutoplaySession& session = AutoplaySession::Current();
    session.results.push_back({stage, cleared, frames, continues});
    std::printf("stage %3d: %-7s frames %6d  continues %d\n", stage, cleared ? "cleared" : "failed", frames, continues);
    std::fflush(stdout);
    stageOpen = false;
    // The result is already stored, as Finish sums the list.
    if (stage >= Model::LaunchOptions::Current().lastStage) {
        session.Finish();
        return;
    }
    if (!cleared) {
        // Move on as a player skipping the stage would: the next one.
        StageInfo& stages = StageInfo::Instance();
        // Stage + 1 cannot pass the last stage, which returned above. After a clear nothing is
        // loaded here; the bot waits for the next playing state.
        stages.SetForwordStage(stage + 1);
        stages.SetCurrentStage(stage + 1);
        GameScene::LoadScene("GameScene");
    }
}

} // namespace Client::Game
