/*
 * Drives SdlPlatform with synthetic SDL events and checks what reaches the shared Input state, the
 * pause callback and the quit flag. A test builds an event, queues it through SDL_PushEvent, then
 * runs the pump followed by Input::BeginFrame, after which the Input queries describe that frame.
 * The language tests need no fixture: one passes locale parts to a static mapping function, the
 * other rewrites environment variables and puts them back afterwards.
 */
#include <cstring>
#include <memory>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/SdlPlatform.h"

namespace Engine {
namespace {

// These run without a window: pushed SDL events go through the real pump,
// and with no window the design screen stands for the window (1:1, y flipped).
class SdlPlatformTests : public testing::Test {
protected:
    void SetUp() override
    {
        platform = std::make_unique<SdlPlatform>([](int, const std::string&) {});
        platform->SetPauseCallback([this](bool paused) { pauses.push_back(paused); });
        // Drop whatever the system queued (window-manager noise under Xvfb).
        platform->PumpEvents();
        // Takes up whatever the drained events left in the input, so that a stray press counts for
        // this throwaway frame and does not show as new in the test's first Frame().
        Input::BeginFrame();
    }
    // The pause callback writes to pauses, which is declared after platform and would therefore be
    // destroyed before it. Dropping the platform here makes sure it is gone while pauses and world
    // still exist.
    void TearDown() override { platform.reset(); }

    // SDL_PushEvent copies the event and returns 1 when it was queued, 0 when a filter dropped it
    // and a negative number on error. The ASSERT leaves only this helper; the calling test runs on
    // after a failure.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // The position is in window pixels counted from the top left. windowID stays 0, so the event
    // names no window.
    static SDL_Event MouseButton(bool down, Uint8 button, int x, int y)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    // Only the keycode is filled in and the scancode stays 0, so the key tests hold only while the
    // pump maps by sym. A nonzero repeat marks the auto-repeat of a key that is already held.
    static SDL_Event Key(bool down, SDL_Keycode sym, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = sym;
        return event;
    }

    // Unlike mouse events, touch positions are fractions of the surface from 0 to 1, with y
    // growing downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    static SDL_Event WindowEvent(Uint8 what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    static SDL_Event Plain(Uint32 type)
    {
        SDL_Event event{};
        event.type = type;
        return event;
    }

    // Runs one input frame. The pump has to come first: BeginFrame then makes the gathered events
    // the current frame's, and a second call without new events would already clear the down and
    // up edges. The ASSERT also means that this helper cannot be used once a quit has been
    // requested.
    void Frame()
    {
        ASSERT_TRUE(platform->PumpEvents());
        Input::BeginFrame();
    }

    // The pump feeds the current world's input.
    World world;
    std::unique_ptr<SdlPlatform> platform;
    // One entry for each callback, in order of arrival: true for a pause, false for a resume.
    std::vector<bool> pauses;
};

TEST_F(SdlPlatformTests, MouseButtonsAndPositionsReachInputInDesignPixels)
{
    struct Case {
        Uint8 sdlButton;
        int expected;
    };
    // SDL numbers the buttons left 1, middle 2, right 3, while Input uses left 0, right 1, middle
    // 2. Subtracting one would therefore swap right and middle, which these three cases catch.
    for (const Case& c : {Case{SDL_BUTTON_LEFT, 0}, Case{SDL_BUTTON_RIGHT, 1}, Case{SDL_BUTTON_MIDDLE, 2}}) {
        SCOPED_TRACE(testing::Message() << "SDL button " << int(c.sdlButton));
        Push(MouseButton(true, c.sdlButton, 100, 36));
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonDown(c.expected));
        EXPECT_TRUE(Input::GetMouseButton(c.expected));
        for (int other = 0; other < Input::MouseButtonCount; ++other) {
            if (other != c.expected) {
                EXPECT_FALSE(Input::GetMouseButton(other));
            }
        }
        // Window y 36 from the top is design y 1100 from the bottom.
        EXPECT_FLOAT_EQ(Input::mousePosition().x, 100.0f);
        EXPECT_FLOAT_EQ(Input::mousePosition().y, 1100.0f);

        Push(MouseButton(false, c.sdlButton, 100, 36));
        Frame();
        EXPECT_TRUE(Input::GetMouseButtonUp(c.expected));
        EXPECT_FALSE(Input::GetMouseButton(c.expected));
    }

    // Side buttons have no meaning for the game.
    Push(MouseButton(true, SDL_BUTTON_X1, 5, 5));
    Frame();
    for (int button = 0; button < Input::MouseButtonCount; ++button) {
        EXPECT_FALSE(Input::GetMouseButton(button));
    }

    // Motion alone moves the pointer, with no button involved. Window y 1136 is the bottom edge,
    // so the design y is 1136 - 1136 = 0.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 640;
    motion.motion.y = 1136;
    Push(motion);
    Frame();
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 640.0f);
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 0.0f);
}

