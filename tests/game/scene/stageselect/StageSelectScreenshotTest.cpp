/*
 * Drives the stage select screen with 31 stages open, in Japanese, and checks rendered pictures by
 * counting pixels inside rectangles of the screen. One test runs from rest on the second page,
 * through the slide back, to rest on the first page, so each check depends on the steps before it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/LocalizeManager.h"
#include "game/scene/stageselect/StageFrameContainer.h"
#include "tests/game/scene/stageselect/ScreenPicture.h"
#include "tests/game/scene/stageselect/ScreenWorld.h"

namespace {

using Client::Game::Model::StageInfo;

class StageSelectScreenshotTest : public ScreenTest::ScreenWorld { };

// Works only for a component whose object has a RectTransform.
Engine::RectF Bounds(Engine::Component& component)
{
    return component.gameObject().GetComponent<Engine::RectTransform>()->screenRect();
}

TEST_F(StageSelectScreenshotTest, TwoPagesInJapaneseAtRestAndMidSlide)
{
    Engine::Settings::Set("systemLanguage", "ja");
    SetForward(31);
    for (int stageNumber = 1; stageNumber < 31; ++stageNumber) {
        StageInfo::Instance().SetResult(stageNumber, StageInfo::Result::Clear);
        // Scores run from 42 on stage 1 to 100 on stage 30; stage 31 gets neither result nor
        // score.
        StageInfo::Instance().SetScore(stageNumber, 40 + stageNumber * 2);
    }
    ASSERT_TRUE(Enter());
    ASSERT_EQ(Client::Framework::Localizations::LocalizeManager::Instance().GetCurrentShortLang(), "jp");
    auto& scene = *stage.scene;

    // At rest on the second page: the highlighted stage 31 alone.
    const ScreenTest::Picture rest = ScreenTest::Render(*world, "stage_select_page2_ja.png");
    auto& forward = *scene.frames().back();
    ASSERT_EQ(forward.stageIndex, 31);
    const Engine::RectF highlight = Bounds(*forward.forwordFrame->GetComponent<Engine::RectTransform>());
    const Engine::Color gold{1.0f, 0.84f, 0.22f, 1.0f};
    // Samples only a strip 3 units high, so gold elsewhere in the frame cannot satisfy the check.
    EXPECT_GT(rest.Count(gold, 0.08f, {highlight.x, highlight.y, highlight.width, 3.0f}), 60)
        << "the gold edge of the forward stage's frame";
    EXPECT_GT(rest.Inked({0.17f, 0.2f, 0.3f, 1.0f}, Bounds(*forward.stageText)), 30) << "the number is drawn";
    EXPECT_LT(rest.Inked({0.07f, 0.06f, 0.09f, 1.0f}, {330.0f, 600.0f, 200.0f, 60.0f}), 20)
        << "nothing where the second page has no frames";

    // Sliding back to the first page: both pages are on screen.
    Click(*stage.leftButton);
    // Stops part-way: the first page comes in from the left, and just past -330 both pages still
    // lie within the 640-wide view. Waiting for the end of the slide would lose the second page.
    ASSERT_TRUE(StepUntil(
        [&scene] {
            const float x = scene.pageList[0]->GetComponent<Engine::RectTransform>()->anchoredPosition.x;
            return x > -330.0f;
        },
        60));
    const ScreenTest::Picture sliding = ScreenTest::Render(*world, "stage_select_sliding_ja.png");
    const Engine::RectF first = Bounds(*scene.frames().at(4));
    const Engine::RectF last = Bounds(forward);
    EXPECT_LT(first.x, 640.0f);
    EXPECT_GT(first.x + first.width, 0.0f) << "a frame of the first page is in view";
    EXPECT_LT(last.x, 640.0f) << "and the frame of the second page";
    EXPECT_GT(sliding.Inked({0.07f, 0.06f, 0.09f, 1.0f}, {0.0f, 300.0f, 640.0f, 500.0f}), 20000);
    EXPECT_TRUE(StepUntil([&scene] { return scene.currentPage == 0; }, 120));
    ScreenTest::Render(*world, "stage_select_page1_ja.png");
}

} // namespace
