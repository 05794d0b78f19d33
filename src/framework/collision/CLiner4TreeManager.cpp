#include "framework/collision/CLiner4TreeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace Client::Framework::Collision {

namespace {
constexpr std::int32_t Rejected = 2147483647;
} // namespace

CLiner4TreeManager::CLiner4TreeManager(int bufferSlots)
    : m_CheckList(static_cast<std::size_t>(std::max(bufferSlots, 2)), nullptr)
    , m_TreeStack(static_cast<std::size_t>(std::max(bufferSlots, 2)), nullptr)
{
    m_iPow[0] = 1;
    for (std::size_t i = 1; i < m_iPow.size(); ++i) {
        m_iPow[i] = m_iPow[i - 1] * 4;
    }
}

CLiner4TreeManager::~CLiner4TreeManager() = default;

bool CLiner4TreeManager::init(int Level, float left, float top, float right, float bottom)
{
    if (Level < 0 || Level > CLINER4TREEMANAGER_MAXLEVEL - 1) {
        Engine::Log::Error("CLiner4TreeManager: a tree " + std::to_string(Level) + " levels deep cannot be built (0 to "
            + std::to_string(CLINER4TREEMANAGER_MAXLEVEL - 1) + ")");
        return false;
    }
    // Cell sizes divide the world: a world without area (or not a number)
    // would give every point the same cell through a division by zero.
    if (!(right > left) || !(bottom > top) || !std::isfinite(right - left) || !std::isfinite(bottom - top)) {
        Engine::Log::Error("CLiner4TreeManager: the world rectangle has no area");
        return false;
    }
    const auto level = static_cast<unsigned int>(Level);
    m_nCellNum = static_cast<int>((m_iPow[level + 1] - 1) / 3);
    m_ppCellAry = std::make_unique<CCell[]>(static_cast<std::size_t>(m_nCellNum));
    for (int i = 0; i < m_nCellNum; ++i) {
        m_ppCellAry[static_cast<std::size_t>(i)].m_nIndex = i;
    }
    m_fW = right - left;
    m_fH = bottom - top;
    m_fLeft = left;
    m_fTop = top;
    const auto finest = static_cast<float>(1u << level);
    m_fUnit_W = m_fW / finest;
    m_fUnit_H = m_fH / finest;
    m_uiLevel = level;
    return true;
}

bool CLiner4TreeManager::regist(float left, float top, float right, float bottom, CTreeList* pList)
{
    if (!m_ppCellAry || pList == nullptr) {
        return false;
    }
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
        return false;
    }
    CTreeList::GridRange range;
    _Range(left, top, right, bottom, range);
    const std::int32_t cell = _CellOf(range);
    if (cell < 0 || cell >= m_nCellNum) {
        return false;
    }
    pList->grid = range;
    return m_ppCellAry[static_cast<std::size_t>(cell)].push(pList);
}

void CLiner4TreeManager::_Range(float left, float top, float right, float bottom, CTreeList::GridRange& range) const
{
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    _Grid(left, top, column, row);
    range.left = static_cast<std::uint16_t>(column);
    range.top = static_cast<std::uint16_t>(row);
    _Grid(right, bottom, column, row);
    range.right = static_cast<std::uint16_t>(column);
    range.bottom = static_cast<std::uint16_t>(row);
}

void CLiner4TreeManager::_Grid(float x, float y, std::uint32_t& column, std::uint32_t& row) const
{
    // Clamped to the finest grid: a point on the far edge or beyond it
    // belongs to the last cell of its row or column, not to a cell that
    // does not exist.
    const float last = static_cast<float>((1u << m_uiLevel) - 1u);
    column = static_cast<std::uint32_t>(std::clamp((x - m_fLeft) / m_fUnit_W, 0.0f, last));
    row = static_cast<std::uint32_t>(std::clamp((y - m_fTop) / m_fUnit_H, 0.0f, last));
}

std::uint32_t CLiner4TreeManager::getPointElem(float x, float y) const
{
    std::uint32_t column = 0;
    std::uint32_t row = 0;
    _Grid(x, y, column, row);
    return get2DMortonNumber(column, row);
}

std::uint32_t CLiner4TreeManager::get2DMortonNumber(std::uint32_t x, std::uint32_t y)
{
    const auto spread = [](std::uint32_t n) {
        n &= 0xffu;
        n = (n | (n << 4)) & 0x0f0fu;
        n = (n | (n << 2)) & 0x3333u;
        n = (n | (n << 1)) & 0x5555u;
        return n;
    };
    return spread(x) | (spread(y) << 1);
}