TEST_F(SdlPlatformTests, KeysTheGameReadsAreMappedAndOthersIgnored)
{
    struct Case {
        SDL_Keycode sym;
        Input::Key key;
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Input::Key::Escape},
        {SDLK_AC_BACK, Input::Key::Escape},
        {SDLK_SPACE, Input::Key::Space},
        {SDLK_RETURN, Input::Key::Return},
        {SDLK_LSHIFT, Input::Key::LeftShift},
        {SDLK_LEFT, Input::Key::Left},
        {SDLK_RIGHT, Input::Key::Right},
        {SDLK_UP, Input::Key::Up},
        {SDLK_DOWN, Input::Key::Down},
        {SDLK_F1, Input::Key::F1},
    };
    // Each key goes through three frames: the press sets both the down edge and the held state,
    // the repeat leaves only the held state, and the release sets the up edge and clears the held
    // state. Every key ends released, which the check after the loop relies on.
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sym));
        Push(Key(true, c.sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        // Auto-repeat while held must not read as another press.
        Push(Key(true, c.sym, 1));
        Frame();
        EXPECT_FALSE(Input::GetKeyDown(c.key));
        EXPECT_TRUE(Input::GetKey(c.key));
        Push(Key(false, c.sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.key));
        EXPECT_FALSE(Input::GetKey(c.key));
    }

    // Right Shift must not count as LeftShift, and a letter has no key of its own. All keys were
    // released above, so anything held now could only come from these two events.
    Push(Key(true, SDLK_RSHIFT));
    Push(Key(true, SDLK_a));
    Frame();
    for (int key = 0; key < static_cast<int>(Input::Key::Count); ++key) {
        EXPECT_FALSE(Input::GetKey(static_cast<Input::Key>(key))) << key;
    }
}

TEST_F(SdlPlatformTests, TypedTextReachesTheInputString)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event was zeroed, so stopping one byte short of the buffer keeps a terminator at its end
    // whatever the length of the text.
    std::strncpy(event.text.text, "\xE3\x81\x82z", sizeof(event.text.text) - 1); // "あz"
    Push(event);
    Frame();
    EXPECT_EQ(Input::inputString(), "\xE3\x81\x82z");
}

TEST_F(SdlPlatformTests, FingersGetSmallIdsAndDesignPositions)
{
    // SDL ids are arbitrary; the game sees 0, 1, ... in order of touch-down.
    Push(Finger(SDL_FINGERDOWN, 90001, 0.25f, 0.25f));
    Push(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Looks a touch up by its id, so the test does not depend on the order of the touch list. It
    // returns null when the id is absent and is called afresh after each Frame(), because the list
    // changes with the frame.
    const auto touchOf = [](int fingerId) -> const Input::Touch* {
        for (int i = 0; i < Input::touchCount(); ++i) {
            if (Input::GetTouch(i).fingerId == fingerId) {
                return &Input::GetTouch(i);
            }
        }
        return nullptr;
    };
    ASSERT_NE(touchOf(0), nullptr);
    ASSERT_NE(touchOf(1), nullptr);
    EXPECT_EQ(touchOf(0)->phase, Input::TouchPhase::Began);
    // x is 0.25 * 640 = 160. y is flipped to count from the bottom: (1 - 0.25) * 1136 = 852. The
    // second finger at 0.5, 0.5 lands on the centre, 320, 568.
    EXPECT_FLOAT_EQ(touchOf(0)->position.x, 160.0f);
    EXPECT_FLOAT_EQ(touchOf(0)->position.y, 852.0f);
    EXPECT_FLOAT_EQ(touchOf(1)->position.x, 320.0f);
    EXPECT_FLOAT_EQ(touchOf(1)->position.y, 568.0f);

    Push(Finger(SDL_FINGERMOTION, 42, 0.5f, 0.75f));
    Push(Finger(SDL_FINGERUP, 90001, 0.25f, 0.25f));
    Frame();
    ASSERT_NE(touchOf(1), nullptr);
    EXPECT_EQ(touchOf(1)->phase, Input::TouchPhase::Moved);
    // (1 - 0.75) * 1136 = 284.
    EXPECT_FLOAT_EQ(touchOf(1)->position.y, 284.0f);
    // A lifted finger stays in the list, with its id, for the frame in which it ends. Game code
    // can see the Ended phase before the id is reused.
    ASSERT_NE(touchOf(0), nullptr);
    EXPECT_EQ(touchOf(0)->phase, Input::TouchPhase::Ended);

    // The freed id is handed out again to the next finger.
    Push(Finger(SDL_FINGERDOWN, 7, 0.0f, 1.0f));
    Frame();
    ASSERT_NE(touchOf(0), nullptr);
    EXPECT_EQ(touchOf(0)->phase, Input::TouchPhase::Began);
    EXPECT_FLOAT_EQ(touchOf(0)->position.y, 0.0f);
    // This finger sent no event in the frame, so the Moved phase of the frame before must not
    // linger.
    EXPECT_EQ(touchOf(1)->phase, Input::TouchPhase::Stationary);
}

TEST_F(SdlPlatformTests, PauseAndResumeAreReportedOncePerChange)
{
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED)); // restoring from a maximise: no pause was reported
    Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    Push(Plain(SDL_APP_WILLENTERBACKGROUND)); // a second reason while already paused
    Push(Plain(SDL_APP_DIDENTERFOREGROUND));
    Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    Push(Plain(SDL_APP_WILLENTERBACKGROUND));
    Push(Plain(SDL_APP_DIDENTERFOREGROUND));
    Frame();
    // Seven events give four reports: the first restore is silent, the minimise pauses, the
    // background event adds nothing, the foreground and restore pair resumes once, and the last
    // two events pause and resume again. All of them pass within one Frame(), so reporting only
    // the state at the end of the frame would lose changes.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(platform->paused());
}

