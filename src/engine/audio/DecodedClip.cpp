#include "engine/audio/DecodedClip.h"

#include <utility>

#include <SDL_mixer.h>

#include "engine/audio/Audio.h"

namespace Engine {

DecodedClip::DecodedClip(std::string name, Mix_Chunk* chunkSamples, int deviceGeneration)
    : clipName(std::move(name))
    , samples(chunkSamples)
    , generation(deviceGeneration)
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (samples && Mix_QuerySpec(&rate, &format, &channels) && rate > 0 && channels > 0) {
        const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
        seconds = static_cast<float>(samples->alen) / static_cast<float>(rate * channels * bytesPerSample);
    }
}

DecodedClip::~DecodedClip()
{
    // Mix_FreeChunk halts the channels still playing the chunk first, and is
    // safe after the device closed.
    Mix_FreeChunk(samples);
}

Mix_Chunk* DecodedClip::chunk() const
{
    return Audio::deviceGeneration() == generation ? samples : nullptr;
}

} // namespace Engine
