/*
 * Drives the collision manager with circle colliders and checks which collider of an overlapping
 * pair is told of the other. The fixture makes the circles, whose callbacks write down each hit,
 * and runs one pass at a time; the tests then compare that record, in order, with the pairs they
 * expect. The manager is a singleton fetched while an engine world exists, so the world is set up
 * first. Later tests change the set of colliders during a pass, destroy either side first, and
 * compare thousands of random layouts with a plain all-pairs search.
 */
#include "framework/collision/CollisionManager.h"

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/World.h"
#include "framework/collision/ColliderCircle.h"
#include "framework/collision/CollisionCalculater.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::Collision::ColliderBase;
using Client::Framework::Collision::ColliderCircle;
using Client::Framework::Collision::CollisionCalculater;
using Client::Framework::Collision::CollisionConfig;
using Client::Framework::Collision::CollisionManager;
using Client::Framework::Collision::CollisionResult;
using Engine::Vector3;

constexpr int White = static_cast<int>(CollisionConfig::AttributeType::White);
constexpr int Black = static_cast<int>(CollisionConfig::AttributeType::Black);
// Doubles as the size of the attribute table and as the first type that lies outside it.
constexpr int Attributes = static_cast<int>(CollisionConfig::AttributeType::Num);

class CollisionManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        manager = &CollisionManager::Instance();
        manager->Initialize(Attributes);
    }

    /// A circle of `attribute`, owned by an object of its own, that notes
    /// every hit it is told of in `told`.
    ColliderCircle& Circle(int id, float x, float y, float radius, int attribute = White)
    {
        auto circle = std::make_unique<ColliderCircle>(x, y, radius);
        // The circle has to be complete before AddCollider sees it: its type is checked there, and
        // its callback must be ready for the next pass.
        circle->uniqId = id;
        circle->attributeType = attribute;
        // A hit result names the other side by its owner, not by its collider. One owner per
        // circle therefore keeps the lookup in _IdOf unambiguous.
        circle->parent = &Engine::GameObject::Create("owner" + std::to_string(id));
        // A raw pointer is enough for the callback, which is stored in the circle itself. Moving
        // the unique_ptr into the vector does not move the circle, so the address holds.
        ColliderCircle* self = circle.get();
        circle->onCollision = {life, [this, self](CollisionResult& result) {
                                   told.push_back({self->uniqId, _IdOf(result)});
                                   // Stored as a copy, because the manager uses its result objects
                                   // again in the next pass.
                                   results.push_back(result);
                               }};
        circles.push_back(std::move(circle));
        return *self;
    }

    // Finds the circle whose owner the result names. Slots may be null, since tests destroy a
    // circle by resetting its slot and leave the slot in place. Gives -1 when no circle matches.
    int _IdOf(const CollisionResult& result) const
    {
        for (const auto& circle : circles) {
            if (circle && circle->parent == result.parent) {
                return circle->uniqId;
            }
        }
        return -1;
    }

    /// One pass; returns who was told of whom.
    std::vector<std::pair<int, int>> Pass()
    {
        // Emptied first, so the record holds this pass alone. The caller gets a copy that a later
        // pass does not change.
        told.clear();
        results.clear();
        manager->OnUpdate();
        return told;
    }

    // Members are destroyed from the bottom up: the circles go before the lifetime their callbacks
    // hold, and the world goes last.
    Engine::World world;
    Engine::Lifetime life;
    CollisionManager* manager = nullptr;
    std::vector<std::unique_ptr<ColliderCircle>> circles;
    std::vector<std::pair<int, int>> told;
    // Filled together with `told`, so the same index in both describes the same hit.
    std::vector<CollisionResult> results;
};

using Told = std::vector<std::pair<int, int>>;

