/*
 * Sends requests through the Restful singleton to local development servers and checks how runners
 * are pooled, timed out and freed. A request takes a runner and returns at once; the world must
 * then be stepped, because polling hangs on the frame start, until the callback has copied the
 * response into a Seen. The runner's object is active while it is in use and inactive once it can
 * be lent again, which the tests read through restObjectList. Log lines accumulate over a test, so
 * expected counts are totals.
 */
#include "framework/core/rest/Restful.h"

#include <stdexcept>

#include "RestTestSupport.h"
#include "engine/core/GameObject.h"
#include "framework/core/rest/ServerConfig.h"

namespace {

using Client::Framework::Core::Rest;
using Client::Framework::Core::Restful;
using Client::Framework::Servers::ServerConfig;
using Engine::Log;

// Copies of what a callback was given, so the checks after StepUntil do not need the response
// object any more. The calls counter reveals a second delivery, which a plain flag would hide.
struct Seen {
    int calls = 0;
    bool isDone = false;
    std::string error;
    std::string text;
    double gameTime = 0.0;
};

// The callback holds a reference to seen, so the Seen must stay in scope until the request has
// answered or timed out.
Rest::Callback Record(Seen& seen)
{
    return Engine::Unowned([&seen](const Engine::WebRequest& response) {
        ++seen.calls;
        seen.isDone = response.isDone();
        seen.error = response.error();
        seen.text = response.text();
        // Read at the moment of delivery, since StepUntil may already have moved on when the test
        // looks at it.
        seen.gameTime = Engine::World::Current().clock().time;
    });
}

class RestfulTest : public Tests::RestWorldTest { };

// Two requests that overlap need two runners, while a third sent after both have answered reuses
// the first one.
TEST_F(RestfulTest, RunnersArePooledByName)
{
    auto server = StartServer();
    const std::string url = server->baseUrl() + "common/create_userid.php";
    Restful& restful = Restful::Instance();
    Seen first;
    Seen second;
    restful.POST(url, {{"bundleid", "a"}}, Record(first));
    restful.POST(url, {{"bundleid", "b"}}, Record(second));

    // No frame has been stepped since the two posts, so neither runner can have been freed yet.
    ASSERT_EQ(restful.restObjectList.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject& object = restful.restObjectList[i]->gameObject();
        EXPECT_EQ(object.name, "Rest" + std::to_string(i));
        EXPECT_TRUE(object.activeSelf());
        EXPECT_EQ(object.transform().parent(), &restful.gameObject().transform());
    }
    EXPECT_EQ(CountLines(Log::Level::Debug, "Post Create:" + url), 2);

    ASSERT_TRUE(StepUntil([&] { return first.calls && second.calls; }));
    EXPECT_TRUE(first.isDone);
    EXPECT_EQ(first.error, "");
    // rfind with position 0 matches at the start only, which makes this a prefix test.
    EXPECT_EQ(first.text.rfind("value=", 0), 0u);
    EXPECT_NE(first.text, second.text);
    EXPECT_FALSE(restful.restObjectList[0]->gameObject().activeSelf());
    EXPECT_FALSE(restful.restObjectList[1]->gameObject().activeSelf());
    EXPECT_EQ(CountLines(Log::Level::Debug, "Rest WaitForRequest : Rest0"), 1);
    EXPECT_EQ(CountLines(Log::Level::Debug, "Rest WaitForRequest : Rest1"), 1);

    Seen third;
    restful.GET(server->baseUrl() + "time", Record(third));
    // Both runners are idle here; the lower index is taken and the pool does not grow.
    EXPECT_EQ(restful.restObjectList.size(), 2u);
    EXPECT_TRUE(restful.restObjectList[0]->gameObject().activeSelf());
    EXPECT_FALSE(restful.restObjectList[1]->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([&] { return third.calls > 0; }));
    // Rest0 has now served the first and the third request, and the log was not cleared in
    // between.
    EXPECT_EQ(CountLines(Log::Level::Debug, "Rest WaitForRequest : Rest0"), 2);
    EXPECT_NE(third.text.find("\"st\""), std::string::npos);
    EXPECT_EQ(first.calls + second.calls + third.calls, 3);
}

TEST_F(RestfulTest, SlowAnswerTimesOutAfterFiveSecondsOfGameTime)
{
    // The delay is in real time but the time-out counts game time. With no pause between frames of
    // 1/60 s, five game seconds are about 300 frames, which normally run well inside the six real
    // seconds.
    auto slow = StartServer({.delayMs = 6000});
    auto fast = StartServer();
    Restful& restful = Restful::Instance();
    Seen late;
    const double start = world->clock().time;
    restful.POST(slow->baseUrl() + "common/create_userid.php", {{"bundleid", "a"}}, Record(late));

    // The game clock runs far ahead of the real one: five seconds of frames
    // pass long before the server's six real seconds.
    ASSERT_TRUE(StepUntil([&] { return late.calls > 0; }, 1.0f / 60.0f, std::chrono::milliseconds(0)));
    // A time-out is told from a failure by isDone being false together with an empty error; a
    // failed request arrives with isDone true and an error text.
    EXPECT_FALSE(late.isDone);
    EXPECT_EQ(late.error, "");
    EXPECT_EQ(late.text, "");
    EXPECT_GE(late.gameTime - start, Rest::TIME_OUT);
    // The callback may come less than two frames after the limit, about 0.033 s at this frame
    // time.
    EXPECT_LT(late.gameTime - start, Rest::TIME_OUT + 2.0 / 60.0);
    EXPECT_EQ(CountLines(Log::Level::Warning, "TimeOut"), 1);
    EXPECT_FALSE(restful.restObjectList[0]->gameObject().activeSelf());

    // The freed runner serves the next request; the slow answer, when it
    // comes, reaches neither callback.
    Seen next;
    restful.GET(fast->baseUrl() + "time", Record(next));
    EXPECT_EQ(restful.restObjectList.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return next.calls > 0; }));
    EXPECT_TRUE(next.isDone);
    EXPECT_NE(next.text.find("\"st\""), std::string::npos);

    // Waits for the slow request to leave the running set before checking for stray deliveries.
    // The 5 ms pause gives the loop at least 100 real seconds over its 20000 frames, enough to
    // outlast the server's delay.
    ASSERT_TRUE(
        StepUntil([] { return Engine::WebRequest::RunningCount() == 0; }, 1.0f / 60.0f, std::chrono::milliseconds(5)));
    world->StepFrames(3);
    EXPECT_EQ(late.calls, 1);
    EXPECT_EQ(next.calls, 1);
    EXPECT_FALSE(late.isDone);
    // One request on the server side means the time-out did not cause a resend.
    EXPECT_EQ(slow->received().size(), 1u);
}

