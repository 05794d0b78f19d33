/*
 * Ties leaving a chain to forgetting the cell, so getCellIndex gives -1 once a node is unlinked
 * through this type.
 */
#include "framework/collision/CTreeList.h"

#include "framework/collision/CCell.h"

namespace Client::Framework::Collision {

CTreeList::~CTreeList()
{
    CTreeList::unLink();
}

int CTreeList::getCellIndex() const
{
    return m_pCell != nullptr ? m_pCell->m_nIndex : -1;
}

bool CTreeList::unLink()
{
    m_pCell = nullptr;
    return CList::unLink();
}

} // namespace Client::Framework::Collision