TEST_F(CollisionManagerTest, TheAttributeTableDecidesWhichColliderOfAPairIsTold)
{
    // One setting of the two table entries and its outcome. A toldId of 0 with a toldCount of 1
    // leaves open which of the two is told.
    struct Case {
        const char* what;
        bool whiteToBlack;
        bool blackToWhite;
        int toldCount;
        int toldId; // the collider told, when one is
    };
    const std::vector<Case> cases{
        {"neither direction: skipped", false, false, 0, 0},
        {"white reacts to black", true, false, 1, 1},
        {"only black reacts: the pair turns round", false, true, 1, 2},
        {"both react: reported once", true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one manager. Destroying the circles of the previous case takes them out
        // of it, so each case runs with just its own two.
        manager->Initialize(Attributes);
        circles.clear();
        // The centres are 2 apart and the radii add up to 4, so the circles overlap in each case
        // and the table alone decides the outcome.
        ColliderCircle& white = Circle(1, 10, 10, 2, White);
        ColliderCircle& black = Circle(2, 12, 10, 2, Black);
        ASSERT_TRUE(manager->AddCollider(white));
        ASSERT_TRUE(manager->AddCollider(black));
        // The first argument is the type that reacts, the second the type it reacts to. With only
        // (Black, White) set, circle 2 is told although it was added second.
        manager->SetAttribute(White, Black, c.whiteToBlack);
        manager->SetAttribute(Black, White, c.blackToWhite);
        const Told hits = Pass();
        ASSERT_EQ(static_cast<int>(hits.size()), c.toldCount);
        EXPECT_EQ(manager->hitCount(), c.toldCount);
        if (c.toldCount == 1) {
            // With ids 1 and 2, the one not told must be the one named: if hits[0] is {2, 1},
            // `other` is 1.
            const int other = hits[0].first == 1 ? 2 : 1;
            EXPECT_EQ(hits[0].second, other) << "the result names the other collider's owner";
            if (c.toldId != 0) {
                EXPECT_EQ(hits[0].first, c.toldId);
            }
            EXPECT_TRUE(results[0].isHit);
        }
    }
}

TEST_F(CollisionManagerTest, OnlyMovedCollidersArePlacedAgainSoTheOrderOfAPairFollowsTheLastMove)
{
    manager->SetAttribute(White, White, true);
    ColliderCircle& a = Circle(1, 10, 10, 1);
    ColliderCircle& b = Circle(2, 11, 10, 1);
    manager->AddCollider(a);
    manager->AddCollider(b);

    // Both are new, so both are placed, in the order they were added: the
    // last placed leads its cell and is the first of the pair.
    EXPECT_EQ(Pass(), (Told{{2, 1}}));
    // The pass clears the flag once the collider has been placed, which is why the next pass
    // leaves it where it is.
    EXPECT_FALSE(a.updatePosition);

    // Half a unit is too little to end the overlap, 0.5 against radii of 2 in total, so only the
    // order of the pair can change.
    a.SetPosition(Vector3(10.5f, 10, 0));
    EXPECT_TRUE(a.updatePosition);
    EXPECT_EQ(Pass(), (Told{{1, 2}})) << "the moved collider is placed again and leads";
    EXPECT_EQ(Pass(), (Told{{1, 2}})) << "an unmoved collider is not placed again";

    b.SetPosition(b.position);
    EXPECT_FALSE(b.updatePosition) << "setting the same position is no move";
    EXPECT_EQ(Pass(), (Told{{1, 2}}));

    // A position written without SetPosition is not seen by the tree until
    // the collider moves: it stays in the cell it was placed in.
    const int cell = b.treeList.getCellIndex();
    b.position = Vector3(130, 130, 0);
    // The hits of this pass are of no interest; it is run to show that it leaves the cell as it
    // was.
    Pass();
    EXPECT_EQ(b.treeList.getCellIndex(), cell);
    // The new position must differ from the one written directly above, or SetPosition would see
    // no move. Far away from a, b now meets nothing.
    b.SetPosition(Vector3(130, 131, 0));
    EXPECT_EQ(Pass(), Told{});
    EXPECT_NE(b.treeList.getCellIndex(), cell);
}

TEST_F(CollisionManagerTest, CollidersOutsideTheTableOrAddedTwiceAreRefused)
{
    TestSupport::LogCapture log;
    // The three types probe both ends of the table: one past the last, one below the first, and
    // one inside. Creating such a circle is allowed; it is AddCollider that refuses it.
    ColliderCircle& beyond = Circle(1, 0, 0, 1, Attributes);
    ColliderCircle& negative = Circle(2, 0, 0, 1, -1);
    ColliderCircle& fine = Circle(3, 0, 0, 1, Black);
    EXPECT_FALSE(manager->AddCollider(beyond));
    EXPECT_FALSE(manager->AddCollider(negative));
    EXPECT_TRUE(manager->AddCollider(fine));
    EXPECT_FALSE(manager->AddCollider(fine));
    EXPECT_EQ(manager->colliders.size(), 1u);
    // A refused collider adds no result object either, so the two lists stay at the same size
    // here.
    EXPECT_EQ(manager->resultList.size(), 1u);
    EXPECT_EQ(beyond.manager(), nullptr);
    // Two refusals for the types and one for the repeated collider make three lines.
    EXPECT_EQ(log.lines.size(), 3u) << "each refusal is logged";

    // Writes with a row or a column outside the table must change nothing. The scan that follows
    // would find an entry set in the wrong place.
    manager->SetAttribute(Attributes, White, true);
    manager->SetAttribute(White, -1, true);
    for (int a = 0; a < manager->attributes.count(); ++a) {
        for (int b = 0; b < manager->attributes.count(); ++b) {
            EXPECT_FALSE(manager->attributes(a, b));
        }
    }
    // A type moved outside the table after it was added reacts to nothing.
    manager->SetAttribute(Black, Black, true);
    // Only half a unit from `fine`, so the pair counts as one hit until the type of the partner
    // changes.
    ColliderCircle& partner = Circle(4, 0.5f, 0, 1, Black);
    manager->AddCollider(partner);
    EXPECT_EQ(Pass().size(), 1u);
    // The partner stays registered and still overlaps. The pair is dropped in both directions, so
    // `fine` is not told of it either.
    partner.attributeType = 99;
    EXPECT_EQ(Pass(), Told{});
}

TEST_F(CollisionManagerTest, ResultsAreReusedAndGrowWithTheHitsOfAPass)
{
    manager->SetAttribute(White, White, true);
    // The centres run from 20.0 to 20.4. Even the outermost two are 0.4 apart with radii adding up
    // to 2, so five circles give 5 * 4 / 2 = 10 pairs.
    for (int i = 0; i < 5; ++i) {
        manager->AddCollider(Circle(i + 1, 20.0f + static_cast<float>(i) * 0.1f, 20, 1));
    }
    EXPECT_EQ(manager->resultList.size(), 5u);
    EXPECT_EQ(Pass().size(), 10u) << "every pair of five overlapping circles";
    EXPECT_GE(manager->resultList.size(), 11u) << "one result per hit and a spare";
    // Hits fill the list from the front without gaps, so the first ten entries are the ten hits.
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(manager->resultList[static_cast<std::size_t>(i)].isHit);
    }
    // Ids 1 to 5 go to x = 10, 20, 30, 40 and 50. Steps of 10 against radii of 2 in total leave no
    // overlap.
    for (auto& circle : circles) {
        circle->SetPosition(Vector3(static_cast<float>(circle->uniqId) * 10.0f, 50, 0));
    }
    EXPECT_EQ(Pass(), Told{});
    for (const auto& result : manager->resultList) {
        EXPECT_FALSE(result.isHit) << "every result starts the pass cleared";
    }
}