TEST_F(SdlPlatformTests, QuitRequestStopsThePump)
{
    EXPECT_FALSE(platform->quitRequested());
    Push(Plain(SDL_QUIT));
    // The pump is called directly because Frame() asserts that it returns true.
    EXPECT_FALSE(platform->PumpEvents());
    EXPECT_TRUE(platform->quitRequested());
    EXPECT_FALSE(platform->PumpEvents()) << "a quit request is kept";
}

// The fixture never opens a window, so closing must cope with having none and the fullscreen
// switch has to report false.
TEST_F(SdlPlatformTests, WindowOperationsWithoutAWindowFailQuietly)
{
    platform->CloseWindow();
    EXPECT_EQ(platform->window(), nullptr);
    EXPECT_FALSE(platform->SetFullscreen(true));
    EXPECT_FALSE(platform->OpenURL(""));
}

// For Chinese the script decides the code: CN and SG give zh-Hans, while TW, HK and MO give
// zh-Hant. A script or region inside the language string counts as well, as in zh_TW. For other
// languages the region is cut off, so pt_BR gives pt, and capitals are lowered, so FR gives fr.
TEST(SdlPlatformLanguageTests, LocalesMapToTheLanguageCodesTheGameUses)
{
    struct Case {
        const char* language;
        const char* country;
        const char* expected;
    };
    const Case cases[] = {
        {"ja", "JP", "ja"},
        {"en", "US", "en"},
        {"ko", "", "ko"},
        {"zh", "CN", "zh-Hans"},
        {"zh", "SG", "zh-Hans"},
        {"zh", "", "zh-Hans"},
        {"zh", "TW", "zh-Hant"},
        {"zh", "HK", "zh-Hant"},
        {"zh", "MO", "zh-Hant"},
        {"zh-Hant", "", "zh-Hant"},
        {"zh_Hans", "", "zh-Hans"},
        {"zh_TW", "", "zh-Hant"},
        {"FR", "fr", "fr"},
        {"pt_BR", "", "pt"},
        // Not a language: the caller moves on to the next locale or "en".
        {"C", "", ""},
        {"", "", ""},
        {"POSIX", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " / " << c.country);
        EXPECT_EQ(SdlPlatform::LanguageFromLocale(c.language, c.country), c.expected);
    }
}

TEST(SdlPlatformLanguageTests, SystemLanguageFollowsTheEnvironment)
{
    struct Case {
        const char* lang;
        const char* expected;
    };
    // Copied into strings at once, because the pointers from getenv may become invalid when the
    // environment is changed below.
    const std::string saved = std::getenv("LANG") ? std::getenv("LANG") : "";
    const std::string savedLanguage = std::getenv("LANGUAGE") ? std::getenv("LANGUAGE") : "";
    const std::string savedAll = std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "";
    const std::string savedMessages = std::getenv("LC_MESSAGES") ? std::getenv("LC_MESSAGES") : "";
    // These variables can take precedence over LANG, so they are cleared to let LANG alone decide
    // the result.
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // The encoding after the dot must not disturb the mapping, and "C" names no language, so the
    // result falls back to "en".
    for (const Case& c : {Case{"ja_JP.UTF-8", "ja"}, Case{"zh_TW.UTF-8", "zh-Hant"}, Case{"C", "en"}}) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(SdlPlatform::SystemLanguage(), c.expected);
    }
    // A variable that was not set has been saved as an empty string, so an empty value is put back
    // by removing the variable.
    const auto restore = [](const char* name, const std::string& value) {
        if (value.empty()) {
            unsetenv(name);
        } else {
            setenv(name, value.c_str(), 1);
        }
    };
    // The loop uses EXPECT, which does not leave the test, so these lines also run after a failed
    // case and later tests see the old environment.
    restore("LANG", saved);
    restore("LANGUAGE", savedLanguage);
    restore("LC_ALL", savedAll);
    restore("LC_MESSAGES", savedMessages);
}

} // namespace
} // namespace Engine
