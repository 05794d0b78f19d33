/*
 * Tests the HTTP client against a development server running inside the test process, so a test
 * can inspect what the server received as well as what the client got back. Requests are started
 * first and then moved along by polling, either through WaitDone or by calling PollAll directly.
 * The cases cover form encoding, HTTP and transport errors, slow and parallel transfers, and a
 * request whose handle is thrown away.
 */
#include "engine/net/WebRequest.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "NetWait.h"
#include "devserver/DevServer.h"

using Engine::WebRequest;
using Tests::WaitDone;

namespace {

// Starts a server that runs as long as the caller holds the returned pointer. Tests name only the
// options they need, such as {.delayMs = 300}, and the rest keep their defaults.
std::unique_ptr<Tools::DevServer> StartServer(Tools::DevServer::Options options = {})
{
    auto server = std::make_unique<Tools::DevServer>(std::move(options));
    EXPECT_GT(server->Start(), 0);
    return server;
}

// A port nothing listens on: bound once to learn a free number, then closed.
int ClosedPort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for port 0, which makes the kernel choose a free one; getsockname
    // then tells which.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The port is held in network byte order and has to be converted before it is printed in an
    // address.
    return ntohs(address.sin_port);
}

} // namespace

TEST(WebRequestTest, GetReturnsBodyAndStatus)
{
    auto server = StartServer({.timeOffset = 100.0});
    auto request = WebRequest::Get(server->baseUrl() + "time");
    // Nothing has polled yet, so the request must still be pending.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    const auto answer = nlohmann::json::parse(request->text());
    EXPECT_EQ(answer["id"], "devserver");
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(answer["st"].get<double>(), now + 100.0, 5.0);
}

TEST(WebRequestTest, FormFieldsArriveDecodedAndInOrder)
{
    auto server = StartServer();
    // Awkward input for a round trip: separators inside names and values, a literal "%25" that
    // must not be decoded twice, "%zz" which is no valid escape, multi-byte text, line breaks, and
    // an empty name or value.
    const WebRequest::Fields fields = {
        {"bundleid", "com.example.game"},
        {"amp&name", "a&b"},
        {"eq", "value=12=3"},
        {"plus", "1+1 = 2"},
        {"percent", "100%25 %zz"},
        {"utf8", "日本語 ü €"},
        {"empty", ""},
        {"", "no name"},
        {"lines", "a\r\nb\tc"},
        {"reserved", "/?#[]@!$'()*,;~"},
    };
    auto request = WebRequest::PostForm(server->baseUrl() + "common/create_userid.php", fields);
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text().rfind("value=", 0), 0u) << request->text();

    const auto received = server->received();
    // Read from the server object itself, so this compares what arrived rather than what the
    // client meant to send.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].path, "/common/create_userid.php");
    EXPECT_EQ(received[0].fields, fields);
}

