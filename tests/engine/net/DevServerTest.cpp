/*
 * Tests the development server from the outside. Most cases start the real executable with chosen
 * flags, send requests over loopback through WebRequest, and check the error text and body that
 * come back. The fixture gives each test its own folder for the request log and the master tables,
 * and tables have to be written before a request asks for them. The port is asserted before any
 * address is built from it, because a server that failed to start reports -1. Version comparison
 * is the exception and is called directly as a function.
 */
#include "devserver/DevServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DevServerProcess.h"
#include "NetWait.h"
#include "engine/net/WebRequest.h"

using Engine::WebRequest;
using Tests::DevServerProcess;
using Tests::WaitDone;

namespace {

// Keeps each test's files in a folder named after the process id and the test, so runs in parallel
// do not share files. The log lies beside the data folder, not in it, and so is not among the
// tables served.
class DevServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path()
            / ("devserver-test-" + std::to_string(getpid()) + "-" + info->name());
        // Clears what an aborted run with the same process id and test name may have left, so the
        // log starts empty.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        logPath = (folder / "requests.log").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteTable(const std::string& name, const std::string& json)
    {
        // The temporary stream is closed at the end of the statement, so the table is complete on
        // disk before the test goes on.
        std::ofstream(folder / "data" / (name + ".json")) << json;
    }

    // Requests as the server logged them, one JSON object per line.
    std::vector<nlohmann::json> LoggedRequests()
    {
        // Reads the whole log afresh on each call. A line that is not valid JSON makes parse
        // throw, which fails the test.
        std::vector<nlohmann::json> lines;
        std::ifstream in(logPath);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder;
    std::string logPath;
};

// What one finished request gave. An empty `error` means success, and HTTP failures read like
// "HTTP 404".
struct Answer {
    std::string error;
    std::string text;
};

Answer Post(const std::string& url, WebRequest::Fields fields)
{
    auto request = WebRequest::PostForm(url, std::move(fields));
    // A timeout is recorded as a failure but does not end the test, so the caller still gets an
    // Answer to check.
    EXPECT_TRUE(WaitDone(request)) << url;
    return {request->error(), request->text()};
}

Answer Get(const std::string& url)
{
    auto request = WebRequest::Get(url);
    EXPECT_TRUE(WaitDone(request)) << url;
    return {request->error(), request->text()};
}

std::string ValueOf(const std::string& body)
{
    // The prefix must stand at the very start: "value=120" gives "120", while a body such as "x
    // value=120" is reported as a failure.
    EXPECT_EQ(body.rfind("value=", 0), 0u) << body;
    return body.substr(std::string("value=").size());
}

} // namespace

TEST_F(DevServerTest, AnnouncesItsPortAndStopsOnSignal)
{
    DevServerProcess server({"--log", logPath});
    ASSERT_GT(server.port(), 0) << server.banner();
    EXPECT_EQ(server.banner(), "listening on 127.0.0.1:" + std::to_string(server.port()));
    // A served request shows that the server is really running before it is told to stop.
    EXPECT_EQ(Get(server.baseUrl() + "time").error, "");
    const int status = server.Stop();
    // WIFEXITED is false for a process killed by a signal, so this requires the server to handle
    // SIGTERM and return 0 by itself.
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(DevServerTest, DeviceChangeFlow)
{
    DevServerProcess server({"--log", logPath});
    ASSERT_GT(server.port(), 0);
    const std::string api = server.baseUrl() + "common/";

    const std::string userId = ValueOf(Post(api + "create_userid.php", {{"bundleid", "b"}}).text);
    EXPECT_NE(userId.find('-'), std::string::npos);
    EXPECT_EQ(userId.find('='), std::string::npos);
    // The same request again must give a different id: ids are made per call, not per bundle.
    EXPECT_NE(ValueOf(Post(api + "create_userid.php", {{"bundleid", "b"}}).text), userId);

    const WebRequest::Fields owner = {{"bundleid", "b"}, {"userid", userId}, {"device", "android"}};
    const std::string password = ValueOf(Post(api + "devicechangegenerate.php", owner).text);
    ASSERT_FALSE(password.empty());
    auto withGems = owner;
    withGems.emplace_back("value", "120");
    EXPECT_EQ(Post(api + "gemset.php", withGems).error, "");

    // One extra digit makes the password wrong. The refusal comes as a successful HTTP answer with
    // "invalid_password" in the text, so callers cannot rely on the error alone.
    const Answer wrong = Post(
        api + "devicechangeexecute.php", {{"bundleid", "b"}, {"password", password + "9"}, {"device", "android"}});
    EXPECT_EQ(wrong.error, "");
    EXPECT_NE(wrong.text.find("invalid_password"), std::string::npos);

    // No user id is sent here: the password alone has to lead back to the user who generated it.
    WebRequest::Fields form = {{"bundleid", "b"}, {"password", password}, {"device", "android"}};
    EXPECT_EQ(ValueOf(Post(api + "devicechangeexecute.php", form).text), userId);
    // The same form grows by two fields, one of them empty. The order matters, because the log is
    // compared with it below and the last check takes just the first three fields.
    form.emplace_back("pw", "");
    form.emplace_back("userid", userId);
    // The balance of 120 was stored by gemset.php before the transfer and is still found under the
    // same user id.
    EXPECT_EQ(ValueOf(Post(api + "getgembalance.php", form).text), "120");
    // The server answers to exactly this spelling of the path, so changing it here alone would
    // break the request.
    EXPECT_EQ(Post(api + "devciechangedelete.php", form).error, "");
    // The password was for one transfer only.
    EXPECT_NE(Post(api + "devicechangeexecute.php", {form.begin(), form.begin() + 3}).text.find("invalid_password"),
        std::string::npos);

    const auto logged = LoggedRequests();
    ASSERT_FALSE(logged.empty());
    // The repeated transfer attempt was the last request sent, so it must be the last line logged.
    EXPECT_EQ(logged.back()["path"], "/common/devicechangeexecute.php");
    const auto balance = std::find_if(logged.begin(), logged.end(),
        [](const nlohmann::json& line) { return line["path"] == "/common/getgembalance.php"; });
    ASSERT_NE(balance, logged.end());
    // Fields are logged as an array of pairs, not as an object, which keeps their order and the
    // empty "pw".
    EXPECT_EQ((*balance)["fields"],
        nlohmann::json::parse(R"([["bundleid","b"],["password",")" + password
            + R"("],["device","android"],["pw",""],["userid",")" + userId + R"("]])"));
}

