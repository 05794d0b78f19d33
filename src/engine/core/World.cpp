#include "engine/core/World.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <unordered_set>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TaskRunner.h"

namespace Engine {

namespace {

/// The worlds alive, oldest first; the last is the current one.
std::vector<World*>& _LiveWorlds()
{
    static std::vector<World*> worlds;
    return worlds;
}

std::vector<std::function<void()>>& _FrameStartHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::vector<std::function<void()>>& _InputHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

std::vector<std::function<void()>>& _GuiPassEndHooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

} // namespace

World::World()
    : taskRunner(std::make_unique<TaskRunner>())
{
    _LiveWorlds().push_back(this);
}

World::~World()
{
    // Current while its objects and state go, whatever world is newer, so
    // what they do on the way out reaches their own world; then out of the
    // list for good.
    auto& worlds = _LiveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), this), worlds.end());
    worlds.push_back(this);
    tearingDown = true;
    // Tasks first: their frames may hold pointers into components.
    taskRunner->Clear();
    for (auto& object : objects) {
        for (auto& component : object->components) {
            component->OnDestroy();
        }
    }
    objects.clear();
    // In the order they were made; each leaves its slot first, so what a
    // state does on the way out never reaches one already gone.
    // By index: a state made on the way out is appended and goes too.
    for (std::size_t i = 0; i < states.size(); ++i) {
        stateSlots[states[i].slot] = nullptr;
        std::unique_ptr<_StateBase> dying = std::move(states[i].holder);
        dying.reset();
    }
    states.clear();
    worlds.pop_back();
}

World& World::Current()
{
    if (_LiveWorlds().empty()) {
        Log::Error("No world exists: create an Engine::World before using the engine");
        std::abort();
    }
    return *_LiveWorlds().back();
}

bool World::HasCurrent()
{
    return !_LiveWorlds().empty();
}

std::size_t World::_NextStateSlot()
{
    // Slots name types, not values: the counter only ever grows and means
    // the same in every world.
    static std::atomic<std::size_t> next{0};
    return next++;
}

void World::AddFrameStartHook(std::function<void()> hook)
{
    _FrameStartHooks().push_back(std::move(hook));
}

void World::AddInputHook(std::function<void()> hook)
{
    _InputHooks().push_back(std::move(hook));
}

void World::AddGuiPassEndHook(std::function<void()> hook)
{
    _GuiPassEndHooks().push_back(std::move(hook));
}

GameObject& World::CreateObject(std::string name, Transform* parent)
{
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects.back();
    if (parent) {
        object.transform().SetParent(parent, false);
    }
    return object;
}

std::vector<GameObject*> World::Objects() const
{
    std::vector<GameObject*> live;
    live.reserve(objects.size());
    for (const auto& object : objects) {
        if (!object->destroyRequested()) {
            live.push_back(object.get());
        }
    }
    return live;
}

