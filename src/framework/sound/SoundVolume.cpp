/*
 * Holds the sound settings in memory and writes each lasting change to the preference store at
 * once. The setters and `Initialize` raise `update`, through which the sound manager learns that
 * its players need the values.
 */
#include "framework/sound/SoundVolume.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"

namespace Client::Framework {

using Core::PlayerPrefsEx;

void SoundVolume::_StoreVolume(std::string_view key, float value)
{
    // Truncation, not rounding: the stored percents are what older installs
    // wrote and read back.
    PlayerPrefsEx::SetInt(std::string(key), static_cast<int>(value * 100.0f), true);
}

float SoundVolume::_LoadVolume(std::string_view key)
{
    return static_cast<float>(PlayerPrefsEx::GetInt(std::string(key))) * 0.01f;
}

void SoundVolume::BGM(float value)
{
    bgm = value;
    update = true;
    _StoreVolume(SaveBGMKey, value);
}

void SoundVolume::SE(float value)
{
    se = value;
    update = true;
    _StoreVolume(SaveSEKey, value);
}

void SoundVolume::Voice(float value)
{
    voice = value;
    update = true;
    _StoreVolume(SaveVoiceKey, value);
}

void SoundVolume::Mute(bool value)
{
    Engine::Log::Debug(std::string("Set Mute : ") + (value ? "True" : "False"));
    update = true;
    mute = value;
    PlayerPrefsEx::SetInt(std::string(SaveMuteKey), value ? 1 : 0, true);
}

void SoundVolume::SetTempMute(bool active)
{
    if (active) {
        mute = true;
        update = true;
        return;
    }
    // The temporary mute is not written to the store, so the stored switch still tells whether the
    // player chose silence; if it is 1, `mute` stays on.
    if (PlayerPrefsEx::GetInt(std::string(SaveMuteKey)) != 1) {
        mute = false;
        update = true;
    }
}

void SoundVolume::Initialize()
{
    bgm = _LoadVolume(SaveBGMKey);
    se = _LoadVolume(SaveSEKey);
    voice = _LoadVolume(SaveVoiceKey);
    mute = PlayerPrefsEx::GetInt(std::string(SaveMuteKey)) == 1;
    update = true;
}

} // namespace Client::Framework
