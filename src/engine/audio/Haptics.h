#pragma once

namespace Engine {

/// Vibration of the device, through SDL's haptic (force feedback) devices:
/// a rumble on the first one that has it. Desktops mostly have none, and a
/// headless run never opens one; then the request is written to the log
/// instead, so it can still be seen.
class Haptics final {
public:
    Haptics() = delete;

    /// Rumbles for `milliseconds` at three quarters strength. True when a
    /// device took the request; false (with the log line
    /// "Vibrate: <ms> ms (no haptic device)") otherwise.
    static bool Vibrate(long milliseconds);
    /// Closes the device opened by the first request.
    static void Close();
};

} // namespace Engine