GameObject* World::Find(const std::string& name) const
{
    for (const auto& object : objects) {
        if (object->name == name && !object->destroyRequested() && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

bool World::LoadScene(const std::string& name)
{
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return false;
    }
    pendingScene = name;
    return true;
}

bool World::LoadSceneImmediately(const std::string& name)
{
    if (!SceneRegistry::Has(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        return false;
    }
    _LoadSceneNow(name);
    return true;
}

void World::StartTask(Task task)
{
    taskRunner->Start(nullptr, std::move(task));
}

template <typename Hook> void World::_ForEachComponent(std::optional<Component::Hook> kind, Hook&& hook)
{
    // Objects and components are only ever removed at the end of the frame,
    // so plain indices stay valid through a pass. Objects and components
    // made during the pass are appended and wait for the next frame.
    const size_t objectCount = objects.size();
    for (size_t i = 0; i < objectCount; ++i) {
        GameObject* object = objects[i].get();
        if (object->destroyRequested() || (kind && !object->_WantsHook(*kind)) || !object->activeInHierarchy()) {
            continue;
        }
        const size_t componentCount = object->components.size();
        std::uint64_t seen = activations;
        bool active = true;
        for (size_t k = 0; k < componentCount; ++k) {
            // A hook may switch objects off: look again only when one did.
            if (activations != seen) {
                seen = activations;
                active = object->activeInHierarchy();
            }
            Component* c = object->components[k].get();
            if (active && c->enabled && !c->destroyRequested && (!kind || c->UsesHook(*kind) || !c->started)) {
                hook(*c);
            }
        }
    }
}

void World::Step(float realDeltaSeconds)
{
    inFrame = true;
    gameClock.frameCount += 1;
    gameClock.unscaledDeltaTime = std::max(0.0f, realDeltaSeconds);
    gameClock.deltaTime = gameClock.unscaledDeltaTime * gameClock.timeScale;
    gameClock.time += gameClock.deltaTime;
    gameClock.unscaledTime += gameClock.unscaledDeltaTime;
    gameClock.realtime += gameClock.unscaledDeltaTime;

    for (auto& hook : _FrameStartHooks()) {
        hook();
    }
    Input::BeginFrame();
    for (auto& hook : _InputHooks()) {
        hook();
    }

    _ForEachComponent(Component::Hook::Update, [](Component& c) {
        if (!c.started) {
            c.started = true;
            c.gameObject()._ForgetHooks();
            c.Start();
        }
        if (c.UsesHook(Component::Hook::Update)) {
            c.Update();
        }
    });
    taskRunner->Step();
    _ForEachComponent(Component::Hook::LateUpdate, [](Component& c) {
        if (c.started) {
            c.LateUpdate();
        }
    });

    if (renderHook) {
        renderHook();
    } else {
        RunGuiPass();
    }
    _EndOfFrame();
    inFrame = false;
}

void World::StepFrames(int frames, float fixedDelta)
{
    for (int i = 0; i < frames; ++i) {
        Step(fixedDelta);
    }
}

void World::RunGuiPass()
{
    _ForEachComponent(Component::Hook::OnGUI, [](Component& c) { c.OnGUI(); });
    _ForEachComponent(Component::Hook::OnPostRender, [](Component& c) { c.OnPostRender(); });
    for (auto& hook : _GuiPassEndHooks()) {
        hook();
    }
}

void World::SetApplicationPaused(bool paused)
{
    _ForEachComponent(std::nullopt, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::_RequestDestroy(GameObject& object)
{
    if (!object.destroying) {
        object.destroying = true;
        pendingDestroy.emplace_back(&object);
    }
}

void World::_RequestDestroy(Component& component)
{
    if (!component.destroyRequested) {
        component.destroyRequested = true;
        component.gameObject()._ForgetLookups();
        pendingComponentDestroy.emplace_back(&component);
    }
}

void World::_DestroyNow(GameObject& root)
{
    // The whole subtree goes, deepest first, so children never outlive their
    // parent's transform.
    std::vector<GameObject*> doomed;
    std::vector<Transform*> stack{&root.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        doomed.push_back(&t->gameObject());
        for (int i = 0; i < t->childCount(); ++i) {
            stack.push_back(t->GetChild(i));
        }
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        for (auto& component : (*it)->components) {
            taskRunner->StopAll(component.get());
            component->OnDestroy();
        }
    }
    std::unordered_set<GameObject*> set(doomed.begin(), doomed.end());
    // Detach the subtree root first so the parent forgets it.
    root.transform().SetParent(nullptr, false);
    std::vector<std::unique_ptr<GameObject>> removed;
    auto keep = std::stable_partition(objects.begin(), objects.end(),
        [&set](const std::unique_ptr<GameObject>& o) { return set.count(o.get()) == 0; });
    std::move(keep, objects.end(), std::back_inserter(removed));
    objects.erase(keep, objects.end());
    // Any order is safe: a transform forgets its parent and children when it
    // goes.
    removed.clear();
}

void World::_EndOfFrame()
{
    auto componentQueue = std::move(pendingComponentDestroy);
    pendingComponentDestroy.clear();
    for (auto& ref : componentQueue) {
        Component* component = ref.Get();
        if (!component) {
            continue;
        }
        GameObject& owner = component->gameObject();
        taskRunner->StopAll(component);
        component->OnDestroy();
        auto& list = owner.components;
        list.erase(std::remove_if(list.begin(), list.end(),
                       [component](const std::unique_ptr<Component>& c) { return c.get() == component; }),
            list.end());
        owner._ForgetLookups();
        owner._ForgetHooks();
    }

    // OnDestroy may destroy more objects; keep going until the queue is dry.
    while (!pendingDestroy.empty()) {
        auto queue = std::move(pendingDestroy);
        pendingDestroy.clear();
        for (auto& ref : queue) {
            if (GameObject* object = ref.Get()) {
                _DestroyNow(*object);
            }
        }
    }

    if (!pendingScene.empty()) {
        const std::string name = std::move(pendingScene);
        pendingScene.clear();
        _LoadSceneNow(name);
    }
}

void World::_LoadSceneNow(const std::string& name)
{
    std::vector<Ref<GameObject>> roots;
    for (auto& object : objects) {
        if (!object->transform().parent() && !object->keepOnLoad) {
            roots.emplace_back(object.get());
        }
    }
    for (auto& ref : roots) {
        if (GameObject* object = ref.Get()) {
            object->destroying = true;
            _DestroyNow(*object);
        }
    }
    sceneId += 1;
    loadCount += 1;
    sceneName = name;
    Log::Debug("Scene loaded: " + name);
    if (const auto* builder = SceneRegistry::Find(name)) {
        (*builder)();
    }
}

} // namespace Engine
