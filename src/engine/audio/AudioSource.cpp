#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/DecodedClip.h"

namespace Engine {

namespace {

// Runs on the audio thread for every block the mixer takes from the channel;
// it only counts, leaving the samples as they are.
void SDLCALL _CountMixed(int /*channel*/, void* /*stream*/, int length, void* counter)
{
    static_cast<std::atomic<std::uint64_t>*>(counter)->fetch_add(static_cast<std::uint64_t>(length));
}

} // namespace

AudioSource::AudioSource()
{
    mixerChannel = Audio::AcquireChannel();
    channelGeneration = Audio::deviceGeneration();
}

AudioSource::~AudioSource()
{
    // Halt before the decoded samples can go away with this source.
    Audio::ReleaseChannel(mixerChannel);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == currentClip) {
        return;
    }
    Stop();
    currentClip = std::move(clip);
    decoded.reset();
}

void AudioSource::SetVolume(float value)
{
    currentVolume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    _ApplyVolume();
}

void AudioSource::SetMute(bool value)
{
    muted = value;
    _ApplyVolume();
}

void AudioSource::Play()
{
    if (!currentClip || !_ChannelReady()) {
        return;
    }
    if (!decoded || !decoded->chunk()) {
        decoded = Audio::Decode(currentClip);
    }
    if (!decoded || !decoded->chunk()) {
        return;
    }
    paused = false;
    Mix_HaltChannel(mixerChannel);
    _ApplyVolume();
    mixedBytes->store(0);
    if (Mix_PlayChannel(mixerChannel, decoded->chunk(), loop ? -1 : 0) >= 0) {
        // The mixer drops a channel's effects whenever its chunk ends, so the
        // counter is registered anew for every play.
        Mix_RegisterEffect(mixerChannel, _CountMixed, nullptr, mixedBytes.get());
        Audio::HoldForBackground(mixerChannel);
    }
}

void AudioSource::Stop()
{
    paused = false;
    if (mixerChannel >= 0 && Audio::IsOpen() && channelGeneration == Audio::deviceGeneration()) {
        Mix_HaltChannel(mixerChannel);
    }
}

void AudioSource::Pause()
{
    if (isPlaying()) {
        Mix_Pause(mixerChannel);
        paused = true;
    }
}

void AudioSource::UnPause()
{
    if (paused) {
        paused = false;
        Mix_Resume(mixerChannel);
        Audio::HoldForBackground(mixerChannel);
    }
}

bool AudioSource::isPlaying() const
{
    if (paused || mixerChannel < 0 || !Audio::IsOpen() || channelGeneration != Audio::deviceGeneration()) {
        return false;
    }
    return Mix_Playing(mixerChannel) != 0;
}

float AudioSource::time() const
{
    if (!decoded || !decoded->chunk() || decoded->chunk()->alen == 0) {
        return 0.0f;
    }
    const std::uint64_t length = decoded->chunk()->alen;
    std::uint64_t bytes = mixedBytes->load();
    bytes = loop ? bytes % length : std::min(bytes, length);
    return decoded->length() * static_cast<float>(static_cast<double>(bytes) / static_cast<double>(length));
}

void AudioSource::OnApplicationPause(bool pausedNow)
{
    Audio::SetBackgroundPaused(pausedNow);
}

void AudioSource::OnDestroy()
{
    Stop();
}

void AudioSource::_ApplyVolume() const
{
    if (mixerChannel >= 0 && Audio::IsOpen() && channelGeneration == Audio::deviceGeneration()) {
        const float level = muted ? 0.0f : currentVolume;
        Mix_Volume(mixerChannel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    }
}

bool AudioSource::_ChannelReady()
{
    if (mixerChannel >= 0 && Audio::IsOpen() && channelGeneration == Audio::deviceGeneration()) {
        return true;
    }
    // The device was closed (or never opened) since this source took its
    // channel: take one on the device that is open now.
    Audio::ReleaseChannel(mixerChannel);
    mixerChannel = Audio::AcquireChannel();
    channelGeneration = Audio::deviceGeneration();
    decoded.reset();
    return mixerChannel >= 0;
}

} // namespace Engine
