/*
 * Plays through the menu dialog reached from the stage select screen: volume and effect switches,
 * the bonus code, the feedback form and the account line. The fixture swaps the static product
 * grant for a recorder, enters the scene and clicks its way to the dialog. Tests then press
 * buttons by position and read back captions, saved preferences, message dialogs, log lines and
 * the active scene. Preferences and settings that the dialog reads on opening are set before Open.
 */
#include "game/ui/menu/MenuDialog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "tests/game/scene/stageselect/ScreenWorld.h"

namespace {

using Client::Framework::DialogManager;
using Client::Framework::SoundManager;
using Client::Framework::Core::PlayerPrefsEx;
using Client::Game::MenuDialog;
using Key = Client::Game::GameConfig::SaveKey;

class MenuDialogTest : public ScreenTest::ScreenWorld {
protected:
    void SetUp() override
    {
        ScreenWorld::SetUp();
        // The grant function is static and so outlives the test. The replacement captures this
        // fixture, which is why TearDown must put the old one back.
        savedGrant = MenuDialog::grantProduct;
        MenuDialog::grantProduct = [this](int product) {
            granted.push_back(product);
            return true;
        };
    }
    void TearDown() override
    {
        MenuDialog::grantProduct = savedGrant;
        ScreenWorld::TearDown();
    }

    // Opens the dialog the way a player does: the stage select menu, then
    // its "more" entry.
    // `before` runs after the first launch's defaults were written.
    void Open(const std::function<void()>& before = [] {})
    {
        SetForward(2);
        ASSERT_TRUE(Enter());
        before();
        Click(*stage.menuButton);
        auto* menu = stage.scene->stageSelectMenuContainer.Get();
        ASSERT_TRUE(menu->IsActive());
        Engine::Transform* more = menu->root->transform().Find("Panel")->Find("MoreButton");
        ASSERT_NE(more, nullptr);
        Click(*more->gameObject().GetComponent<Engine::RectTransform>());
        // Read anew on every Open, because one test enters the scene twice.
        dialog = stage.menuDialog;
        ASSERT_TRUE(StepUntil([this] { return dialog->IsActive(); }, 30));
        StepFrames(20);
    }
    int ButtonCount() { return dialog->scrollRoot->transform().childCount(); }
    // Buttons are found by name, with positions counted from 0 at the top.
    Engine::GameObject& Button(int position)
    {
        Engine::Transform* found = dialog->scrollRoot->transform().Find("MenuButton" + std::to_string(position));
        EXPECT_NE(found, nullptr) << position;
        return found->gameObject();
    }
    std::string Caption(int position) { return Button(position).GetComponentInChildren<Engine::Text>()->text; }
    void Press(int position) { Click(*Button(position).GetComponent<Engine::RectTransform>()); }
    // The open OK dialog's title and message.
    std::pair<std::string, std::string> OkDialogText()
    {
        // The message may open some frames after the press, so up to 60 frames are allowed before
        // its texts are read.
        StepUntil([] { return DialogManager::Instance().IsActive(); }, 60);
        auto& ok = *DialogManager::Instance().okDialog;
        return {ok.titleText->text, ok.messageText->text};
    }
    // Button 5 is the code entry, which exists only while the bonus has not been taken. The text
    // is set on the field directly and confirmed through the dialog's handler, so no typing is
    // simulated. The ASSERT makes sure the input dialog, and not a message, is the one in front.
    void EnterCode(const std::string& code)
    {
        Press(5);
        StepUntil([] { return DialogManager::Instance().IsActive(); }, 60);
        auto& input = *DialogManager::Instance().inputDialog;
        ASSERT_EQ(DialogManager::Instance().currentDialog(), &input);
        input.inputField->SetText(code);
        input.OnTextDecide();
        StepFrames(20);
    }

