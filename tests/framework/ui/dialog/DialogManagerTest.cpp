/*
 * Drives the game's OK, yes/no and input dialogs frame by frame in a headless world and checks
 * which callback gets which answer, and in which frame. A test queues requests on the manager,
 * steps until the dialog's animator shows "Open", presses a button by its name and steps on until
 * the answer arrives. OK and yes/no answers come after the close animation, while an input answer
 * comes inside the press itself. Callbacks write into the test's locals, so those locals must
 * outlive the last step in which a callback can run.
 */
#include "framework/ui/dialog/DialogManager.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneRegistry.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "tests/framework/ui/dialog/DialogTestWorld.h"

using Client::Framework::DialogManager;
using Client::Game::DialogLayout;

namespace {

class DialogManagerTest : public DialogTestWorld {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because it creates the world that Step() and the
        // layout's objects depend on.
        DialogTestWorld::SetUp();
        manager = &DialogLayout::Build();
        ok = &manager->okDialog->gameObject();
        yesNo = &manager->yesNoDialog->gameObject();
        input = &manager->inputDialog->gameObject();
        Step();
    }

    // Steps until the dialog has finished opening (its open state showed
    // and ended).
    void WaitOpen(Engine::GameObject& dialog)
    {
        // StepUntil gives -1 after 120 frames without success, so any result from 0 up means the
        // dialog opened. A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_GE(StepUntil([&] { return dialog.activeSelf() && StateOf(dialog) == "Open"; }), 0);
        // The state keeps the name "Open" after its animation has ended, so the name cannot show
        // the end. Twenty frames, a third of a second, are stepped instead.
        Step(20);
    }

    DialogManager* manager = nullptr;
    Engine::GameObject* ok = nullptr;
    Engine::GameObject* yesNo = nullptr;
    Engine::GameObject* input = nullptr;
};

TEST_F(DialogManagerTest, ThreeRequestsOfOneFrameOpenOneAfterAnotherInOrder)
{
    std::vector<std::string> answered;
    for (const std::string title : {"first", "second", "third"}) {
        // The title is captured by value because the callback runs many frames after the loop
        // variable is gone. The vector is captured by reference and lives as long as the test.
        manager->ShowOkDialog(
            title, "message of " + title, Engine::Unowned([&answered, title] { answered.push_back(title); }));
    }
    // Asking opens nothing by itself.
    EXPECT_FALSE(ok->activeSelf());
    // A waiting request does not count as active. IsActive turns true only once a dialog is shown.
    EXPECT_FALSE(manager->IsActive(true));
    EXPECT_EQ(manager->queuedCount(), 3);

    for (const std::string title : {"first", "second", "third"}) {
        WaitOpen(*ok);
        EXPECT_EQ(manager->okDialog->titleText->text, title);
        EXPECT_TRUE(manager->IsActive(true));
        EXPECT_EQ(manager->IsActive(true), manager->IsActive(false));

        // Taken before the press, so each round can prove that exactly one answer was added: for
        // "second" the size goes from 1 to 2.
        const auto before = answered.size();
        FindButton(*ok, "OkButton")->Press();
        // The answer waits for the close animation.
        Step();
        EXPECT_EQ(StateOf(*ok), "Close");
        EXPECT_EQ(answered.size(), before);
        EXPECT_TRUE(manager->IsActive(false));
        // By the frame in which the object is switched off, the callback has run and the manager
        // is idle again. The next title opens only in a later step.
        ASSERT_GE(StepUntil([&] { return !ok->activeSelf(); }), 0);
        ASSERT_EQ(answered.size(), before + 1);
        EXPECT_EQ(answered.back(), title);
        EXPECT_FALSE(manager->IsActive(false));
    }
    EXPECT_EQ(manager->queuedCount(), 0);
    // Half a second more shows that an emptied queue does not bring the dialog up again.
    Step(30);
    EXPECT_FALSE(ok->activeSelf());
}

