/*
 * Boots the stage select screen in a headless world and checks how stored progress shapes it:
 * pages, frames, arrows, menu, dialogs, header and the notice of new stages. A test writes
 * preferences and stage results first, then calls Enter(), because the screen is built from what
 * is stored at that moment. After that it drives the screen with simulated clicks and keys or by
 * calling the scene's handlers directly, steps frames, and reads the scene's fields, the
 * preferences and the log. Tests that loop over cases load the scene again for each case on the
 * same preference file, so a case must overwrite whatever it depends on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/scene/stageselect/StageFrameContainer.h"
#include "tests/game/scene/stageselect/ScreenWorld.h"

namespace {

using Client::Framework::DialogManager;
using Client::Framework::Core::PlayerPrefsEx;
using Client::Framework::Localizations::LocalizeManager;
using Client::Game::GameConfig;
using Client::Game::StageFrameContainer;
using Client::Game::StageSelectScene;
using Client::Game::Model::StageInfo;
using Key = GameConfig::SaveKey;

// The accessors below go through `stage`, which the layout fills when the scene is loaded and
// RestartProcess() clears. They check nothing, so call them only after Enter() has succeeded.
class StageSelectSceneTest : public ScreenTest::ScreenWorld {
protected:
    StageSelectScene& scene() { return *stage.scene; }
    // The raw pointers belong to the scene now loaded; gather them again after another Enter()
    // instead of keeping them.
    std::vector<StageFrameContainer*> Frames()
    {
        std::vector<StageFrameContainer*> frames;
        for (const auto& frame : scene().frames()) {
            frames.push_back(frame.Get());
        }
        return frames;
    }
    // Stage numbers start at 1 and the frame list at 0, so stage 7 is entry 6. A stage that has no
    // frame makes at() throw instead of reading past the list.
    StageFrameContainer& FrameOf(int stageNumber)
    {
        return *scene().frames().at(static_cast<std::size_t>(stageNumber - 1));
    }
    // The component must sit on an object that has a RectTransform; the result is dereferenced
    // unchecked.
    static Engine::Vector2 Anchored(Engine::Component& component)
    {
        return component.gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition;
    }
    // `page` counts from 0. The page in view rests at x = 0 and its neighbours at multiples of 640
    // to either side.
    float PageX(int page)
    {
        return scene()
            .pageList.at(static_cast<std::size_t>(page))
            ->GetComponent<Engine::RectTransform>()
            ->anchoredPosition.x;
    }
    bool Highlighted(StageFrameContainer& frame) { return frame.forwordFrame->activeSelf(); }
};

TEST_F(StageSelectSceneTest, PagesArrowsAndTheOpeningPageFollowTheForwardStage)
{
    struct Case {
        int stored;
        int frames;
        int pages;
        // The screen opens on its last page, so `right` is false in all these cases and `left` is
        // true only when there is more than one page.
        bool left;
        bool right;
    };
    // 0 is a fresh install: it reads, and is stored, as stage 1.
    const std::vector<Case> cases{{0, 1, 1, false, false}, {1, 1, 1, false, false}, {30, 30, 1, false, false},
        {31, 31, 2, true, false}, {61, 61, 3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("forward " + std::to_string(c.stored));
        SetForward(c.stored);
        ASSERT_TRUE(Enter());
        EXPECT_EQ(static_cast<int>(scene().frames().size()), c.frames);
        EXPECT_EQ(scene().maxPage, c.pages);
        EXPECT_EQ(static_cast<int>(scene().pageList.size()), c.pages);
        EXPECT_EQ(scene().currentPage, c.pages - 1) << "opens on the page of the forward stage";
        EXPECT_FLOAT_EQ(PageX(c.pages - 1), 0.0f);
        if (c.pages > 1) {
            // With three pages the opening page is index 2, so page 0 lies two widths to the left,
            // at -1280.
            EXPECT_FLOAT_EQ(PageX(0), -640.0f * static_cast<float>(c.pages - 1));
        }
        EXPECT_EQ(scene().leftButton->activeSelf(), c.left);
        EXPECT_EQ(scene().rightButton->activeSelf(), c.right);
        // Taken from the frame count and not from `stored`, since a stored 0 has to come back as
        // 1.
        const int forward = c.frames;
        EXPECT_EQ(StageInfo::Instance().GetForwordStage(), forward);
        for (StageFrameContainer* frame : Frames()) {
            EXPECT_EQ(Highlighted(*frame), frame->stageIndex == forward) << "stage " << frame->stageIndex;
        }
        // The last page holds the stages after the full pages.
        const int onLastPage = forward - 30 * (c.pages - 1);
        // Forward stage 31 leaves 31 - 30 = 1 child on the second page, while 30 fills the only
        // page with 30 and must not start an empty one.
        EXPECT_EQ(scene().pageList.back()->transform().childCount(), onLastPage);
    }
}

TEST_F(StageSelectSceneTest, FramesSitOnAFiveByFiveGridOfTheirPage)
{
    SetForward(37);
    ASSERT_TRUE(Enter());
    struct Case {
        int stage;
        Engine::Vector2 position;
    };
    // Columns are 125 apart and rows 105 apart, five columns by six rows to a page of 30. Stage 30
    // has index 29: column 4 gives x = 5 + 500 = 505, row 5 gives y = -15 - 525 = -540. Stage 31
    // starts again at the first cell, on the next page.
    const std::vector<Case> cases{{1, {5.0f, -15.0f}}, {5, {505.0f, -15.0f}}, {7, {130.0f, -120.0f}},
        {30, {505.0f, -540.0f}}, {31, {5.0f, -15.0f}}, {37, {130.0f, -120.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        StageFrameContainer& frame = FrameOf(c.stage);
        EXPECT_EQ(frame.stageIndex, c.stage);
        EXPECT_EQ(frame.stageText->text, std::to_string(c.stage));
        EXPECT_FLOAT_EQ(Anchored(frame).x, c.position.x);
        EXPECT_FLOAT_EQ(Anchored(frame).y, c.position.y);
        // Subtracting 1 first keeps stage 30 on page 0 (29 / 30) and sends stage 31 to page 1 (30
        // / 30).
        const std::size_t page = static_cast<std::size_t>((c.stage - 1) / 30);
        EXPECT_EQ(frame.gameObject().transform().parent(), &scene().pageList.at(page)->transform());
    }
}

TEST_F(StageSelectSceneTest, FramesShowTheStoredScoreAndStatus)
{
    // Stages 1 and 2 get results below; stage 3 gets none, so it shows how an open but unplayed
    // stage looks.
    SetForward(3);
    StageInfo::Instance().SetResult(1, StageInfo::Result::Clear);
    StageInfo::Instance().SetScore(1, 100);
    StageInfo::Instance().SetResult(2, StageInfo::Result::Clear);
    StageInfo::Instance().SetScore(2, 42);
    ASSERT_TRUE(Enter());
    const auto& localize = LocalizeManager::Instance();
    // If this text were empty, the check of stage 3 could not tell the right label from a blank
    // one.
    ASSERT_FALSE(localize.GetText("STAGE_SELECT_FRAME_SCORE").empty());
    EXPECT_EQ(FrameOf(1).scoreText->text, "100%");
    EXPECT_EQ(FrameOf(1).statusText->text, localize.GetText("STAGE_SELECT_FRAME_STATUS"));
    EXPECT_EQ(FrameOf(2).scoreText->text, "42%");
    EXPECT_EQ(FrameOf(3).scoreText->text, localize.GetText("STAGE_SELECT_FRAME_SCORE")) << "the forward stage is open";
    EXPECT_EQ(FrameOf(3).statusText->text, "");

    // A frame of a stage before the forward one that was never played shows
    // as closed.
    FrameOf(2).SetData(2, 0, StageInfo::Result::Close);
    // Stage 2 showed 42% and a status a moment ago, so SetData has to blank both labels, not just
    // skip writing them.
    EXPECT_EQ(FrameOf(2).scoreText->text, "");
    EXPECT_EQ(FrameOf(2).statusText->text, "");
}

TEST_F(StageSelectSceneTest, TappingAFramePlaysItsStageAndCountsTheAdIntervalDownToZero)
{
    struct Case {
        int interval;
        int expected;
    };
    // The last case holds the lower bound: an interval already at 0 stays there and does not
    // become -1.
    for (const Case& c : std::vector<Case>{{3, 2}, {1, 0}, {0, 0}}) {
        SCOPED_TRACE("MovieInterval " + std::to_string(c.interval));
        SetForward(12);
        // Written again for each case, because the tap in the previous one changed the stored
        // value.
        SetPref(Key::MovieInterval, c.interval);
        ASSERT_TRUE(Enter());
        Click(FrameOf(7));
        ASSERT_TRUE(WaitForScene("GameScene"));
        EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), 7);
        EXPECT_EQ(Pref(Key::MovieInterval), c.expected);
    }
}

TEST_F(StageSelectSceneTest, FrameTapsAreIgnoredWhileADialogOrTheMenuIsOpen)
{
    SetForward(5);
    ASSERT_TRUE(Enter());

    DialogManager::Instance().ShowOkDialog("", "message", nullptr);
    StepFrames(2);
    ASSERT_TRUE(DialogManager::Instance().IsActive());
    // Calling the handlers directly bypasses the pointer, so the scene itself has to refuse; a
    // dialog that merely covers the buttons would not be enough.
    scene().OnClick(3);
    scene().OnClickMenu();
    // Half a second of frames gives a scene change that was wrongly started time to show in the
    // active scene's name.
    StepFrames(30);
    EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
    EXPECT_FALSE(scene().stageSelectMenuContainer->IsActive()) << "the menu does not open over a dialog";
    // The dialog has to be gone before the next part, which tests the menu as the only thing
    // holding the taps.
    AnswerDialog(true);

    Click(*stage.menuButton);
    ASSERT_TRUE(scene().stageSelectMenuContainer->IsActive());
    scene().OnClick(3);
    const int page = scene().targetPage;
    scene().OnClickLeft();
    StepFrames(30);
    EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
    EXPECT_EQ(scene().targetPage, page) << "arrows wait while the menu is open";
    // Still 0, so neither of the refused OnClick(3) calls recorded a stage on its way out.
    EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), 0);

    // The back key closes the menu, and the frames answer again.
    PressBack();
    EXPECT_FALSE(scene().stageSelectMenuContainer->IsActive());
    Click(FrameOf(3));
    ASSERT_TRUE(WaitForScene("GameScene"));
    EXPECT_EQ(StageInfo::Instance().GetCurrentStage(), 3);
}

TEST_F(StageSelectSceneTest, BackKeyOpensTheMenuButNotOverADialog)
{
    SetForward(2);
    ASSERT_TRUE(Enter());
    PressBack();
    EXPECT_TRUE(scene().stageSelectMenuContainer->IsActive());
    PressBack();
    EXPECT_FALSE(scene().stageSelectMenuContainer->IsActive());

    DialogManager::Instance().ShowOkDialog("", "message", nullptr);
    // The dialog needs these frames to come up; a key pressed earlier could meet a screen without
    // one.
    StepFrames(2);
    PressBack();
    EXPECT_FALSE(scene().stageSelectMenuContainer->IsActive());
    EXPECT_TRUE(DialogManager::Instance().IsActive()) << "the back key leaves the dialog to its own buttons";
}

TEST_F(StageSelectSceneTest, ArrowsSlideThePagesAndStopAtTheEnds)
{
    // Stage 61 makes three pages, enough for two steps in one direction and for a middle page with
    // both arrows.
    SetForward(61);
    ASSERT_TRUE(Enter());
    ASSERT_EQ(scene().currentPage, 2);
    Click(*stage.leftButton);
    // The first slide is still running here. The second tap counts from targetPage, 2 to 1 to 0,
    // whereas currentPage changes only once a slide arrives.
    Click(*stage.leftButton);
    EXPECT_EQ(scene().targetPage, 0) << "taps during a slide extend it";
    StepFrames(2);
    EXPECT_GT(PageX(0), -1280.0f) << "the pages are on their way";
    EXPECT_LT(PageX(0), 0.0f);
    // An exponential approach at rate 10 brings a distance of 1280 below 1 in about 0.72 seconds,
    // some 43 frames, so 120 leaves ample room.
    ASSERT_TRUE(StepUntil([this] { return scene().currentPage == 0; }, 120)) << "an exponential approach at rate 10";
    // Such an approach only nears its target, so exact multiples of 640 show that the slide ends
    // by setting the final positions.
    for (int page = 0; page < 3; ++page) {
        EXPECT_FLOAT_EQ(PageX(page), 640.0f * static_cast<float>(page)) << "snapped";
    }
    EXPECT_FALSE(scene().leftButton->activeSelf());
    EXPECT_TRUE(scene().rightButton->activeSelf());
    // The left arrow is hidden on page 0, so the handler is called directly to reach the lower
    // limit.
    scene().OnClickLeft();
    EXPECT_EQ(scene().targetPage, 0) << "not below the first page";
    Click(*stage.rightButton);
    ASSERT_TRUE(StepUntil([this] { return scene().currentPage == 1; }, 120));
    EXPECT_TRUE(scene().leftButton->activeSelf());
    EXPECT_TRUE(scene().rightButton->activeSelf());
    // From page 1 the first call reaches page 2 and the second has to be held there.
    scene().OnClickRight();
    scene().OnClickRight();
    EXPECT_EQ(scene().targetPage, 2) << "not beyond the last page";
}

TEST_F(StageSelectSceneTest, CollectionButtonOpensFromStageTwenty)
{
    // 19 and 20 sit on either side of the threshold; 130 is the last stage.
    for (const auto& [forward, active] : std::vector<std::pair<int, bool>>{{19, false}, {20, true}, {130, true}}) {
        SCOPED_TRACE("forward " + std::to_string(forward));
        SetForward(forward);
        ASSERT_TRUE(Enter());
        EXPECT_EQ(scene().collectionButton->IsActive(), active);
        EXPECT_EQ(stage.collectionButton->interactable, active);
    }
}

TEST_F(StageSelectSceneTest, CollectionDialogOpensFromItsButtonAndHoldsTheArrowsAndFrames)
{
    // Stage 45 is past the collection's threshold of 20 and opens on page 1 of two, so a left
    // arrow that was not held back would visibly change targetPage to 0.
    SetForward(45);
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(scene().collectionDialog);
    Click(*stage.collectionButton);
    ASSERT_TRUE(StepUntil([this] { return scene().collectionDialog->IsActive(); }, 30));
    StepFrames(30);
    scene().OnClickLeft();
    EXPECT_EQ(scene().targetPage, 1) << "an arrow tap under the collection dialog does nothing";
    scene().OnClickMenu();
    EXPECT_FALSE(scene().stageSelectMenuContainer->IsActive());
    // Asking for the dialog while it is open must neither close nor toggle it.
    scene().OnClickCollection();
    StepFrames(5);
    EXPECT_TRUE(scene().collectionDialog->IsActive());
}

TEST_F(StageSelectSceneTest, HeaderShowsTheAccountLineItemsAndPoints)
{
    SetForward(4);
    PlayerPrefsEx::SetString("UserId", "u-123");
    SetPref(Key::CurrentPoint, 250);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(scene().fastItemCountText->text, "x" + std::to_string(GameConfig::InitialFastItemCount))
        << "the first launch's fast-start items";
    EXPECT_EQ(scene().pointCounttext->text, ":250");
    // Only the user id and the version are searched for, so the wording around them can change
    // without breaking the test.
    const std::string line = scene().infomationText->text;
    EXPECT_NE(line.find("u-123"), std::string::npos) << line;
    EXPECT_NE(line.find(Engine::Application::version()), std::string::npos) << line;
}

TEST_F(StageSelectSceneTest, StoredForwardStageOutsideTheStagesReadsSafely)
{
    struct Case {
        int stored;
        int reading;
    };
    for (const Case& c : std::vector<Case>{{500, 130}, {131, 130}, {-3, 1}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        // Without clearing, a line logged by an earlier case could satisfy the search below.
        log->Clear();
        SetForward(c.stored);
        ASSERT_TRUE(Enter());
        EXPECT_EQ(static_cast<int>(scene().frames().size()), c.reading);
        EXPECT_EQ(StageInfo::Instance().GetForwordStage(), c.reading) << "stored back within the stages";
        EXPECT_TRUE(Highlighted(FrameOf(c.reading)));
        bool logged = false;
        // The message has to name the value as it was stored, such as 500, not the 130 it was
        // brought back to.
        for (const std::string& line : log->Texts()) {
            logged = logged || line.find("stored forward stage " + std::to_string(c.stored)) != std::string::npos;
        }
        EXPECT_TRUE(logged);
    }
}

TEST_F(StageSelectSceneTest, NewStageNoticeOpensTheNextStageOnceEvenWithAStaleKey)
{
    // The list is set before Enter(), which is when the notice is decided. Stage 5 is both listed
    // and cleared as the forward stage, so the notice can open stage 6.
    StageInfo::Instance().UpdateStageList = {5, 9};
    SetForward(5);
    StageInfo::Instance().SetResult(5, StageInfo::Result::Clear);
    // A stale flag from an older version: not above 0, so not "shown".
    PlayerPrefsEx::SetInt(GameConfig::KeyName(Key::OpenInfoDialog, 5), -7);
    ASSERT_TRUE(Enter());
    // Six frames, not five: the forward stage has to move before the frames are built.
    EXPECT_EQ(static_cast<int>(scene().frames().size()), 6);
    EXPECT_EQ(StageInfo::Instance().GetForwordStage(), 6);
    EXPECT_TRUE(Highlighted(FrameOf(6)));
    // The notice may still be queued or already be showing, so the two are added; either way there
    // must be exactly one.
    EXPECT_EQ(DialogManager::Instance().queuedCount() + (DialogManager::Instance().IsActive() ? 1 : 0), 1);
    EXPECT_EQ(PlayerPrefsEx::GetInt(GameConfig::KeyName(Key::OpenInfoDialog, 5), 0), 1);
    // Stage 9 is marked as shown along with 5, although progress has only reached 6 and just one
    // dialog appeared.
    EXPECT_EQ(PlayerPrefsEx::GetInt(GameConfig::KeyName(Key::OpenInfoDialog, 9), 0), 1);
    AnswerDialog(true);

    RestartProcess();
    // The same list is offered again after the restart, so only the stored keys can keep the
    // notice from repeating.
    StageInfo::Instance().UpdateStageList = {5, 9};
    ASSERT_TRUE(Enter());
    EXPECT_EQ(static_cast<int>(scene().frames().size()), 6);
    StepFrames(3);
    EXPECT_FALSE(DialogManager::Instance().IsActive()) << "announced once";
}

TEST_F(StageSelectSceneTest, NewStageNoticeForTheLastStageOpensNothingBeyondIt)
{
    // Stage 130 is cleared and listed, the same setup that opened stage 6 above, but there is no
    // 131 to move to. The forward stage stays put, no dialog appears, and the log line is the
    // trace that the notice was considered.
    StageInfo::Instance().UpdateStageList = {130};
    SetForward(130);
    StageInfo::Instance().SetResult(130, StageInfo::Result::Clear);
    ASSERT_TRUE(Enter());
    EXPECT_EQ(static_cast<int>(scene().frames().size()), 130);
    EXPECT_EQ(StageInfo::Instance().GetForwordStage(), 130);
    StepFrames(3);
    EXPECT_FALSE(DialogManager::Instance().IsActive());
    EXPECT_TRUE(log->Has("StageSelectScene: no stage after 130 to announce"));
}

} // namespace
