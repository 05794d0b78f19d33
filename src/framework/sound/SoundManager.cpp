/*
 * Plays music and effects by name from clips registered beforehand. Names go through `LoadBGM` or
 * `LoadSE` first and then `SetBGM` or `SetSE`, which fill the maps that `PlayBGM` and `PlaySE`
 * search. The audio sources are made on demand, so each method that touches them calls
 * `_EnsurePlayers` first. `Update` passes the volume settings on to the sources and counts down
 * the effects that are still blocked from replaying.
 */
#include "framework/sound/SoundManager.h"

#include "engine/core/Log.h"
#include "framework/core/resources/ResourceManager.h"

namespace Client::Framework {

std::string SoundManager::_PathOf(const std::string& folder, const std::string& name) const
{
    return SoundBasePath + "/" + folder + "/" + name;
}

void SoundManager::_Load(const std::string& folder, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        ResourceManager::Instance().LoadAudioClips({_PathOf(folder, name)});
    }
}

void SoundManager::_Set(
    const std::string& folder, const std::vector<std::string>& names, std::map<std::string, Clip>& into)
{
    for (const std::string& name : names) {
        // The first lookup stays, even when it gave no clip; calling this again does not replace
        // it.
        if (!into.contains(name)) {
            into[name] = ResourceManager::Instance().Get<Engine::AudioClip>(_PathOf(folder, name));
        }
    }
}

void SoundManager::LoadBGM(const std::vector<std::string>& names)
{
    _Load(BGMPath, names);
}

void SoundManager::SetBGM(const std::vector<std::string>& names)
{
    _Set(BGMPath, names, BGM);
}

void SoundManager::LoadSE(const std::vector<std::string>& names)
{
    _Load(SEPath, names);
}

void SoundManager::SetSE(const std::vector<std::string>& names)
{
    _Set(SEPath, names, SEClip);
}

void SoundManager::PlayBGM(const std::string& name, bool force)
{
    const auto found = BGM.find(name);
    if (found == BGM.end()) {
        Engine::Log::Debug("BGM[" + name + "] がありません");
        return;
    }
    _EnsurePlayers();
    // Clips are compared, not names, so asking for the music already on the player does not
    // restart it.
    if (!force && BGMsource->clip() == found->second) {
        return;
    }
    currentBGM = name;
    BGMsource->SetClip(found->second);
    BGMsource->Play();
}

void SoundManager::StopBGM()
{
    _EnsurePlayers();
    BGMsource->Stop();
    // Taking the clip off lets `PlayBGM` start the same music again without `force`.
    BGMsource->SetClip(nullptr);
}

void SoundManager::PlaySE(const std::string& name, int intervalFrame)
{
    const auto found = SEClip.find(name);
    if (found == SEClip.end()) {
        Engine::Log::Debug("SE[" + name + "] がありません");
        return;
    }
    // An interval of 0 neither checks nor sets the block, so such a call sounds even while the
    // name is blocked. The block is set before a free source is sought, so an effect dropped for
    // lack of one still blocks its name.
    if (intervalFrame > 0) {
        if (playingSEDict.contains(name)) {
            return;
        }
        playingSEDict[name] = intervalFrame;
    }
    _EnsurePlayers();
    for (Engine::AudioSource* source : SEsources) {
        if (!source->isPlaying()) {
            source->SetClip(found->second);
            source->Play();
            return;
        }
    }
}

void SoundManager::StopSE()
{
    _EnsurePlayers();
    for (Engine::AudioSource* source : SEsources) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

void SoundManager::Start()
{
    _EnsurePlayers();
}

void SoundManager::Update()
{
    _EnsurePlayers();
    if (volume.update) {
        BGMsource->SetMute(volume.mute);
        for (Engine::AudioSource* source : SEsources) {
            source->SetMute(volume.mute);
        }
        BGMsource->SetVolume(volume.bgm);
        for (Engine::AudioSource* source : SEsources) {
            source->SetVolume(volume.se);
        }
    }
    // A copy of the names, since entries are removed while counting down.
    std::vector<std::string> names;
    names.reserve(playingSEDict.size());
    for (const auto& [name, frames] : playingSEDict) {
        names.push_back(name);
    }
    for (const std::string& name : names) {
        int& frames = playingSEDict[name];
        frames -= 1;
        // An effect played with interval 3 goes to 2, then 1, and is erased by the third update.
        // `frames` refers into the map and is invalid after the erase.
        if (frames <= 0) {
            playingSEDict.erase(name);
        }
    }
}

void SoundManager::_EnsurePlayers()
{
    // `BGMsource` stands for the whole set: once it is set, the effect sources exist too.
    if (BGMsource) {
        return;
    }
    BGMsource = &gameObject().AddComponent<Engine::AudioSource>();
    BGMsource->loop = true;
    // A reference to the pointer, so that the array itself is filled.
    for (Engine::AudioSource*& source : SEsources) {
        source = &gameObject().AddComponent<Engine::AudioSource>();
    }
}

} // namespace Client::Framework
