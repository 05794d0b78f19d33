/*
 * Turns per-frame contact tests into enter, stay and exit calls. Step syncs the physics world, has
 * _Touching collect the present contacts of each watched collider, and compares them with the list
 * stored by the previous pass. The differences become a local queue of events, which _Dispatch
 * then delivers to the receivers on the watched object. Watch and Unwatch edit the same per-world
 * list that Step walks, which is why no receiver is called until that walk is over.
 */
#include "engine/physics/ContactEvents.h"

#include <algorithm>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/IContactReceiver.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {

struct Contact {
    bool trigger = false;
    /// Its handle tells one collider from another that took the address of
    /// a destroyed one.
    Collision collision;
};

// One entry of the watch list; `contacts` holds what the collider touched at the last pass and is
// the base for the next comparison.
struct WatchedCollider {
    Ref<Collider> collider;
    std::vector<Contact> contacts;
};

/// The current world's watch list.
struct ContactWatchState {
    std::vector<WatchedCollider> watched;
};

enum class Phase { Enter, Stay, Exit };

// Holds handles and a copy of the contact rather than pointers into the watch list, so it stays
// usable when a receiver changes that list.
struct Event {
    Ref<Collider> watched;
    Phase phase = Phase::Enter;
    bool trigger = false;
    Collision collision;
};

/// Every collider touching one object, the deepest point per collider.
class TouchCallback final : public btCollisionWorld::ContactResultCallback {
public:
    explicit TouchCallback(const btCollisionObject* self)
        : me(self)
    {
    }

    // Bullet calls this once per contact point, so one collider may arrive several times; the
    // points are merged into a single entry that keeps the deepest.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
        const btCollisionObjectWrapper* b, int, int) override
    {
        // The watched object can be on either side of the pair, so the side is worked out before
        // the other collider, the normal and the point are chosen.
        const bool meIsA = a->getCollisionObject() == me;
        const btCollisionObject* other = meIsA ? b->getCollisionObject() : a->getCollisionObject();
        auto* collider = static_cast<Collider*>(other->getUserPointer());
        if (collider == nullptr) {
            return 0.0f;
        }
        // The normal points from B to A: towards this object when it is A.
        const btVector3 normal = meIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        const btVector3 at = meIsA ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
        // Bullet's distance is negative for an overlap: -0.03 becomes a depth of 0.03, while a
        // positive gap is clamped to 0.
        const float depth = std::max(0.0f, -static_cast<float>(point.getDistance()));
        auto found = std::find_if(touches.begin(), touches.end(),
            [collider](const Contact& c) { return c.collision.collider.Get() == collider; });
        if (found == touches.end()) {
            // The trigger flag is only a placeholder here; _Touching fills it in after the test.
            touches.push_back(Contact{false, Collision{collider}});
            found = touches.end() - 1;
            // Starting below zero lets the first point win even at depth 0; otherwise a contact
            // that merely touches would keep a zero point and normal.
            found->collision.depth = -1.0f;
        }
        if (depth > found->collision.depth) {
            found->collision.depth = depth;
            found->collision.point = Vector3(at.x(), at.y(), at.z());
            found->collision.normal = Vector3(normal.x(), normal.y(), normal.z());
        }
        return 0.0f;
    }

    std::vector<Contact> touches;

private:
    const btCollisionObject* me;
};

std::vector<Contact> _Touching(Collider& collider)
{
    btCollisionObject& object = collider.collisionObject();
    // Out of the physics world: switched off, disabled or of another world.
    if (object.getBroadphaseHandle() == nullptr) {
        // An empty result makes Step report an exit for each contact the collider had, so
        // switching it off ends them.
        return {};
    }
    TouchCallback touches(&object);
    PhysicsWorld::Instance().world().contactTest(&object, touches);
    for (Contact& contact : touches.touches) {
        contact.trigger = collider.isTrigger || contact.collision.collider->isTrigger;
    }
    // The list is a member of a local object, so without the explicit move it would be copied.
    return std::move(touches.touches);
}

