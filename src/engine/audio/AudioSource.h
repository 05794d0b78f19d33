#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/resources/AudioClip.h"

namespace Engine {

class DecodedClip;

/// A player of one clip on a mixer channel of its own.
///
/// Volume and mute are applied to the channel at once, also while playing.
/// `isPlaying` asks the mixer, so it turns false by itself when a clip that
/// does not loop has played to its end; a source paused with `Pause` does
/// not count as playing. When the application goes to the background every
/// playing channel is paused, and only those resume when it comes back.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    AudioSource(AudioSource&&) = delete;
    AudioSource& operator=(AudioSource&&) = delete;

    /// The clip played next; setting another clip stops the current one.
    /// Null (or a clip that does not decode) plays silence: `Play` does
    /// nothing and `isPlaying` stays false.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return currentClip; }

    /// Whether the next `Play` repeats the clip until stopped.
    bool loop = false;

    /// 0 to 1 (clamped).
    void SetVolume(float value);
    float volume() const { return currentVolume; }
    void SetMute(bool value);
    bool mute() const { return muted; }

    /// Starts the clip from its beginning (restarting it when it plays).
    void Play();
    void Stop();
    /// Holds the clip where it is; `UnPause` goes on from there.
    void Pause();
    void UnPause();

    bool isPlaying() const;
    /// Seconds into the clip, counted from the samples the mixer has taken
    /// from it since the last `Play` (so it holds still while paused and
    /// wraps round when looping); 0 when nothing was played.
    float time() const;
    /// The mixer channel of this source (-1 when there is no audio device).
    int channel() const { return mixerChannel; }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void _ApplyVolume() const;
    bool _ChannelReady();

    std::shared_ptr<AudioClip> currentClip;
    /// Bytes of the current clip mixed so far; written on the audio thread.
    std::unique_ptr<std::atomic<std::uint64_t>> mixedBytes = std::make_unique<std::atomic<std::uint64_t>>(0);
    std::shared_ptr<DecodedClip> decoded;
    int mixerChannel = -1;
    int channelGeneration = 0;
    float currentVolume = 1.0f;
    bool muted = false;
    bool paused = false;
};

} // namespace Engine
