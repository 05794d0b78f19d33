/*
 * Splices nodes into and out of doubly linked chains, with unLink as the step that add, insert and
 * the destructor share.
 */
#include "framework/collision/CList.h"

namespace Client::Framework::Collision {

CList::~CList()
{
    CList::unLink();
}

void CList::add(CList* p)
{
    if (p == nullptr || p == this) {
        return;
    }
    // Comes before m_pNext is read, because p may be this node's own successor.
    p->unLink();
    p->m_pPrev = this;
    p->m_pNext = m_pNext;
    if (m_pNext != nullptr) {
        m_pNext->m_pPrev = p;
    }
    m_pNext = p;
}

void CList::insert(CList* p)
{
    if (p == nullptr || p == this) {
        return;
    }
    // Unlinking before the walk matters: were p still the last node, the walk would end on p and
    // add would refuse it.
    p->unLink();
    CList* last = this;
    while (last->m_pNext != nullptr) {
        last = last->m_pNext;
    }
    last->add(p);
}

bool CList::unLink()
{
    const bool linked = m_pPrev != nullptr || m_pNext != nullptr;
    if (m_pPrev != nullptr) {
        m_pPrev->m_pNext = m_pNext;
    }
    if (m_pNext != nullptr) {
        m_pNext->m_pPrev = m_pPrev;
    }
    m_pPrev = nullptr;
    m_pNext = nullptr;
    return linked;
}

int CList::size() const
{
    int count = 0;
    for (const CList* node = this; node != nullptr; node = node->m_pNext) {
        ++count;
    }
    return count;
}

int CList::pos() const
{
    int count = 0;
    for (const CList* node = m_pPrev; node != nullptr; node = node->m_pPrev) {
        ++count;
    }
    return count;
}

} // namespace Client::Framework::Collision
