/*
 * Gives actors their ids from a counter held in the world's state and passes the frame update on
 * to the current state object.
 */
#include "framework/scene/Base3DActor.h"

#include "engine/core/World.h"
#include "framework/scene/BaseFSM.h"

namespace Client::Framework {

namespace {
/// The world's next actor id.
struct ActorIds {
    // Starts at 1, so a `uniqId` of 0 marks an actor not yet initialized.
    int next = 1;
};
} // namespace

int& Base3DActor::incrementId()
{
    return Engine::World::Current().State<ActorIds>().next;
}

void Base3DActor::Initialize(Engine::Transform* parent)
{
    // Each call takes a new id, also for an actor that already had one.
    uniqId = incrementId();
    incrementId() += 1;
    active = true;
    destroyRequest = false;
    if (parent) {
        cachedTransform().SetParent(parent, true);
    }
}

void Base3DActor::OnUpdate()
{
    if (state) {
        state->OnUpdate(*this);
    }
}

} // namespace Client::Framework
