#pragma once

#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Task.h"
#include "framework/core/GameSingleton.h"

namespace Client::Framework {

/// Saves what the screen shows as a PNG file in the data folder.
class ScreenShot final : public GameSingleton<ScreenShot> {
public:
    /// Called before the capture, e.g. to hide interface parts.
    using BeforeCapture = Engine::Callback<void()>;
    /// Called with the file name once the file is written.
    using AfterCapture = Engine::Callback<void(const std::string& file)>;

    /// Calls `beforeFunc`, lets that frame be drawn, saves it to `file` (a
    /// path inside the data folder), waits for the next frame and 0.3
    /// seconds more, then calls `afterFunc(file)`. A capture that fails is
    /// logged; `afterFunc` still runs so hidden parts come back.
    void Capture(const std::string& file, BeforeCapture beforeFunc = nullptr, AfterCapture afterFunc = nullptr);

    /// A second instance (not the process-wide one) removes itself.
    void Awake() override;

private:
    Engine::Task _Capture(std::string file, BeforeCapture beforeFunc, AfterCapture afterFunc);
};

} // namespace Client::Framework