TEST_F(CollisionManagerTest, CollidersAddedOrRemovedInACallbackTakeEffectSafely)
{
    manager->SetAttribute(White, White, true);
    // Made first so that it sits in circles[0], the slot the callback below resets.
    ColliderCircle& c = Circle(3, 42, 40, 2);
    ColliderCircle& a = Circle(1, 40, 40, 2);
    ColliderCircle& b = Circle(2, 41, 40, 2);
    manager->AddCollider(c);
    manager->AddCollider(a);
    manager->AddCollider(b);
    // Built before the pass but not yet added. It overlaps the other three, so a missing hit
    // cannot be blamed on its distance.
    ColliderCircle& late = Circle(4, 40, 41, 2);

    // Placed c, a, b: b leads the cell, so the pairs run (b, a), (b, c),
    // (a, c). At the first, b adds a newcomer and destroys c; the pairs
    // with c that follow are skipped.
    bool acted = false;
    for (ColliderCircle* circle : {&a, &b, &c}) {
        // `circle` is captured by value because the loop variable is gone by the time the callback
        // runs. The 0 stands in for the partner, which is not looked up here.
        circle->onCollision = {life, [&, circle](CollisionResult&) {
                                   told.push_back({circle->uniqId, 0});
                                   // The guard lets this happen once; a second run would add the
                                   // newcomer again and be refused.
                                   if (!acted && circle == &b) {
                                       acted = true;
                                       EXPECT_TRUE(manager->AddCollider(late));
                                       // Destroys c while the manager is still walking the pairs.
                                       // The callback being run belongs to b, so it does not
                                       // destroy itself.
                                       circles[0].reset();
                                   }
                               }};
    }
    late.onCollision = {life, [&](CollisionResult&) { told.push_back({4, 0}); }};
    manager->OnUpdate();
    EXPECT_TRUE(acted);
    EXPECT_EQ(told, (Told{{2, 0}})) << "nothing more with c, nothing yet with the newcomer";
    // Three were added, c went and the newcomer came: a, b and `late` remain.
    ASSERT_EQ(manager->colliders.size(), 3u);
    EXPECT_EQ(std::count(manager->colliders.begin(), manager->colliders.end(), &late), 1);

    told.clear();
    manager->OnUpdate();
    EXPECT_EQ(told.size(), 3u) << "a, b and the newcomer overlap: three pairs, each told once";

    // A collider that takes itself out in its own callback is told nothing
    // more in that pass.
    int calls = 0;
    b.onCollision = {life, [&](CollisionResult&) {
                         ++calls;
                         manager->RemoveCollider(b);
                     }};
    // Emptied so that calls to b are the only ones that can happen. The pairs of a and `late`
    // still overlap but have nobody to tell.
    a.onCollision = {};
    late.onCollision = {};
    manager->SetAttribute(White, White, true);
    manager->OnUpdate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(manager->colliders.size(), 2u);
    EXPECT_EQ(b.manager(), nullptr);
    // A cell index of -1 means that the collider is in no cell of the tree.
    EXPECT_EQ(b.treeList.getCellIndex(), -1);
}

