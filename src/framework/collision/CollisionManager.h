#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RectF.h"
#include "framework/collision/CLiner4TreeManager.h"
#include "framework/collision/ColliderBase.h"
#include "framework/collision/CollisionResult.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework::Collision {

/// The 2D collision pass of a scene: circle colliders in a linear quadtree,
/// a table of which attribute reacts to which, and one callback per hit.
///
/// Nothing runs by itself: the owner calls `OnUpdate` once a frame (from its
/// scene's `OnUpdate`, say), after moving its colliders with `SetPosition`.
class CollisionManager final : public SceneSingleton<CollisionManager> {
public:
    static constexpr int PARTITION_LEVEL = 5;
    /// The world rectangle `Initialize` takes when given none.
    static constexpr float WORLD_LEFT = -10.0f;
    static constexpr float WORLD_RIGHT = 138.0f;
    static constexpr float WORLD_TOP = -10.0f;
    static constexpr float WORLD_BOTTOM = 138.0f;
    static constexpr Engine::RectF DefaultWorld{
        WORLD_LEFT, WORLD_TOP, WORLD_RIGHT - WORLD_LEFT, WORLD_BOTTOM - WORLD_TOP};

    CollisionManager();
    CollisionManager(const CollisionManager&) = delete;
    CollisionManager& operator=(const CollisionManager&) = delete;
    /// Colliders still added are let go: they keep working as plain objects
    /// and no longer point at this manager.
    ~CollisionManager() override;

    using SceneSingleton::Initialize;
    /// A reaction table of `attributeCount` attributes (none reacting yet),
    /// no results, and a tree `PARTITION_LEVEL` deep over `worldSize` (x, y
    /// the corner with the smallest coordinates). Colliders added before are
    /// placed in the new tree. Refused inside a collision callback.
    void Initialize(int attributeCount, const Engine::RectF& worldSize = DefaultWorld);

    /// A collider of `type1` reacts to one of `type2`. Types outside the
    /// table are refused with a log line.
    void SetAttribute(int type1, int type2, bool active);
    /// Adds a collider and places it in the tree. Refused (false, logged)
    /// when its attribute lies outside the table or it belongs to a manager
    /// already. Inside a collision callback it joins after the pass.
    bool AddCollider(ColliderBase& collider);
    /// Takes a collider out. Inside a collision callback it is told nothing
    /// more in that pass and may be destroyed at once.
    void RemoveCollider(ColliderBase& collider);
    /// One collision pass: moved colliders are placed again, every pair on a
    /// shared path of cells whose attributes react is tested, and the first
    /// collider of each hit is told.
    void OnUpdate();

    /// The square table of which attribute reacts to which, kept flat: the
    /// pass reads it once per pair.
    class AttributeTable final {
    public:
        void Reset(int count)
        {
            size = count;
            cells.assign(static_cast<std::size_t>(count) * static_cast<std::size_t>(count), 0);
        }
        int count() const { return size; }
        bool Contains(int type) const { return type >= 0 && type < size; }
        /// A collider of `type1` reacts to one of `type2`; both must be in
        /// the table.
        bool operator()(int type1, int type2) const { return cells[_Index(type1, type2)] != 0; }
        void Set(int type1, int type2, bool active) { cells[_Index(type1, type2)] = active ? 1 : 0; }

    private:
        std::size_t _Index(int type1, int type2) const
        {
            return static_cast<std::size_t>(type1) * static_cast<std::size_t>(size) + static_cast<std::size_t>(type2);
        }
        int size = 0;
        std::vector<std::uint8_t> cells;
    };

    std::vector<ColliderBase*> colliders;
    AttributeTable attributes;
    /// One result per hit of the last pass, reused from pass to pass.
    std::vector<CollisionResult> resultList;
    std::unique_ptr<CLiner4TreeManager> m_pTreeManager;

    /// Hits reported by the last pass.
    int hitCount() const { return lastHits; }

private:
    bool _Regist(ColliderBase& collider);
    bool _Removed(const CTreeList* node) const;
    void _ApplyPending();

    bool inPass = false;
    int lastHits = 0;
    /// Nodes of colliders taken out during the pass: their pairs are
    /// skipped (the collider may already be gone, so they are only
    /// compared, never followed).
    std::vector<const CTreeList*> removedInPass;
    std::vector<ColliderBase*> addedInPass;
};

} // namespace Client::Framework::Collision
