#pragma once

#include <cstdint>

#include "framework/collision/CList.h"

namespace Client::Framework::Collision {

class CCell;
class ColliderBase;

/// A collider's node in the quadtree: linked into the list of the cell that
/// holds its box, pointing back to the collider.
class CTreeList final : public CList {
public:
    CTreeList() = default;
    explicit CTreeList(ColliderBase* object)
        : m_pObject(object)
    {
    }
    ~CTreeList();

    /// Records the cell the node is linked into.
    void registCell(CCell* cell) { m_pCell = cell; }
    /// Records the collider the node stands for in hits.
    void registObjHit(ColliderBase* object) { m_pObject = object; }
    /// The number of the cell the node is registered in, -1 when none.
    int getCellIndex() const;
    /// The next node of the chain, as a tree node.
    CTreeList* next() const { return static_cast<CTreeList*>(getNext()); }
    /// Takes the node out of its cell (linked through this type, a node
    /// always forgets its cell as it leaves it).
    bool unLink();

    /// The finest-grid columns and rows (inclusive) the node's box covered,
    /// clamped to the world, when it was registered; a node linked into a
    /// cell by hand covers everything.
    struct GridRange {
        std::uint16_t left = 0;
        std::uint16_t top = 0;
        std::uint16_t right = 0xffff;
        std::uint16_t bottom = 0xffff;

        /// Without short cuts on purpose: the answer steers no branch of the
        /// pair walk, and a branch on data this random is mispredicted
        /// half the time.
        bool Overlaps(const GridRange& other) const
        {
            return static_cast<bool>(static_cast<int>(left <= other.right) & static_cast<int>(other.left <= right)
                & static_cast<int>(top <= other.bottom) & static_cast<int>(other.top <= bottom));
        }
    };

    CCell* m_pCell = nullptr;
    ColliderBase* m_pObject = nullptr;
    GridRange grid;
};

} // namespace Client::Framework::Collision
