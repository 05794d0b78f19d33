/*
 * Runs a scene change as a small state machine: Load stores the target and starts a fade-out,
 * Update advances it each frame and loads the scene once the cover is complete, and a later FadeIn
 * uncovers the new scene. Both fades go through _Begin, which picks the transition by name and
 * switches it on.
 */
#include "framework/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/core/format/StringFormat.h"
#include "framework/scene/transitions/ColorFadeTransition.h"

namespace Client::Framework {

void SceneManager::Awake()
{
    // A copy placed in a later scene must not take over from the one that
    // has been running since boot.
    if (HasInstance() && &Instance() != this) {
        Engine::GameObject::DestroyComponent(*this);
        return;
    }
    // The manager and its cover must outlive the scene being left, since the fade-in takes place
    // in the next one.
    gameObject().DontDestroyOnLoad();
}

void SceneManager::Initialize()
{
    GameSingleton<SceneManager>::Initialize();
    if (!currentTransition) {
        // GetTransition finds a transition by its child object's name, so this child must carry
        // DefaultTransitionName to serve as the default.
        Engine::GameObject& child = Engine::GameObject::Create(DefaultTransitionName, &transform());
        child.AddComponent<ColorFadeTransition>();
    }
}

void SceneManager::Load(const std::string& targetScene, float fade_time, const std::string& transitionName)
{
    targetSceneName = targetScene;
    // With a fade-out already running, the scene is loaded at once and the fade is not started
    // again.
    if (steped == Step::FadeOut) {
        Engine::World::Current().LoadScene(targetScene);
        return;
    }
    FadeOut(fade_time, transitionName);
}

bool SceneManager::_Begin(const std::string& transitionName)
{
    if (currentTransition && currentTransition->gameObject().name != transitionName) {
        currentTransition->SetActive(false);
        currentTransition = nullptr;
    }
    SceneTransition* transition = GetTransition(transitionName);
    Engine::Log::Assert(
        transition != nullptr, Core::StringFormat::Format("SceneTransition [{0}] is NOT FOUND", transitionName));
    // The code does not count on the assertion stopping the run; on false the callers leave step
    // unchanged, so no fade starts.
    if (!transition) {
        return false;
    }
    currentTransition = transition;
    transition->SetActive(true);
    return true;
}

void SceneManager::FadeOut(float fade_time, const std::string& transitionName)
{
    if (!_Begin(transitionName)) {
        return;
    }
    currentTransition->StartFadeOut(fade_time);
    step = Step::FadeOut;
    steped = Step::FadeOut;
}

void SceneManager::FadeIn(float fade_time, const std::string& transitionName)
{
    if (!_Begin(transitionName)) {
        return;
    }
    currentTransition->StartFadeIn(fade_time);
    step = Step::FadeIn;
    steped = Step::FadeIn;
}

SceneTransition* SceneManager::GetTransition(const std::string& transitionName)
{
    // The child is searched for once and then served from the map. A child without a
    // SceneTransition is stored as null, so later calls return null without a new search.
    if (transitions.count(transitionName) == 0) {
        Engine::Transform* child = transform().Find(transitionName);
        if (!child) {
            Engine::Log::Info("[" + transitionName + "]がありません");
            Engine::Log::Assert(false, "Assert Failed!!");
            return nullptr;
        }
        child->gameObject().DontDestroyOnLoad();
        transitions[transitionName] = child->gameObject().GetComponent<SceneTransition>();
    }
    return transitions[transitionName];
}

bool SceneManager::IsFading() const
{
    return currentTransition && currentTransition->IsFading();
}

void SceneManager::Update()
{
    if (step == Step::FadeIn && currentTransition) {
        currentTransition->OnFadeIn();
        // Tested after the transition has advanced, so the frame that reaches the end also closes
        // the step.
        if (!currentTransition->IsFading()) {
            currentTransition->SetActive(false);
            currentTransition = nullptr;
            step = Step::Idle;
            steped = Step::Idle;
            targetSceneName.clear();
        }
    } else if (step == Step::FadeOut && currentTransition) {
        currentTransition->OnFadeOut();
        if (!currentTransition->IsFading()) {
            // A FadeOut with no target only covers the screen. The cover stays active here, hiding
            // the change of scene until FadeIn ends.
            if (!targetSceneName.empty()) {
                Engine::World::Current().LoadScene(targetSceneName);
            }
            step = Step::Idle;
            steped = Step::Idle;
        }
    }
}

} // namespace Client::Framework