TEST_F(DialogManagerTest, EachAnswerReachesItsOwnCallbackAfterTheClose)
{
    std::vector<std::pair<std::string, int>> answers;
    manager->ShowYesNoDialog("q1", "yes?", Engine::Unowned([&](int value) { answers.emplace_back("q1", value); }));
    manager->ShowYesNoDialog("q2", "no?", Engine::Unowned([&](int value) { answers.emplace_back("q2", value); }));
    // The OK callback carries no value, so -1 stands in the list as a marker that no yes/no answer
    // can produce.
    manager->ShowOkDialog("done", "bye", Engine::Unowned([&] { answers.emplace_back("done", -1); }));

    WaitOpen(*yesNo);
    EXPECT_EQ(manager->yesNoDialog->titleText->text, "q1");
    FindButton(*yesNo, "YesButton")->Press();
    EXPECT_TRUE(answers.empty()) << "a yes/no answer arrives only once the dialog has closed";
    ASSERT_GE(StepUntil([&] { return !answers.empty(); }), 0);
    EXPECT_FALSE(yesNo->activeSelf()) << "the close had ended when the answer came";

    WaitOpen(*yesNo);
    EXPECT_EQ(manager->yesNoDialog->titleText->text, "q2");
    // A second press while closing does not answer twice.
    FindButton(*yesNo, "NoButton")->Press();
    // No frame passes between the two presses. If both counted, "q2" would appear twice and the
    // comparison at the end would fail.
    FindButton(*yesNo, "NoButton")->Press();
    ASSERT_GE(StepUntil([&] { return answers.size() == 2; }), 0);

    WaitOpen(*ok);
    FindButton(*ok, "OkButton")->Press();
    ASSERT_GE(StepUntil([&] { return answers.size() == 3; }), 0);
    // Gives a surplus answer time to arrive before the whole list is compared.
    Step(30);
    const std::vector<std::pair<std::string, int>> expected{{"q1", 1}, {"q2", 0}, {"done", -1}};
    EXPECT_EQ(answers, expected);
}

TEST_F(DialogManagerTest, AClickThroughTheEventSystemAnswers)
{
    // Yes answers 1 and No answers 0, so -1 means that no answer has come yet.
    int value = -1;
    manager->ShowYesNoDialog("real", "click me", Engine::Unowned([&](int result) { value = result; }));
    WaitOpen(*yesNo);
    // Unlike Press(), this goes through mouse input and the hit test at the button's centre, so a
    // covered or misplaced button would fail here.
    Click(FindButton(*yesNo, "NoButton")->gameObject());
    ASSERT_GE(StepUntil([&] { return value != -1; }), 0);
    EXPECT_EQ(value, static_cast<int>(DialogManager::Result::No));
}

