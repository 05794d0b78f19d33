/*
 * Opens, closes and clicks the dialog classes without their real layouts, on objects assembled in
 * code. For the animated dialogs, an Animator plays a short clip whose end event reaches the
 * dialog through an observer, and that moves it on to its opened or closed action. DialogBase
 * needs no Animator and scales its transform instead. The tests step frames until an action has
 * run, then check how often it ran and whether the object is still active.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/dialog/AnimationDialog.h"
#include "framework/ui/dialog/DeviceChangeInputPasswordDialog.h"
#include "framework/ui/dialog/DeviceChangeShowPasswordDialog.h"
#include "framework/ui/dialog/DialogBase.h"
#include "framework/ui/dialog/YesNoDialog.h"
#include "framework/ui/observers/AnimationObserver.h"
#include "tests/framework/ui/dialog/DialogTestWorld.h"

using Client::Framework::AnimationDialog;
using Client::Framework::AnimationObserver;
using Client::Framework::DialogBase;
using Client::Framework::YesNoDialog;

namespace {

// A dialog object with "Open" (0.2 s) and "Close" (0.1 s) states, each
// ending with the "AnimationEnd" event.
template <typename Dialog> Dialog& MakeDialog(const std::string& name)
{
    Engine::GameObject& object = Engine::GameObject::Create(name);
    object.AddComponent<Engine::RectTransform>();
    auto& animator = object.AddComponent<Engine::Animator>();
    for (const auto& [state, seconds] : {std::pair{"Open", 0.2f}, std::pair{"Close", 0.1f}}) {
        auto clip = std::make_shared<Engine::AnimationClip>(state);
        // Scale goes from 1 to 1, so the curve gives the clip its length without altering how the
        // dialog looks.
        clip->AddCurve("", Engine::AnimationClip::Property::Scale,
            {{0.0f, Engine::Vector3(1.0f)}, {seconds, Engine::Vector3(1.0f)}});
        // Placed at the very end of the clip. Without this event the dialog would not learn that
        // its animation is over.
        clip->AddEvent(seconds, "AnimationEnd");
        animator.AddState(state, clip);
    }
    auto& observer = object.AddComponent<AnimationObserver>();
    auto& dialog = object.AddComponent<Dialog>();
    // The dialog keeps a plain pointer to the observer, which lives on the same object.
    dialog.animation = &observer;
    // Left switched off, as a dialog is before it is shown; tests that expect an inactive dialog
    // depend on it.
    object.SetActive(false);
    return dialog;
}

class DialogClassesTest : public DialogTestWorld { };

TEST_F(DialogClassesTest, AnimationDialogClicksOnOpenAndCloseAndReportsBothEnds)
{
    auto& dialog = MakeDialog<AnimationDialog>("Plain");
    int opened = 0;
    int closed = 0;
    dialog.onOpened = Engine::Unowned([&] { ++opened; });
    dialog.Show(Engine::Unowned([&] { ++closed; }));
    EXPECT_TRUE(dialog.IsActive());
    // Opening plays the sound with a 3-frame interval, closing with none.
    EXPECT_EQ(Sound().playingSEDict.at("click"), 3);
    EXPECT_EQ(PlayersSounding("click"), 1);
    // A negative result means that the condition was not met, so the test stops here and does not
    // check stale counts.
    ASSERT_GE(StepUntil([&] { return opened == 1; }), 0);
    // Runs on well past the opening, so that a second end report would be noticed.
    Step(20);
    EXPECT_EQ(opened, 1) << "once per opening";

    dialog.Close();
    // The opening click is still sounding, so the closing one brings the count to two.
    EXPECT_EQ(PlayersSounding("click"), 2);
    ASSERT_GE(StepUntil([&] { return closed == 1; }), 0);
    EXPECT_FALSE(dialog.IsActive()) << "switched off before the close action ran";

    // A later opening without a close action keeps the previous one.
    dialog.Open();
    Step(20);
    // A null action does not erase the one given to Show earlier, which is why closed reaches 2.
    dialog.Hide(nullptr);
    ASSERT_GE(StepUntil([&] { return closed == 2; }), 0);
}

TEST_F(DialogClassesTest, SilentWithoutASoundName)
{
    auto& dialog = MakeDialog<AnimationDialog>("Quiet");
    // With an empty name no effect is requested at all, so not even an interval entry appears.
    dialog.animationSE.clear();
    dialog.Open();
    EXPECT_EQ(PlayersSounding("click"), 0);
    EXPECT_FALSE(Sound().playingSEDict.contains("click"));
}

TEST_F(DialogClassesTest, AMissingAnimatorStateDoesNotStrandTheDialog)
{
    auto& dialog = MakeDialog<AnimationDialog>("Broken");
    // Names a state the Animator does not have, so no end event can ever arrive for the closing.
    dialog.closeAnimation = "Vanish";
    bool closed = false;
    dialog.Show(Engine::Unowned([&] { closed = true; }));
    Step(20);
    dialog.Close();
    // No frame is stepped after Close, so the action has to run inside the call itself.
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_TRUE(log.HasAt(
        Engine::Log::Level::Warning, "AnimationDialog: Broken cannot play [Vanish]; it is taken as finished"));
}

TEST_F(DialogClassesTest, ClosingADialogThatIsNotShownEndsAtOnce)
{
    auto& dialog = MakeDialog<AnimationDialog>("NeverShown");
    bool closed = false;
    // An inactive dialog has no closing animation to wait for. The action runs before Hide
    // returns, and the caller is not left waiting.
    dialog.Hide(Engine::Unowned([&] { closed = true; }));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(dialog.IsActive());
}

TEST_F(DialogClassesTest, YesNoButtonsDoNotCloseTheDialogThemselves)
{
    auto& dialog = MakeDialog<YesNoDialog>("Question");
    // Both actions are null, so the clicks below must do nothing, and the dialog must not close by
    // itself either.
    dialog.Show("title", "message", nullptr, nullptr);
    Step(20);
    dialog.OnClickedYes();
    dialog.OnClickedNo();
    Step(30);
    EXPECT_TRUE(dialog.IsActive());

    int yes = 0;
    // Showing it again while it is open replaces the actions. No stays null, so the two clicks
    // together count 1.
    dialog.Show("title", "message", Engine::Unowned([&] { ++yes; }), nullptr);
    dialog.OnClickedYes();
    dialog.OnClickedNo();
    EXPECT_EQ(yes, 1);
}

TEST_F(DialogClassesTest, DialogBaseScalesUpAndDownOverItsOpenTime)
{
    Engine::GameObject& object = Engine::GameObject::Create("Scaling");
    object.AddComponent<Engine::RectTransform>();
    auto& dialog = object.AddComponent<DialogBase>();
    object.SetActive(false);
    int closedByHide = 0;
    int storedCalls = 0;
    // Counted apart from the action passed to Hide, to tell which of the two was called.
    dialog.onClosed = Engine::Unowned([&] { ++storedCalls; });

    dialog.Show(nullptr);
    EXPECT_TRUE(dialog.IsActive());
    // The scale is 0 as soon as Show returns, before any frame, so the dialog does not flash at
    // full size.
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 0.0f);
    Step(30);
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 1.0f);

    dialog.Hide(Engine::Unowned([&] { ++closedByHide; }));
    // Partway through the shrinking: the scale has left 1, but the object must stay active until
    // the end.
    Step(5);
    EXPECT_TRUE(dialog.IsActive());
    EXPECT_LT(object.transform().localScale.x, 1.0f);
    ASSERT_GE(StepUntil([&] { return !dialog.IsActive(); }), 0);
    EXPECT_EQ(closedByHide, 1);
    // The action passed to Hide takes the place of the stored one; they do not both run.
    EXPECT_EQ(storedCalls, 0);

    // A hide without an action calls nothing, not even the stored one.
    dialog.Show(nullptr);
    Step(30);
    // This differs from AnimationDialog, where a null action leaves the earlier one in force and
    // it runs again.
    dialog.Hide(nullptr);
    ASSERT_GE(StepUntil([&] { return !dialog.IsActive(); }), 0);
    EXPECT_EQ(closedByHide, 1);
}

TEST_F(DialogClassesTest, CreateImageWithAMissingSpriteKeepsTheImageAndLogs)
{
    auto& dialog = MakeDialog<AnimationDialog>("Pictured");
    auto& image = dialog.gameObject().AddComponent<Engine::Image>();
    auto kept = std::make_shared<Engine::Sprite>();
    image.sprite = kept;
    dialog.CreateImage("Sprites/UI/Nowhere", "frame");
    // Compared by identity: a failed lookup must not blank the picture already there.
    EXPECT_EQ(image.sprite, kept);
    EXPECT_TRUE(
        log.HasAt(Engine::Log::Level::Warning, "SpriteSheet[Sprites/UI/Nowhere]もしくはその中の[frame]がありません"));
}

TEST_F(DialogClassesTest, PasswordDialogsShowThePasswordAndKeepTheirCancel)
{
    auto& show = MakeDialog<Client::Framework::DeviceChangeShowPasswordDialog>("ShowPassword");
    auto& password = Engine::GameObject::Create("Password", &show.transform()).AddComponent<Engine::Text>();
    // Set before Show, which writes the password into this label.
    show.passwordText = &password;
    bool closed = false;
    show.Show("A1B2C3", Engine::Unowned([&] { closed = true; }));
    EXPECT_EQ(password.text, "A1B2C3");
    Step(20);
    show.OnClick();
    ASSERT_GE(StepUntil([&] { return closed; }), 0);

    auto& input = MakeDialog<Client::Framework::DeviceChangeInputPasswordDialog>("InputPassword");
    auto& placeholder = Engine::GameObject::Create("Placeholder", &input.transform()).AddComponent<Engine::Text>();
    input.defaultTextField = &placeholder;
    int cancels = 0;
    std::string decided;
    input.Show(Engine::Unowned([&](const std::string& text) { decided = text; }), Engine::Unowned([&] { ++cancels; }));
    Step(20);
    input.OnClickedCancel();
    // The cancel action runs within the click, while the dialog itself takes further frames to
    // close.
    EXPECT_EQ(cancels, 1);
    // Wait until it is fully off, so that the next Show is a real second opening.
    ASSERT_GE(StepUntil([&] { return !input.IsActive(); }), 0);
    // A second opening without a cancel action keeps the first one.
    input.Show(Engine::Unowned([&](const std::string& text) { decided = text; }), nullptr);
    Step(20);
    input.OnClickedCancel();
    EXPECT_EQ(cancels, 2);
    // Cancelling twice must not pass any text to the decide action.
    EXPECT_TRUE(decided.empty());
}

} // namespace