TEST_F(RestfulTest, TimeOutStandsStillWhileTheGameClockIsStopped)
{
    auto server = StartServer({.delayMs = 400});
    // With a scale of zero the game time stands still while the unscaled time keeps advancing by
    // the frame time.
    world->clock().timeScale = 0.0f;
    Seen seen;
    Restful::Instance().GET(server->baseUrl() + "time", Record(seen));
    const double unscaledStart = world->clock().unscaledTime;
    // Half-second frames: far more than five seconds of unscaled time pass
    // before the answer does.
    ASSERT_TRUE(StepUntil([&] { return seen.calls > 0; }, 0.5f, std::chrono::milliseconds(20)));
    // Guards the test itself: a 400 ms delay at 20 ms a frame is about 20 frames, or 10 unscaled
    // seconds, so a time-out on unscaled time would have fired.
    EXPECT_GT(world->clock().unscaledTime - unscaledStart, Rest::TIME_OUT);
    EXPECT_TRUE(seen.isDone);
    EXPECT_EQ(seen.error, "");
    EXPECT_EQ(CountLines(Log::Level::Warning, "TimeOut"), 0);
}

TEST_F(RestfulTest, StageProgressFieldsKeepTheirOrderOnTheWire)
{
    auto server = StartServer();
    // Has to be set before ApiURL is called below, so that the address leads to this test's
    // server.
    Engine::Settings::Set(std::string(ServerConfig::BaseURLSetting), server->baseUrl());
    const Engine::WebRequest::Fields fields = {
        {"bundleid", "com.example.run"},
        {"userid", "none"},
        {"device", std::string(ServerConfig::DeviceName(ServerConfig::Device))},
        {"stage", "12"},
        {"result", "1"},
    };
    Seen seen;
    Restful::Instance().POST(ServerConfig::ApiURL(ServerConfig::StageProgressAPI), fields, Record(seen));
    ASSERT_TRUE(StepUntil([&] { return seen.calls > 0; }));
    EXPECT_EQ(seen.error, "");

    const auto received = server->received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/pallorin/stageprogress.php");
    // Compares the pairs in sequence, so a reordered form fails even when its contents are the
    // same.
    EXPECT_EQ(received[0].fields, fields);
    EXPECT_EQ(received[0].fields[2].second, "android");
}

