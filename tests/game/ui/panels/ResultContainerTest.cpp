/*
 * Plays the result panel inside a fully built HUD and checks its texts, the saved points, the
 * timing of the count, the clicks and the drawn pixels. The fixture starts the master data,
 * chooses English, builds the layout and gathers the panel's choices in one list. Tests store the
 * point balance before calling Play, because the panel shows that balance and adds to it, and then
 * step time to move the panel through its stages.
 */
#include "game/ui/panels/ResultContainer.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "game/layouts/hud/HudLayout.h"
#include "tests/framework/data/MasterTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Localizations::LocalizeManager;
using Client::Game::HudLayout;
using Client::Game::ResultContainer;
using HudSupport::Frame;
using HudSupport::StepSeconds;

class ResultContainerTest : public MasterTest::MasterWorld {
protected:
    // The order matters: the language is set and initialised before the layout is built, and
    // panel() follows a reference that exists only after Build. The click handler holds this
    // fixture, so it must not be called once the fixture is gone.
    void SetUp() override
    {
        MasterWorld::SetUp();
        ASSERT_TRUE(Boot().finished);
        LocalizeManager::Instance().SetLanguage("English");
        LocalizeManager::Instance().Initialize();
        Engine::Input::Reset();
        refs = HudLayout::Build();
        panel().onClick = Engine::Unowned([this](ResultContainer::Result result) { clicks.push_back(result); });
        world->StepFrames(2, Frame);
    }
    void TearDown() override
    {
        Engine::Input::Reset();
        MasterWorld::TearDown();
    }

    ResultContainer& panel() { return *refs.resultContainer; }
    // Names may repeat in the world, so a match must also share the panel's root object; the first
    // such match is returned. A missing name records a failure and gives the panel's own object,
    // so that the returned reference stays valid.
    Engine::GameObject& Child(const std::string& name)
    {
        for (Engine::GameObject* object : world->Objects()) {
            if (object->name == name && object->transform().root() == panel().transform().root()) {
                return *object;
            }
        }
        ADD_FAILURE() << "no " << name;
        return panel().gameObject();
    }
    // Clicks at the centre of the button's screen rectangle instead of calling its handler, so the
    // layout must have placed the button first.
    void Press(const std::string& buttonName)
    {
        HudSupport::Click(*world, HudSupport::CentreOf(*Child(buttonName).GetComponent<Engine::RectTransform>()));
    }

    HudLayout::References refs;
    std::vector<ResultContainer::Result> clicks;
};

TEST_F(ResultContainerTest, AClearWithPointsBooksThemAtOnceAndCountsThemUpAfterAPause)
{
    // The balance is stored first: Play saves 40 + 5 = 45 at once, while the text still starts
    // from 40. Leaving the panel during the count therefore loses no points.
    PlayerPrefsEx::SetInt("CurrentPoint", 40);
    PlayerPrefsEx::SetInt("FastItemCount", 3);
    int faded = 0;
    panel().Play(true, 12, 13, 5, false, Engine::Unowned([&faded] { faded += 1; }));
    EXPECT_EQ(panel().titleText->text, "You escaped!");
    EXPECT_EQ(panel().subTitleText->text, "Stage 12 perfect clear!");
    EXPECT_EQ(panel().nextText->text, LocalizeManager::Instance().GetText("MAIN_RESULT_BTN_NEXT_SUCCESS"));
    EXPECT_EQ(panel().itemCountText->text, "3");
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 45) << "the points are saved before they are shown";
    EXPECT_EQ(panel().currentPointText->text, "40");
    EXPECT_EQ(panel().getPointText->text, "+ 5");
    EXPECT_TRUE(panel().pointRoot->activeSelf());
    EXPECT_TRUE(panel().retryButton->activeSelf());

    // The steps add up to 0.55 s, 1.45 s and 1.65 s. The fade is over at the first, the count has
    // not begun at the second, just before 1.5 s, and all five points are in at the third.
    StepSeconds(*world, 0.55f);
    EXPECT_EQ(faded, 1);
    StepSeconds(*world, 0.9f);
    EXPECT_EQ(panel().currentPointText->text, "40") << "the count waits a second and a half";
    StepSeconds(*world, 0.2f);
    EXPECT_EQ(panel().currentPointText->text, "45");
    EXPECT_EQ(panel().step, ResultContainer::Step::Idle);
    EXPECT_FALSE(panel().getPointText->gameObject().activeSelf());
    // Another half second shows that the count stops at 45 and does not run on.
    StepSeconds(*world, 0.5f);
    EXPECT_EQ(panel().currentPointText->text, "45");
}