TEST_F(DialogManagerTest, ACallbackMayQueueTheNextDialog)
{
    std::vector<int> order;
    manager->ShowYesNoDialog("outer", "?", Engine::Unowned([&](int) {
        order.push_back(1);
        EXPECT_FALSE(manager->IsActive()) << "cleared before the caller hears back";
        // This request is made while the manager is still delivering the outer answer. The inner
        // lambda outlives the outer call, but it refers to the test's own vector and not to
        // anything local to the outer lambda.
        manager->ShowOkDialog("inner", "!", Engine::Unowned([&] { order.push_back(2); }));
    }));
    WaitOpen(*yesNo);
    FindButton(*yesNo, "YesButton")->Press();
    WaitOpen(*ok);
    EXPECT_EQ(manager->okDialog->titleText->text, "inner");
    FindButton(*ok, "OkButton")->Press();
    ASSERT_GE(StepUntil([&] { return order.size() == 2; }), 0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(DialogManagerTest, AnAnswerInTheFrameOfTheOpeningStillCloses)
{
    int value = -1;
    manager->ShowYesNoDialog("quick", "answer at once", Engine::Unowned([&](int result) { value = result; }));
    // Waits only for the object to be switched on, not for the "Open" state that WaitOpen looks
    // for, so the press lands as early as possible.
    ASSERT_GE(StepUntil([&] { return yesNo->activeSelf(); }), 0);
    // Before the delayed open animation has even started.
    FindButton(*yesNo, "YesButton")->Press();
    ASSERT_GE(StepUntil([&] { return value != -1; }), 0);
    EXPECT_EQ(value, 1);
    // An opening that was still pending at the press would show the dialog again within these
    // frames.
    Step(30);
    EXPECT_FALSE(yesNo->activeSelf());
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(DialogManagerTest, InputAnswersTypedTextDefaultTextOrCancel)
{
    // One row per way to leave the input dialog, each opened with "player" as its default. Cancel
    // answers 0 with an empty text, even though the field holds "ignored" at that moment.
    struct Case {
        const char* name;
        std::string typed; // what the field holds when the button is pressed
        const char* button;
        int result;
        std::string text;
    };
    const std::vector<Case> cases{
        {"typed", "new name", "DecideButton", 1, "new name"},
        // A cleared field answers the text it was opened with.
        {"cleared", "", "DecideButton", 1, "player"},
        {"cancel", "ignored", "CancelButton", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int result = -1;
        std::string text = "unset";
        // These references point at locals of one loop round. That holds because the callback runs
        // inside Press(), before the round ends.
        manager->ShowInputDialog("Name", "player", Engine::Unowned([&](int r, const std::string& t) {
            result = r;
            text = t;
        }));
        WaitOpen(*input);
        EXPECT_EQ(manager->inputDialog->inputField->text(), "player") << "opens pre-filled";
        manager->inputDialog->inputField->SetText(c.typed);
        FindButton(*input, c.button)->Press();
        // Input answers at once; the close animation runs afterwards.
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(text, c.text);
        // The manager is already idle here although the dialog is still visible and closing.
        EXPECT_FALSE(manager->IsActive());
        // Waits for the dialog to hide, so that the next case does not take this one for its own
        // opening.
        ASSERT_GE(StepUntil([&] { return !input->activeSelf(); }), 0);
    }
}

TEST_F(DialogManagerTest, TypingIntoTheFieldReachesTheAnswer)
{
    std::string text;
    // The default text is empty, so the answer can only come from what is typed, not from the
    // fallback to the default.
    manager->ShowInputDialog("Name", "", Engine::Unowned([&](int, const std::string& t) { text = t; }));
    WaitOpen(*input);
    // The click gives the field the focus. The text pushed next is taken in by the following step.
    Click(manager->inputDialog->inputField->gameObject());
    Engine::Input::PushText("カボチャ");
    Step();
    FindButton(*input, "DecideButton")->Press();
    EXPECT_EQ(text, "カボチャ");
}

TEST_F(DialogManagerTest, AnEmptyInputAnswerIsLogged)
{
    int result = -1;
    std::string text = "unset";
    manager->ShowInputDialog("Name", "", Engine::Unowned([&](int r, const std::string& t) {
        result = r;
        text = t;
    }));
    WaitOpen(*input);
    // Field and default are both empty, so the fallback has nothing to offer. The answer still
    // counts as decided, with 1 and not the 0 of a cancel.
    FindButton(*input, "DecideButton")->Press();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Warning, "InputTextDialog: InputDialog was decided with an empty text"));
}

TEST_F(DialogManagerTest, NullCallbacksAreSkipped)
{
    manager->ShowOkDialog("a", "b", nullptr);
    manager->ShowYesNoDialog("c", "d", nullptr);
    manager->ShowInputDialog("e", "f", nullptr);
    // A request without a callback must still release the queue. Otherwise the yes/no and input
    // dialogs behind it would never open.
    WaitOpen(*ok);
    FindButton(*ok, "OkButton")->Press();
    WaitOpen(*yesNo);
    FindButton(*yesNo, "YesButton")->Press();
    WaitOpen(*input);
    FindButton(*input, "CancelButton")->Press();
    ASSERT_GE(StepUntil([&] { return !input->activeSelf(); }), 0);
    EXPECT_FALSE(manager->IsActive());
}

TEST_F(DialogManagerTest, OpenAndCloseStatesAndTheClickSound)
{
    manager->ShowOkDialog("sound", "check", nullptr);
    WaitOpen(*ok);
    EXPECT_EQ(StateOf(*ok), "Open");
    // The text dialog's own opening is silent; its close clicks.
    EXPECT_EQ(PlayersSounding("click"), 0);
    FindButton(*ok, "OkButton")->Press();
    // Counted before any step, so the click must start within the press itself.
    EXPECT_EQ(PlayersSounding("click"), 1);
    Step();
    EXPECT_EQ(StateOf(*ok), "Close");
}

TEST_F(DialogManagerTest, TheQueueBelongsToTheScene)
{
    manager->ShowOkDialog("lost", "with the scene", nullptr);
    // No frame has been stepped since the request, so it is still waiting when the scene changes.
    EXPECT_EQ(DialogManager::Instance().queuedCount(), 1);
    Engine::SceneRegistry::Register("DialogTestNextScene", [] {});
    ASSERT_TRUE(world->LoadSceneImmediately("DialogTestNextScene"));
    Step();
    // The next scene's manager starts empty.
    DialogManager& next = DialogManager::Instance();
    // The manager is fetched anew because the fixture's pointer belongs to the layout built in the
    // scene that was just replaced.
    EXPECT_EQ(next.queuedCount(), 0);
    EXPECT_FALSE(next.IsActive());
}

// A scene whose layout has no dialogs still answers, with a log line.
class DialogManagerWithoutDialogsTest : public DialogTestWorld { };

TEST_F(DialogManagerWithoutDialogsTest, RequestsAreAnsweredNoWithALogLine)
{
    // DialogLayout::Build() is not called in this fixture, so the manager has no dialogs to show.
    DialogManager& manager = DialogManager::Instance();
    int okCalls = 0;
    int selected = -1;
    // The starting values differ from the expected answers, so a callback that never ran cannot
    // pass for a "no".
    std::pair<int, std::string> entered{-1, "unset"};
    manager.ShowOkDialog("t1", "m", Engine::Unowned([&] { ++okCalls; }));
    manager.ShowYesNoDialog("t2", "m", Engine::Unowned([&](int v) { selected = v; }));
    manager.ShowInputDialog("t3", "m", Engine::Unowned([&](int v, const std::string& s) { entered = {v, s}; }));
    // A few frames are enough here, as no open or close animation has to run.
    Step(3);
    EXPECT_EQ(okCalls, 1);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(entered, (std::pair<int, std::string>{0, ""}));
    EXPECT_TRUE(log.HasAt(
        Engine::Log::Level::Error, "DialogManager: this scene has no OK dialog; [t1] is answered without being shown"));
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Error,
        "DialogManager: this scene has no yes/no dialog; [t2] is answered without being shown"));
    EXPECT_FALSE(manager.IsActive());
}

} // namespace

