/*
 * Checks the text names GameConfig gives its save keys, analytics events and video types, and the
 * two store settings it reads back from Engine::Settings. KeyName turns an enum value into text,
 * SaveKeyNames.Parse turns the text back, and the suffix overloads make one key per instance. The
 * settings outlive a single test, so the last test empties them both before and after use.
 */
#include "game/model/GameConfig.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"

using Client::Game::GameConfig;

TEST(GameConfigTest, KeyNamesAreTheMemberNames)
{
    using Key = GameConfig::SaveKey;
    const std::vector<std::pair<Key, const char*>> cases{
        {Key::StartUp, "StartUp"},
        {Key::MovieInterval, "MovieInterval"},
        {Key::BuiedCubeItem, "BuiedCubeItem"},
        {Key::MaterForceUpdated, "MaterForceUpdated"},
        {Key::AndroidReview, "AndroidReview"},
    };
    for (const auto& [key, name] : cases) {
        EXPECT_EQ(GameConfig::KeyName(key), name);
        EXPECT_EQ(GameConfig::SaveKeyNames.Parse(name), key);
    }
    // Every declared value 0..27 except the unused 4 has a name.
    for (int value = 0; value <= 27; ++value) {
        // Compares two booleans, so one line covers both directions: value 4 must give an empty
        // name and the other values a non-empty one.
        EXPECT_EQ(GameConfig::KeyName(static_cast<Key>(value)).empty(), value == 4) << value;
    }
    // Parsing is case-sensitive, and an unknown text gives no value rather than a default key.
    EXPECT_FALSE(GameConfig::SaveKeyNames.Parse("startUp").has_value());
}

TEST(GameConfigTest, SuffixesMakePerInstanceKeys)
{
    using Key = GameConfig::SaveKey;
    EXPECT_EQ(GameConfig::KeyName(Key::OpenInfoDialog, 12), "OpenInfoDialog12");
    // The number is appended in plain decimal with no separator or padding, so 12 and 120 stay
    // distinct keys.
    EXPECT_EQ(GameConfig::KeyName(Key::OpenInfoDialog, 120), "OpenInfoDialog120");
    EXPECT_EQ(GameConfig::KeyName(Key::BuiedBgItem, -3), "BuiedBgItem-3");
    EXPECT_EQ(GameConfig::KeyName(Key::BuiedBgItem, 0), "BuiedBgItem0");
    EXPECT_EQ(GameConfig::KeyName(Key::FirstInstallVersion, std::string_view("_a b")), "FirstInstallVersion_a b");
}

TEST(GameConfigTest, AnalyticsNamesAndStoreSettings)
{
    EXPECT_EQ(GameConfig::EventName(GameConfig::AnalyticsEventKey::ShowVideo), "ShowVideo");
    EXPECT_EQ(GameConfig::EventName(GameConfig::AnalyticsSubEventKey::GemCount), "GemCount");
    EXPECT_EQ(GameConfig::EventName(GameConfig::AnalyticsVideoType::MovieAdd3Move), "MovieAdd3Move");

    Engine::Settings::SetAll(nlohmann::json::object());
    EXPECT_EQ(GameConfig::StoreURL(), "");
    EXPECT_EQ(GameConfig::URLScheme(), "");
    Engine::Settings::Set("StoreURL", "https://store.example/app");
    Engine::Settings::Set("URLScheme", "id123");
    EXPECT_EQ(GameConfig::StoreURL(), "https://store.example/app");
    EXPECT_EQ(GameConfig::URLScheme(), "id123");
    Engine::Settings::SetAll(nlohmann::json::object());
}
