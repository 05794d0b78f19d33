/*
 * Starts SDL, owns the game window and turns SDL events into calls on Input. The constructor
 * records which subsystems came up, and the destructor drops the window before giving those back.
 * PumpEvents drains the queue through HandleEvent, which converts pointer positions with
 * _ToDesign, numbers fingers with _FingerSlot and passes pause changes to _SetPaused. The quit
 * flag stays set once raised. The two language functions are static and use none of this state.
 */
#include "engine/platform/SdlPlatform.h"

#include <algorithm>
#include <cctype>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace Engine {

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Accepts two or three letters, which turns away locale names such as "C" or "POSIX" as well as an
// empty string.
bool IsLanguageCode(std::string_view code)
{
    return (code.size() == 2 || code.size() == 3)
        && std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Matches on the keycode, so the keyboard layout counts, not the physical position. Returns false
// and leaves `key` untouched for a key the game does not use.
bool KeyFor(SDL_Keycode sym, Input::Key& key)
{
    switch (sym) {
    // The Android back button arrives as AC_Back; the game treats it as Escape.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        key = Input::Key::Escape;
        return true;
    case SDLK_SPACE:
        key = Input::Key::Space;
        return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        key = Input::Key::Return;
        return true;
    case SDLK_LSHIFT:
        key = Input::Key::LeftShift;
        return true;
    case SDLK_LEFT:
        key = Input::Key::Left;
        return true;
    case SDLK_RIGHT:
        key = Input::Key::Right;
        return true;
    case SDLK_UP:
        key = Input::Key::Up;
        return true;
    case SDLK_DOWN:
        key = Input::Key::Down;
        return true;
    case SDLK_F1:
        key = Input::Key::F1;
        return true;
    case SDLK_BACKSPACE:
        key = Input::Key::Backspace;
        return true;
    case SDLK_DELETE:
        key = Input::Key::Delete;
        return true;
    case SDLK_TAB:
        key = Input::Key::Tab;
        return true;
    case SDLK_HOME:
        key = Input::Key::Home;
        return true;
    case SDLK_END:
        key = Input::Key::End;
        return true;
    default:
        return false;
    }
}

// SDL counts left, middle, right as 1, 2, 3, while the result is 0 for left, 1 for right and 2 for
// middle. Other buttons give -1, which HandleEvent drops.
int MouseButtonFor(Uint8 sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

} // namespace

SdlPlatform::SdlPlatform(LogFunction log)
    : log(log ? std::move(log) : DefaultLogFunction())
{
    // Without this the back button of Android closes the activity instead of
    // reaching the game as a key.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        // Bits are added only after a successful start, so the destructor releases exactly what
        // this object holds.
        initialisedSystems |= SDL_INIT_EVENTS;
    } else {
        // `this->` matters here: plain `log` names the parameter, which may already have been
        // moved from.
        this->log(LogLevel::Error, std::string("SDL: cannot start the event system: ") + SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        this->log(LogLevel::Warning,
            std::string("SDL: no display available (") + SDL_GetError() + "); the game can only run headless");
        return;
    }
    // With no display server SDL falls back to its window-less drivers; they
    // count as a display only when asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool windowless = driver == "offscreen" || driver == "dummy";
    if (windowless && (requested == nullptr || *requested == '\0')) {
        // SDL counts subsystem starts, so this undoes the video start alone and the event system
        // begun above keeps running. The driver name was copied into a string earlier because the
        // message below still needs it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        this->log(LogLevel::Warning,
            "SDL: no display available (only the " + driver + " video driver); the game can only run headless");
        return;
    }
    initialisedSystems |= SDL_INIT_VIDEO;
    hasDisplay = true;
    this->log(LogLevel::Info, "SDL: video driver " + driver);
}

