/*
 * Holds a run of samples and the operations that combine and finish them. Times come in as seconds
 * and are turned into sample positions with the buffer's own rate. Mixing does not resample, so
 * both buffers need the same rate.
 */
#include "assetgen/sound/Buffer.h"

#include <algorithm>
#include <cmath>

namespace Tools::AssetGen {

// A negative length gives an empty buffer; 0.35 s at 44100 Hz gives 15435 silent samples.
Buffer::Buffer(int rateHz, double lengthSeconds)
    : sampleRate(rateHz)
    , samples(static_cast<std::size_t>(std::max(0.0, std::round(lengthSeconds * rateHz))), 0.0f)
{
}

double Buffer::seconds() const
{
    return static_cast<double>(samples.size()) / sampleRate;
}

void Buffer::Mix(const Buffer& other, double atSeconds, float gain)
{
    const auto start = static_cast<long long>(std::llround(atSeconds * sampleRate));
    for (std::size_t i = 0; i < other.size(); ++i) {
        const long long at = start + static_cast<long long>(i);
        // A negative start is allowed: the samples that fall before the beginning are skipped.
        if (at >= 0 && at < static_cast<long long>(samples.size())) {
            samples[static_cast<std::size_t>(at)] += other[i] * gain;
        }
    }
}

void Buffer::MixWrapped(const Buffer& other, double atSeconds, float gain)
{
    if (samples.empty()) {
        return;
    }
    const auto length = static_cast<long long>(samples.size());
    const auto start = static_cast<long long>(std::llround(atSeconds * sampleRate));
    for (std::size_t i = 0; i < other.size(); ++i) {
        // The remainder of a negative number is negative in C++, so the length is added and the
        // remainder taken again: with length 100, -30 becomes 70. A sound longer than the buffer
        // goes round and adds onto itself.
        const long long at = ((start + static_cast<long long>(i)) % length + length) % length;
        samples[static_cast<std::size_t>(at)] += other[i] * gain;
    }
}

void Buffer::Echo(double delaySeconds, float feedback, float wet, bool wrap)
{
    // At least one sample, because a delay of zero would read the entry being written.
    const auto delay = static_cast<std::size_t>(std::max(1.0, std::round(delaySeconds * sampleRate)));
    if (delay >= samples.size()) {
        return;
    }
    std::vector<float> line(samples.size(), 0.0f);
    // Two passes round a loop let the repeats of the last bar reach the
    // first one as they would when the loop plays on.
    const int passes = wrap ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            float delayed = 0.0f;
            if (i >= delay) {
                delayed = line[i - delay];
            } else if (wrap) {
                // With 100 samples and a delay of 30, i = 0 reads entry 70. That is still silent
                // in the first pass and holds the end of the loop in the second.
                delayed = line[samples.size() + i - delay];
            }
            line[i] = samples[i] + delayed * feedback;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The line contains the dry sample too; subtracting it leaves the repeats, so wet sets
        // their level and the original stays at full level.
        samples[i] += (line[i] - samples[i]) * wet;
    }
}

void Buffer::FadeOut(double fadeSeconds)
{
    const auto count = std::min(samples.size(), static_cast<std::size_t>(fadeSeconds * sampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        // Counts back from the end: over four samples the gains are 0.75, 0.5, 0.25 and 0.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

void Buffer::RemoveDc(bool loop)
{
    // One-pole blocker with its corner near 10 Hz.
    const double r = 1.0 - 2.0 * 3.14159265358979 * 10.0 / sampleRate;
    double x1 = 0.0;
    double y1 = 0.0;
    if (loop) {
        // Runs the filter without writing, so the second run starts from the state at the loop's
        // end.
        for (float s : samples) {
            y1 = s - x1 + r * y1;
            x1 = s;
        }
    }
    for (float& s : samples) {
        const double y = s - x1 + r * y1;
        x1 = s;
        y1 = y;
        s = static_cast<float>(y);
    }
}

float Buffer::Peak() const
{
    float peak = 0.0f;
    for (float s : samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

float Buffer::Rms() const
{
    if (samples.empty()) {
        return 0.0f;
    }
    double sum = 0.0;
    for (float s : samples) {
        sum += static_cast<double>(s) * s;
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void Buffer::Normalize(float peak)
{
    const float current = Peak();
    // Silence has no peak to scale by and would divide by zero.
    if (current <= 0.0f) {
        return;
    }
    const float scale = peak / current;
    for (float& s : samples) {
        s *= scale;
    }
}

} // namespace Tools::AssetGen
