/*
 * Turns a text script into input events and feeds them to Input at the frames they name. Load
 * reads the file, has Parse build a list sorted by frame, and registers a frame-start hook that
 * owns the list and calls Play with the current frame count. Play finds its events by binary
 * search, so it depends on the order Parse leaves. A tap or key line becomes two events, the press
 * and its release one frame later.
 */
#include "engine/app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

namespace {

const std::map<std::string_view, Input::Key>& _KeyNames()
{
    static const std::map<std::string_view, Input::Key> names{{"Escape", Input::Key::Escape},
        {"Space", Input::Key::Space}, {"Return", Input::Key::Return}, {"LeftShift", Input::Key::LeftShift},
        {"Left", Input::Key::Left}, {"Right", Input::Key::Right}, {"Up", Input::Key::Up}, {"Down", Input::Key::Down},
        {"F1", Input::Key::F1}, {"Backspace", Input::Key::Backspace}, {"Delete", Input::Key::Delete},
        {"Tab", Input::Key::Tab}, {"Home", Input::Key::Home}, {"End", Input::Key::End}};
    return names;
}

bool _Number(std::string_view word, float& value)
{
    // The number must fill the whole word: "12" passes, while "12x" and an empty word fail. The
    // int version below works the same way.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

bool _Number(std::string_view word, int& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

/// The next word of `line` from `at`, blanks skipped.
std::string_view _Word(std::string_view line, std::size_t& at)
{
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
        ++at;
    }
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') {
        ++at;
    }
    // Empty at the end of the line. Parse relies on this to notice a missing argument and to check
    // that no extra word follows.
    return line.substr(start, at - start);
}

} // namespace

bool InputScript::Parse(std::string_view script, std::vector<Event>& events, std::string& error)
{
    // Parsing stops at the first bad line, so after a failure the list holds the events of the
    // lines before it, unsorted.
    events.clear();
    int number = 0;
    std::size_t start = 0;
    // The test is <= so that start may equal the size after a final newline. "30 tap 5 5" plus a
    // newline has 11 characters: the first pass sets start to 11, the second reads an empty line
    // and sets it to 12, which ends the loop.
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos) {
            end = script.size();
        }
        std::string_view line = script.substr(start, end - start);
        start = end + 1;
        ++number;
        // Cuts at the first # wherever it stands, so typed text cannot contain one.
        if (const std::size_t comment = line.find('#'); comment != std::string_view::npos) {
            line = line.substr(0, comment);
        }
        // Also removes the carriage return of files with Windows line ends, which would otherwise
        // stick to the last word.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
            line.remove_suffix(1);
        }
        std::size_t at = 0;
        const std::string_view frameWord = _Word(line, at);
        if (frameWord.empty()) {
            continue;
        }
        const std::string where = "line " + std::to_string(number) + ": ";
        int frame = 0;
        if (!_Number(frameWord, frame) || frame < 1) {
            error = where + "\"" + std::string(frameWord) + "\" is not a frame number (1 or more)";
            return false;
        }
        const std::string_view action = _Word(line, at);
        if (action == "tap") {
            float x = 0.0f;
            float y = 0.0f;
            const std::string_view xWord = _Word(line, at);
            const std::string_view yWord = _Word(line, at);
            if (!_Number(xWord, x) || !_Number(yWord, y) || !_Word(line, at).empty()) {
                error = where + "a tap takes a position: <frame> tap <x> <y>";
                return false;
            }
            // GUI space to the input's: origin at the bottom left, y up.
            const Vector2 position(x, static_cast<float>(Screen::DesignHeight) - y);
            // Both events carry the same position, so the finger lifts where it went down.
            events.push_back(Event{frame, Event::Kind::TouchDown, position, {}, {}});
            events.push_back(Event{frame + 1, Event::Kind::TouchUp, position, {}, {}});
        } else if (action == "text") {
            // Skips the blanks before the text only; blanks inside it are kept, and those at its
            // end were trimmed above.
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
                ++at;
            }
            if (at >= line.size()) {
                error = where + "text needs something to type: <frame> text <text>";
                return false;
            }
            events.push_back(Event{frame, Event::Kind::Text, {}, std::string(line.substr(at)), {}});
        } else if (action == "key") {
            const std::string_view name = _Word(line, at);
            const auto found = _KeyNames().find(name);
            if (found == _KeyNames().end() || !_Word(line, at).empty()) {
                error = where + "\"" + std::string(name) + "\" is not a key name (Return, Backspace, Escape, ...)";
                return false;
            }
            events.push_back(Event{frame, Event::Kind::KeyDown, {}, {}, found->second});
            events.push_back(Event{frame + 1, Event::Kind::KeyUp, {}, {}, found->second});
        } else {
            error = where + "\"" + std::string(action) + "\" is not an action (tap, text, key)";
            return false;
        }
    }
    // Releases were appended ahead of later lines, so the list is not yet in order. A stable sort
    // keeps script order within a frame: for taps at 30 and then 31, the first tap's release at 31
    // stays before the second tap's press at 31, which matters because both use finger 0.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return true;
}

bool InputScript::Load(const std::filesystem::path& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + " cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Event> events;
    if (!Parse(text.str(), events, error)) {
        // Puts the file name before the line number that Parse reported.
        error = file.string() + ", " + error;
        return false;
    }
    // Registered only after the whole script has parsed. The hook owns the events, and each
    // successful Load adds another hook.
    World::AddFrameStartHook([events = std::move(events)] { Play(events, Time::frameCount()); });
    return true;
}

void InputScript::Play(const std::vector<Event>& events, int frame)
{
    // Needs events sorted by frame. Only exact matches are played: events of a frame for which
    // this is not called are never made up later.
    const auto first = std::lower_bound(
        events.begin(), events.end(), frame, [](const Event& e, int wanted) { return e.frame < wanted; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it) {
        switch (it->kind) {
        case Event::Kind::TouchDown:
            Input::PushTouch(0, Input::TouchPhase::Began, it->position);
            break;
        case Event::Kind::TouchUp:
            Input::PushTouch(0, Input::TouchPhase::Ended, it->position);
            break;
        case Event::Kind::Text:
            Input::PushText(it->text);
            break;
        case Event::Kind::KeyDown:
            Input::PushKey(it->key, true);
            break;
        case Event::Kind::KeyUp:
            Input::PushKey(it->key, false);
            break;
        }
    }
}

} // namespace Engine