void _Dispatch(const Event& event)
{
    Collider* watched = event.watched.Get();
    // Checked per event, because a receiver called for an earlier event may have destroyed the
    // watched collider or asked for its object's destruction.
    if (watched == nullptr || watched->gameObject().destroyRequested()) {
        return;
    }
    // By handle: a receiver may destroy its neighbours.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : watched->gameObject().allComponents()) {
        if (dynamic_cast<IContactReceiver*>(component.get())) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        // Checked again just before the call, since a receiver earlier in this loop may have
        // destroyed or disabled this one.
        if (component == nullptr || !component->enabled) {
            continue;
        }
        auto* receiver = dynamic_cast<IContactReceiver*>(component);
        if (event.trigger) {
            Collider* other = event.collision.collider.Get();
            switch (event.phase) {
            case Phase::Enter:
                receiver->OnTriggerEnter(other);
                break;
            case Phase::Stay:
                receiver->OnTriggerStay(other);
                break;
            case Phase::Exit:
                receiver->OnTriggerExit(other);
                break;
            }
        } else {
            switch (event.phase) {
            case Phase::Enter:
                receiver->OnCollisionEnter(event.collision);
                break;
            case Phase::Stay:
                receiver->OnCollisionStay(event.collision);
                break;
            case Phase::Exit:
                receiver->OnCollisionExit(event.collision);
                break;
            }
        }
    }
}

} // namespace

void ContactEvents::Watch(Collider& collider)
{
    // Registered once per process; it does nothing for a world that
    // watches nothing.
    static const bool hooked = [] {
        World::AddFrameStartHook([] { ContactEvents::Step(); });
        return true;
    }();
    (void)hooked;
    if (IsWatched(collider)) {
        return;
    }
    // The entry starts with no contacts, so whatever the collider already touches is reported as
    // an enter at the next pass.
    World::Current().State<ContactWatchState>().watched.push_back(WatchedCollider{&collider, {}});
}

void ContactEvents::Unwatch(Collider& collider)
{
    if (!World::HasCurrent()) {
        return;
    }
    if (auto* state = World::Current().FindState<ContactWatchState>()) {
        auto& list = state->watched;
        list.erase(std::remove_if(list.begin(), list.end(),
                       [&collider](const WatchedCollider& w) { return w.collider.Get() == &collider; }),
            list.end());
    }
}

bool ContactEvents::IsWatched(const Collider& collider)
{
    if (!World::HasCurrent()) {
        return false;
    }
    const auto* state = World::Current().FindState<ContactWatchState>();
    return state != nullptr
        && std::any_of(state->watched.begin(), state->watched.end(),
            [&collider](const WatchedCollider& w) { return w.collider.Get() == &collider; });
}

void ContactEvents::Step()
{
    if (!World::HasCurrent()) {
        return;
    }
    auto* state = World::Current().FindState<ContactWatchState>();
    if (state == nullptr || state->watched.empty()) {
        return;
    }
    // Entries whose own collider is gone are dropped first, without exits; the loop below
    // dereferences the handle unchecked and relies on this.
    state->watched.erase(std::remove_if(state->watched.begin(), state->watched.end(),
                             [](const WatchedCollider& w) { return !w.collider; }),
        state->watched.end());
    // _Touching tests against the poses Bullet holds, so they are brought up to date once here,
    // ahead of all the tests.
    PhysicsWorld::Instance().SyncTransforms();

    // Worked out for every watched collider before anyone hears of it, so
    // receivers may watch, unwatch, move or destroy things freely.
    std::vector<Event> events;
    for (WatchedCollider& watch : state->watched) {
        std::vector<Contact> now = _Touching(*watch.collider.Get());
        // Example: if the last pass stored A and B and this one finds B and C, this loop queues an
        // exit for A, and the next one a stay for B and an enter for C.
        for (const Contact& before : watch.contacts) {
            const bool goesOn = std::any_of(now.begin(), now.end(),
                [&before](const Contact& c) { return c.collision.collider == before.collision.collider; });
            if (!goesOn) {
                // An ended contact has no fresh data, so the exit carries the point, normal, depth
                // and trigger flag of the last pass that saw it.
                events.push_back(Event{watch.collider, Phase::Exit, before.trigger, before.collision});
            }
        }
        for (const Contact& contact : now) {
            const bool known = std::any_of(watch.contacts.begin(), watch.contacts.end(),
                [&contact](const Contact& c) { return c.collision.collider == contact.collision.collider; });
            events.push_back(
                Event{watch.collider, known ? Phase::Stay : Phase::Enter, contact.trigger, contact.collision});
        }
        // Stored before any event is delivered; a receiver that calls Unwatch therefore discards
        // this list along with the entry.
        watch.contacts = std::move(now);
    }
    // Exits first, so a receiver that counts what it is inside never sees
    // more than there is.
    std::stable_partition(events.begin(), events.end(), [](const Event& e) { return e.phase == Phase::Exit; });
    for (const Event& event : events) {
        _Dispatch(event);
    }
}

} // namespace Engine
