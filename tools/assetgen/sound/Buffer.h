#pragma once

#include <cstddef>
#include <vector>

namespace Tools::AssetGen {

/// Mono samples at one rate, nominally in [-1, 1].
class Buffer final {
public:
    Buffer() = default;
    Buffer(int sampleRate, double seconds);

    int rate() const { return sampleRate; }
    std::size_t size() const { return samples.size(); }
    double seconds() const;
    float& operator[](std::size_t i) { return samples[i]; }
    float operator[](std::size_t i) const { return samples[i]; }
    const std::vector<float>& data() const { return samples; }

    /// Adds `other` times `gain`, starting `atSeconds` in; whatever would
    /// run past the end is dropped.
    void Mix(const Buffer& other, double atSeconds, float gain = 1.0f);
    /// As Mix, but what runs past the end comes back in at the start, so a
    /// loop's last notes ring on into its first bar without a seam.
    void MixWrapped(const Buffer& other, double atSeconds, float gain = 1.0f);
    /// Feedback echo: each repeat `delaySeconds` later and `feedback` times
    /// quieter, mixed in at `wet`.
    void Echo(double delaySeconds, float feedback, float wet, bool wrap = false);
    /// Linear fade over the last `seconds`.
    void FadeOut(double seconds);

    /// Takes out any constant offset (pulse waves carry one) with a gentle
    /// high pass; a loop is run round once first so its start has settled.
    void RemoveDc(bool loop);

    float Peak() const;
    float Rms() const;
    /// Scales so the largest sample is `peak` (a silent buffer stays silent).
    void Normalize(float peak);

private:
    int sampleRate = 44100;
    std::vector<float> samples;
};

} // namespace Tools::AssetGen
