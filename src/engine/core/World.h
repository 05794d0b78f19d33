#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Task.h"

namespace Engine {

class TaskRunner;

/// One game world: its objects, the loaded scene, the game clock, the tasks
/// and the game's state. Exactly one world is current at a time
/// (`World::Current()`): the newest world still alive. Creating a world
/// makes it current and destroying it gives the place back to the newest
/// one left, in whatever order worlds end, so replacing a world in place
/// leaves the new one current. A test fixture that makes a fresh world gets
/// a fresh game: singletons and every piece of `State` included.
///
/// A frame (`Step`) runs, in order: the frame-start hooks (input snapshot,
/// network polling), `Start` and `Update` of every active component, the
/// tasks, `LateUpdate`, the render (scene, then the `OnGUI` pass), and last
/// the structural changes: destroyed objects are removed and a requested
/// scene is loaded, after the tick and before the next one's draw.
class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // --- state -----------------------------------------------------------
    /// The world's one T, made with its default constructor on first use
    /// and destroyed with the world, after its objects. This is where state
    /// lives that would otherwise be a mutable static: options of the run,
    /// service caches, the bookkeeping of a game layer.
    template <typename T> T& State()
    {
        if (T* found = FindState<T>()) {
            return *found;
        }
        auto holder = std::make_unique<_StateHolder<T>>();
        T& value = holder->value;
        const std::size_t slot = _StateSlot<T>();
        if (stateSlots.size() <= slot) {
            stateSlots.resize(slot + 1, nullptr);
        }
        stateSlots[slot] = &value;
        states.push_back(_StateEntry{slot, std::move(holder)});
        return value;
    }
    /// The world's T if it was made, or null.
    template <typename T> T* FindState() const
    {
        const std::size_t slot = _StateSlot<T>();
        return slot < stateSlots.size() ? static_cast<T*>(stateSlots[slot]) : nullptr;
    }

    // --- objects -------------------------------------------------------
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// Every live object, in creation order.
    std::vector<GameObject*> Objects() const;
    /// The first live component of type T on an active object, or null.
    template <typename T> T* FindObjectOfType() const
    {
        for (const auto& object : objects) {
            if (!object->destroyRequested() && object->activeInHierarchy()) {
                if (T* found = object->GetComponent<T>()) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> FindObjectsOfType() const
    {
        std::vector<T*> found;
        for (const auto& object : objects) {
            if (!object->destroyRequested() && object->activeInHierarchy()) {
                if (T* c = object->GetComponent<T>()) {
                    found.push_back(c);
                }
            }
        }
        return found;
    }
    /// The first active root or child object of that name, or null.
    GameObject* Find(const std::string& name) const;

    // --- scenes --------------------------------------------------------
    /// Loads the registered scene at the end of the frame: every object that
    /// is not kept on load is destroyed, then the scene's builder runs.
    /// Returns false (and logs) for a name that is not registered.
    bool LoadScene(const std::string& name);
    /// Loads a scene now (used for the first scene, before any frame).
    bool LoadSceneImmediately(const std::string& name);
    const std::string& activeSceneName() const { return sceneName; }
    int activeSceneId() const { return sceneId; }
    int sceneLoadCount() const { return loadCount; }

    // --- frames --------------------------------------------------------
    /// Runs one frame that lasted `realDeltaSeconds` of real time.
    void Step(float realDeltaSeconds);
    /// Runs `frames` frames of `fixedDelta` seconds each.
    void StepFrames(int frames, float fixedDelta = 1.0f / 60.0f);
    /// Starts a task hosted by the world itself (lives as long as the world).
    void StartTask(Task task);
    TaskRunner& tasks() { return *taskRunner; }

    /// Tells every component that the application went to the background or
    /// came back.
    void SetApplicationPaused(bool paused);

    /// Draws the frame. The application installs a hook that begins the
    /// renderer's frame, draws the scene, calls `RunGuiPass` and ends the
    /// frame; without a hook (plain tests) only the GUI pass runs.
    void SetRenderHook(std::function<void()> hook) { renderHook = std::move(hook); }
    /// Calls `OnGUI` and then `OnPostRender` of every active component.
    void RunGuiPass();

    /// Called at the start of every frame of every world, before any update
    /// (the platform pump, the HTTP client). Registered once per process.
    static void AddFrameStartHook(std::function<void()> hook);
    /// Called in every frame right after the input snapshot is taken and
    /// before any update: an overlay that owns the pointer this frame (the
    /// debug interface) captures the input here. Registered once per
    /// process.
    static void AddInputHook(std::function<void()> hook);
    /// Called at the end of every GUI pass, after the last `OnGUI` and
    /// `OnPostRender` and before the picture is finished: immediate-mode
    /// drawing that collects a frame's controls hands them over here.
    /// Registered once per process.
    static void AddGuiPassEndHook(std::function<void()> hook);

    /// Grows whenever an object is switched on or off or re-parented, so
    /// objects know when their place in the active hierarchy must be worked
    /// out again. Objects keep a reference to compare against inline.
    const std::uint64_t& activationVersion() const { return activations; }
    void NoteActivationChange() { activations += 1; }

    // --- the clock (read through `Time`) ---------------------------------
    struct Clock {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double realtime = 0.0;
        int frameCount = 0;
        float timeScale = 1.0f;
        int targetFrameRate = -1;
    };
    Clock& clock() { return gameClock; }

private:
    struct _StateBase {
        virtual ~_StateBase() = default;
    };
    template <typename T> struct _StateHolder final : _StateBase {
        T value{};
    };
    /// A number per state type, handed out on the type's first use, so a
    /// look-up is an index instead of a search: services read their state
    /// many times a frame.
    static std::size_t _NextStateSlot();
    template <typename T> static std::size_t _StateSlot()
    {
        static const std::size_t slot = _NextStateSlot();
        return slot;
    }

    friend class GameObject;
    void _RequestDestroy(GameObject& object);
    void _RequestDestroy(Component& component);
    void _EndOfFrame();
    void _DestroyNow(GameObject& object);
    void _LoadSceneNow(const std::string& name);
    template <typename Hook>
    /// Calls `hook` on every live, enabled component of every active object;
    /// with a `kind`, only on those whose class uses that hook.
    void _ForEachComponent(std::optional<Component::Hook> kind, Hook&& hook);

    /// Declared first, so it is destroyed last: objects going away may still
    /// reach the state.
    struct _StateEntry {
        std::size_t slot;
        std::unique_ptr<_StateBase> holder;
    };
    std::vector<_StateEntry> states;
    /// The value of each state type made so far, by its slot (null: none).
    std::vector<void*> stateSlots;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Ref<GameObject>> pendingDestroy;
    std::vector<Ref<Component>> pendingComponentDestroy;
    std::string pendingScene;
    std::string sceneName;
    int sceneId = 0;
    int loadCount = 0;
    Clock gameClock;
    std::unique_ptr<TaskRunner> taskRunner;
    std::function<void()> renderHook;
    bool inFrame = false;
    std::uint64_t activations = 0;
    bool tearingDown = false;
};

} // namespace Engine