    std::function<bool(int)> savedGrant;
    std::vector<int> granted;
    MenuDialog* dialog = nullptr;
};

TEST_F(MenuDialogTest, ListsSixButtonsOrFiveOnceTheBonusWasTaken)
{
    for (const auto& [present, count] : std::vector<std::pair<int, int>>{{0, 6}, {1, 5}}) {
        SCOPED_TRACE("YoyakuPresent " + std::to_string(present));
        // The flag decides the count: 0 keeps the code entry as the sixth button and 1 drops it.
        SetPref(Key::YoyakuPresent, present);
        SetPref(Key::EffectOffMode, 1);
        // Volumes are set inside the callback because the defaults written on first launch would
        // replace values set earlier.
        Open([] {
            SoundManager::Instance().volume.BGM(0.5f);
            SoundManager::Instance().volume.SE(0.0f);
        });
        ASSERT_EQ(ButtonCount(), count);
        EXPECT_EQ(Caption(0), "BGM 50%");
        EXPECT_EQ(Caption(1), "SE OFF");
        EXPECT_EQ(Caption(2), "処理軽減 ON");
        EXPECT_EQ(Caption(3), "改善要望・バグ報告");
        EXPECT_EQ(Caption(4), "レビューする");
        if (count == 6) {
            EXPECT_EQ(Caption(5), "特典IDを入力");
        }
        // The y axis points up, so a lower button has the smaller value.
        EXPECT_LT(Button(1).GetComponent<Engine::RectTransform>()->anchoredPosition.y,
            Button(0).GetComponent<Engine::RectTransform>()->anchoredPosition.y)
            << "one under the other";
    }
}

TEST_F(MenuDialogTest, ShowsTheAccountLineAndBuildsItsButtonsOnce)
{
    PlayerPrefsEx::SetString("UserId", "u-77");
    Open();
    EXPECT_EQ(dialog->userIdText->text, "ユーザーID : u-77");
    EXPECT_EQ(dialog->versionText->text, "Ver. " + Engine::Application::version());
    dialog->OnClickClose();
    ASSERT_TRUE(StepUntil([this] { return !dialog->IsActive(); }, 60));
    const float volume = SoundManager::Instance().volume.BGM();
    // Called directly because a closed dialog cannot be clicked; button 0 would otherwise change
    // the music volume.
    dialog->OnClickButtons(0);
    EXPECT_FLOAT_EQ(SoundManager::Instance().volume.BGM(), volume) << "a closed dialog ignores its buttons";
    // Showing the dialog again must reuse the buttons of the first opening, otherwise the count
    // would be 12.
    dialog->Show(Engine::Unowned([] {}));
    StepFrames(20);
    EXPECT_EQ(ButtonCount(), 6) << "no second set of buttons";
    dialog->OnClickButtons(99);
    EXPECT_TRUE(log->Has("MenuDialog: no button 99"));
}

TEST_F(MenuDialogTest, VolumeAndReducedEffectsButtonsCycleAndTell)
{
    SetPref(Key::EffectOffMode, 0);
    // Starts one step below full, so two presses cover both the step from 75% to 100% and the wrap
    // from 100% to OFF.
    Open([] { SoundManager::Instance().volume.BGM(0.75f); });
    Press(0);
    EXPECT_FLOAT_EQ(SoundManager::Instance().volume.BGM(), 1.0f);
    EXPECT_EQ(Caption(0), "BGM 100%");
    Press(0);
    EXPECT_EQ(Caption(0), "BGM OFF");

    Press(2);
    EXPECT_EQ(Pref(Key::EffectOffMode), 1);
    EXPECT_EQ(Caption(2), "処理軽減 ON");
    EXPECT_EQ(OkDialogText(),
        std::make_pair(std::string("処理軽減 [ON]"),
            std::string("処理軽減モードになりました。ゲームがカクカクする場合にご利用ください")));
    // The message has to be closed before the next press on the same button.
    AnswerDialog(true);
    Press(2);
    EXPECT_EQ(Pref(Key::EffectOffMode), 0);
    EXPECT_EQ(Caption(2), "処理軽減 OFF");
    EXPECT_EQ(OkDialogText(), std::make_pair(std::string("処理軽減 [OFF]"), std::string("通常モードになりました。")));
    AnswerDialog(true);
}

TEST_F(MenuDialogTest, WrongBonusCodesChangeNothing)
{
    Engine::Settings::Set("BonusCode", "2468");
    Open();
    for (const std::string& code :
        {std::string("2469"), std::string(" 2468"), std::string("24 68"), std::string("24x8"), std::string("")}) {
        SCOPED_TRACE("[" + code + "]");
        EnterCode(code);
        EXPECT_EQ(OkDialogText(), std::make_pair(std::string("エラー"), std::string("IDが違います")));
        AnswerDialog(true);
        // Gives a wrongly started scene change time to show before the scene name is checked.
        StepFrames(30);
        EXPECT_TRUE(granted.empty());
        EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
    }
}

TEST_F(MenuDialogTest, RightBonusCodeGrantsProductHundredAndRestartsAtBoot)
{
    Engine::Settings::Set("BonusCode", "2468");
    Open();
    EnterCode("2468");
    EXPECT_EQ(OkDialogText(),
        std::make_pair(std::string("特典ID入力成功！"), std::string("特典の「アイテムセット」をGETしたよ！")));
    EXPECT_TRUE(granted.empty()) << "granted when the player closes the message";
    // Closing the success message is what triggers the grant; the recorder returns true, and the
    // restart at the boot scene follows.
    AnswerDialog(true);
    EXPECT_EQ(granted, std::vector<int>{MenuDialog::Yoyaku10ProductId});
    EXPECT_TRUE(WaitForScene("BootScene"));
}

TEST_F(MenuDialogTest, BonusWithoutAnInboxStaysOnTheScreenAndSaysWhy)
{
    Engine::Settings::Set("BonusCode", "2468");
    // Puts the default grant back in place of the recorder. It does not grant the product, so the
    // dialog must log the reason and must not restart.
    MenuDialog::grantProduct = savedGrant;
    Open();
    EnterCode("2468");
    AnswerDialog(true);
    StepFrames(30);
    EXPECT_EQ(world->activeSceneName(), "StageSelectScene");
    EXPECT_TRUE(log->Has("MenuDialog: the item inbox is not part of this build; product 100 was not granted"));
}

TEST_F(MenuDialogTest, OwnFormIsFilledAndEscaped)
{
    Engine::Settings::Set("MenuFormURL", "https://menu.example.test/f?{0}/{1}/{2}");
    // The id holds two characters with a meaning in a URL, so the escaping is visible: ? becomes
    // %3F and = becomes %3D.
    PlayerPrefsEx::SetString("UserId", "id?=1");
    Open();
    // Cleared so that the line found below can only come from this press. A headless run logs the
    // address instead of opening it, with platform, version and user id filling {0}, {1} and {2}.
    log->Clear();
    Press(3);
    EXPECT_TRUE(log->Has("OpenURL (headless, not opened): https://menu.example.test/f?android/"
        + Engine::Application::version() + "/id%3F%3D1"));
}

} // namespace
