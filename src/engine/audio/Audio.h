#pragma once

#include <memory>
#include <string>

#include "engine/resources/AudioClip.h"

namespace Engine {

class DecodedClip;

/// The audio device and its mixer channels, shared by every `AudioSource`.
///
/// The device is opened on first use. In a process with a real video driver
/// it is the system's default output; headless (no video, or SDL's dummy or
/// offscreen video driver) and in tests it is SDL's "dummy" driver, which
/// consumes samples in real time, so whether a channel is still playing is
/// as true as on a speaker. An `SDL_AUDIODRIVER` given in the environment is
/// respected. When the system device cannot be opened the dummy driver is
/// used instead, with a warning, so the game still runs silently.
class Audio final {
public:
    enum class Output { Auto, Device, Dummy };

    Audio() = delete;

    /// Opens the device; true when it is open afterwards (also when it
    /// already was: the first choice stands until `Close`).
    static bool Open(Output output = Output::Auto);
    /// Halts every channel, forgets decoded clips and closes the device.
    /// Sources made before keep working: they reopen it when they play.
    static void Close();
    static bool IsOpen();
    /// Opens the device with `Output::Auto` unless it is open.
    static bool EnsureOpen();
    /// The SDL driver in use ("dummy", "pulseaudio", ...), empty when closed.
    static std::string driverName();

    /// A mixer channel of its own for one source; -1 without a device.
    static int AcquireChannel();
    /// Gives a channel back after halting it.
    static void ReleaseChannel(int channel);
    /// Channels handed out and not given back.
    static int channelsInUse();

    /// The clip decoded for the open device (WAV or OGG from the clip's
    /// bytes), decoded once and kept while the clip lives; null (with an
    /// error line naming the clip) for bytes that do not decode.
    static std::shared_ptr<DecodedClip> Decode(const std::shared_ptr<AudioClip>& clip);

    /// Pauses every playing channel (the application went to the
    /// background) or resumes exactly the channels paused that way.
    static void SetBackgroundPaused(bool paused);
    static bool backgroundPaused();
    /// Pauses a channel that starts or resumes while in the background, so
    /// that it sounds only once the application comes back.
    static void HoldForBackground(int channel);

    /// Counts decode calls that really decoded (a cache miss): tests and
    /// benchmarks use it to see that a clip is decoded once.
    static int decodeCount();
    /// Grows by one whenever the device opens, so samples converted for an
    /// earlier device are recognised as stale.
    static int deviceGeneration();
};

} // namespace Engine