SdlPlatform::~SdlPlatform()
{
    // The window's destructor calls SDL, so it has to run while the video subsystem is still up.
    gameWindow.reset();
    if (initialisedSystems != 0) {
        SDL_QuitSubSystem(initialisedSystems);
    }
    // Only when nobody else in the process still holds a subsystem.
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

Window* SdlPlatform::OpenWindow(const Window::Options& options)
{
    if (!hasDisplay) {
        log(LogLevel::Warning, "SDL: no display, so no window");
        return nullptr;
    }
    // The old window goes first, so pointers from an earlier call dangle from here on, and a
    // failed open leaves no window at all.
    gameWindow.reset();
    gameWindow = Window::Open(options, log);
    return gameWindow.get();
}

void SdlPlatform::CloseWindow()
{
    gameWindow.reset();
}

bool SdlPlatform::SetFullscreen(bool fullscreen)
{
    return gameWindow != nullptr && gameWindow->SetFullscreen(fullscreen);
}

bool SdlPlatform::PumpEvents()
{
    SDL_Event event;
    // The queue is emptied even after a quit request, so events behind it are still delivered.
    while (SDL_PollEvent(&event) != 0) {
        HandleEvent(event);
    }
    return !quitting;
}

glm::vec2 SdlPlatform::_ToDesign(float windowX, float windowY) const
{
    // Without a window the design screen is the window (injected events).
    const Letterbox letterbox
        = gameWindow ? gameWindow->InputLetterbox() : Letterbox(Screen::DesignWidth, Screen::DesignHeight);
    return letterbox.WindowToDesign({windowX, windowY});
}

// Finds or assigns the small id of a finger. If fingers A and B hold 0 and 1 and A lifts, the next
// finger gets 0 while B keeps 1. A release from an unknown finger still returns a free id but
// stores nothing.
int SdlPlatform::_FingerSlot(std::int64_t sdlFinger, bool release)
{
    auto found = fingerSlots.find(sdlFinger);
    int slot = 0;
    if (found != fingerSlots.end()) {
        slot = found->second;
    } else {
        // The lowest id no finger holds, as phones reuse ids.
        const auto isTaken = [this](int candidate) {
            return std::any_of(fingerSlots.begin(), fingerSlots.end(),
                [candidate](const auto& entry) { return entry.second == candidate; });
        };
        while (isTaken(slot)) {
            ++slot;
        }
        if (!release) {
            fingerSlots.emplace(sdlFinger, slot);
        }
    }
    // Freed only after `slot` was read, so the final event of a touch carries the same id as its
    // start.
    if (release) {
        fingerSlots.erase(sdlFinger);
    }
    return slot;
}

void SdlPlatform::HandleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quitting = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        _SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        _SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            _SetPaused(true);
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            _SetPaused(false);
        }
        break;
    case SDL_MOUSEMOTION:
        Input::PushMouseMove(_ToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = MouseButtonFor(event.button.button);
        if (button >= 0) {
            // The position goes in before the button, so a click registers where it happened even
            // if no motion event came first.
            Input::PushMouseMove(_ToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            Input::PushMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        const glm::ivec2 size = gameWindow ? gameWindow->Size() : glm::ivec2(Screen::DesignWidth, Screen::DesignHeight);
        // Fractions are scaled to window coordinates first, because _ToDesign expects those: 0.5
        // across a window 450 wide becomes 225.
        const glm::vec2 position
            = _ToDesign(event.tfinger.x * static_cast<float>(size.x), event.tfinger.y * static_cast<float>(size.y));
        const bool up = event.type == SDL_FINGERUP;
        const int finger = _FingerSlot(static_cast<std::int64_t>(event.tfinger.fingerId), up);
        const Input::TouchPhase phase = event.type == SDL_FINGERDOWN ? Input::TouchPhase::Began
            : up                                                     ? Input::TouchPhase::Ended
                                                                     : Input::TouchPhase::Moved;
        Input::PushTouch(finger, phase, position);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Just a starting value; it is passed on only when KeyFor has replaced it.
        Input::Key key = Input::Key::Escape;
        // Key repeat would read as fresh presses.
        if (event.key.repeat == 0 && KeyFor(event.key.keysym.sym, key)) {
            Input::PushKey(key, event.type == SDL_KEYDOWN);
        }
        break;
    }
    case SDL_TEXTINPUT:
        // Typed text arrives apart from key presses, as UTF-8 that can hold several bytes for one
        // character.
        Input::PushText(event.text.text);
        break;
    default:
        break;
    }
}

// Minimising and going to the background can both report the same pause, so repeats stop here. The
// flag changes before the callback runs, so paused() already gives the new state inside it.
void SdlPlatform::_SetPaused(bool paused)
{
    if (paused == isPaused) {
        return;
    }
    isPaused = paused;
    onPause(paused);
}

// Reduces a locale to its lower-case base language, except Chinese, which is split by script.
// "pt_BR" gives "pt", and "zh" with country "TW" gives "zh-Hant", as does "zh_HK" with no country,
// since the part after the cut then serves as the region. Plain "zh" gives "zh-Hans". A base that
// is no language code gives an empty string, which SystemLanguage takes as a cue to try the next
// entry.
std::string SdlPlatform::LanguageFromLocale(std::string_view language, std::string_view country)
{
    // Some systems put a script or region into the language ("zh-Hant", "pt_BR").
    std::string_view base = language;
    std::string_view extra;
    if (const auto cut = language.find_first_of("-_"); cut != std::string_view::npos) {
        base = language.substr(0, cut);
        extra = language.substr(cut + 1);
    }
    if (!IsLanguageCode(base)) {
        return "";
    }
    const std::string code = Lower(base);
    if (code != "zh") {
        return code;
    }
    const std::string script = Lower(extra);
    const std::string region = Lower(country.empty() ? extra : country);
    if (script.rfind("hant", 0) == 0 || region == "tw" || region == "hk" || region == "mo") {
        return "zh-Hant";
    }
    return "zh-Hans";
}

std::string SdlPlatform::SystemLanguage()
{
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string result;
    // SDL ends the list with an entry whose language is null, and the list itself is null when
    // nothing is known. The first entry that yields a code wins.
    for (const SDL_Locale* entry = locales; entry != nullptr && entry->language != nullptr && result.empty(); ++entry) {
        result = LanguageFromLocale(entry->language, entry->country ? entry->country : "");
    }
    // One call releases the whole list, and null is accepted. `result` holds its own copy of the
    // text.
    SDL_free(locales);
    return result.empty() ? "en" : result;
}

bool SdlPlatform::OpenURL(const std::string& url)
{
    if (url.empty()) {
        log(LogLevel::Warning, "SDL: no address to open");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log(LogLevel::Warning, "SDL: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
