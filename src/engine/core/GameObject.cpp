#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace Engine {

GameObject::GameObject(World& worldRef, std::string objectName)
    : name(std::move(objectName))
    , ownerWorld(&worldRef)
    , activationVersion(&worldRef.activationVersion())
    , scene(worldRef.activeSceneId())
{
}

GameObject::~GameObject()
{
    // Components first: their OnDestroy may still look at the transform.
    cacheLookups = false;
    _ForgetLookups();
    components.clear();
}

GameObject& GameObject::Create(std::string objectName, Transform* parent)
{
    return World::Current().CreateObject(std::move(objectName), parent);
}

bool GameObject::_WorkOutActive() const
{
    const Transform* parent = ownTransform.parent();
    activeCached = active && (!parent || parent->gameObject().activeInHierarchy());
    activeVersion = *activationVersion;
    return activeCached;
}

void GameObject::SetActive(bool value)
{
    if (active != value) {
        active = value;
        ownerWorld->NoteActivationChange();
    }
}

void GameObject::_Attach(std::unique_ptr<Component> component, std::uint8_t hooks)
{
    Component& ref = *component;
    ref.owner = this;
    ref.usedHooks = hooks;
    components.push_back(std::move(component));
    _ForgetLookups();
    _ForgetHooks();
    // Awake runs inside AddComponent, as soon as the component is findable,
    // so a component may already look itself up there.
    ref.Awake();
}

void GameObject::_WorkOutHooks()
{
    std::uint8_t wanted = 0;
    for (const auto& c : components) {
        wanted |= c->usedHooks;
        if (!c->started) {
            wanted |= static_cast<std::uint8_t>(Component::Hook::Update);
        }
    }
    wantedHooks = wanted;
    hooksKnown = true;
}

void GameObject::Destroy()
{
    ownerWorld->_RequestDestroy(*this);
}

void GameObject::DestroyComponent(Component& component)
{
    component.gameObject().ownerWorld->_RequestDestroy(component);
}

void GameObject::DontDestroyOnLoad()
{
    // As in most engines, only a root can be kept; keeping a child keeps its
    // root, which is what callers mean.
    ownTransform.root()->gameObject().keepOnLoad = true;
}

bool GameObject::persistent() const
{
    const Transform* t = &ownTransform;
    while (t->parent()) {
        t = t->parent();
    }
    return t->gameObject().keepOnLoad;
}

void GameObject::_OnParentChanged()
{
    ownerWorld->NoteActivationChange();
    // A re-parented object joins the scene of its new root.
    if (Transform* p = ownTransform.parent()) {
        scene = p->root()->gameObject().scene;
    }
}

} // namespace Engine
