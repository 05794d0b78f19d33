#pragma once

#include <string_view>

namespace Client::Framework {

/// The player's sound settings, kept in the preference store as percents.
///
/// Each volume is stored as an int, the volume times 100 truncated towards
/// zero, and read back times 0.01; the mute switch is stored as 1 or 0 and
/// only 1 reads as muted. A missing key reads as 0 (volume 0, not muted).
/// Every change sets `update`, which tells the sound manager to apply the
/// settings to its players.
class SoundVolume final {
public:
    static constexpr std::string_view SaveBGMKey = "SoundBGMVolume";
    static constexpr std::string_view SaveSEKey = "SoundSEVolume";
    static constexpr std::string_view SaveVoiceKey = "SoundVoiceVolume";
    static constexpr std::string_view SaveMuteKey = "SoundMute";

    /// Set by loading and by every change; while set the manager applies
    /// the settings every frame.
    bool update = false;
    float bgm = 0.0f;
    float se = 0.0f;
    /// Stored and loaded with the others; no player uses it.
    float voice = 0.0f;
    bool mute = false;

    float BGM() const { return bgm; }
    /// Stores the BGM volume (0 to 1) at once.
    void BGM(float value);
    float SE() const { return se; }
    void SE(float value);
    float Voice() const { return voice; }
    void Voice(float value);
    bool Mute() const { return mute; }
    /// Stores the mute switch at once (debug line "Set Mute : True").
    void Mute(bool value);

    /// A mute while a full-screen ad shows, leaving the stored switch alone.
    /// Switching it off unmutes only a player whose stored switch is not on.
    void SetTempMute(bool active);

    /// Loads the four settings from the preference store.
    void Initialize();

private:
    static void _StoreVolume(std::string_view key, float value);
    static float _LoadVolume(std::string_view key);
};

} // namespace Client::Framework