TEST_F(RestfulTest, FailuresReachTheCallbackAsErrorTexts)
{
    auto dropping = StartServer({.drop = true});
    auto server = StartServer();
    // In turn, a connection dropped by the server, an endpoint the server does not have, and a
    // port where no server is expected to listen.
    const std::string urls[] = {
        dropping->baseUrl() + "common/create_userid.php",
        server->baseUrl() + "common/no_such_endpoint.php",
        "http://127.0.0.1:1/common/create_userid.php",
    };
    Restful& restful = Restful::Instance();
    for (const std::string& url : urls) {
        Seen seen;
        restful.POST(url, {{"bundleid", "a"}}, Record(seen));
        ASSERT_TRUE(StepUntil([&] { return seen.calls > 0; })) << url;
        EXPECT_TRUE(seen.isDone) << url;
        EXPECT_FALSE(seen.error.empty()) << url;
    }
    // One runner served them all, one after the other.
    EXPECT_EQ(restful.restObjectList.size(), 1u);
}

// A runner whose callback throws is not returned to the pool, so the following request has to
// create another.
TEST_F(RestfulTest, ThrowingCallbackKeepsItsRunnerBusy)
{
    auto server = StartServer();
    Restful& restful = Restful::Instance();
    bool called = false;
    restful.GET(server->baseUrl() + "time", Engine::Unowned([&called](const Engine::WebRequest&) {
        called = true;
        throw std::runtime_error("caller fault");
    }));
    ASSERT_TRUE(StepUntil([&] { return called; }));
    // Two more frames give a late release the chance to happen before the runner is checked.
    world->StepFrames(2);
    EXPECT_TRUE(restful.restObjectList[0]->gameObject().activeSelf());

    Seen next;
    restful.GET(server->baseUrl() + "time", Record(next));
    // Rest0 is still active, so the pool grows to two and Rest1 takes the request.
    ASSERT_EQ(restful.restObjectList.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return next.calls > 0; }));
    EXPECT_EQ(CountLines(Log::Level::Debug, "Rest WaitForRequest : Rest1"), 1);
}

// Keys are matched whole: "pw" does not touch "password". The first "pw" is appended at index 3
// and "userid" at 4; the second "pw" finds index 3 again, and "password" changes its value at
// index 1.
TEST_F(RestfulTest, SetFieldReplacesInPlaceOrAppends)
{
    Engine::WebRequest::Fields form = {{"bundleid", "b"}, {"password", "p"}, {"device", "android"}};
    Restful::SetField(form, "pw", "");
    Restful::SetField(form, "userid", "u-1");
    Restful::SetField(form, "pw", "");
    Restful::SetField(form, "password", "q");
    const Engine::WebRequest::Fields expected
        = {{"bundleid", "b"}, {"password", "q"}, {"device", "android"}, {"pw", ""}, {"userid", "u-1"}};
    EXPECT_EQ(form, expected);
}

} // namespace
