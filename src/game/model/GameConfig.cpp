/*
 * Turns enum keys into the text used for preferences and analytics, and reads the two store
 * settings with an empty default. The lookups go through the name tables in the header.
 */
#include "game/model/GameConfig.h"

#include "engine/core/Settings.h"

namespace Client::Game {

// Checked at compile time, because two save keys with the same name would overwrite each other's
// value.
static_assert(GameConfig::SaveKeyNames.IsUnique());
static_assert(GameConfig::AnalyticsEventKeyNames.IsUnique());
static_assert(GameConfig::AnalyticsSubEventKeyNames.IsUnique());
static_assert(GameConfig::AnalyticsVideoTypeNames.IsUnique());

std::string GameConfig::StoreURL()
{
    return Engine::Settings::GetString(std::string(StoreURLSetting), "");
}

std::string GameConfig::URLScheme()
{
    return Engine::Settings::GetString(std::string(URLSchemeSetting), "");
}

std::string_view GameConfig::KeyName(SaveKey key)
{
    return SaveKeyNames.Name(key);
}

std::string GameConfig::KeyName(SaveKey key, int suffix)
{
    // No separator is added, so a key name ending in a digit would run into its suffix.
    return std::string(KeyName(key)) + std::to_string(suffix);
}

std::string GameConfig::KeyName(SaveKey key, std::string_view suffix)
{
    return std::string(KeyName(key)).append(suffix);
}

std::string_view GameConfig::EventName(AnalyticsEventKey key)
{
    return AnalyticsEventKeyNames.Name(key);
}

std::string_view GameConfig::EventName(AnalyticsSubEventKey key)
{
    return AnalyticsSubEventKeyNames.Name(key);
}

std::string_view GameConfig::EventName(AnalyticsVideoType key)
{
    return AnalyticsVideoTypeNames.Name(key);
}

} // namespace Client::Game