TEST_F(CollisionManagerTest, ColliderAndManagerLetGoOfEachOtherWhicheverGoesFirst)
{
    manager->SetAttribute(White, White, true);
    ColliderCircle& a = Circle(1, 60, 60, 1);
    manager->AddCollider(a);
    manager->AddCollider(Circle(2, 60, 60.5f, 1));
    Pass();
    // Destroys the second circle without RemoveCollider; the collider has to leave the manager by
    // itself.
    circles[1].reset();
    EXPECT_EQ(manager->colliders.size(), 1u);
    EXPECT_EQ(Pass(), Told{});

    // Kept out of `circles` so that the test itself can destroy it, after the manager is gone.
    auto survivor = std::make_unique<ColliderCircle>(1, 1, 1);
    manager->AddCollider(*survivor);
    ASSERT_EQ(survivor->manager(), manager);
    // The other order: the manager goes while two colliders are still registered. The links are
    // checked after a step of the world, and `manager` is not used again in this test.
    manager->gameObject().Destroy();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(survivor->manager(), nullptr);
    EXPECT_EQ(survivor->treeList.getCellIndex(), -1);
    EXPECT_EQ(a.manager(), nullptr);
    survivor.reset(); // nothing left to tell
}

TEST_F(CollisionManagerTest, InitializeAgainPlacesTheCollidersInTheNewWorld)
{
    manager->SetAttribute(White, White, true);
    ColliderCircle& a = Circle(1, 500, 500, 1);
    ColliderCircle& b = Circle(2, 501, 500, 1);
    manager->AddCollider(a);
    manager->AddCollider(b);
    EXPECT_EQ(Pass().size(), 1u) << "outside the default world they still meet, clamped to its edge";
    // Neither collider is added again: Initialize keeps those it has and puts them into the new
    // tree.
    manager->Initialize(Attributes, {400, 400, 200, 200});
    manager->SetAttribute(White, White, true);
    // Looked at before the next pass, so the collider must be in a cell as soon as Initialize
    // returns.
    EXPECT_NE(a.treeList.getCellIndex(), -1);
    EXPECT_EQ(Pass().size(), 1u);
}

// The pairs a brute-force all-pairs test finds, by collider index.
std::set<std::pair<int, int>> BruteForce(const std::vector<std::unique_ptr<ColliderCircle>>& set)
{
    std::set<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < set.size(); ++i) {
        // Starting behind i leaves out a circle paired with itself and visits each pair once, with
        // the lower index first.
        for (std::size_t j = i + 1; j < set.size(); ++j) {
            CollisionResult result;
            // The two circles are handed over directly, with neither the tree nor the attribute
            // table in between.
            CollisionCalculater::Calc(result, *set[i], *set[j]);
            if (result.isHit) {
                pairs.emplace(set[i]->uniqId, set[j]->uniqId);
            }
        }
    }
    return pairs;
}

