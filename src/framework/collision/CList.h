#pragma once

namespace Client::Framework::Collision {

/// A node of an intrusive doubly linked list. A node belongs to at most one
/// chain; linking it somewhere takes it out of where it was first, and a
/// node that goes away takes itself out, so a chain never holds a dangling
/// neighbour.
///
/// Deliberately without virtual functions: the collision pass reads nodes by
/// the tens of thousands, and a node is as small as its links.
class CList {
public:
    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList();

    /// Takes `p` out of its chain and links it right after this node.
    void add(CList* p);
    /// Takes `p` out of its chain and links it at the end of this node's
    /// chain.
    void insert(CList* p);
    /// Takes this node out of its chain, joining its neighbours; true when
    /// it had a neighbour.
    bool unLink();
    /// The nodes from this one to the end of the chain, this one included.
    int size() const;
    /// How many nodes come before this one (0 for the first).
    int pos() const;

    CList* getPrev() const { return m_pPrev; }
    CList* getNext() const { return m_pNext; }
    void setPrev(CList* p) { m_pPrev = p; }
    void setNext(CList* p) { m_pNext = p; }

protected:
    CList* m_pPrev = nullptr;
    CList* m_pNext = nullptr;
};

} // namespace Client::Framework::Collision
