#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Color.h"
#include "framework/core/TypeName.h"

namespace Client::Framework::Core {

/// Device-clock and small text, bit and colour helpers.
class Utility final {
public:
    Utility() = delete;

    /// Whole seconds since 1970-01-01 00:00 UTC by the device clock. Timers,
    /// lives and rewarded-video waits run on this clock, not on the
    /// server-corrected one.
    static std::int64_t GetUnixTime();

    /// "HH:MM:SS" with at least two digits per field; hours are not capped.
    static std::string UnixToHHMMSS(std::int64_t time);
    /// "MM:SS" with at least two digits per field; minutes are not capped
    /// (3725 -> "62:05").
    static std::string UnixToMMSS(int time);

    /// True when flag and bit share a set bit.
    static bool IsBit(int flag, int bit);
    /// Clears in flag every bit set in bit.
    static void ClearBit(int& flag, int bit);

    /// Replaces every yen sign followed by 'n' with a line feed.
    static std::string ConvertString(std::string_view str);

    /// The colour of an HTML-style "#RRGGBB" text (every "#" and "0x" is
    /// removed first), alpha 1. Throws std::invalid_argument when fewer than
    /// six hexadecimal digits remain.
    static Engine::Color ColorTranslator_FromHtml(std::string_view colorString);

    /// The object's component of type T; when it has none, logs an error
    /// and, in development builds with a debugger attached, stops there.
    template <typename T> static T* GetSafeComponent(const Engine::GameObject& object)
    {
        T* component = object.GetComponent<T>();
        if (!component) {
            Engine::Log::Error("Expected to find component of type " + TypeName<T>() + " but found none");
            _BreakIntoDebugger();
        }
        return component;
    }

private:
    static void _BreakIntoDebugger();
};

} // namespace Client::Framework::Core