TEST_F(DevServerTest, ForceUpdateAndCompensation)
{
    DevServerProcess server({"--log", logPath, "--force-update-url", "https://store.example/app?id=1",
        "--store-version", "1.10.0", "--compensation", "30"});
    ASSERT_GT(server.port(), 0);
    const std::string api = server.baseUrl() + "common/";
    auto check = [&](const std::string& version) {
        return Post(api + "forceupdate.php", {{"bundleid", "b"}, {"device", "android"}, {"current_version", version}});
    };
    // The parts compare as numbers: 9 is less than 10, so 1.9.5 is below 1.10.0 and the update
    // address is returned.
    EXPECT_EQ(check("1.9.5").text, "url=https://store.example/app?id=1");
    // A missing part counts as zero, so 1.10 equals 1.10.0 and no update is asked for.
    EXPECT_EQ(check("1.10").text, "");
    EXPECT_EQ(check("2.0.0").text, "");

    const WebRequest::Fields user = {{"bundleid", "b"}, {"userid", "u-1"}};
    // Compensation is tracked per user: after the delete u-1 gets 0, while u-2, who has not
    // collected, still gets the full 30.
    EXPECT_EQ(Post(api + "operationgemcheck.php", user).text, "value=30");
    EXPECT_EQ(Post(api + "operationgemdelete.php", user).error, "");
    EXPECT_EQ(Post(api + "operationgemcheck.php", user).text, "value=0");
    EXPECT_EQ(Post(api + "operationgemcheck.php", {{"bundleid", "b"}, {"userid", "u-2"}}).text, "value=30");
}

TEST_F(DevServerTest, ForceUpdateIsNeverRequiredWithoutAnAddress)
{
    // Version 1.0.0 is well below 9.0.0, so the empty answer can only come from the absent update
    // address.
    DevServerProcess server({"--log", logPath, "--store-version", "9.0.0"});
    ASSERT_GT(server.port(), 0);
    const Answer answer = Post(server.baseUrl() + "common/forceupdate.php",
        {{"bundleid", "b"}, {"device", "android"}, {"current_version", "1.0.0"}});
    EXPECT_EQ(answer.error, "");
    EXPECT_EQ(answer.text, "");
}

TEST_F(DevServerTest, VersionComparison)
{
    struct Case {
        const char* current;
        const char* store;
        bool below;
    };
    // The first two pairs would come out reversed if compared as text. The third shows that equal
    // versions of different length are not below each other, and the fifth that an empty version
    // counts as zero.
    const Case cases[] = {
        {"1.9", "1.10", true},
        {"1.10", "1.9", false},
        {"1.2", "1.2.0", false},
        {"1.2.0", "1.2.1", true},
        {"", "0.0.1", true},
        {"2", "1.99.99", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tools::DevServer::VersionBelow(c.current, c.store), c.below) << c.current << " < " << c.store;
    }
}

