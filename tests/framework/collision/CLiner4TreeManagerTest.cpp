/*
 * Tests the linear quadtree that sorts boxes into cells and collects the pairs worth a closer
 * collision test. Cells lie in one array, level after level, and Morton numbers turn a box's
 * corners into an index there. CList links the nodes, each cell holds a chain of CTreeList nodes,
 * and a walk from the root pairs each node with those in its own cell and in the cells above. The
 * tests go from the links through cell numbering and registration to the walk, its growing buffers
 * and the tree's destruction.
 */
#include "framework/collision/CLiner4TreeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/collision/CCell.h"
#include "framework/collision/CList.h"
#include "framework/collision/CTreeList.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::Collision::CCell;
using Client::Framework::Collision::CLiner4TreeManager;
using Client::Framework::Collision::CList;
using Client::Framework::Collision::CTreeList;

// The largest signed 32-bit value, returned in place of a cell index when a box cannot be placed.
constexpr std::int32_t Rejected = 2147483647;

// A 4 x 4 world of unit cells two levels deep: cell 0 is the world, 1 to 4
// its quadrants in Morton order (top left, top right, bottom left, bottom
// right) and 5 to 20 the unit cells.
CLiner4TreeManager& TwoLevels(CLiner4TreeManager& tree)
{
    // Two levels below the root make 1 + 4 + 16 = 21 cells.
    EXPECT_TRUE(tree.init(2, 0.0f, 0.0f, 4.0f, 4.0f));
    return tree;
}

TEST(CListTest, NodesMoveBetweenChainsAndLeaveThemWhole)
{
    CList head;
    CList other;
    CList a;
    CList b;
    CList c;
    head.add(&a);
    head.add(&b); // right after the head: head, b, a
    head.insert(&c); // at the end: head, b, a, c
    // The size counts the head too, so three added nodes give 4.
    EXPECT_EQ(head.size(), 4);
    EXPECT_EQ(head.getNext(), &b);
    EXPECT_EQ(b.getNext(), &a);
    EXPECT_EQ(a.getNext(), &c);
    EXPECT_EQ(c.pos(), 3);
    EXPECT_EQ(head.pos(), 0);

    other.add(&a); // taken out of the first chain on the way
    EXPECT_EQ(b.getNext(), &c);
    EXPECT_EQ(c.getPrev(), &b);
    EXPECT_EQ(other.size(), 2);

    EXPECT_TRUE(b.unLink());
    EXPECT_FALSE(b.unLink()) << "a node on its own has no neighbour";
    EXPECT_EQ(head.getNext(), &c);
    {
        CList gone;
        // The chain is head, c, gone until the scope ends. The destructor of gone must unlink it,
        // or c would keep a pointer to a dead node.
        c.add(&gone);
        EXPECT_EQ(head.size(), 3);
    }
    EXPECT_EQ(c.getNext(), nullptr) << "a node that goes away takes itself out";
    EXPECT_EQ(head.size(), 2);
}

