#pragma once

namespace Engine {

/// The kind of device the game runs on.
///
/// Builds for Android or iOS are phones; everything else is a desktop with
/// a mouse. Tests switch the kind to exercise the phone paths on a desktop.
class Platform final {
public:
    /// True on Android and iOS (or when a test said so).
    static bool IsPhone();
    /// Overrides the kind for the current world (a fresh world has the
    /// kind of the build again).
    static void SetPhoneForTests(bool phone);
};

} // namespace Engine