TEST_F(ResultContainerTest, AFailureShowsTheRetryLookAndNoPoints)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 40);
    // A failure has nothing to count, so the step is already Idle when Play returns. The next
    // button takes the retry icon and the separate retry button is hidden.
    panel().Play(false, 7, 0, 0, false, nullptr);
    EXPECT_EQ(panel().titleText->text, LocalizeManager::Instance().GetText("MAIN_RESULT_TITLE_FAILED"));
    EXPECT_EQ(panel().subTitleText->text, "Stage 7 failed");
    EXPECT_EQ(panel().nextText->text, LocalizeManager::Instance().GetText("MAIN_RESULT_BTN_NEXT_FAILED"));
    EXPECT_EQ(panel().nextIcon->sprite, panel().iconRetrySprite);
    EXPECT_FALSE(panel().retryButton->activeSelf());
    EXPECT_FALSE(panel().pointRoot->activeSelf());
    EXPECT_FALSE(panel().pointButton->gameObject().activeSelf());
    EXPECT_EQ(panel().step, ResultContainer::Step::Idle);
    EXPECT_EQ(PlayerPrefsEx::GetInt("CurrentPoint"), 40);
}

TEST_F(ResultContainerTest, TheFirstChoiceEndsTheCountAndLaterClicksAreIgnored)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 0);
    // Twenty points take longer to count than five, so at 1.7 s the count is still running. The
    // ASSERT makes sure the click really lands in the middle of it.
    panel().Play(true, 3, 4, 20, false, nullptr);
    StepSeconds(*world, 1.7f);
    ASSERT_EQ(panel().step, ResultContainer::Step::PointAnimation) << "counting";
    // A click must finish the count in one go, showing the full 20 straight away, and still
    // deliver its choice.
    Press("NextButton");
    EXPECT_EQ(clicks, std::vector<ResultContainer::Result>{ResultContainer::Result::Play});
    EXPECT_EQ(panel().currentPointText->text, "20");
    EXPECT_EQ(panel().step, ResultContainer::Step::Idle);
    // If the interrupted count were still running, it would push the text past 20 here.
    StepSeconds(*world, 0.5f);
    EXPECT_EQ(panel().currentPointText->text, "20") << "no point is counted twice";

    // The panel accepts one choice, so these two presses must leave the list at its single entry.
    Press("StageSelectButton");
    Press("RetryButton");
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ResultContainerTest, PanelDrawsItsTitleAndChoicesInsideItsFrame)
{
    PlayerPrefsEx::SetInt("CurrentPoint", 120);
    panel().Play(true, 12, 13, 5, false, nullptr);
    // Waits until the fade is over, which the first test finds at 0.55 s; colours measured during
    // the fade would be mixed with the background.
    StepSeconds(*world, 0.6f);
    const HudSupport::Picture picture = HudSupport::Render(*world, "result_panel.png", {0.35f, 0.55f, 0.8f, 1.0f});
    const Engine::RectF title = panel().titleText->rectTransform().screenRect();
    // Counts pixels close to gold inside the title's rectangle. A minimum count rather than an
    // exact picture lets letter shapes and smoothed edges vary.
    EXPECT_GT(picture.Count(
                  {1.0f, 0.84f, 0.22f, 1.0f}, 0.08f, title.x, title.y, title.x + title.width, title.y + title.height),
        500)
        << "the title is written in gold";
    const Engine::RectF next = Child("NextButton").GetComponent<Engine::RectTransform>()->screenRect();
    // Half of the button's area is enough, because its label and icon cover part of the green.
    EXPECT_GT(
        picture.Count({0.16f, 0.72f, 0.36f, 1.0f}, 0.06f, next.x, next.y, next.x + next.width, next.y + next.height),
        static_cast<int>(next.width * next.height * 0.5f))
        << "the next button is drawn";
    // Outside the frame the play screen shows through the shade, darkened.
    const Engine::Color outside = picture.At(10.0f, 10.0f);
    // The upper limit shows that the shade darkens the scene, the lower one that it does not hide
    // it completely.
    EXPECT_LT(outside.b, 0.5f);
    EXPECT_GT(outside.b, 0.1f);
}

} // namespace
