/*
 * Takes the title screen through idling, the back key, a double tap and a visit after the stage
 * select menu. The fixture registers a builder for the title scene, so loading that scene fills
 * the references which the tests then tap and inspect.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/scene/SceneManager.h"
#include "game/layouts/title/TitleLayout.h"
#include "tests/game/scene/stageselect/ScreenPicture.h"
#include "tests/game/scene/stageselect/ScreenWorld.h"

namespace {

using Client::Framework::SceneManager;
using Client::Game::StageSelectMenuContainer;
using Client::Game::TitleLayout;

class TitleSceneTest : public ScreenTest::ScreenWorld {
protected:
    void SetUp() override
    {
        ScreenWorld::SetUp();
        // Runs when the scene is loaded, not here, so `title.scene` stays empty until EnterTitle()
        // loads it.
        Engine::SceneRegistry::Register("TitleScene", [this] { title = TitleLayout::Build(); });
    }
    bool EnterTitle()
    {
        world->LoadSceneImmediately("TitleScene");
        // Waits out the fade as well as the start, so that taps and pictures meet the settled
        // screen.
        return StepUntil(
            [this] { return title.scene && title.scene->started && !SceneManager::Instance().IsFading(); });
    }

    TitleLayout::References title;
};

TEST_F(TitleSceneTest, ATapLeadsToTheStageSelectScreenOnce)
{
    SetForward(4);
    ASSERT_TRUE(EnterTitle());
    StepFrames(30);
    EXPECT_EQ(world->activeSceneName(), "TitleScene") << "the title waits for the player";
    PressBack();
    StepFrames(30);
    EXPECT_EQ(world->activeSceneName(), "TitleScene") << "the back key does nothing here";

    ClickAt({320.0f, 300.0f});
    EXPECT_TRUE(title.scene->isLeaving());
    // The second tap lands while the scene is already leaving, which is the case the test name's
    // "Once" refers to.
    ClickAt({320.0f, 300.0f});
    ASSERT_TRUE(Enter());
    EXPECT_EQ(static_cast<int>(stage.scene->frames().size()), 4);
}

TEST_F(TitleSceneTest, TheStageSelectMenusTitleEntryComesBackThroughTheTitle)
{
    SetForward(2);
    ASSERT_TRUE(Enter());
    Click(*stage.menuButton);
    stage.scene->stageSelectMenuContainer->OnClick(static_cast<int>(StageSelectMenuContainer::ButtonType::GoToTitle));
    AnswerDialog(true);
    ASSERT_TRUE(EnterTitle());
    const ScreenTest::Picture picture = ScreenTest::Render(*world, "title_screen.png");
    // The title's letters stand out white on the night sky.
    EXPECT_GT(picture.Count(Engine::Color::White(), 0.1f, {40.0f, 768.0f, 560.0f, 120.0f}), 800);
    ClickAt({320.0f, 600.0f});
    ASSERT_TRUE(Enter());
    EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
}

} // namespace
