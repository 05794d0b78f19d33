/*
 * Checks how dialog requests reach a host and how answers find their way back. A recording host
 * keeps each request, and the tests answer through NativeMessages with a method name and the
 * dialog's id as text. The manager hands the callback of that id true for OnSubmit and false for
 * OnCancel or a dismissal. The first answer closes the id, so a later one is logged as undefined
 * and calls nothing. The last test installs no host and gets its answer by stepping frames.
 */
#include "framework/native/NativeDialogManager.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "framework/native/NativeMessages.h"
#include "tests/support/LogCapture.h"

using Client::Framework::INativeDialogHost;
using Client::Framework::NativeDialogManager;
using Client::Framework::NativeMessages;

namespace {

// A host that keeps what it was asked to show; the test answers for the
// player through the same messages a real host sends.
class RecordingHost final : public INativeDialogHost {
public:
    // One request as the host received it. Its index in `shown` is the order in which the dialogs
    // were opened.
    struct Shown {
        int id;
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };

    void SetLabel(const std::string& decide, const std::string& cancel, const std::string& close) override
    {
        labels = {decide, cancel, close};
    }
    void Show(
        int id, const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override
    {
        shown.push_back({id, title, message, buttons});
        // Answers from inside Show, before the manager has returned the id to its caller. This
        // works only if the callback is already registered when the host is asked to show the
        // dialog.
        if (answerAtOnce) {
            NativeMessages::Send("NativeDialogManager", "OnSubmit", std::to_string(id));
        }
    }
    void Dismiss(int id) override { dismissed.push_back(id); }

    std::vector<std::string> labels;
    std::vector<Shown> shown;
    std::vector<int> dismissed;
    bool answerAtOnce = false;
};

class NativeDialogManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto owned = std::make_unique<RecordingHost>();
        // The pointer is taken before the move, because ownership passes to the manager. It is
        // valid only while the manager keeps this host.
        host = owned.get();
        Dialogs().SetHost(std::move(owned));
    }

    static NativeDialogManager& Dialogs() { return NativeDialogManager::Instance(); }

    static void Answer(const char* method, int id)
    {
        NativeMessages::Send("NativeDialogManager", method, std::to_string(id));
    }

    TestSupport::LogCapture log;
    Engine::World world;
    RecordingHost* host = nullptr;
};

TEST_F(NativeDialogManagerTest, DialogsShowTheirKindOfButtonsAndTitles)
{
    // Null callbacks are enough here, since none of these dialogs is answered. The overload
    // without a title must hand the host an empty one.
    Dialogs().ShowSelectDialog("Quit?", nullptr);
    Dialogs().ShowSelectDialog("Title", "Quit?", nullptr);
    Dialogs().ShowSubmitDialog("Updated", nullptr);
    Dialogs().ShowSubmitDialog("Notice", "Updated", nullptr);
    EXPECT_EQ(host->labels, (std::vector<std::string>{"YES", "NO", "CLOSE"}));
    ASSERT_EQ(host->shown.size(), 4u);
    EXPECT_EQ(host->shown[0].title, "");
    EXPECT_EQ(host->shown[0].buttons, (std::vector<std::string>{"YES", "NO"}));
    EXPECT_EQ(host->shown[1].title, "Title");
    EXPECT_EQ(host->shown[2].buttons, (std::vector<std::string>{"CLOSE"}));
    EXPECT_EQ(host->shown[3].title, "Notice");
    EXPECT_EQ(host->shown[3].message, "Updated");
    // Every dialog has an id of its own.
    EXPECT_NE(host->shown[0].id, host->shown[1].id);
    EXPECT_NE(host->shown[2].id, host->shown[3].id);
}

