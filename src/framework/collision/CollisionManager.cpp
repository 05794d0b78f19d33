/*
 * Runs the collision pass: moved colliders are placed in the quadtree again, the tree lists
 * candidate pairs, and these go through the attribute table and the circle test before onCollision
 * is called. Colliders are held by pointer, and their owner field ties them to this manager. While
 * inPass is set, additions wait in addedInPass and removed nodes are noted in removedInPass;
 * _ApplyPending settles both after the last pair.
 */
#include "framework/collision/CollisionManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "framework/collision/CollisionCalculater.h"
#include "framework/collision/CollisionResult.h"

namespace Client::Framework::Collision {

CollisionManager::CollisionManager()
    : m_pTreeManager(std::make_unique<CLiner4TreeManager>())
{
}

CollisionManager::~CollisionManager()
{
    // Clearing owner keeps a collider that outlives the manager from calling RemoveCollider on it
    // later.
    for (ColliderBase* collider : colliders) {
        collider->treeList.unLink();
        collider->owner = nullptr;
    }
    for (ColliderBase* collider : addedInPass) {
        collider->owner = nullptr;
    }
}

void CollisionManager::Initialize(int attributeCount, const Engine::RectF& worldSize)
{
    if (inPass) {
        Engine::Log::Error("CollisionManager: Initialize was called from inside a collision callback");
        return;
    }
    SceneSingleton::Initialize();
    attributes.Reset(std::max(attributeCount, 0));
    resultList.clear();
    // Replacing the old tree destroys its cells, which detach their nodes, so the listed colliders
    // are registered afresh below.
    m_pTreeManager = std::make_unique<CLiner4TreeManager>();
    m_pTreeManager->init(
        PARTITION_LEVEL, worldSize.x, worldSize.y, worldSize.x + worldSize.width, worldSize.y + worldSize.height);
    for (ColliderBase* collider : colliders) {
        resultList.emplace_back();
        _Regist(*collider);
    }
}

void CollisionManager::SetAttribute(int type1, int type2, bool active)
{
    if (!attributes.Contains(type1) || !attributes.Contains(type2)) {
        Engine::Log::Warning("CollisionManager: attributes " + std::to_string(type1) + " and " + std::to_string(type2)
            + " are not both in the table of " + std::to_string(attributes.count()));
        return;
    }
    attributes.Set(type1, type2, active);
}

bool CollisionManager::AddCollider(ColliderBase& collider)
{
    if (!attributes.Contains(collider.attributeType)) {
        Engine::Log::Error("CollisionManager: a collider of attribute " + std::to_string(collider.attributeType)
            + " is refused; the table has " + std::to_string(attributes.count()) + " attributes");
        return false;
    }
    if (collider.owner != nullptr) {
        Engine::Log::Error(
            "CollisionManager: the collider " + std::to_string(collider.uniqId) + " has been added already");
        return false;
    }
    // Set for waiting colliders too, so a second add is refused and their destructor still reaches
    // RemoveCollider.
    collider.owner = this;
    if (inPass) {
        addedInPass.push_back(&collider);
        return true;
    }
    colliders.push_back(&collider);
    resultList.emplace_back();
    _Regist(collider);
    return true;
}

void CollisionManager::RemoveCollider(ColliderBase& collider)
{
    if (collider.owner != this) {
        return;
    }
    collider.owner = nullptr;
    // A waiting collider is in neither the list nor the tree, so dropping it here is enough.
    if (const auto pending = std::find(addedInPass.begin(), addedInPass.end(), &collider);
        pending != addedInPass.end()) {
        addedInPass.erase(pending);
        return;
    }
    if (inPass) {
        // The pair list may still hold this node, so its address is kept for OnUpdate to skip.
        removedInPass.push_back(&collider.treeList);
    }
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
    collider.treeList.unLink();
}

// The box is the square around the circle: centre (10, 5) with radius 2 gives (8, 3) to (12, 7).
// Unlinking first means a refused box leaves the node in no cell rather than in its old one.
bool CollisionManager::_Regist(ColliderBase& collider)
{
    const float x = collider.position.x;
    const float y = collider.position.y;
    const float r = collider.size.x;
    collider.treeList.unLink();
    if (!m_pTreeManager->regist(x - r, y - r, x + r, y + r, &collider.treeList)) {
        Engine::Log::Warning("CollisionManager: the collider " + std::to_string(collider.uniqId)
            + " cannot be placed in the tree (its position or size is not a number)");
        return false;
    }
    return true;
}

// Compares addresses only, since the node may already be destroyed.
bool CollisionManager::_Removed(const CTreeList* node) const
{
    return std::find(removedInPass.begin(), removedInPass.end(), node) != removedInPass.end();
}

void CollisionManager::OnUpdate()
{
    if (inPass) {
        Engine::Log::Error("CollisionManager: OnUpdate was called from inside a collision callback");
        return;
    }
    lastHits = 0;
    for (auto& result : resultList) {
        result.isHit = false;
    }
    for (ColliderBase* collider : colliders) {
        if (collider->updatePosition) {
            _Regist(*collider);
            collider->updatePosition = false;
        }
    }
    const int slots = m_pTreeManager->calcAllCollisionList();
    if (slots < 2) {
        return;
    }
    // The pairs were written down before anyone is told, so callbacks may
    // move, add, remove or destroy colliders without disturbing the walk.
    inPass = true;
    CTreeList* const* pairs = m_pTreeManager->checkList().data();
    std::size_t j = 0;
    for (int i = 0; i + 1 < slots; i += 2) {
        const CTreeList* first = pairs[i];
        const CTreeList* second = pairs[i + 1];
        // Must precede any read through the nodes, whose colliders an earlier callback may have
        // destroyed.
        if (!removedInPass.empty() && (_Removed(first) || _Removed(second))) {
            continue;
        }
        ColliderBase* a = first->m_pObject;
        ColliderBase* b = second->m_pObject;
        // Checked at AddCollider, but the field stays writable: a type moved
        // outside the table afterwards reacts to nothing.
        if (!attributes.Contains(a->attributeType) || !attributes.Contains(b->attributeType)) {
            continue;
        }
        // The collider whose row allows the reaction becomes a and is told. If only White to Black
        // is set, a pair listed as Black, White is swapped so that White is told; if both
        // directions are set, the pair's order stands and one call is made.
        if (!attributes(a->attributeType, b->attributeType)) {
            if (!attributes(b->attributeType, a->attributeType)) {
                continue;
            }
            std::swap(a, b);
        }
        if (resultList.size() <= j) {
            resultList.emplace_back();
        }
        // j counts hits, so a miss leaves its slot to the next pair.
        CollisionResult& result = resultList[j];
        CollisionCalculater::Calc(result, *a, *b);
        if (!result.isHit) {
            continue;
        }
        result.parent = b->parent;
        a->onCollision(result);
        // Neither a nor b is read from here on, because the callback may have destroyed b.
        j += 1;
        lastHits += 1;
        if (resultList.size() < j + 1) {
            resultList.emplace_back();
        }
    }
    inPass = false;
    _ApplyPending();
}

void CollisionManager::_ApplyPending()
{
    removedInPass.clear();
    auto added = std::move(addedInPass);
    addedInPass.clear();
    // Registered only now, so these colliders can first appear in the next pass's pairs.
    for (ColliderBase* collider : added) {
        colliders.push_back(collider);
        resultList.emplace_back();
        _Regist(*collider);
    }
}

} // namespace Client::Framework::Collision
