#pragma once

#include "framework/collision/CTreeList.h"

namespace Client::Framework::Collision {

/// One cell of the linear quadtree: its number and the nodes registered in
/// it, which follow an empty head node.
class CCell final {
public:
    CCell() = default;
    CCell(const CCell&) = delete;
    CCell& operator=(const CCell&) = delete;
    /// Detaches every node, so nodes never point into a cell that is gone.
    ~CCell();

    /// Links `pList` right after the head and records this cell in it; false
    /// for none.
    bool push(CTreeList* pList);
    /// Unlinks `pRemoveObj` if it belongs to this cell; always true.
    bool onRemove(CTreeList* pRemoveObj);
    /// Detaches every node of the cell.
    void resetLink();
    /// The head; the cell's nodes follow it.
    CTreeList* getFirstObj() { return &m_TopTreeList; }
    /// The first node of the cell, or null when it is empty.
    CTreeList* first() const { return m_TopTreeList.next(); }

    int m_nIndex = 0;
    CTreeList m_TopTreeList;
};

} // namespace Client::Framework::Collision
