#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/debugui/DebugGui.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework::Debug {

/// The development build's log window: the last `lineCount` lines of the
/// engine log over the game, with a button that hides it.
///
/// The lines are kept by the world from the first debug menu of the
/// process on (`StartRecording`), so the window of the next scene still
/// shows what led to it. In a release build it neither records nor draws.
class DebugLogWindow final : public SceneSingleton<DebugLogWindow> {
public:
    static constexpr int lineCount = 35;
    static constexpr int fontSize = 16;

    /// The lines of a world, fed by the engine log from any thread.
    class History final {
    public:
        History();
        History(const History&) = delete;
        History& operator=(const History&) = delete;
        ~History();

        void Add(std::string line);
        std::vector<std::string> Lines() const;
        /// Grows with every line, so a reader knows when to look again.
        std::uint64_t version() const;

    private:
        struct Store {
            mutable std::mutex mutex;
            std::deque<std::string> lines;
            std::uint64_t version = 0;
        };
        /// Shared with the log listener, which a worker thread may still
        /// be running while the world goes.
        std::shared_ptr<Store> store = std::make_shared<Store>();
        int listener = 0;
    };

    /// Starts keeping the engine log's lines in the current world (only in
    /// development builds; again does nothing).
    static void StartRecording();

    bool _disp = false;
    Engine::DebugGuiStyle style = _Style();

    void Initialize() override;
    void OnGUI() override;

    /// Adds a line; the oldest goes beyond `lineCount`.
    void Log(std::string_view msg);
    /// Shows or hides the window.
    void SetActive(bool active) override;
    bool activeSelf() const { return _disp; }
    /// The lines held, oldest first.
    std::vector<std::string> logMsg() const;

    /// The window's box, its close button.
    static Engine::RectF BoxRect();
    static Engine::RectF CloseButtonRect();

    /// The text a log line shows as: warnings and worse carry their level.
    static std::string LineText(Engine::Log::Level level, std::string_view text);

private:
    static Engine::DebugGuiStyle _Style();
    static History* _History();

    std::string text;
    std::uint64_t shownVersion = 0;
};

} // namespace Client::Framework::Debug
