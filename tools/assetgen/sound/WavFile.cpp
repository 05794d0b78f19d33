/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, so that the same
 * bytes can be written to disk or compared with a stored file.
 */
#include "assetgen/sound/WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Tools::AssetGen {

namespace {

// Lowest byte first, as WAV requires: 44100 (0xAC44) becomes 44 AC 00 00.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Tag(std::vector<std::uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

} // namespace

std::vector<std::uint8_t> WavFile::Encode(const Buffer& buffer)
{
    const auto dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
    const auto rate = static_cast<std::uint32_t>(buffer.rate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Tag(out, "RIFF");
    // Counts everything after this field: the 44 header bytes less the 8 written up to here.
    Put32(out, 36 + dataBytes);
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, rate);
    // Bytes per second, at two bytes per mono sample.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    Tag(out, "data");
    Put32(out, dataBytes);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Scaling by 32767 keeps both signs symmetric: -1 becomes -32767, and +1 still fits in 16
        // bits.
        const long value = std::lround(std::clamp(buffer[i], -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }
    return out;
}

bool WavFile::Write(const std::filesystem::path& file, const Buffer& buffer)
{
    const std::vector<std::uint8_t> bytes = Encode(buffer);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Stream errors persist, so a failed open also ends up as false here.
    return static_cast<bool>(out);
}

} // namespace Tools::AssetGen
