/*
 * Checks that the switcher puts its other texture in place of the main one for each listed
 * language except English, once a frame has run.
 */
#include "game/controllers/player/PlayerTextureSwitcher.h"

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"

namespace {

using Client::Game::PlayerTextureSwitcher;

TEST(PlayerTextureSwitcherTest, EveryLanguageButEnglishTakesTheOtherTexture)
{
    Engine::Log::SetQuiet(true);
    struct Case {
        const char* language;
        bool other;
    };
    const Case cases[] = {{"en", false}, {"ja", true}, {"ko", true}, {"zh-Hans", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Engine::Settings::SetAll(nlohmann::json{{"systemLanguage", c.language}});
        Engine::World world;
        auto own = std::make_shared<Engine::Texture>();
        auto another = std::make_shared<Engine::Texture>();
        auto& switcher = Engine::GameObject::Create("Chara").AddComponent<PlayerTextureSwitcher>();
        switcher.mainTexture = own;
        switcher.anotherTexture = another;
        // Both textures are assigned after AddComponent, so the swap can only be seen once this
        // step has run.
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(switcher.mainTexture, c.other ? another : own);
    }
    // Settings outlive the loop's worlds, so the last language, zh-Hans, is cleared here and not
    // left for later tests.
    Engine::Settings::SetAll(nlohmann::json::object());
}

} // namespace
