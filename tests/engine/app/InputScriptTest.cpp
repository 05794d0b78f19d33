/*
 * Input scripts are text with one action a line, starting with a frame number; Parse turns them
 * into events sorted by frame, and Play hands the events of a given frame to the input. The tests
 * cover the expansion of actions into events, the error messages, and the path from a script to
 * what the input reports. Queued events become visible at the next BeginFrame, so each Play has to
 * come before it.
 */
#include "engine/app/InputScript.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace {

using Engine::Input;
using Engine::InputScript;
using Kind = InputScript::Event::Kind;

TEST(InputScriptTest, LinesBecomeEventsAtTheirFramesInGuiSpace)
{
    std::vector<InputScript::Event> events;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("# open the menu\n"
                                   "30 tap 55 30\n"
                                   "\n"
                                   "  40 text 50 points  # the rest of the line\n"
                                   "41 key Return\r\n"
                                   "31 tap 100 1136\n",
        events, error))
        << error;
    // Each tap gives a down and, one frame later, an up, and the key also gives two events: 2 + 2
    // + 1 + 2 = 7. The tap at 31 is written last in the script but is sorted in before the text at
    // 40.
    ASSERT_EQ(events.size(), 7u);
    const float height = static_cast<float>(Engine::Screen::DesignHeight);
    EXPECT_EQ(events[0].frame, 30);
    EXPECT_EQ(events[0].kind, Kind::TouchDown);
    EXPECT_EQ(events[0].position, Engine::Vector2(55.0f, height - 30.0f)) << "y counted from the top";
    EXPECT_EQ(events[1].frame, 31);
    EXPECT_EQ(events[1].kind, Kind::TouchUp) << "the first tap lifts before the second lands";
    EXPECT_EQ(events[2].frame, 31);
    EXPECT_EQ(events[2].kind, Kind::TouchDown);
    // A y of 1136 from the top is the bottom edge, 0 once flipped.
    EXPECT_EQ(events[2].position.y, 0.0f);
    EXPECT_EQ(events[4].kind, Kind::Text);
    EXPECT_EQ(events[4].text, "50 points") << "trailing blanks are not typed";
    EXPECT_EQ(events[5].kind, Kind::KeyDown);
    EXPECT_EQ(events[5].key, Input::Key::Return);
    EXPECT_EQ(events[6].frame, 42);
}

TEST(InputScriptTest, MistakesNameTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    };
    const std::vector<Case> cases{
        {"0 tap 1 2", "line 1: \"0\" is not a frame number"},
        {"\nsoon tap 1 2", "line 2: \"soon\""},
        {"5 tap 1", "line 1: a tap takes a position"},
        {"5 tap 1 2 3", "line 1: a tap takes a position"},
        {"5 text", "line 1: text needs something to type"},
        {"5 key Enter", "line 1: \"Enter\" is not a key name"},
        {"5 swipe 1 2", "line 1: \"swipe\" is not an action"},
    };
    for (const Case& c : cases) {
        std::vector<InputScript::Event> events;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.script, events, error)) << c.script;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.script << ": " << error;
    }
}

TEST(InputScriptTest, PlayQueuesTheEventsOfOneFrameIntoTheInput)
{
    Engine::World world;
    std::vector<InputScript::Event> events;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("2 tap 10 20\n2 text hi", events, error));
    // Nothing in the script is due at frame 1, so the input must stay empty.
    InputScript::Play(events, 1);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    InputScript::Play(events, 2);
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Input::TouchPhase::Began);
    EXPECT_EQ(Input::inputString(), "hi");
    InputScript::Play(events, 3);
    Input::BeginFrame();
    // The up that belongs to the tap at frame 2 arrives at frame 3, and the touch is still listed
    // for the frame in which it ends.
    EXPECT_EQ(Input::GetTouch(0).phase, Input::TouchPhase::Ended);
}

} // namespace
