/*
 * Runs the process's one SDL_mixer device, hands out mixer channels by number and caches decoded
 * clips. Everything works on one static state: a caller takes a number with AcquireChannel, gets
 * samples from Decode and returns the number with ReleaseChannel, and the first two open the
 * device when needed. Numbers still held survive Close and are made valid again by the next Open,
 * while cached samples are dropped. Channels paused for the background are remembered apart from
 * others, so that only those resume.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/DecodedClip.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int ChunkSize = 1024;

// The decoded samples live as long as their clip does (the resource manager
// keeps clips for the process), so switching a player between effects never
// decodes a clip twice.
struct CacheEntry {
    std::weak_ptr<AudioClip> clip;
    std::shared_ptr<DecodedClip> decoded;
};

struct DeviceState {
    bool open = false;
    bool ownsSubsystem = false;
    // Rises with each successful Open and is handed to every DecodedClip, which ties the samples
    // to the device they were decoded for.
    int generation = 0;
    // While the device is open, each channel number below this is in either freeChannels or
    // usedChannels.
    int allocated = 0;
    std::vector<int> freeChannels;
    std::set<int> usedChannels;
    std::set<int> pausedByBackground;
    bool background = false;
    int decodes = 0;
    std::string driver;
    // Keyed by the clip's address; the weak clip handle tells a live clip
    // from a new one that happens to reuse a freed address.
    std::map<const AudioClip*, CacheEntry> cache;
};

DeviceState state;

bool _VideoHasRealDriver()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video) {
        return false;
    }
    const std::string_view name(video);
    // These drivers show no desktop window, so Open does not take them as a sign that sound is
    // wanted.
    return name != "dummy" && name != "offscreen" && name != "evdev";
}

bool _OpenWith(const char* driver)
{
    if (driver) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    } else {
        // Undoes a driver forced by an earlier call, such as "dummy".
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: SDL audio could not start: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, 2, ChunkSize) != 0) {
        Log::Warning(std::string("Audio: the device could not be opened: ") + Mix_GetError());
        // Balances the successful SDL_InitSubSystem above, so that a retry with another driver
        // starts afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

bool Audio::Open(Output output)
{
    // An open device is kept even when a different output is asked for.
    if (state.open) {
        return true;
    }
    const char* fromEnvironment = std::getenv("SDL_AUDIODRIVER");
    bool opened = false;
    if (output == Output::Dummy) {
        opened = _OpenWith("dummy");
    } else if (output == Output::Device || (fromEnvironment && *fromEnvironment) || _VideoHasRealDriver()) {
        opened = _OpenWith(output == Output::Auto && fromEnvironment && *fromEnvironment ? fromEnvironment : nullptr);
        if (!opened) {
            Log::Warning("Audio: falling back to the silent dummy device");
            opened = _OpenWith("dummy");
        }
    } else {
        opened = _OpenWith("dummy");
    }
    if (!opened) {
        Log::Error("Audio: no audio device; sound is off");
        return false;
    }
    // The mixer stores a pause as the tick count it happened at, so a pause
    // in SDL's very first millisecond (tick 0) would read as "not paused".
    while (SDL_GetTicks64() == 0) {
        SDL_Delay(1);
    }
    state.open = true;
    state.generation += 1;
    // Zero makes the mixer drop its default channels, so counting starts from nothing;
    // AcquireChannel then grows the pool to 8 on first use.
    state.allocated = Mix_AllocateChannels(0);
    state.freeChannels.clear();
    for (int channel = state.allocated - 1; channel >= 0; --channel) {
        if (!state.usedChannels.contains(channel)) {
            state.freeChannels.push_back(channel);
        }
    }
    // Sources that kept their channel numbers across a close need them to
    // exist on the new device too.
    if (!state.usedChannels.empty() && *state.usedChannels.rbegin() >= state.allocated) {
        const int needed = *state.usedChannels.rbegin() + 1;
        for (int channel = needed - 1; channel >= state.allocated; --channel) {
            if (!state.usedChannels.contains(channel)) {
                state.freeChannels.insert(state.freeChannels.begin(), channel);
            }
        }
        state.allocated = Mix_AllocateChannels(needed);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    state.driver = driver ? driver : "";
    Log::Info("Audio: opened (" + state.driver + ")");
    return true;
}

void Audio::Close()
{
    if (!state.open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // usedChannels is left alone on purpose: holders keep their numbers, and Open or
    // ReleaseChannel deals with them later.
    state.open = false;
    state.cache.clear();
    state.pausedByBackground.clear();
    state.driver.clear();
}

bool Audio::IsOpen()
{
    return state.open;
}

bool Audio::EnsureOpen()
{
    return state.open || Open(Output::Auto);
}

std::string Audio::driverName()
{
    return state.driver;
}

int Audio::AcquireChannel()
{
    if (!EnsureOpen()) {
        return -1;
    }
    if (state.freeChannels.empty()) {
        // Grow by doubling; existing channels keep playing while the mixer
        // adds new ones.
        const int grown = std::max(8, state.allocated * 2);
        // Pushed from high to low so that the lowest new number is taken first: growing from 8 to
        // 16 adds 15 down to 8, and 8 is handed out.
        for (int channel = grown - 1; channel >= state.allocated; --channel) {
            state.freeChannels.push_back(channel);
        }
        state.allocated = Mix_AllocateChannels(grown);
    }
    const int channel = state.freeChannels.back();
    state.freeChannels.pop_back();
    state.usedChannels.insert(channel);
    // Numbers are reused, so a volume set by the previous holder must not carry over.
    Mix_Volume(channel, MIX_MAX_VOLUME);
    return channel;
}

void Audio::ReleaseChannel(int channel)
{
    // Makes a second release of the same number harmless; otherwise it would enter the free list
    // twice and be given to two holders.
    if (channel < 0 || !state.usedChannels.contains(channel)) {
        return;
    }
    state.usedChannels.erase(channel);
    state.pausedByBackground.erase(channel);
    // With the device closed the number is only forgotten, because Open rebuilds the free list.
    if (state.open) {
        Mix_HaltChannel(channel);
        state.freeChannels.push_back(channel);
    }
}

int Audio::channelsInUse()
{
    return static_cast<int>(state.usedChannels.size());
}

std::shared_ptr<DecodedClip> Audio::Decode(const std::shared_ptr<AudioClip>& clip)
{
    if (!clip || !EnsureOpen()) {
        return nullptr;
    }
    if (auto found = state.cache.find(clip.get()); found != state.cache.end()) {
        // A clip that has died locks to null and so differs from the new clip at its address; the
        // stale entry is then erased and the new clip decoded.
        if (found->second.clip.lock() == clip) {
            if (found->second.decoded) {
                return found->second.decoded;
            }
        }
        state.cache.erase(found);
    }
    if (clip->bytes.empty()) {
        Log::Error("Audio: the clip [" + clip->name + "] has no data");
        return nullptr;
    }
    // The stream reads the clip's bytes in place, and the 1 makes the mixer close the stream
    // itself, even on failure. The mixer converts samples to the open device's format, which is
    // why a device is needed first.
    SDL_RWops* stream = SDL_RWFromConstMem(clip->bytes.data(), static_cast<int>(clip->bytes.size()));
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!chunk) {
        Log::Error("Audio: the clip [" + clip->name + "] could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    state.decodes += 1;
    // Forget the samples of clips nobody holds any more.
    std::erase_if(state.cache, [](const auto& entry) { return entry.second.clip.expired(); });
    auto decoded = std::make_shared<DecodedClip>(clip->name, chunk, state.generation);
    state.cache[clip.get()] = CacheEntry{clip, decoded};
    return decoded;
}

void Audio::SetBackgroundPaused(bool paused)
{
    if (paused == state.background) {
        return;
    }
    // Recorded even with no device open, so that HoldForBackground still knows the state after a
    // later Open.
    state.background = paused;
    if (!state.open) {
        return;
    }
    if (paused) {
        for (int channel : state.usedChannels) {
            // The mixer counts a paused channel as playing, hence the second test. A channel that
            // was already paused is not recorded and so stays paused on return.
            if (Mix_Playing(channel) && !Mix_Paused(channel)) {
                Mix_Pause(channel);
                state.pausedByBackground.insert(channel);
            }
        }
    } else {
        for (int channel : state.pausedByBackground) {
            Mix_Resume(channel);
        }
        state.pausedByBackground.clear();
    }
}

bool Audio::backgroundPaused()
{
    return state.background;
}

void Audio::HoldForBackground(int channel)
{
    // For a sound begun while in the background: SetBackgroundPaused has already gone through the
    // channels, so this one is paused here and added to those that resume.
    if (state.open && state.background && state.usedChannels.contains(channel)) {
        Mix_Pause(channel);
        state.pausedByBackground.insert(channel);
    }
}

int Audio::decodeCount()
{
    return state.decodes;
}

int Audio::deviceGeneration()
{
    return state.generation;
}

} // namespace Engine
