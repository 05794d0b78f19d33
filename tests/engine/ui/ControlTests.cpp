/*
 * Drives the text input field and the scroll view with injected text, keys and mouse events, then
 * checks the state they settle in. Each fixture builds its scene in the constructor: an event
 * system to route the pointer, a canvas, and the control with the objects it refers to. Input is
 * only queued by the Push calls and takes effect when a frame runs, so the helpers push first and
 * then step. Listeners record what the field reports, while the scroll tests read the content's
 * anchored position and velocity directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UiTest {
namespace {

class InputFieldTests : public UiFixture {
protected:
    InputFieldTests()
    {
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
        Canvas& canvas = MakeCanvas();
        RectTransform& box = MakeRect("Field", canvas.gameObject(), 100, 500, 400, 60);
        // The image spans 100..500 by 500..560, so the tests' click at (200, 530) lands inside it.
        box.gameObject().AddComponent<Image>();
        field = &box.gameObject().AddComponent<InputField>();
        RectTransform& label = MakeRect("Text", box.gameObject(), 0, 0, 400, 60);
        field->textComponent = &label.gameObject().AddComponent<Text>();
        RectTransform& hint = MakeRect("Placeholder", box.gameObject(), 0, 0, 400, 60);
        Text& hintText = hint.gameObject().AddComponent<Text>();
        hintText.text = "Name";
        field->placeholder = &hintText;
        // Both listeners append to the fixture's vectors, so a test can check the number and order
        // of notifications as well as the final text.
        field->onValueChanged.AddListener(
            Engine::Unowned([this](const std::string& value) { changes.push_back(value); }));
        field->onEndEdit.AddListener(Engine::Unowned([this](const std::string& value) { ends.push_back(value); }));
        // A second click target away from the field, covering 100..200 on both axes, for ending an
        // edit by pressing something else.
        MakeRect("Elsewhere", canvas.gameObject(), 100, 100, 100, 100).gameObject().AddComponent<Image>();
    }

    // Pushes the whole string at once and runs one frame, so a string is reported as one change:
    // typing "ab" yields "ab", not "a" and then "ab".
    void Type(const std::string& utf8)
    {
        Input::PushText(utf8);
        Step();
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTests, ClickFocusesTypingBackspaceAndReturnEndTheEdit)
{
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "typing without focus goes nowhere";

    Click({200, 530});
    ASSERT_TRUE(field->isFocused());
    Type("ab");
    Type("日本");
    EXPECT_EQ(field->text(), "ab日本");
    // Backspace arrives as a character in the text stream. Each of the two Japanese characters
    // takes three bytes in UTF-8, so this one key must shorten the string from 8 bytes to 5.
    Type("\b");
    EXPECT_EQ(field->text(), "ab日") << "backspace removes a whole character";
    EXPECT_EQ(field->textComponent->text, "ab日");
    EXPECT_FALSE(field->placeholder->enabled);
    // The exact comparison also proves that the text typed before the focus raised no
    // notification.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "ab日本", "ab日"}));

    Input::PushKey(Input::Key::Return, true);
    Step();
    // The edit has ended on the key going down. The release is queued so that Return does not stay
    // held during the rest of the test.
    Input::PushKey(Input::Key::Return, false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"ab日"}));

    // A line feed in the typed text ends the edit too, keeping what came before.
    Click({200, 530});
    Type("x\ny");
    EXPECT_EQ(field->text(), "ab日x");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "ab日x");
}

TEST_F(InputFieldTests, PressElsewhereEndsTheEditAndEmptyTextShowsThePlaceholder)
{
    Click({200, 530});
    Type("\b\b");
    EXPECT_TRUE(changes.empty()) << "backspace on empty text changes nothing";
    Type("q");
    Click({150, 150});
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"q"}));
    field->SetText("");
    Step();
    EXPECT_TRUE(field->placeholder->enabled);
}

TEST_F(InputFieldTests, ContentTypeAndCharacterLimitFilterTypedAndSetText)
{
    // One row is run twice, typed and set from code, and must keep the same text both ways. A
    // limit of 0 means no limit.
    struct Case {
        InputField::ContentType type;
        int limit;
        std::string typed;
        std::string kept;
    };
    // The limit counts characters, not bytes: the second row keeps three Japanese characters,
    // which are nine bytes. For integers the leading minus stays while the letter and the later
    // minus are dropped, so "-12a3-4" becomes "-1234".
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "a b\tc", "a bc"},
        {InputField::ContentType::Standard, 3, "日本語です", "日本語"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-4", "-1234"},
        {InputField::ContentType::Alphanumeric, 0, "ab-C 9_ü", "abC9"},
        {InputField::ContentType::Alphanumeric, 2, "abc", "ab"},
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Empties the field first, since typing appends and would otherwise add to what the
        // previous row left.
        field->SetText("");
        Click({200, 530});
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "typed " << c.typed;
        // Focus is dropped before the text is set, so the second check covers the setter alone. It
        // replaces the typed text rather than adding to it.
        field->DeactivateInputField();
        field->SetText(c.typed);
        EXPECT_EQ(field->text(), c.kept) << "set " << c.typed;
    }
}

// Sets up a vertical list in a view that spans 100..400 by 300..700. The content is 1200 high and
// the view 400, which leaves 800 to scroll: an anchored y of 0 shows the top of the list and 800
// shows its bottom.
class ScrollRectTests : public UiFixture {
protected:
    ScrollRectTests()
    {
        world.CreateObject("EventSystem").AddComponent<EventSystem>();
        Canvas& canvas = MakeCanvas();
        RectTransform& view = MakeRect("ScrollView", canvas.gameObject(), 100, 300, 300, 400);
        view.gameObject().AddComponent<Image>();
        view.gameObject().AddComponent<RectMask2D>();
        scroll = &view.gameObject().AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // A list of 1200 hanging from the view's top edge.
        content = &MakeRect("Content", view.gameObject(), 0, 0, 0, 0);
        // Anchored along the view's top edge with the pivot on the content's own top edge. The
        // zero width is added to the anchored span, so the content is as wide as the view, and a
        // growing y moves it up.
        content->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1200});
        scroll->content = content;
        // The row is the topmost 100 of the content, so before any scrolling it lies at 600..700
        // on screen.
        RectTransform& row = MakeRect("Row", content->gameObject(), 0, 1100, 300, 100);
        row.gameObject().AddComponent<Image>();
        Step();
    }

    /// Drags from `from` to `to` in `steps` frames and lets go.
    void Drag(Vector2 from, Vector2 to, int steps)
    {
        Input::PushMouseMove(from);
        Input::PushMouseButton(0, true);
        Step();
        // Starts at 1 because the press already happened at `from`, and ends exactly on `to`. A
        // drag of 200 in 10 steps moves the pointer 20 each frame, which is what gives the content
        // a speed at release.
        for (int i = 1; i <= steps; ++i) {
            Input::PushMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Step();
        }
        Input::PushMouseButton(0, false);
        Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTests, DragMovesTheContentAndInertiaCarriesItOn)
{
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f) << "a list starts at its top";
    Drag({250, 400}, {250, 600}, 10);
    const float released = content->anchoredPosition.y;
    EXPECT_GT(released, 190.0f);
    EXPECT_TRUE(scroll->velocity.y > 0.0f);
    Step(30);
    EXPECT_GT(content->anchoredPosition.y, released + 20.0f) << "inertia keeps it moving";
    Step(600);
    EXPECT_EQ(scroll->velocity.y, 0.0f) << "and dies away";
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTests, ElasticSpringsBackAndClampedNeverLeaves)
{
    // Pull the top of the list down past the view's top edge.
    Drag({250, 600}, {250, 400}, 5);
    EXPECT_LT(content->anchoredPosition.y, 0.0f);
    EXPECT_GT(content->anchoredPosition.y, -200.0f) << "over-pulling moves less than the pointer";
    Step(120);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f) << "springs back to the edge";

    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag({250, 600}, {250, 400}, 5);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
    // The pointer covers only 700 of the 800 units, so inertia has to bring the content the rest
    // of the way during the frames that follow. The drag also goes on after the pointer has left
    // the view at 700.
    Drag({250, 400}, {250, 1100}, 5);
    Step(300);
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.01f) << "stops at the bottom of the list";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTests, NormalizedPositionSetsAndReadsBack)
{
    const float positions[] = {0.0f, 0.25f, 1.0f};
    for (float p : positions) {
        scroll->SetVerticalNormalizedPosition(p);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), p, 1e-3f);
        // The normalized position runs against the anchored one: 1 is the top of the list and 0
        // the bottom. For 0.25 the content sits at 0.75 * 800 = 600.
        EXPECT_NEAR(content->anchoredPosition.y, (1.0f - p) * 800.0f, 0.01f);
    }
    scroll->SetVerticalNormalizedPosition(2.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-3f) << "clamped to 0..1";
}

TEST_F(ScrollRectTests, DragOnARowScrollsInsteadOfTappingIt)
{
    int taps = 0;
    RectTransform& row = *content->transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    EventTrigger& trigger = row.gameObject().AddComponent<EventTrigger>();
    trigger.AddListener(
        IPointerEventHandler::Type::PointerClick, Engine::Unowned([&taps](PointerEventData&) { ++taps; }));
    // Without inertia the content stays where the pointer lets go, so the drag from 620 to 680
    // must move it by exactly 60.
    scroll->inertia = false;
    Drag({250, 620}, {250, 680}, 3);
    EXPECT_EQ(taps, 0) << "a drag is not a tap";
    EXPECT_NEAR(content->anchoredPosition.y, 60.0f, 0.01f);
    // The row now shows from 660 up to the view's top edge at 700.
    Click({250, 690});
    EXPECT_EQ(taps, 1);
    // The row itself now reaches from 660 to 760, so this point is inside its rectangle and only
    // the view's mask keeps the click away.
    Click({250, 710});
    EXPECT_EQ(taps, 1) << "the part above the view is masked";
}

} // namespace
} // namespace Engine::UiTest
