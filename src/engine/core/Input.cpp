/*
 * Turns raw input events into one stable snapshot per frame. The Push operations only append to a
 * queue in the current world's state; BeginFrame then folds that queue into the held, pressed,
 * released and finger tables, which the readers look up without changing them. A pushed event is
 * therefore invisible until the next BeginFrame, or later still when a quick press and release
 * must be spread over frames. Capture only hides the snapshot from the gated readers: it keeps
 * updating underneath.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/World.h"

namespace Engine {

namespace {

// The Push operations fill this by position, so the field order must match theirs.
struct RawEvent {
    enum class Kind { MouseButton, MouseMove, Touch, Key, Text } kind;
    int index = 0;
    bool down = false;
    Input::TouchPhase phase = Input::TouchPhase::Began;
    glm::vec2 position{0.0f};
    std::string text;
};

struct InputState {
    std::deque<RawEvent> queue;

    // snapshot
    std::vector<Input::Touch> touches;
    std::array<bool, Input::MouseButtonCount> held{};
    std::array<bool, Input::MouseButtonCount> pressed{};
    std::array<bool, Input::MouseButtonCount> released{};
    glm::vec2 mouse{0.0f};
    glm::vec2 mouseDelta{0.0f};
    bool mouseSeen = false;
    std::array<bool, static_cast<size_t>(Input::Key::Count)> keyHeld{};
    std::array<bool, static_cast<size_t>(Input::Key::Count)> keyPressed{};
    std::array<bool, static_cast<size_t>(Input::Key::Count)> keyReleased{};
    std::string typed;

    // fingers down across frames, by id
    std::map<int, Input::Touch> fingers;

    // May hold the same id more than once; BeginFrame never touches it, so a capture lasts until
    // released.
    std::vector<int> captures;
};

/// The current world's input, so a fresh world starts with nothing held.
InputState& _State()
{
    return World::Current().State<InputState>();
}

// Returned by reference when captured or out of range, so it must outlive the call. Its phase
// reads Began, so check the touch count before using a touch.
const Input::Touch noTouch{};

} // namespace

int Input::touchCount()
{
    return captured() ? 0 : RawTouchCount();
}

const Input::Touch& Input::GetTouch(int index)
{
    return captured() ? noTouch : RawGetTouch(index);
}

int Input::RawTouchCount()
{
    return static_cast<int>(_State().touches.size());
}

void Input::Capture(int ownerId)
{
    _State().captures.push_back(ownerId);
}

void Input::Release(int ownerId)
{
    auto& captures = _State().captures;
    // One Release drops every entry with this id, however often it was captured; other owners keep
    // the input captured.
    captures.erase(std::remove(captures.begin(), captures.end(), ownerId), captures.end());
}

bool Input::captured()
{
    return !_State().captures.empty();
}

bool Input::RawGetMouseButton(int button)
{
    return button >= 0 && button < MouseButtonCount && _State().held[static_cast<size_t>(button)];
}

bool Input::RawGetMouseButtonDown(int button)
{
    return button >= 0 && button < MouseButtonCount && _State().pressed[static_cast<size_t>(button)];
}

bool Input::RawGetMouseButtonUp(int button)
{
    return button >= 0 && button < MouseButtonCount && _State().released[static_cast<size_t>(button)];
}

glm::vec2 Input::RawMousePosition()
{
    return _State().mouse;
}

// The reference points into a list that BeginFrame refills, so copy the touch to keep it beyond
// this frame.
const Input::Touch& Input::RawGetTouch(int index)
{
    const auto& touches = _State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return noTouch;
    }
    return touches[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button)
{
    return !captured() && button >= 0 && button < MouseButtonCount && _State().held[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int button)
{
    return !captured() && RawGetMouseButtonDown(button);
}

bool Input::GetMouseButtonUp(int button)
{
    return !captured() && RawGetMouseButtonUp(button);
}

glm::vec2 Input::mousePosition()
{
    return _State().mouse;
}

bool Input::mousePresent()
{
    return _State().mouseSeen;
}

float Input::GetAxis(std::string_view axisName)
{
    // A move from x 100 to x 130 in one frame reads as 30 * 0.1 = 3.
    constexpr float sensitivity = 0.1f;
    if (axisName == "Mouse X") {
        return _State().mouseDelta.x * sensitivity;
    }
    if (axisName == "Mouse Y") {
        return _State().mouseDelta.y * sensitivity;
    }
    return 0.0f;
}

bool Input::GetKey(Key key)
{
    return !captured() && RawGetKey(key);
}
bool Input::RawGetKey(Key key)
{
    return key < Key::Count && _State().keyHeld[static_cast<size_t>(key)];
}
bool Input::GetKeyDown(Key key)
{
    return !captured() && key < Key::Count && _State().keyPressed[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(Key key)
{
    return !captured() && key < Key::Count && _State().keyReleased[static_cast<size_t>(key)];
}
const std::string& Input::inputString()
{
    return _State().typed;
}

void Input::PushMouseButton(int button, bool down)
{
    // BeginFrame indexes its tables with this number unchecked, so bad buttons must stop here.
    if (button >= 0 && button < MouseButtonCount) {
        _State().queue.push_back({RawEvent::Kind::MouseButton, button, down, TouchPhase::Began, {}, {}});
    }
}

void Input::PushMouseMove(glm::vec2 position)
{
    _State().queue.push_back({RawEvent::Kind::MouseMove, 0, false, TouchPhase::Began, position, {}});
}

void Input::PushTouch(int fingerId, TouchPhase phase, glm::vec2 position)
{
    _State().queue.push_back({RawEvent::Kind::Touch, fingerId, false, phase, position, {}});
}

void Input::PushKey(Key key, bool down)
{
    if (key < Key::Count) {
        _State().queue.push_back({RawEvent::Kind::Key, static_cast<int>(key), down, TouchPhase::Began, {}, {}});
    }
}

void Input::PushText(std::string_view utf8)
{
    _State().queue.push_back({RawEvent::Kind::Text, 0, false, TouchPhase::Began, {}, std::string(utf8)});
}

void Input::BeginFrame()
{
    InputState& s = _State();
    s.pressed.fill(false);
    s.released.fill(false);
    s.keyPressed.fill(false);
    s.keyReleased.fill(false);
    s.typed.clear();
    const glm::vec2 mouseBefore = s.mouse;

    // Fingers that ended last frame are gone; the rest start out stationary.
    for (auto it = s.fingers.begin(); it != s.fingers.end();) {
        if (it->second.phase == TouchPhase::Ended || it->second.phase == TouchPhase::Canceled) {
            it = s.fingers.erase(it);
        } else {
            it->second.phase = TouchPhase::Stationary;
            it->second.deltaPosition = glm::vec2(0.0f);
            ++it;
        }
    }

    // A press and a release of the same button in one frame would cancel out
    // in a plain fold; keep the release for the next frame so a quick click
    // is still seen as down in one frame and up in the next.
    std::deque<RawEvent> deferred;
    std::array<bool, MouseButtonCount> changed{};
    std::map<int, bool> fingerChanged;
    while (!s.queue.empty()) {
        RawEvent e = std::move(s.queue.front());
        s.queue.pop_front();
        // Once one event waits, all later ones wait behind it, which keeps their order: of press,
        // move, release, move, only the first two are folded this frame.
        if (!deferred.empty()) {
            deferred.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
        case RawEvent::Kind::MouseButton: {
            auto b = static_cast<size_t>(e.index);
            if (changed[b]) {
                deferred.push_back(std::move(e));
                break;
            }
            s.mouseSeen = true;
            // A repeated press of a held button changes nothing and does not use up the button's
            // one change per frame.
            if (e.down != s.held[b]) {
                changed[b] = true;
                s.held[b] = e.down;
                (e.down ? s.pressed : s.released)[b] = true;
            }
            break;
        }
        case RawEvent::Kind::MouseMove:
            s.mouse = e.position;
            s.mouseSeen = true;
            break;
        case RawEvent::Kind::Touch: {
            auto it = s.fingers.find(e.index);
            const bool known = it != s.fingers.end();
            // The lookup adds a false entry for a new finger. A quick tap's Ended waits a frame so
            // that Began is seen first; so does a Began that follows an Ended.
            if (fingerChanged[e.index] && (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Began)) {
                deferred.push_back(std::move(e));
                break;
            }
            // Began creates or restarts the finger; other phases for an unknown finger are
            // dropped.
            if (e.phase == TouchPhase::Began) {
                s.fingers[e.index] = Touch{e.index, e.position, glm::vec2(0.0f), TouchPhase::Began};
                fingerChanged[e.index] = true;
            } else if (known) {
                Touch& t = it->second;
                // Adds up over the frame: moves from 10 to 14 to 20 give 4 + 6 = 10.
                t.deltaPosition += e.position - t.position;
                t.position = e.position;
                if (e.phase == TouchPhase::Moved) {
                    // A finger that lands and moves in one frame still reports Began, so readers
                    // don't miss the landing.
                    if (t.phase != TouchPhase::Began) {
                        t.phase = TouchPhase::Moved;
                    }
                } else {
                    t.phase = e.phase;
                    fingerChanged[e.index] = true;
                }
            }
            break;
        }
        case RawEvent::Kind::Key: {
            auto k = static_cast<size_t>(e.index);
            // Key repeats are ignored. Unlike mouse buttons, a press and release in one frame are
            // folded together: both edge flags are set and the key ends up not held.
            if (e.down != s.keyHeld[k]) {
                s.keyHeld[k] = e.down;
                (e.down ? s.keyPressed : s.keyReleased)[k] = true;
            }
            break;
        }
        case RawEvent::Kind::Text:
            s.typed += e.text;
            break;
        }
    }
    // Waiting events open the next frame's fold, ahead of anything pushed later.
    s.queue = std::move(deferred);
    s.mouseDelta = s.mouse - mouseBefore;

    s.touches.clear();
    // The map sorts by finger id, so touch indices follow ids, not landing order. Fingers that
    // ended this frame are still listed, which lets readers see the end.
    for (const auto& [id, touch] : s.fingers) {
        s.touches.push_back(touch);
    }
}

} // namespace Engine
