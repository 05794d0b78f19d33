/*
 * Ties each resource path to the function that makes its sound and to its peak level. Writing and
 * checking both walk the same table and go through Render, so a check repeats exactly the steps
 * that made the files. After a deliberate change to a sound, the files must be written again
 * before the check passes.
 */
#include "assetgen/sound/SoundSet.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "assetgen/sound/MusicLoops.h"
#include "assetgen/sound/SoundEffects.h"
#include "assetgen/sound/WavFile.h"

namespace Tools::AssetGen {

const std::vector<SoundSet::Entry>& SoundSet::Entries()
{
    // Quieter peaks for the sounds heard most often, so a button press never
    // drowns the music.
    static const std::vector<Entry> entries{
        {"BGM/548", 0.8f, MusicLoops::Run},
        {"BGM/death_sound1", 0.8f, MusicLoops::Dread},
        {"SE/click", 0.7f, SoundEffects::Click},
        {"SE/cancel5", 0.6f, SoundEffects::Cancel5},
        {"SE/gacha_get", 0.85f, SoundEffects::GachaGet},
        {"SE/se1_attack", 0.89f, SoundEffects::Attack},
        {"SE/se2_dead1", 0.89f, SoundEffects::Dead},
        {"SE/se3_panic", 0.75f, SoundEffects::Panic},
        {"SE/horror_pianochord1", 0.89f, SoundEffects::HorrorChord},
    };
    return entries;
}

Buffer SoundSet::Render(const Entry& entry)
{
    Buffer sound = entry.make();
    // Only the loops pass true here, chosen by the path prefix, so a new loop must be placed under
    // BGM/. Removing the offset shifts the samples and so can move the peak, which is why
    // normalising comes after.
    sound.RemoveDc(entry.path.starts_with("BGM/"));
    sound.Normalize(entry.peak);
    return sound;
}

bool SoundSet::WriteAll(const std::filesystem::path& folder)
{
    bool ok = true;
    for (const Entry& entry : Entries()) {
        const std::filesystem::path file = folder / (entry.path + ".wav");
        std::error_code error;
        // The error is not examined here: without the folder the write below fails and reports the
        // file.
        std::filesystem::create_directories(file.parent_path(), error);
        const Buffer sound = Render(entry);
        if (!WavFile::Write(file, sound)) {
            std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
            ok = false;
            continue;
        }
        std::printf(
            "%s  %.2f s  peak %.3f  rms %.3f\n", file.string().c_str(), sound.seconds(), sound.Peak(), sound.Rms());
    }
    return ok;
}

int SoundSet::CheckAll(const std::filesystem::path& folder)
{
    int differing = 0;
    for (const Entry& entry : Entries()) {
        const std::filesystem::path file = folder / (entry.path + ".wav");
        std::ifstream in(file, std::ios::binary);
        // A missing file reads as no bytes, which cannot equal an encoding with its header, so it
        // counts as differing.
        const std::vector<std::uint8_t> stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (stored != WavFile::Encode(Render(entry))) {
            std::printf("%s differs from what the generator makes\n", file.string().c_str());
            differing += 1;
        }
    }
    return differing;
}

} // namespace Tools::AssetGen
