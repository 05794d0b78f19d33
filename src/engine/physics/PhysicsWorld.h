#pragma once

#include <memory>
#include <vector>

class btCollisionWorld;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;

namespace Engine {

class Collider;

/// The process's Bullet collision world and the colliders registered in it.
class PhysicsWorld final {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Instance();
    /// False once the process's world has been torn down at exit.
    static bool Alive();

    btCollisionWorld& world() { return *collisionWorld; }

    /// Copies every collider's pose and size into Bullet and adds or removes
    /// colliders whose object was switched on or off.
    void SyncTransforms();

    void Register(Collider& collider);
    void Unregister(Collider& collider);

private:
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btCollisionWorld> collisionWorld;
    std::vector<Collider*> colliders;
};

} // namespace Engine
