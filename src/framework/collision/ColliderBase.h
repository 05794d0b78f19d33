#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/collision/CTreeList.h"
#include "framework/collision/CollisionConfig.h"
#include "framework/collision/CollisionResult.h"

namespace Client::Framework::Collision {

class CollisionManager;

/// A collider of the 2D collision pass: a shape with an owner and an
/// attribute, kept in the manager's quadtree by its node.
///
/// Whoever makes a collider owns it; the manager only points at the ones
/// added to it. A collider that goes away leaves its manager by itself, so
/// destroying one (even inside a collision callback) never leaves the
/// manager with a dangling entry.
class ColliderBase {
public:
    ColliderBase();
    ColliderBase(const ColliderBase&) = delete;
    ColliderBase& operator=(const ColliderBase&) = delete;
    virtual ~ColliderBase();

    /// The collider's node in the quadtree. The node and the fields the
    /// pass reads for every pair come first and together, so a pair costs
    /// one cache line per collider.
    CTreeList treeList;
    /// A `CollisionConfig::AttributeType`, or any index below the manager's
    /// attribute count.
    int attributeType = static_cast<int>(CollisionConfig::AttributeType::None);
    int shapeType = static_cast<int>(CollisionConfig::ShapeType::None);
    /// x and y are used.
    Engine::Vector3 position{0.0f};
    /// x is a circle's radius.
    Engine::Vector3 size{0.0f};
    /// The position changed since the collider was last placed in the tree.
    bool updatePosition = false;
    int uniqId = 0;
    /// Told of every hit in which this collider is the first of the pair
    /// (the one whose attribute row allows the reaction). It may destroy
    /// any other collider; its own collider it may take out of the
    /// manager, but not destroy while the call runs.
    Engine::Callback<void(CollisionResult&)> onCollision;
    /// The owner reported to the other side of a hit.
    Engine::Ref<Engine::Object> parent;

    /// Moves the collider; it is placed in the tree again at the next pass
    /// only when `v` differs from where it is.
    void SetPosition(const Engine::Vector3& v);
    virtual bool IsHit() const { return false; }

    /// The manager it was added to, or null.
    CollisionManager* manager() const { return owner; }

private:
    friend class CollisionManager;
    CollisionManager* owner = nullptr;
};

} // namespace Client::Framework::Collision
