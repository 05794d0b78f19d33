#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/collision/CCell.h"
#include "framework/collision/CTreeList.h"

namespace Client::Framework::Collision {

/// The broad phase: a linear quadtree over the world rectangle, its cells
/// numbered level by level in Morton order (cell 0 the whole world, its
/// four children 1 to 4, and so on down to the finest grid).
///
/// A box is registered in the smallest cell that holds both its corners
/// (a box inside one finest cell goes to that cell's parent, so the finest
/// level stays empty), so two boxes that overlap always lie on one
/// root-to-leaf path of cells and the pair walk finds them. Boxes reaching
/// outside the world are clamped to its edge first.
class CLiner4TreeManager final {
public:
    static constexpr int CLINER4TREEMANAGER_MAXLEVEL = 9;
    /// Slots the pair buffer and the ancestor stack start with; both grow
    /// (with a warning) when a pass needs more.
    static constexpr int BufferSize = 61440;

    /// `bufferSlots` sets where the pair buffer and the stack start (tests
    /// start them small to see them grow).
    explicit CLiner4TreeManager(int bufferSlots = BufferSize);
    CLiner4TreeManager(const CLiner4TreeManager&) = delete;
    CLiner4TreeManager& operator=(const CLiner4TreeManager&) = delete;
    ~CLiner4TreeManager();

    /// Builds the cells of a tree `Level` deep over the rectangle; false
    /// (logged) for a level above 8 or below 0 and for a rectangle without
    /// area.
    bool init(int Level, float left, float top, float right, float bottom);
    /// Registers `pList` in the cell of the box; false when the box cannot be
    /// coded (a coordinate that is not a number) or the tree is not built.
    bool regist(float left, float top, float right, float bottom, CTreeList* pList);
    /// The Morton number of the finest cell holding the point, the point
    /// clamped to the world.
    std::uint32_t getPointElem(float x, float y) const;
    /// The low 8 bits of x spread to the even bits, those of y to the odd
    /// ones.
    static std::uint32_t get2DMortonNumber(std::uint32_t x, std::uint32_t y);
    /// The low 16 bits of n spread to the even bits of 32.
    static std::uint32_t bitSeparate32(std::uint32_t n);
    /// The number of the smallest cell holding the box; 2147483647 when the
    /// box cannot be coded.
    std::int32_t getMortonNumber(float left, float top, float right, float bottom) const;
    /// Collects the pairs of nodes that share a root-to-leaf path and whose
    /// registered boxes can meet into `m_CheckList` (two consecutive slots
    /// per pair) and returns the number of slots used. A pair whose boxes
    /// cover no common finest cell cannot hit, so the walk leaves it out,
    /// and an ancestor goes down only into the children its box reaches:
    /// a box lying across the world's middle is otherwise paired with
    /// every collider of the world.
    int calcAllCollisionList();

    /// Nodes of the pairs of the last walk; `checkListCount` slots are used.
    const std::vector<CTreeList*>& checkList() const { return m_CheckList; }

    std::unique_ptr<CCell[]> m_ppCellAry;
    /// Powers of 4, 4^0 to 4^9.
    std::array<std::uint32_t, CLINER4TREEMANAGER_MAXLEVEL + 1> m_iPow{};
    float m_fW = 0.0f;
    float m_fH = 0.0f;
    float m_fLeft = 0.0f;
    float m_fTop = 0.0f;
    float m_fUnit_W = 0.0f;
    float m_fUnit_H = 0.0f;
    int m_nCellNum = 0;
    unsigned int m_uiLevel = 0;

    std::vector<CTreeList*> m_CheckList;
    int checkListCount = 0;
    std::vector<CTreeList*> m_TreeStack;
    int treeStackCount = 0;

private:
    /// Walks cell `Elem`, covering `area` of the finest grid, with the
    /// ancestors that reach into it in `m_TreeStack[from, to)`.
    void getCollisionList(int Elem, const CTreeList::GridRange& area, int from, int to);
    /// The finest-grid column and row of a point, clamped to the world.
    void _Grid(float x, float y, std::uint32_t& column, std::uint32_t& row) const;
    /// The finest-grid range of a box.
    void _Range(float left, float top, float right, float bottom, CTreeList::GridRange& range) const;
    /// The cell of a range (2147483647 beyond the tree).
    std::int32_t _CellOf(const CTreeList::GridRange& range) const;
    /// Writes the pair and keeps it only when `keep` holds; the slots are
    /// written either way, so whether a pair is kept steers no branch.
    void _AddPair(CTreeList* first, CTreeList* second, bool keep = true)
    {
        if (static_cast<std::size_t>(checkListCount) + 2 > m_CheckList.size()) [[unlikely]] {
            _Grow(m_CheckList, "pair buffer");
        }
        CTreeList** slot = m_CheckList.data() + checkListCount;
        slot[0] = first;
        slot[1] = second;
        checkListCount += keep ? 2 : 0;
    }
    /// Pushes `node` when `keep` holds, in the same way.
    void _Push(CTreeList* node, bool keep = true)
    {
        if (static_cast<std::size_t>(treeStackCount) + 1 > m_TreeStack.size()) [[unlikely]] {
            _Grow(m_TreeStack, "ancestor stack");
        }
        m_TreeStack[static_cast<std::size_t>(treeStackCount)] = node;
        treeStackCount += keep ? 1 : 0;
    }
    [[gnu::cold]] static void _Grow(std::vector<CTreeList*>& buffer, const char* what);
};

} // namespace Client::Framework::Collision