TEST(CLiner4TreeManagerTest, InitBuildsTheCellsOfTheLevelAndRefusesWhatItCannotCode)
{
    // The cell count is (4^(level + 1) - 1) / 3, the sum of all levels: for level 5 that is 4095 /
    // 3 = 1365.
    struct Case {
        int level;
        float right;
        bool built;
        int cells;
    };
    const std::vector<Case> cases{
        {5, 138.0f, true, 1365}, // the manager's default: 32 x 32 finest cells
        {0, 138.0f, true, 1},
        {8, 138.0f, true, 87381}, // 8 bits per axis is all a Morton number holds
        {9, 138.0f, false, 0},
        {-1, 138.0f, false, 0},
        {5, -10.0f, false, 0}, // no width
        {5, std::numeric_limits<float>::quiet_NaN(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " right " + std::to_string(c.right));
        TestSupport::LogCapture log;
        CLiner4TreeManager tree;
        EXPECT_EQ(tree.init(c.level, -10.0f, -10.0f, c.right, 138.0f), c.built);
        if (!c.built) {
            EXPECT_FALSE(log.lines.empty()) << "a refusal says why";
            continue;
        }
        EXPECT_EQ(tree.m_nCellNum, c.cells);
        // The last cell knowing its own index shows that the array was numbered to its end.
        EXPECT_EQ(tree.m_ppCellAry[static_cast<std::size_t>(c.cells - 1)].m_nIndex, c.cells - 1);
        // The finest cell's width: at level 5 it is 148 / 32 = 4.625.
        EXPECT_FLOAT_EQ(tree.m_fUnit_W, 148.0f / static_cast<float>(1 << c.level));
        EXPECT_FLOAT_EQ(tree.m_fLeft, -10.0f);
    }
}

TEST(CLiner4TreeManagerTest, MortonNumbersInterleaveTheLowBits)
{
    // Bits of x go to the even places and bits of y to the odd ones, so x = 2 (binary 10) becomes
    // 4 (binary 100), and 3 with 3 fills four bits and gives 15. In the last case 256 loses its
    // only set bit and counts as 0.
    const std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t>> cases{
        {{0, 0}, 0}, {{1, 0}, 1}, {{0, 1}, 2}, {{1, 1}, 3}, {{2, 0}, 4}, {{3, 3}, 15}, {{255, 255}, 65535},
        {{256, 1}, 2}, // only the low 8 bits count
    };
    for (const auto& [xy, code] : cases) {
        EXPECT_EQ(CLiner4TreeManager::get2DMortonNumber(xy.first, xy.second), code) << xy.first << "," << xy.second;
    }
    // Each of the low 16 bits moves to twice its position, so binary 101 becomes 10001, which is
    // 0x11. Bit 16 of 0x1ffff is dropped.
    EXPECT_EQ(CLiner4TreeManager::bitSeparate32(0xffffu), 0x55555555u);
    EXPECT_EQ(CLiner4TreeManager::bitSeparate32(0x1ffffu), 0x55555555u);
    EXPECT_EQ(CLiner4TreeManager::bitSeparate32(0x5u), 0x11u);
}

TEST(CLiner4TreeManagerTest, ABoxGoesToTheSmallestCellHoldingBothCorners)
{
    CLiner4TreeManager tree;
    TwoLevels(tree);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        float left, top, right, bottom;
        std::int32_t cell;
    };
    // The highest pair of bits in which the two corner codes differ decides the level. Corners in
    // unit cells 4 and 5 differ only in the lowest pair, so their quadrant 4 >> 2 = 1 holds them,
    // which is cell 2. Coordinates outside the world count as its nearest edge cell, even 1e30,
    // which no integer cast could take.
    const std::vector<Case> cases{
        // A box inside one unit cell sits a level above it, in its quadrant.
        {"inside the top-left unit cell", 0.2f, 0.2f, 0.8f, 0.8f, 1},
        {"inside the bottom-right unit cell", 3.2f, 3.2f, 3.8f, 3.8f, 4},
        {"across two unit cells of one quadrant", 2.2f, 0.2f, 3.8f, 0.8f, 2},
        // Corner codes 1 and 4 differ by 3, which reads as one quadrant;
        // their exclusive-or shows that only the whole world holds them.
        {"astride the middle line", 1.5f, 0.2f, 2.5f, 0.8f, 0},
        {"astride both middle lines", 1.5f, 1.5f, 2.5f, 2.5f, 0},
        {"reaching past the right and bottom edges", 3.5f, 3.5f, 9.0f, 9.0f, 4},
        {"outside to the left", -5.0f, 1.0f, -4.0f, 1.5f, 1},
        {"on the far edge exactly", 4.0f, 4.0f, 4.0f, 4.0f, 4},
        {"far outside everything", 1e30f, -1e30f, 1e30f, -1e30f, 2},
        {"not a number", nan, 0.0f, 1.0f, 1.0f, Rejected},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.getMortonNumber(c.left, c.top, c.right, c.bottom), c.cell) << c.what;
    }
    CTreeList node;
    EXPECT_FALSE(tree.regist(nan, 0.0f, 1.0f, 1.0f, &node));
    // A refused box leaves the node in no cell, which is index -1.
    EXPECT_EQ(node.getCellIndex(), -1);
    EXPECT_TRUE(tree.regist(1.5f, 0.2f, 2.5f, 0.8f, &node));
    EXPECT_EQ(node.getCellIndex(), 0);
    EXPECT_TRUE(tree.regist(3.2f, 3.2f, 3.8f, 3.8f, &node)) << "registering again moves the node";
    EXPECT_EQ(node.getCellIndex(), 4);
    // Cell 0 is empty again, with nothing linked behind its first entry, so the node cannot be met
    // in two cells at once.
    EXPECT_EQ(tree.m_ppCellAry[0].getFirstObj()->getNext(), nullptr);
}

// The unordered pairs of the last walk, by node.
std::set<std::pair<const CTreeList*, const CTreeList*>> Pairs(const CLiner4TreeManager& tree, int slots)
{
    std::set<std::pair<const CTreeList*, const CTreeList*>> pairs;
    // The list is flat: partners sit at i and i + 1, and slots counts entries, not pairs. Entries
    // past slots do not belong to the last walk.
    for (int i = 0; i + 1 < slots; i += 2) {
        const CTreeList* a = tree.checkList()[static_cast<std::size_t>(i)];
        const CTreeList* b = tree.checkList()[static_cast<std::size_t>(i) + 1];
        EXPECT_NE(a, b);
        // Ordering the two addresses makes (a, b) and (b, a) the same entry, so a pair collected
        // twice in either order fails the insert.
        EXPECT_TRUE(pairs.insert(std::minmax(a, b)).second) << "a pair is collected once";
    }
    return pairs;
}