TEST_F(DevServerTest, MasterTablesByPlainName)
{
    WriteTable("RootMaster", R"([{"id":1,"masterName":"ItemMaster","version":3}])");
    WriteTable("ItemMaster", R"([{"id":1,"name":"coin"}])");
    // Placed one level above the data folder, where a name like "../secret" would lead if it were
    // joined to the path unchecked.
    std::ofstream(folder / "secret.json") << "[\"outside the data folder\"]";
    DevServerProcess server({"--log", logPath, "--data", (folder / "data").string()});
    ASSERT_GT(server.port(), 0);
    const std::string dao = server.baseUrl() + "dao/quell/";

    const Answer root = Get(dao + "get_rootmaster.php?master=RootMaster");
    EXPECT_EQ(root.error, "");
    EXPECT_EQ(nlohmann::json::parse(root.text)[0]["masterName"], "ItemMaster");
    EXPECT_EQ(Get(dao + "get_master.php?master=ItemMaster").text, R"([{"id":1,"name":"coin"}])");
    // A well-formed name without a table is "not found" (404), unlike the malformed names below,
    // which are refused with 400.
    EXPECT_EQ(Get(dao + "get_master.php?master=ShopMaster").error, "HTTP 404");

    // Covers a parent path in encoded and plain form, a dot, a space, an empty name and a leading
    // zero byte. The %00 case matters because C string functions would end the name there.
    for (const char* name : {"..%2Fsecret", "../secret", "Item.Master", "Item%20Master", "", "%00ItemMaster"}) {
        EXPECT_EQ(Get(dao + "get_master.php?master=" + name).error, "HTTP 400") << name;
    }
    // Leaving the parameter out is treated like the empty name above.
    EXPECT_EQ(Get(dao + "get_master.php").error, "HTTP 400");
}

TEST_F(DevServerTest, TimeServiceWithOffset)
{
    DevServerProcess server({"--log", logPath, "--time-offset", "100"});
    ASSERT_GT(server.port(), 0);
    const Answer answer = Get(server.baseUrl() + "time");
    ASSERT_EQ(answer.error, "");
    const auto json = nlohmann::json::parse(answer.text);
    const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // `st` is seconds since the epoch with the offset added, so the difference should be about
    // 100. The 5 second margin absorbs the time between the server's clock reading and this one.
    EXPECT_NEAR(json["st"].get<double>() - now, 100.0, 5.0);
    EXPECT_EQ(json["id"], "devserver");
    EXPECT_EQ(json["leap"], 36);
    EXPECT_EQ(json["next"], 0);
    EXPECT_EQ(json["step"], 0);
    EXPECT_TRUE(json["it"].is_number());
}

TEST_F(DevServerTest, GarbageModeAnswersNonsenseEverywhere)
{
    // With a valid table in place, a normal server would answer "[]", so the nonsense must come
    // from the flag.
    WriteTable("RootMaster", "[]");
    DevServerProcess server({"--log", logPath, "--garbage", "--data", (folder / "data").string()});
    ASSERT_GT(server.port(), 0);
    // The last request lacks fields that the endpoint normally insists on, yet in this mode it too
    // must succeed at HTTP level.
    const Answer answers[] = {
        Get(server.baseUrl() + "time"),
        Get(server.baseUrl() + "dao/quell/get_rootmaster.php?master=RootMaster"),
        Post(server.baseUrl() + "common/create_userid.php", {{"bundleid", "b"}}),
        Post(server.baseUrl() + "common/forceupdate.php", {{"bundleid", "b"}}),
    };
    for (const Answer& answer : answers) {
        EXPECT_EQ(answer.error, "");
        EXPECT_FALSE(answer.text.empty());
        // accept only reports whether the text parses and does not throw, so it suits input that
        // is expected to be broken.
        EXPECT_FALSE(nlohmann::json::accept(answer.text)) << answer.text;
        EXPECT_EQ(answer.text.find("value="), std::string::npos);
        EXPECT_EQ(answer.text.find("url="), std::string::npos);
    }
}

TEST_F(DevServerTest, MissingOrBadFieldsAreRefused)
{
    DevServerProcess server({"--log", logPath});
    ASSERT_GT(server.port(), 0);
    const std::string base = server.baseUrl();
    struct Case {
        const char* path;
        WebRequest::Fields fields;
    };
    // Each case has one thing wrong: a misnamed field, an empty user id, a number with trailing
    // text, a missing version and an unaccepted result. The last sends field names that
    // stageprogress.php takes, which are not enough for stageprogress_version.php.
    const Case cases[] = {
        {"common/create_userid.php", {{"bundle", "b"}}},
        {"common/devicechangegenerate.php", {{"bundleid", "b"}, {"userid", ""}, {"device", "android"}}},
        {"common/gemset.php", {{"bundleid", "b"}, {"userid", "u"}, {"device", "android"}, {"value", "12x"}}},
        {"common/forceupdate.php", {{"bundleid", "b"}, {"device", "android"}}},
        {"pallorin/stageprogress.php",
            {{"bundleid", "b"}, {"userid", "u"}, {"device", "android"}, {"stage", "3"}, {"result", "2"}}},
        {"pallorin/stageprogress_version.php",
            {{"bundleid", "b"}, {"userid", "u"}, {"device", "android"}, {"stage", "3"}, {"result", "1"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Post(base + c.path, c.fields).error, "HTTP 400") << c.path;
    }
    // The counterpart to the refusals: with result 1 the same endpoint accepts the form, even for
    // a user id it never issued.
    EXPECT_EQ(Post(base + "pallorin/stageprogress.php",
                  {{"bundleid", "b"}, {"userid", "none"}, {"device", "android"}, {"stage", "3"}, {"result", "1"}})
                  .error,
        "");
}
