/*
 * Checks SpineObserver as a record of what was asked of it: sprites by slot, skin name, animation
 * name and completion callback are read back from its public fields. No frame is stepped, so the
 * results follow from the calls alone.
 */
#include "framework/ui/observers/SpineObserver.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Framework::SpineObserver;

TEST(SpineObserver, RecordsSlotsSkinAndTheKeptCallback)
{
    TestSupport::LogCapture log;
    Engine::World world;
    auto& spine = Engine::GameObject::Create("Chara").AddComponent<SpineObserver>();
    auto hat = std::make_shared<Engine::Sprite>();
    hat->name = "hat_1";
    auto cap = std::make_shared<Engine::Sprite>();
    cap->name = "hat_2";

    spine.ReplaceSprite("head", hat);
    spine.ReplaceSprite("head", cap);
    EXPECT_EQ(spine.attachSpriteList.at("head")->name, "hat_2") << "a later call for the slot replaces it";
    // A null sprite must leave no entry for the slot, and the assertion is logged without ending
    // the run.
    spine.ReplaceSprite("neck", nullptr);
    EXPECT_EQ(spine.attachSpriteList.count("neck"), 0u);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Assert, "Spriteがnullです"));

    spine.SetSkin("zombie");
    EXPECT_EQ(spine.currentSkinName, "zombie");

    int ended = 0;
    spine.Play("walk", true, Engine::Unowned([&ended] { ended += 1; }));
    spine.Play("run", false); // no callback given: the earlier one stays
    // Called by hand in place of an animation's end. The callback given with walk must have
    // survived the switch to run.
    spine.onAnimationCompleted();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(spine.currentAnimation, "run");
}

} // namespace
