#pragma once

#include <string>

struct Mix_Chunk;

namespace Engine {

/// One clip's samples converted to the open device's format; owns the mixer
/// chunk and frees it (halting any channel still playing it) when it goes.
class DecodedClip final {
public:
    DecodedClip(std::string clipName, Mix_Chunk* samples, int deviceGeneration);
    ~DecodedClip();
    DecodedClip(const DecodedClip&) = delete;
    DecodedClip& operator=(const DecodedClip&) = delete;
    DecodedClip(DecodedClip&&) = delete;
    DecodedClip& operator=(DecodedClip&&) = delete;

    const std::string& name() const { return clipName; }
    /// Null once the device it was decoded for has been closed.
    Mix_Chunk* chunk() const;
    /// Length in seconds at the device's rate.
    float length() const { return seconds; }

private:
    std::string clipName;
    Mix_Chunk* samples = nullptr;
    int generation = 0;
    float seconds = 0.0f;
};

} // namespace Engine