TEST(WebRequestTest, EncodesFormComponents)
{
    // A space becomes "+", which is why a real plus must become "%2B". Escaping works on UTF-8
    // bytes, so "é" turns into the two escapes C3 and A9.
    const std::pair<std::string, std::string> cases[] = {
        {"abcXYZ019-._*", "abcXYZ019-._*"},
        {"a b", "a+b"},
        {"+", "%2B"},
        {"&=", "%26%3D"},
        {"%", "%25"},
        {"~/", "%7E%2F"},
        {"é", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [raw, encoded] : cases) {
        EXPECT_EQ(WebRequest::EncodeFormComponent(raw), encoded) << raw;
    }
    // A pair with empty name and value still leaves its "=", hence the "&=" at the end.
    EXPECT_EQ(WebRequest::EncodeForm({{"a", "1"}, {"b c", "x=y"}, {"", ""}}), "a=1&b+c=x%3Dy&=");
    EXPECT_EQ(WebRequest::EncodeForm({}), "");
}

TEST(WebRequestTest, PostWithoutFieldsIsStillAPost)
{
    auto server = StartServer();
    auto request = WebRequest::PostForm(server->baseUrl() + "common/create_userid.php", {});
    ASSERT_TRUE(WaitDone(request));
    // The endpoint wants "bundleid": the server saw a POST and refused it.
    EXPECT_EQ(request->error(), "HTTP 400");
    ASSERT_EQ(server->received().size(), 1u);
    EXPECT_EQ(server->received()[0].method, "POST");
}

TEST(WebRequestTest, HttpErrorsKeepTheBody)
{
    auto server = StartServer();
    // Both transfers are started before either is waited for, and polling for the first also moves
    // the second along.
    auto missing = WebRequest::Get(server->baseUrl() + "no/such/path");
    auto refused = WebRequest::Get(server->baseUrl() + "dao/quell/get_master.php?master=..%2Fsecret");
    ASSERT_TRUE(WaitDone(missing));
    ASSERT_TRUE(WaitDone(refused));
    EXPECT_EQ(missing->error(), "HTTP 404");
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(refused->error(), "HTTP 400");
    // The body of a refused request stays readable, so the server's reason can be shown beside the
    // error.
    EXPECT_EQ(refused->text(), "bad master name");
}

TEST(WebRequestTest, TransportFailuresGiveAnErrorText)
{
    auto dropping = StartServer({.drop = true});
    struct Case {
        const char* what;
        std::string url;
    };
    // Four ways to fail without any HTTP answer: closed after connecting, no listener, a scheme
    // that is not web, and an address that cannot be parsed.
    const Case cases[] = {
        {"dropped connection", dropping->baseUrl() + "common/create_userid.php"},
        {"refused port", "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/time"},
        {"not a web address", "file:///etc/hostname"},
        {"malformed address", "http://[::1"},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::PostForm(c.url, {{"bundleid", "x"}});
        ASSERT_TRUE(WaitDone(request)) << c.what;
        EXPECT_FALSE(request->error().empty()) << c.what;
        // A code of 0 means no HTTP status was ever received, which tells these failures apart
        // from a 404 or 400.
        EXPECT_EQ(request->responseCode(), 0) << c.what;
        EXPECT_EQ(request->text(), "") << c.what;
    }
    // The dropping server did read the request before closing on it.
    ASSERT_EQ(dropping->received().size(), 1u);
    EXPECT_EQ(dropping->received()[0].path, "/common/create_userid.php");
}

TEST(WebRequestTest, SlowAnswerArrivesOverSeveralPolls)
{
    auto server = StartServer({.delayMs = 300});
    auto request = WebRequest::Get(server->baseUrl() + "time");
    // Two polls in a row take far less than the 300 ms delay, so the request cannot be finished
    // yet.
    WebRequest::PollAll();
    WebRequest::PollAll();
    EXPECT_FALSE(request->isDone());
    // The error is empty while the request runs as well as after success, so it means something
    // only once isDone is true.
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "");
    ASSERT_TRUE(WaitDone(request));
    EXPECT_EQ(request->error(), "");
    EXPECT_NE(request->text().find("\"st\""), std::string::npos);
}

TEST(WebRequestTest, ParallelRequestsAllFinish)
{
    auto server = StartServer({.delayMs = 50});
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < 12; ++i) {
        requests.push_back(WebRequest::PostForm(
            server->baseUrl() + "common/create_userid.php", {{"bundleid", "b" + std::to_string(i)}}));
    }
    // All twelve count as running as soon as they are created, before any poll.
    EXPECT_EQ(WebRequest::RunningCount(), requests.size());
    // The set drops duplicates, so equal sizes at the end prove that every request got its own id
    // and no answers were mixed up.
    std::set<std::string> ids;
    for (auto& request : requests) {
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request->error(), "");
        ids.insert(request->text());
    }
    EXPECT_EQ(ids.size(), requests.size());
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
}

TEST(WebRequestTest, DroppedHandleStillCompletesTheTransfer)
{
    auto server = StartServer();
    // The returned handle is discarded at once, so the transfer queue has to keep the request
    // alive until it is finished.
    WebRequest::PostForm(server->baseUrl() + "pallorin/stageprogress.php",
        {{"bundleid", "b"}, {"userid", "none"}, {"device", "android"}, {"stage", "3"}, {"result", "1"}});
    // WaitDone needs a handle, so the running count is watched instead. 20000 rounds of at least 1
    // ms give it about 20 seconds before the test fails.
    for (int i = 0; i < 20000 && WebRequest::RunningCount() > 0; ++i) {
        WebRequest::PollAll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
    ASSERT_EQ(server->received().size(), 1u);
    // Index 3 is the fourth field sent, which also shows that the order was kept.
    EXPECT_EQ(server->received()[0].fields.at(3), (std::pair<std::string, std::string>{"stage", "3"}));
}