TEST(CLiner4TreeManagerTest, ThePairWalkPairsNodesOnOneRootToLeafPathOnly)
{
    CLiner4TreeManager tree;
    TwoLevels(tree);
    CTreeList world;
    CTreeList quadrantA;
    CTreeList quadrantB;
    CTreeList unitCell;
    CTreeList otherQuadrant;
    // Nodes are pushed straight into cells, without boxes, so that only the walk is under test.
    tree.m_ppCellAry[0].push(&world);
    tree.m_ppCellAry[1].push(&quadrantA);
    tree.m_ppCellAry[1].push(&quadrantB);
    // The children of cell n are 4n + 1 to 4n + 4, so cell 1 has 5 to 8.
    tree.m_ppCellAry[6].push(&unitCell); // a child of quadrant 1
    tree.m_ppCellAry[4].push(&otherQuadrant);

    const int slots = tree.calcAllCollisionList();
    const auto pairs = Pairs(tree, slots);
    const std::set<std::pair<const CTreeList*, const CTreeList*>> expected{
        std::minmax<const CTreeList*>(&quadrantA, &quadrantB),
        std::minmax<const CTreeList*>(&quadrantA, &world),
        std::minmax<const CTreeList*>(&quadrantB, &world),
        std::minmax<const CTreeList*>(&unitCell, &quadrantA),
        std::minmax<const CTreeList*>(&unitCell, &quadrantB),
        std::minmax<const CTreeList*>(&unitCell, &world),
        std::minmax<const CTreeList*>(&otherQuadrant, &world),
    };
    EXPECT_EQ(pairs, expected);
    // Seven pairs at two slots each. Nodes in quadrants 1 and 4 are never paired with each other,
    // since neither cell contains the other.
    EXPECT_EQ(slots, 14);
    EXPECT_EQ(tree.treeStackCount, 0) << "the walk pops what it pushed";
}

TEST(CLiner4TreeManagerTest, AFullPairBufferOrStackGrowsWithAWarningAndLosesNothing)
{
    TestSupport::LogCapture log;
    // With 4 here both the pair buffer and the ancestor stack prove too small for the nodes below,
    // which forces them to grow in the middle of a walk.
    CLiner4TreeManager tree(4);
    ASSERT_TRUE(tree.init(1, 0.0f, 0.0f, 2.0f, 2.0f));
    // Six nodes in the world cell: fifteen pairs, and six ancestors on the
    // stack while the quadrants are walked.
    std::vector<std::unique_ptr<CTreeList>> nodes;
    for (int i = 0; i < 6; ++i) {
        nodes.push_back(std::make_unique<CTreeList>());
        tree.m_ppCellAry[0].push(nodes.back().get());
    }
    CTreeList inQuadrant;
    tree.m_ppCellAry[3].push(&inQuadrant);

    const int slots = tree.calcAllCollisionList();
    // Six nodes in one cell give 6 * 5 / 2 = 15 pairs, and the quadrant's node meets all six as
    // ancestors: 21 pairs, 42 slots.
    EXPECT_EQ(slots, 2 * (15 + 6));
    EXPECT_EQ(Pairs(tree, slots).size(), 21u);
    // The buffer may be larger than what was used, so callers must stop at the returned slot count
    // and not at its size.
    EXPECT_GE(tree.checkList().size(), static_cast<std::size_t>(slots));
    EXPECT_GE(tree.m_TreeStack.size(), 6u);
    const auto grew = [&log](const std::string& what) {
        return std::any_of(log.lines.begin(), log.lines.end(), [&what](const auto& line) {
            return line.first == Engine::Log::Level::Warning && line.second.find(what) != std::string::npos;
        });
    };
    EXPECT_TRUE(grew("pair buffer grew"));
    EXPECT_TRUE(grew("ancestor stack grew"));

    log.Clear();
    // The same count shows that a walk starts over instead of appending to the last one.
    EXPECT_EQ(tree.calcAllCollisionList(), slots);
    EXPECT_TRUE(log.lines.empty()) << "grown once, the buffers stay grown";
}

TEST(CLiner4TreeManagerTest, CellsLetGoOfTheirNodesWhenTheTreeGoes)
{
    // Declared outside the inner scope so that it outlives the tree.
    CTreeList node;
    {
        CLiner4TreeManager tree;
        TwoLevels(tree);
        ASSERT_TRUE(tree.regist(0.2f, 0.2f, 0.8f, 0.8f, &node));
        EXPECT_EQ(node.getCellIndex(), 1);
        CCell& cell = tree.m_ppCellAry[1];
        EXPECT_TRUE(cell.onRemove(&node));
        EXPECT_EQ(node.getCellIndex(), -1);
        // Put back so that the node is in a cell when the tree is destroyed.
        cell.push(&node);
    }
    EXPECT_EQ(node.getCellIndex(), -1);
    // A link left over here would point into the destroyed cell, and the node's own destructor
    // would follow it when unlinking.
    EXPECT_EQ(node.getPrev(), nullptr);
}

} // namespace
