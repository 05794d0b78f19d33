/*
 * Silences the log and records what is written through a listener, keeping level and text in order
 * of arrival so that tests can ask for exact lines. The listener is tied to the object's lifetime.
 */
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace TestSupport {

/// Collects every log line written while it lives (and keeps stderr quiet).
class LogCapture final {
public:
    LogCapture()
    {
        Engine::Log::SetQuiet(true);
        id = Engine::Log::AddListener(
            [this](Engine::Log::Level level, const std::string& text) { lines.emplace_back(level, text); });
    }
    // The listener holds a pointer to this object, so it must be removed before the lines are
    // destroyed. Quiet is switched off whatever it was before, so captures should not be nested.
    ~LogCapture()
    {
        Engine::Log::RemoveListener(id);
        Engine::Log::SetQuiet(false);
    }
    // A copy would share the listener id and remove it a second time, while new lines would still
    // reach just the original.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& [level, text] : lines) {
            texts.push_back(text);
        }
        return texts;
    }
    // Compares whole texts, so a part of a line does not count.
    int Count(const std::string& text) const
    {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&text](const auto& line) { return line.second == text; }));
    }
    bool Has(const std::string& text) const { return Count(text) > 0; }
    bool HasAt(Engine::Log::Level level, const std::string& text) const
    {
        return std::any_of(
            lines.begin(), lines.end(), [&](const auto& line) { return line.first == level && line.second == text; });
    }
    /// Index of the first line equal to `text`, or -1.
    int IndexOf(const std::string& text) const
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].second == text) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Forgets the lines so far but keeps listening, which lets a test look at one phase alone.
    void Clear() { lines.clear(); }

    std::vector<std::pair<Engine::Log::Level, std::string>> lines;

private:
    int id = 0;
};

} // namespace TestSupport
