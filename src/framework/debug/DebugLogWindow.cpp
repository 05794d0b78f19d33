/*
 * Keeps the newest engine log lines of a world and draws them over the game on request. The log
 * listener and Log both append to a History that lives in the world's state, not in the window, so
 * a window made later in the same world finds the earlier lines. Nothing is kept before
 * StartRecording, which Initialize and Log both call. Each added line raises a version, and OnGUI
 * joins the text again only when that version differs from the one it last showed.
 */
#include "framework/debug/DebugLogWindow.h"

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace Client::Framework::Debug {

namespace {

/// The world's history, once recording started.
struct Recording {
    std::unique_ptr<DebugLogWindow::History> history;
};

} // namespace

DebugLogWindow::History::History()
{
    // The listener holds the store weakly and never touches `this`, so a call still running on
    // another thread while the History goes finds either a live store or nothing.
    std::weak_ptr<Store> weak = store;
    listener = Engine::Log::AddListener([weak](Engine::Log::Level level, const std::string& line) {
        if (const std::shared_ptr<Store> live = weak.lock()) {
            std::lock_guard lock(live->mutex);
            live->lines.push_back(LineText(level, line));
            // With 35 lines held, the 36th pushes out the oldest one.
            while (live->lines.size() > static_cast<std::size_t>(lineCount)) {
                live->lines.pop_front();
            }
            live->version += 1;
        }
    });
}

DebugLogWindow::History::~History()
{
    // Runs before the members are destroyed, so the store is still there while the listener is
    // being removed.
    Engine::Log::RemoveListener(listener);
}

void DebugLogWindow::History::Add(std::string line)
{
    std::lock_guard lock(store->mutex);
    store->lines.push_back(std::move(line));
    while (store->lines.size() > static_cast<std::size_t>(lineCount)) {
        store->lines.pop_front();
    }
    store->version += 1;
}

std::vector<std::string> DebugLogWindow::History::Lines() const
{
    std::lock_guard lock(store->mutex);
    return {store->lines.begin(), store->lines.end()};
}

std::uint64_t DebugLogWindow::History::version() const
{
    std::lock_guard lock(store->mutex);
    return store->version;
}

std::string DebugLogWindow::LineText(Engine::Log::Level level, std::string_view line)
{
    if (level == Engine::Log::Level::Warning || level == Engine::Log::Level::Error
        || level == Engine::Log::Level::Assert) {
        return std::string("[") + Engine::Log::LevelName(level) + "] " + std::string(line);
    }
    return std::string(line);
}

void DebugLogWindow::StartRecording()
{
    if (!Engine::Log::developmentBuild()) {
        return;
    }
    Recording& recording = Engine::World::Current().State<Recording>();
    // A second History would throw away the lines kept so far, so a repeated call leaves the first
    // in place.
    if (!recording.history) {
        recording.history = std::make_unique<History>();
    }
}

DebugLogWindow::History* DebugLogWindow::_History()
{
    // Null until recording has started in this world, which in a release build is always; callers
    // must check.
    Recording* recording = Engine::World::Current().FindState<Recording>();
    return recording ? recording->history.get() : nullptr;
}

Engine::DebugGuiStyle DebugLogWindow::_Style()
{
    Engine::DebugGuiStyle white;
    white.fontSize = fontSize;
    white.textColor = Engine::Color::White();
    // Fully transparent, since OnGUI draws the label on top of a box that already supplies the
    // dark background.
    white.background = Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    white.alignment = Engine::DebugGuiStyle::Alignment::UpperLeft;
    white.wordWrap = true;
    return white;
}

void DebugLogWindow::Initialize()
{
    SceneSingleton::Initialize();
    StartRecording();
}

void DebugLogWindow::Log(std::string_view msg)
{
    StartRecording();
    if (History* history = _History()) {
        history->Add(std::string(msg));
    }
}

void DebugLogWindow::SetActive(bool active)
{
    _disp = active;
}

std::vector<std::string> DebugLogWindow::logMsg() const
{
    const History* history = _History();
    return history ? history->Lines() : std::vector<std::string>{};
}

Engine::RectF DebugLogWindow::BoxRect()
{
    const auto width = static_cast<float>(Engine::Screen::DesignWidth);
    const auto height = static_cast<float>(Engine::Screen::DesignHeight);
    return Engine::RectF{width * 0.02f, height * 0.05f, width * 0.96f, height * 0.9f};
}

Engine::RectF DebugLogWindow::CloseButtonRect()
{
    const auto width = static_cast<float>(Engine::Screen::DesignWidth);
    const auto height = static_cast<float>(Engine::Screen::DesignHeight);
    // Both sides come from the width, which keeps the button square whatever the screen's
    // proportions.
    return Engine::RectF{width * 0.9f, height * 0.03f, width * 0.06f, width * 0.06f};
}

void DebugLogWindow::OnGUI()
{
    if (!_disp || !Engine::Log::developmentBuild()) {
        return;
    }
    // The joined text is made again only when a line came in.
    if (const History* history = _History(); history && history->version() != shownVersion) {
        // The version is read before the lines: a line arriving in between is already in the text
        // and merely causes one more rebuild. In the other order it could be missed until the next
        // line.
        shownVersion = history->version();
        text.clear();
        for (const std::string& line : history->Lines()) {
            if (!text.empty()) {
                text += '\n';
            }
            text += line;
        }
    }
    // Darker than a plain box: the lines must read over a busy screen, the
    // debug panel included.
    Engine::DebugGuiStyle box = Engine::DebugGuiStyle::BoxStyle();
    box.background.a = 0.94f;
    Engine::DebugGui::Box(BoxRect(), box);
    Engine::DebugGui::Label(BoxRect(), text, style);
    if (Engine::DebugGui::Button(CloseButtonRect(), "X", Engine::DebugGuiStyle::ButtonStyle())) {
        _disp = false;
    }
}

} // namespace Client::Framework::Debug