std::uint32_t CLiner4TreeManager::bitSeparate32(std::uint32_t n)
{
    n &= 0xffffu;
    n = (n | (n << 8)) & 0x00ff00ffu;
    n = (n | (n << 4)) & 0x0f0f0f0fu;
    n = (n | (n << 2)) & 0x33333333u;
    return (n | (n << 1)) & 0x55555555u;
}

std::int32_t CLiner4TreeManager::getMortonNumber(float left, float top, float right, float bottom) const
{
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom)) {
        return Rejected;
    }
    CTreeList::GridRange range;
    _Range(left, top, right, bottom, range);
    return _CellOf(range);
}

std::int32_t CLiner4TreeManager::_CellOf(const CTreeList::GridRange& range) const
{
    const std::uint32_t lt = get2DMortonNumber(range.left, range.top);
    const std::uint32_t rb = get2DMortonNumber(range.right, range.bottom);
    // The corners' codes share their leading pairs of bits down to the
    // level of the smallest cell that holds both; the highest pair in
    // which they differ names how many levels above the finest that cell
    // lies. (Their difference does not: 3 and 4 differ by 1 but only share
    // the root.)
    const std::uint32_t differing = rb ^ lt;
    unsigned int above = std::min(1u, m_uiLevel);
    for (unsigned int i = 1; i <= m_uiLevel; ++i) {
        if (((differing >> (2 * (i - 1))) & 0x3u) != 0) {
            above = i;
        }
    }
    const std::uint32_t cell = (rb >> (2 * above)) + (m_iPow[m_uiLevel - above] - 1) / 3;
    if (cell >= static_cast<std::uint32_t>(m_nCellNum)) {
        return Rejected;
    }
    return static_cast<std::int32_t>(cell);
}

int CLiner4TreeManager::calcAllCollisionList()
{
    checkListCount = 0;
    treeStackCount = 0;
    if (m_ppCellAry) {
        const auto last = static_cast<std::uint16_t>((1u << m_uiLevel) - 1u);
        getCollisionList(0, CTreeList::GridRange{0, 0, last, last}, 0, 0);
    }
    return checkListCount;
}

void CLiner4TreeManager::getCollisionList(int Elem, const CTreeList::GridRange& area, int from, int to)
{
    CCell& cell = m_ppCellAry[static_cast<std::size_t>(Elem)];
    CTreeList* first = cell.first();
    for (CTreeList* p = first; p != nullptr; p = p->next()) {
        for (CTreeList* q = p->next(); q != nullptr; q = q->next()) {
            _AddPair(p, q, p->grid.Overlaps(q->grid));
        }
        for (int s = from; s < to; ++s) {
            CTreeList* ancestor = m_TreeStack[static_cast<std::size_t>(s)];
            _AddPair(p, ancestor, p->grid.Overlaps(ancestor->grid));
        }
    }
    const int firstChild = 4 * Elem + 1;
    if (firstChild >= m_nCellNum) {
        return;
    }
    // The children in Morton order: left and right halves of the top row,
    // then of the bottom row.
    const auto half = static_cast<std::uint16_t>((area.right - area.left + 1) / 2);
    const bool leaves = 4 * firstChild + 1 >= m_nCellNum;
    for (int k = 0; k < 4; ++k) {
        const int child = firstChild + k;
        // A leaf holds the only nodes its pairs could have.
        if (leaves && m_ppCellAry[static_cast<std::size_t>(child)].first() == nullptr) {
            continue;
        }
        CTreeList::GridRange quarter;
        quarter.left = static_cast<std::uint16_t>(area.left + ((k & 1) != 0 ? half : 0));
        quarter.top = static_cast<std::uint16_t>(area.top + ((k & 2) != 0 ? half : 0));
        quarter.right = static_cast<std::uint16_t>(quarter.left + half - 1);
        quarter.bottom = static_cast<std::uint16_t>(quarter.top + half - 1);
        // The ancestors reaching into the child, in the order they came,
        // then this cell's nodes that do.
        const int segment = treeStackCount;
        for (int s = from; s < to; ++s) {
            CTreeList* ancestor = m_TreeStack[static_cast<std::size_t>(s)];
            _Push(ancestor, ancestor->grid.Overlaps(quarter));
        }
        for (CTreeList* p = first; p != nullptr; p = p->next()) {
            _Push(p, p->grid.Overlaps(quarter));
        }
        getCollisionList(child, quarter, segment, treeStackCount);
        treeStackCount = segment;
    }
}

void CLiner4TreeManager::_Grow(std::vector<CTreeList*>& buffer, const char* what)
{
    buffer.resize(buffer.size() * 2, nullptr);
    Engine::Log::Warning(std::string("CLiner4TreeManager: the ") + what + " grew to " + std::to_string(buffer.size())
        + " slots; more colliders share cells than it was made for");
}

} // namespace Client::Framework::Collision