TEST(CollisionPropertyTest, TheQuadtreeFindsExactlyThePairsOfABruteForceTest)
{
    Engine::Log::SetQuiet(true);
    Engine::World world;
    Engine::Lifetime life;
    constexpr int Owners = 90;
    // Created once and shared by the layouts of the different seeds. Circle i belongs to owner i,
    // so an owner's index is also the circle's id.
    std::vector<Engine::GameObject*> owners;
    for (int i = 0; i < Owners; ++i) {
        owners.push_back(&Engine::GameObject::Create("owner"));
    }
    const auto indexOf = [&owners](const CollisionResult& result) {
        for (std::size_t i = 0; i < owners.size(); ++i) {
            if (result.parent.Get() == owners[i]) {
                return static_cast<int>(i);
            }
        }
        // An unknown owner becomes -1. That yields a pair the brute-force search cannot contain,
        // so the comparison fails instead of passing it over.
        return -1;
    };

    for (unsigned seed = 1; seed <= 2000; ++seed) {
        // Seeded afresh for each layout, so the seed printed with a failure leads back to that
        // layout.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        // Gives 2 to 89 circles: the remainder runs from 0 to 87. That stays below the 90 owners.
        const int count = 2 + static_cast<int>(random() % (Owners - 2));
        // Mostly inside the default world, some beyond its edges; radii from
        // specks to a fifth of the world.
        const auto coordinate
            = [&] { return unit(random) < 0.1f ? -60.0f + unit(random) * 260.0f : -10.0f + unit(random) * 148.0f; };
        // Multiplying two draws favours small radii: 0.5 and 0.5 give 0.2 + 0.25 * 30 = 7.7.
        const auto radius
            = [&] { return unit(random) < 0.2f ? unit(random) * 0.5f : 0.2f + unit(random) * unit(random) * 30.0f; };

        CollisionManager& manager = CollisionManager::Instance();
        // A table of one type. The circles keep their default type, which has to be 0 for
        // AddCollider to accept them.
        manager.Initialize(1);
        manager.SetAttribute(0, 0, true);
        // Destroyed at the end of each seed, which takes its circles out of the shared manager
        // before the next seed begins.
        std::vector<std::unique_ptr<ColliderCircle>> set;
        std::set<std::pair<int, int>> found;
        for (int i = 0; i < count; ++i) {
            float x = coordinate();
            float y = coordinate();
            const float r = radius();
            // The first circle has no other to refer to, and the remainder below would divide by
            // zero.
            if (i > 0 && unit(random) < 0.1f) {
                // On another's centre, or touching it exactly along an axis.
                const ColliderCircle& other = *set[random() % set.size()];
                // For radii of 3 and 2 the centres end up 5 apart, right on the border between hit
                // and miss. Tree and brute force must decide such a pair alike.
                x = other.position.x + (unit(random) < 0.5f ? 0.0f : other.radius() + r);
                y = other.position.y;
            }
            auto circle = std::make_unique<ColliderCircle>(x, y, r);
            circle->uniqId = i;
            circle->parent = owners[static_cast<std::size_t>(i)];
            circle->onCollision = {life, [&found, &indexOf, i](CollisionResult& result) {
                                       const int other = indexOf(result);
                                       // Either side may be the one told. Sorting the two ids
                                       // gives the low-high form that BruteForce uses, and a
                                       // failed insert shows that the pair had already been
                                       // reported.
                                       EXPECT_TRUE(found.insert(std::minmax(i, other)).second) << "reported twice";
                                   }};
            ASSERT_TRUE(manager.AddCollider(*circle));
            set.push_back(std::move(circle));
        }
        // The first pass places the whole set; the second must also be right when only the moved
        // circles are placed again.
        for (int pass = 0; pass < 2; ++pass) {
            found.clear();
            manager.OnUpdate();
            ASSERT_EQ(found, BruteForce(set)) << "seed " << seed << ", pass " << pass << ", " << count << " circles";
            // Some move before the next pass.
            for (auto& circle : set) {
                // About a third of the circles move, by up to 10 units along each axis. That can
                // carry them into other cells or past the edge.
                if (unit(random) < 0.3f) {
                    circle->SetPosition(
                        circle->position + Vector3(unit(random) * 20.0f - 10.0f, unit(random) * 20.0f - 10.0f, 0));
                }
            }
        }
    }
}

} // namespace
