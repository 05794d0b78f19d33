/*
 * Steps weakly held actors grouped by a type string, then weeds out the finished ones. OnUpdate
 * makes two passes: the first only runs actors, the second erases empty handles and sends actors
 * whose IsDestory is true through DeleteActor. DeleteActor parks the actor's object in ObjectPool,
 * so the same object can be handed out again later.
 */
#include "framework/core/resources/ActorPool.h"

#include <algorithm>

#include "framework/core/resources/ObjectPool.h"

namespace Client::Framework {

// A second add of the same actor makes a second entry, which is stepped again in each update.
void ActorPool::AddActor(Base3DActor* actor, const std::string& type)
{
    if (actor) {
        objectDict[type].emplace_back(actor);
    }
}

void ActorPool::DeleteActor(Base3DActor* actor, const std::string& type)
{
    const auto list = objectDict.find(type);
    if (!actor || list == objectDict.end()) {
        return;
    }
    auto& actors = list->second;
    const auto it = std::find_if(
        actors.begin(), actors.end(), [actor](const Engine::Ref<Base3DActor>& ref) { return ref.Get() == actor; });
    if (it == actors.end()) {
        return;
    }
    ObjectPool::Instance().DestroyPool(&actor->gameObject());
    actors.erase(it);
}

void ActorPool::OnUpdate()
{
    // Inserting into a std::map keeps its iterators valid, so a step may also add a new type; one
    // that sorts after the current type is still stepped in this pass.
    for (auto& [type, actors] : objectDict) {
        // A copy: an actor's step may add actors of its own type.
        const std::vector<Engine::Ref<Base3DActor>> stepping = actors;
        for (const auto& ref : stepping) {
            if (Base3DActor* actor = ref.Get()) {
                actor->OnUpdate();
            }
        }
    }
    for (auto& [type, actors] : objectDict) {
        // From the back, so deleting one does not move those still to check.
        for (auto i = static_cast<std::ptrdiff_t>(actors.size()) - 1; i >= 0; --i) {
            Base3DActor* actor = actors[static_cast<std::size_t>(i)].Get();
            if (!actor) {
                actors.erase(actors.begin() + i);
            } else if (actor->IsDestory()) {
                // DeleteActor erases one element and keeps the map entry even when its list
                // becomes empty, so `type` and the outer loop stay valid.
                DeleteActor(actor, type);
            }
        }
    }
}

std::vector<Base3DActor*> ActorPool::Actors(const std::string& type) const
{
    std::vector<Base3DActor*> live;
    if (const auto list = objectDict.find(type); list != objectDict.end()) {
        for (const auto& ref : list->second) {
            if (Base3DActor* actor = ref.Get()) {
                live.push_back(actor);
            }
        }
    }
    return live;
}

} // namespace Client::Framework
