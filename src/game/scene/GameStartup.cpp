/*
 * Connects the game to the framework before the first scene: engine log sinks, the master
 * catalogue and two start-up hooks. The hooks work only on saved preferences and the sound
 * volumes. They tell from the stored values what has been done already, so a count or an ownership
 * flag written in one launch keeps the defaults from being applied again in the next.
 */
#include "game/scene/GameStartup.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "framework/core/format/StringFormat.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/tiled/TiledLog.h"
#include "framework/scene/SceneBase.h"
#include "framework/sound/SoundManager.h"
#include "game/model/GameConfig.h"
#include "game/model/master/MasterCatalog.h"

namespace Client::Game {

namespace {

using Framework::Core::PlayerPrefsEx;
using Key = GameConfig::SaveKey;

std::string _Key(Key key)
{
    return std::string(GameConfig::KeyName(key));
}

} // namespace

void GameStartup::Install()
{
    // The framework's format and map readers report through the engine log.
    Framework::Core::StringFormat::SetLogCallback([](const std::string& text) { Engine::Log::Error(text); });
    using TiledLog = Framework::Tiled::TiledLog;
    TiledLog::SetSink([](TiledLog::Level level, const std::string& text) {
        switch (level) {
        case TiledLog::Level::Debug:
            Engine::Log::Debug(text);
            break;
        case TiledLog::Level::Log:
            Engine::Log::Info(text);
            break;
        case TiledLog::Level::Error:
            Engine::Log::Error(text);
            break;
        // The level itself says the check has failed, so the condition handed on is a constant
        // false.
        case TiledLog::Level::Assert:
            Engine::Log::Assert(false, text);
            break;
        }
    });
    TiledLog::SetDebugEnabled(false);
    Model::Master::MasterCatalog::RegisterAll();

    Framework::SceneBase::StartupHooks hooks;
    hooks.bundleId = std::string(GameConfig::BundleId);
    hooks.bootFirstInitalize = &GameStartup::BootFirstInitalize;
    hooks.initalizeUserData = &GameStartup::InitalizeUserData;
    Framework::SceneBase::SetStartupHooks(std::move(hooks));
}

void GameStartup::BootFirstInitalize()
{
    // A missing key reads as 0, so the first launch gives 1 and goes on to the defaults, while the
    // second gives 2 and returns. The count is stored before that test, so it also grows on later
    // launches.
    const int n = PlayerPrefsEx::GetInt(_Key(Key::StartUp), 0) + 1;
    PlayerPrefsEx::SetInt(_Key(Key::StartUp), n, true);
    if (n > 1) {
        return;
    }
    auto& volume = Framework::SoundManager::Instance().volume;
    volume.BGM(0.5f);
    volume.SE(0.5f);
    volume.Voice(0.5f);
    volume.Mute(false);
    PlayerPrefsEx::AddInt(_Key(Key::FastItemCount), GameConfig::InitialFastItemCount, true);
    PlayerPrefsEx::SetInt(_Key(Key::Vibration), 1, true);
    PlayerPrefsEx::SetString(_Key(Key::FirstInstallVersion), Engine::Application::version(), true);
}

void GameStartup::InitalizeUserData()
{
    // Index 0 counts as not chosen yet. The older key is then copied, and if that is missing too
    // the value stays 0.
    if (PlayerPrefsEx::GetInt(_Key(Key::CurrentCubeSheetIndex), 0) == 0) {
        PlayerPrefsEx::SetInt(_Key(Key::CurrentCubeSheetIndex), PlayerPrefsEx::GetInt("CurrentBgSheetIndex", 0), true);
    }
    // The ownership flag doubles as the marker for this step: once it is stored the block is
    // skipped, and a design the player picks later is not set back to 1. The background below
    // follows the same rule.
    const std::string firstCube = GameConfig::KeyName(Key::BuiedCubeItem, 1);
    if (PlayerPrefsEx::GetInt(firstCube, 0) == 0) {
        PlayerPrefsEx::SetInt(firstCube, 1, true);
        PlayerPrefsEx::SetInt(_Key(Key::CurrentCubeSheetIndex), 1, true);
    }
    const std::string firstBackground = GameConfig::KeyName(Key::BuiedBgItem, 1);
    if (PlayerPrefsEx::GetInt(firstBackground, 0) == 0) {
        PlayerPrefsEx::SetInt(firstBackground, 1, true);
        PlayerPrefsEx::SetInt(_Key(Key::CurrentBackGroundIndex), 1, true);
    }
}

} // namespace Client::Game