TEST_F(NativeDialogManagerTest, TwoOpenDialogsAreAnsweredByTheirIdsAndOnlyOnce)
{
    std::vector<std::pair<char, bool>> answers;
    const int first
        = Dialogs().ShowSelectDialog("first", Engine::Unowned([&](bool ok) { answers.emplace_back('a', ok); }));
    const int second
        = Dialogs().ShowSelectDialog("second", Engine::Unowned([&](bool ok) { answers.emplace_back('b', ok); }));
    // Answered in the reverse order of opening. Matching by order instead of by id would give
    // {'b', true} here, not {'b', false}.
    Answer("OnCancel", second);
    Answer("OnSubmit", first);
    EXPECT_EQ(answers, (std::vector<std::pair<char, bool>>{{'b', false}, {'a', true}}));

    // The id was closed by its first answer, so this one adds no entry to `answers` and leaves one
    // log line.
    Answer("OnSubmit", first);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(log.Count("undefined id:" + std::to_string(first)), 1);
    // Text that cannot be read as an id ends the same way as an unknown id, with the raw text in
    // the log.
    NativeMessages::Send("NativeDialogManager", "OnSubmit", "not a number");
    EXPECT_TRUE(log.Has("undefined id:not a number"));
}

TEST_F(NativeDialogManagerTest, DismissingReportsFalseAndAnUnknownIdWarns)
{
    std::vector<bool> answers;
    const int id = Dialogs().ShowSubmitDialog("bye", Engine::Unowned([&](bool ok) { answers.push_back(ok); }));
    // Dismissing does three things: the callback gets false, the host is told to take the dialog
    // down, and the id stops being open.
    Dialogs().DissmissDialog(id);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(host->dismissed, std::vector<int>{id});
    EXPECT_FALSE(Dialogs().IsOpen(id));
    // The id is closed by now, so this gives a warning and no second callback.
    Dialogs().DissmissDialog(id);
    EXPECT_TRUE(log.HasAt(Engine::Log::Level::Warning, "undefined id:" + std::to_string(id)));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(NativeDialogManagerTest, AnAnswerMayOpenTheNextDialogAndAHostMayAnswerAtOnce)
{
    int answered = 0;
    // The callback opens another dialog while its own answer is still being handled, so the
    // manager must cope with its open dialogs changing during the call.
    const int first = Dialogs().ShowSubmitDialog("one", Engine::Unowned([&](bool) {
        answered += 1;
        Dialogs().ShowSubmitDialog("two", Engine::Unowned([&](bool) { answered += 10; }));
    }));
    Answer("OnSubmit", first);
    ASSERT_EQ(host->shown.size(), 2u);
    Answer("OnSubmit", host->shown[1].id);
    // 1 from the first callback plus 10 from the nested one, so each ran exactly once.
    EXPECT_EQ(answered, 11);

    host->answerAtOnce = true;
    bool got = false;
    Dialogs().ShowSelectDialog("now", Engine::Unowned([&](bool ok) { got = ok; }));
    // Checked with no frame stepped in between: the answer arrived during ShowSelectDialog itself.
    EXPECT_TRUE(got);
}

// A plain TEST without the fixture, so no RecordingHost is installed and the dialog goes to the
// log instead.
TEST(NativeDialogLogHostTest, WithoutAHostADialogIsLoggedAndAnsweredNextFrame)
{
    TestSupport::LogCapture log;
    Engine::World world;
    std::vector<bool> answers;
    const int id = NativeDialogManager::Instance().ShowSubmitDialog(
        "Update", "A new version", Engine::Unowned([&](bool ok) { answers.push_back(ok); }));
    EXPECT_TRUE(log.Has("NativeDialog " + std::to_string(id) + ": \"Update\" \"A new version\" [CLOSE]"));
    // The answer must not come from within the call: the caller has its id before the callback
    // runs.
    EXPECT_TRUE(answers.empty());
    world.StepFrames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(log.Has("NativeDialog " + std::to_string(id) + ": CLOSE"));

    // A dialog dismissed before its answer gets only the dismissal.
    const int dismissed = NativeDialogManager::Instance().ShowSelectDialog(
        "Sure?", Engine::Unowned([&](bool ok) { answers.push_back(ok); }));
    NativeDialogManager::Instance().DissmissDialog(dismissed);
    world.StepFrames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // A delayed answer sent to the closed id would leave this line, so its absence shows that the
    // pending answer was dropped.
    EXPECT_FALSE(log.Has("undefined id:" + std::to_string(dismissed)));
}

} // namespace
