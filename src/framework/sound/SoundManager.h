#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "framework/core/GameSingleton.h"
#include "framework/sound/SoundVolume.h"

namespace Client::Framework {

/// The one player of background music and sound effects, by clip name.
///
/// Clips are loaded through the resource manager from "Sounds/BGM/<name>"
/// and "Sounds/SE/<name>" (`Load…`), registered once loaded (`Set…`) and
/// played by name. One looping BGM player and eight SE players; an effect
/// finds the first SE player that is free, or is dropped. An effect played
/// with an interval of N frames cannot sound again under that name until
/// N frames have passed.
class SoundManager final : public GameSingleton<SoundManager> {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    static constexpr int SEBankCount = 8;

    std::string SoundBasePath = "Sounds";
    std::string BGMPath = "BGM";
    std::string SEPath = "SE";

    /// The BGM player (looping); made with the SE players on first use.
    Engine::AudioSource* BGMsource = nullptr;
    std::array<Engine::AudioSource*, SEBankCount> SEsources{};
    std::map<std::string, Clip> BGM;
    /// The BGM last started by `PlayBGM`.
    std::string currentBGM;
    std::map<std::string, Clip> SEClip;
    /// Effects inside their replay interval, with the frames left.
    std::map<std::string, int> playingSEDict;
    SoundVolume volume;

    /// Asks the resource manager for "Sounds/BGM/<name>" of every name.
    void LoadBGM(const std::vector<std::string>& names);
    /// Registers the loaded clip of every name not registered yet (a clip
    /// that did not load is registered as none and plays silence).
    void SetBGM(const std::vector<std::string>& names);
    /// Starts the BGM from its beginning, unless it is already the one on
    /// the player and `force` is false. An unknown name only logs.
    void PlayBGM(const std::string& name, bool force = false);
    void StopBGM();

    void LoadSE(const std::vector<std::string>& names);
    void SetSE(const std::vector<std::string>& names);
    /// Plays an effect on the first free SE player; with `intervalFrame`
    /// above 0 it is not played again under this name for that many frames.
    void PlaySE(const std::string& name, int intervalFrame = 0);
    void StopSE();

    void Start() override;
    void Update() override;

private:
    /// The players are made when the object first runs, or earlier when a
    /// caller plays something in the very frame the manager was made.
    void _EnsurePlayers();
    std::string _PathOf(const std::string& folder, const std::string& name) const;
    void _Load(const std::string& folder, const std::vector<std::string>& names);
    void _Set(const std::string& folder, const std::vector<std::string>& names, std::map<std::string, Clip>& into);
};

} // namespace Client::Framework