#include "framework/native/NativeDialogManager.h"
#include "framework/ui/dialog/InGameNativeDialogHost.h"

namespace {

TEST_F(DialogManagerTest, NativeDialogsShowInTheGameAndAnswerByTheirId)
{
    using Client::Framework::NativeDialogManager;
    NativeDialogManager& natives = NativeDialogManager::Instance();
    // The host is handed over by unique_ptr, so the native manager owns it from here on.
    natives.SetHost(std::make_unique<Client::Framework::InGameNativeDialogHost>());
    std::vector<std::pair<std::string, bool>> answers;
    // The select request appears as the yes/no dialog and the submit request as the OK dialog.
    // Each returns its own id, which IsOpen accepts later.
    const int select = natives.ShowSelectDialog(
        "Transfer", "Move the account?", Engine::Unowned([&](bool yes) { answers.emplace_back("select", yes); }));
    const int submit
        = natives.ShowSubmitDialog("Done", Engine::Unowned([&](bool yes) { answers.emplace_back("submit", yes); }));
    EXPECT_NE(select, submit);

    WaitOpen(*yesNo);
    FindButton(*yesNo, "NoButton")->Press();
    ASSERT_GE(StepUntil([&] { return !answers.empty(); }), 0);
    WaitOpen(*ok);
    FindButton(*ok, "OkButton")->Press();
    ASSERT_GE(StepUntil([&] { return answers.size() == 2; }), 0);
    // The answers arrive as bool: No gives false, and OK, the only choice of a submit dialog,
    // gives true.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"select", false}, {"submit", true}}));
    EXPECT_FALSE(natives.IsOpen(select));
    EXPECT_FALSE(natives.IsOpen(submit));
}

} // namespace
