#pragma once

namespace Engine {

class Collider;

/// Contact and trigger events (enter, stay, exit) for the colliders that ask
/// for them.
///
/// The physics world is queried, not simulated, so nothing knows about
/// contacts until asked: once a frame, before the updates, every watched
/// collider is tested against the world and the result compared with the
/// last frame's. A contact that is new is an enter, one that goes on is a
/// stay, one that has ended (the other moved away, was switched off or
/// destroyed) is an exit; they go to every `IContactReceiver` component of
/// the watched collider's object, exits first, then enters and stays in the
/// order the world found them. Colliders nobody watches cost nothing.
///
/// The watch list belongs to the current world.
class ContactEvents final {
public:
    ContactEvents() = delete;

    /// Reports the contacts of `collider` from the next pass on, until it is
    /// unwatched or destroyed. Watching twice is watching once.
    static void Watch(Collider& collider);
    /// Stops reporting; contacts in progress end without an exit.
    static void Unwatch(Collider& collider);
    /// Whether `collider` is watched in the current world.
    static bool IsWatched(const Collider& collider);
    /// One pass over the current world's watched colliders. The engine runs
    /// it at the start of every frame once anything is watched; tests may
    /// call it directly.
    static void Step();
};

} // namespace Engine
