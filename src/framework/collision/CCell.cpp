/*
 * Attaches and detaches quadtree nodes, keeping a node's links and its cell pointer in step.
 */
#include "framework/collision/CCell.h"

namespace Client::Framework::Collision {

CCell::~CCell()
{
    resetLink();
}

bool CCell::push(CTreeList* pList)
{
    if (pList == nullptr) {
        return false;
    }
    m_TopTreeList.add(pList);
    pList->registCell(this);
    return true;
}

bool CCell::onRemove(CTreeList* pRemoveObj)
{
    if (pRemoveObj != nullptr && pRemoveObj->m_pCell == this) {
        pRemoveObj->unLink();
    }
    return true;
}

void CCell::resetLink()
{
    // Each unLink brings the next node up to the head, so the loop ends once none follow.
    while (auto* node = static_cast<CTreeList*>(m_TopTreeList.getNext())) {
        node->unLink();
    }
}

} // namespace Client::Framework::Collision
