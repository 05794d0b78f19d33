/*
 * Checks how pointer input finds its target and what the target then receives. Some tests cast a
 * ray straight away through HitNames and look at the order of the hits, or at how canvas groups
 * and masks filter them. Others inject mouse or touch input, run frames and count the clicks and
 * events that reach buttons and triggers. All of them share the one event system made by the
 * fixture, which is the first in its world and therefore the one that answers global queries.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/EventSystemQuery.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/LogCapture.h"

namespace Engine::UiTest {
namespace {

class EventSystemTests : public UiFixture {
protected:
    EventSystemTests()
        : events(world.CreateObject("EventSystem").AddComponent<EventSystem>())
    {
    }

    // Builds an element that a raycast can hit; a bare rectangle without a graphic does not show
    // up among the hits. The position counts from the parent's lower left corner.
    Image& MakeImage(const std::string& name, GameObject& parent, float x, float y, float w, float h)
    {
        RectTransform& rect = MakeRect(name, parent, x, y, w, h);
        return rect.gameObject().AddComponent<Image>();
    }

    // Queries the event system directly, so no frame has to run between changing the scene and
    // asking. The names keep the order of the hits, topmost first.
    std::vector<std::string> HitNames(Vector2 at) const
    {
        std::vector<std::string> names;
        for (const auto& hit : events.RaycastAll(at)) {
            names.push_back(hit.gameObject->name);
        }
        return names;
    }

    EventSystem& events;
};

TEST_F(EventSystemTests, TopmostHitComesFirstByCanvasOrderThenHierarchy)
{
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 5);
    // Made before the elements of the low canvas and still expected in front of them, because the
    // canvas order is compared before the place in the hierarchy.
    MakeImage("HighBack", high.gameObject(), 0, 0, 200, 200);
    MakeImage("LowBack", low.gameObject(), 0, 0, 300, 300);
    Image& lowFront = MakeImage("LowFront", low.gameObject(), 0, 0, 100, 100);
    MakeImage("LowChild", lowFront.gameObject(), 0, 0, 50, 50);

    // Within one canvas a child lies above its parent and a later sibling above an earlier one,
    // hence LowChild, LowFront, LowBack. At (250, 250) only the 300 wide LowBack is left.
    EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"HighBack", "LowChild", "LowFront", "LowBack"}));
    EXPECT_EQ(HitNames({250, 250}), (std::vector<std::string>{"LowBack"}));
    EXPECT_TRUE(HitNames({400, 400}).empty());

    // Equal sort orders: the canvas made later lies on top.
    high.sortingOrder = 0;
    EXPECT_EQ(HitNames({25, 25}).front(), "HighBack");
}

TEST_F(EventSystemTests, InactiveObjectsGroupsThatDoNotBlockAndNonTargetsAreNotHit)
{
    Canvas& canvas = MakeCanvas();
    Image& back = MakeImage("Back", canvas.gameObject(), 0, 0, 300, 300);
    Image& hidden = MakeImage("Hidden", canvas.gameObject(), 0, 0, 100, 100);
    Image& panel = MakeImage("Panel", canvas.gameObject(), 0, 0, 200, 200);
    Image& inPanel = MakeImage("InPanel", panel.gameObject(), 0, 0, 50, 50);
    // The last sibling, as large as Back, so it would head the lists below if it still counted as
    // a raycast target.
    Image& decoration = MakeImage("Decoration", canvas.gameObject(), 0, 0, 300, 300);
    decoration.raycastTarget = false;
    hidden.gameObject().SetActive(false);
    CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
    // The group sits on Panel but also covers InPanel below it, so both drop out of the hits and
    // Back shows through.
    group.blocksRaycasts = false;

    EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"Back"}));
    group.blocksRaycasts = true;
    EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"InPanel", "Panel", "Back"}));
    // A child group that ignores its parents can take hits again.
    group.blocksRaycasts = false;
    CanvasGroup& own = inPanel.gameObject().AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_EQ(HitNames({25, 25}), (std::vector<std::string>{"InPanel", "Back"}));
    // A disabled graphic takes no hits either.
    back.enabled = false;
    // Back is the only raycast target that reaches this point, so switching it off has to leave
    // the list empty.
    EXPECT_EQ(HitNames({250, 250}), std::vector<std::string>{});
}

// The leaf carries no group of its own, so the answers come from the groups above it. Alphas
// multiply, 0.5 * 0.5 = 0.25, while a single group that is not interactable is enough to forbid
// interaction.
TEST_F(EventSystemTests, CanvasGroupsCombineDownTheHierarchy)
{
    Canvas& canvas = MakeCanvas();
    GameObject& outer = MakeRect("Outer", canvas.gameObject(), 0, 0, 100, 100).gameObject();
    GameObject& inner = MakeRect("Inner", outer, 0, 0, 50, 50).gameObject();
    GameObject& leaf = MakeRect("Leaf", inner, 0, 0, 10, 10).gameObject();
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    outerGroup.alpha = 0.5f;
    innerGroup.alpha = 0.5f;
    outerGroup.interactable = false;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(leaf));
    // Ends the combination at the inner group: only its own alpha of 0.5 counts, and the outer
    // group's ban on interaction no longer reaches the leaf.
    innerGroup.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(leaf));
    // The alpha is 0.5 again, but now it comes from the outer group. A disabled group also loses
    // its power to shut out its parents, so the outer ban on interaction is back.
    innerGroup.enabled = false;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f) << "a disabled group counts for nothing";
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(leaf));
}

TEST_F(EventSystemTests, RectMaskClipsHitsOfItsChildren)
{
    Canvas& canvas = MakeCanvas();
    RectTransform& viewport = MakeRect("Viewport", canvas.gameObject(), 0, 0, 100, 100);
    viewport.gameObject().AddComponent<RectMask2D>();
    // The image is 400 high in a viewport of 100, so the point at height 150 lies inside the image
    // and outside the mask. The viewport has no graphic and is not listed itself.
    MakeImage("Long", viewport.gameObject(), 0, 0, 100, 400);
    EXPECT_EQ(HitNames({50, 50}), (std::vector<std::string>{"Long"}));
    EXPECT_TRUE(HitNames({50, 150}).empty()) << "the part scrolled out of view is not hit";
}

TEST_F(EventSystemTests, ButtonClicksOnceThroughInjectedMouseInput)
{
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Button", canvas.gameObject(), 100, 100, 200, 80);
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener(Engine::Unowned([&clicks] { ++clicks; }));
    Step();

    Click({150, 140});
    EXPECT_EQ(clicks, 1);

    // Pressed on the button, released elsewhere: no click.
    Input::PushMouseMove({150, 140});
    Input::PushMouseButton(0, true);
    Step();
    EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
    // The move and the release are handled in the same frame, and the release must count at the
    // new position, away from the button.
    Input::PushMouseMove({500, 500});
    Input::PushMouseButton(0, false);
    Step();
    EXPECT_EQ(clicks, 1);

    // Not interactable, or under a group that is not: no click.
    button.interactable = false;
    Click({150, 140});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.currentState(), Selectable::State::Disabled);
    // The button is made interactable again so that only the group on the canvas can be what stops
    // the next click.
    button.interactable = true;
    canvas.gameObject().AddComponent<CanvasGroup>().interactable = false;
    Click({150, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTests, ButtonUnderAnotherElementIsNotClickedAndTintFollowsTheState)
{
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Button", canvas.gameObject(), 100, 100, 200, 80);
    Button& button = image.gameObject().AddComponent<Button>();
    // Without a fade the tint takes its target colour at once, so it can be compared after a frame
    // or two.
    button.colors.fadeDuration = 0.0f;
    int clicks = 0;
    button.onClick.AddListener(Engine::Unowned([&clicks] { ++clicks; }));
    // Made after the button on the same canvas, so it lies on top. It has no click handler and
    // still takes the hit, which does not pass through to the button below.
    Image& cover = MakeImage("DialogCover", canvas.gameObject(), 0, 0, 640, 1136);

    Click({150, 140});
    EXPECT_EQ(clicks, 0) << "a full-screen cover above swallows the tap";
    cover.gameObject().SetActive(false);

    Input::PushMouseMove({150, 140});
    Step();
    Step();
    EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);
    // The state is shown through tintColor, a field apart from color, so a button can change its
    // look without overwriting the colour set on the image.
    EXPECT_NEAR(image.tintColor.r, button.colors.highlightedColor.r, 1e-4f);
    button.interactable = false;
    Step();
    EXPECT_NEAR(image.tintColor.a, button.colors.disabledColor.a, 1e-4f);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f) << "the author's colour is left alone";
}

TEST_F(EventSystemTests, TouchTapClicksAndTheFingerLeavesNothingHovered)
{
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Button", canvas.gameObject(), 100, 100, 200, 80);
    Button& button = image.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener(Engine::Unowned([&clicks] { ++clicks; }));
    Input::PushTouch(0, Input::TouchPhase::Began, {120, 120});
    Step();
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_EQ(EventSystemQuery::Current()->RaycastCount({120, 120}), 1);
    Input::PushTouch(0, Input::TouchPhase::Ended, {120, 120});
    Step();
    EXPECT_EQ(clicks, 1);
    // A mouse keeps its position after a click, but a lifted finger has none, so nothing may stay
    // hovered once the touch has ended.
    EXPECT_EQ(events.pointer().pointerEnter.Get(), nullptr);
}

TEST_F(EventSystemTests, NothingIsHoveredBeforeAMouseShowsUp)
{
    Canvas& canvas = MakeCanvas();
    // Covers the origin on purpose: a pointer position that merely defaulted to (0, 0) would hover
    // this image in the first frame.
    Image& corner = MakeImage("Corner", canvas.gameObject(), 0, 0, 100, 100);
    Step();
    EXPECT_EQ(events.pointer().pointerEnter.Get(), nullptr) << "a pointer never seen is not at the origin";
    Input::PushMouseMove({10, 10});
    Step();
    EXPECT_EQ(events.pointer().pointerEnter.Get(), &corner.gameObject());
}

TEST_F(EventSystemTests, EventTriggerGetsDownUpClickAndADragThatIsNoClick)
{
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage("Pad", canvas.gameObject(), 0, 0, 400, 400);
    EventTrigger& trigger = image.gameObject().AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    using Type = IPointerEventHandler::Type;
    const std::pair<Type, const char*> kinds[] = {{Type::PointerDown, "down"}, {Type::PointerUp, "up"},
        {Type::PointerClick, "click"}, {Type::BeginDrag, "begin"}, {Type::Drag, "drag"}, {Type::EndDrag, "end"}};
    for (const auto& [type, name] : kinds) {
        // Each listener holds its own copy of the label and appends to the shared list, so the
        // list shows the order across all event types.
        trigger.AddListener(
            type, Engine::Unowned([&seen, label = std::string(name)](PointerEventData&) { seen.push_back(label); }));
    }
    // The loop registered PointerDown first, so its entry is at the front and asking for it again
    // must return that same entry.
    EXPECT_EQ(&trigger.FindOrAddEntry(Type::PointerDown), &trigger.triggers.front()) << "no second entry for a type";

    Click({50, 50});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));

    seen.clear();
    Input::PushMouseMove({50, 50});
    Input::PushMouseButton(0, true);
    Step();
    // Five units from the press is still too little to start a drag; the next move, 70 from the
    // press, is enough.
    Input::PushMouseMove({50, 55});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down"})) << "below the drag threshold";
    Input::PushMouseMove({50, 120});
    Step();
    Input::PushMouseMove({50, 150});
    Step();
    Input::PushMouseButton(0, false);
    Step();
    // The move that crosses the threshold sends both begin and drag, and the second move sends
    // another drag. On release up comes before end, and click is missing because a drag took
    // place.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));
}

TEST_F(EventSystemTests, OneEventSystemAnswersTheQuerySeamUntilItIsDestroyed)
{
    // The capture has to exist before the second event system is added, or its message would not
    // be recorded.
    TestSupport::LogCapture log;
    EXPECT_EQ(EventSystemQuery::Current(), &events);
    EventSystem& second = world.CreateObject("Second").AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), &events);
    EXPECT_TRUE(log.Has("There are 2 event systems in the scene; only the first one sends pointer events"));

    Canvas& canvas = MakeCanvas();
    MakeImage("Panel", canvas.gameObject(), 0, 0, 100, 100);
    Input::PushMouseMove({10, 10});
    Step();
    EXPECT_TRUE(EventSystemQuery::Current()->IsPointerOverElement());
    Input::PushMouseMove({200, 200});
    Step();
    EXPECT_FALSE(EventSystemQuery::Current()->IsPointerOverElement());

    // Both are destroyed so that neither is left to answer, and the destruction is complete once
    // the frame has run. From then on the checks use the static accessors and not the fixture's
    // reference.
    events.gameObject().Destroy();
    second.gameObject().Destroy();
    Step();
    EXPECT_EQ(EventSystemQuery::Current(), nullptr);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

} // namespace
} // namespace Engine::UiTest
