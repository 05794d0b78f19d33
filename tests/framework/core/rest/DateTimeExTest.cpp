#include "framework/core/rest/DateTimeEx.h"

#include <cstdlib>
#include <ctime>

#include "RestTestSupport.h"
#include "framework/core/rest/Restful.h"

namespace {

using Client::Framework::Core::DateTime;
using Client::Framework::Core::DateTimeEx;
using Engine::Log;

constexpr const char* UnsyncedWarning = "サーバーに正式な時間を問い合わせる前に時間の取得が行われました";

// Runs the test in a fixed time zone (nine hours east of UTC, no daylight
// saving) so local conversions have known answers.
class FixedZone {
public:
    FixedZone()
    {
        if (const char* tz = std::getenv("TZ")) {
            saved = tz;
            hadZone = true;
        }
        setenv("TZ", "JST-9", 1);
        tzset();
    }
    FixedZone(const FixedZone&) = delete;
    FixedZone& operator=(const FixedZone&) = delete;
    ~FixedZone()
    {
        if (hadZone) {
            setenv("TZ", saved.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::string saved;
    bool hadZone = false;
};

class DateTimeExTest : public Tests::RestWorldTest {
protected:
    void SetUp() override
    {
        RestWorldTest::SetUp();
        DateTimeEx::ResetForTests();
    }
    void TearDown() override
    {
        DateTimeEx::ResetForTests();
        RestWorldTest::TearDown();
    }

    void UseTimeService(const std::string& url) { Engine::Settings::Set(std::string(DateTimeEx::TimeURLSetting), url); }

    void Synchronise()
    {
        bool done = false;
        DateTimeEx::Instance().Initialize(Engine::Unowned([&done] { done = true; }));
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }

    // Waits for the start of a device second, so a request that takes well
    // under a second is answered within the second it was sent in.
    static void AlignToSecond()
    {
        using namespace std::chrono;
        for (;;) {
            const auto now = system_clock::now().time_since_epoch();
            const auto fraction = duration_cast<milliseconds>(now) % 1000;
            if (fraction.count() < 50) {
                return;
            }
            std::this_thread::sleep_for(milliseconds(1000 - fraction.count()));
        }
    }

    FixedZone zone;
};

TEST_F(DateTimeExTest, ServerAheadByOneHundredSeconds)
{
    auto server = StartServer({.timeOffset = 100.0});
    UseTimeService(server->baseUrl() + "time");
    AlignToSecond();
    Synchronise();

    EXPECT_EQ(DateTimeEx::diffUnixTime, 100);
    EXPECT_EQ(CountLines(Log::Level::Debug, "サーバーとは100秒ずれています"), 1);
    const std::int64_t before = DateTimeEx::GetUnixTime();
    const std::int64_t now = DateTimeEx::ToUnixTime(DateTimeEx::Now());
    const std::int64_t after = DateTimeEx::GetUnixTime();
    EXPECT_GE(now, before + 100);
    EXPECT_LE(now, after + 100);
    EXPECT_EQ(CountLines(Log::Level::Warning, UnsyncedWarning), 0);
}

TEST_F(DateTimeExTest, FailedFirstSyncFallsBackToTheDeviceClock)
{
    auto garbage = StartServer({.garbage = true});
    auto dropping = StartServer({.drop = true});
    auto notFound = StartServer();
    auto absurd = StartServer({.timeOffset = -1.0e20});
    const std::string urls[] = {
        absurd->baseUrl() + "time",
        garbage->baseUrl() + "time",
        dropping->baseUrl() + "time",
        notFound->baseUrl() + "no-time-here",
        "http://127.0.0.1:1/time",
    };
    for (const std::string& url : urls) {
        DateTimeEx::ResetForTests();
        DateTimeEx::diffUnixTime = 55; // must be measured again, not kept
        UseTimeService(url);
        const std::int64_t before = DateTimeEx::GetUnixTime();
        Synchronise();
        EXPECT_GE(DateTimeEx::serverUnixTime, before) << url;
        EXPECT_LE(DateTimeEx::serverUnixTime, DateTimeEx::GetUnixTime()) << url;
        EXPECT_LE(std::abs(DateTimeEx::diffUnixTime), 1) << url;
    }
}

TEST_F(DateTimeExTest, ResumeSynchronisesAgainAndKeepsTheOffsetWhenTheServiceFails)
{
    auto ahead = StartServer({.timeOffset = 100.0});
    auto further = StartServer({.timeOffset = 200.0});
    UseTimeService(ahead->baseUrl() + "time");
    AlignToSecond();
    Synchronise();
    ASSERT_EQ(DateTimeEx::diffUnixTime, 100);

    // Going to the background asks nothing.
    UseTimeService(further->baseUrl() + "time");
    world->SetApplicationPaused(true);
    world->StepFrames(30);
    EXPECT_TRUE(further->received().empty());
    EXPECT_EQ(DateTimeEx::diffUnixTime, 100);

    // An unreachable service on return keeps the last offset rather than
    // treating the server time of an hour ago as the time now.
    DateTimeEx::serverUnixTime -= 3600;
    UseTimeService("http://127.0.0.1:1/time");
    world->SetApplicationPaused(false);
    ASSERT_TRUE(StepUntil([] { return Engine::WebRequest::RunningCount() == 0; }));
    world->StepFrames(2);
    EXPECT_EQ(DateTimeEx::diffUnixTime, 100);

    UseTimeService(further->baseUrl() + "time");
    AlignToSecond();
    world->SetApplicationPaused(false);
    ASSERT_TRUE(StepUntil([] { return DateTimeEx::diffUnixTime != 100; }));
    EXPECT_EQ(DateTimeEx::diffUnixTime, 200);
    EXPECT_EQ(CountLines(Log::Level::Debug, "サーバーとは200秒ずれています"), 1);
}

TEST_F(DateTimeExTest, ReadingsBeforeTheFirstSyncWarn)
{
    DateTimeEx::Now();
    EXPECT_EQ(CountLines(Log::Level::Warning, UnsyncedWarning), 1);
    DateTimeEx::Today();
    EXPECT_EQ(CountLines(Log::Level::Warning, UnsyncedWarning), 2);
    // Before any sync the corrected clock is the device clock.
    const std::int64_t before = DateTimeEx::GetUnixTime();
    const std::int64_t now = DateTimeEx::ToUnixTime(DateTimeEx::Now());
    EXPECT_GE(now, before);
    EXPECT_LE(now, DateTimeEx::GetUnixTime());
}

TEST_F(DateTimeExTest, DebugTimeOverridesTheClockAndTheOffset)
{
    DateTimeEx::serverUnixTime = 1;
    DateTimeEx::diffUnixTime = 100000;
    DateTimeEx::SetDebugDateTime({2024, 2, 29, 9, 3, 7});
    const DateTime now = DateTimeEx::Now();
    EXPECT_EQ(now, (DateTime{2024, 2, 29, 9, 3, 7}));
    EXPECT_EQ(now.kind, DateTime::Kind::Local);
    EXPECT_EQ(DateTimeEx::Today(), "2024/02/29");
    EXPECT_EQ(DateTimeEx::NowString(), "2024/02/29 9:03:07");
    EXPECT_EQ(DateTimeEx::DayOfWeek(), DateTime::DayOfWeek::Thursday);
    EXPECT_TRUE(DateTimeEx::IsDayOfWeek("Thursday"));
    EXPECT_TRUE(DateTimeEx::IsDayOfWeek(DateTime::DayOfWeek::Thursday));
    EXPECT_FALSE(DateTimeEx::IsDayOfWeek("Friday"));
    EXPECT_EQ(CountLines(Log::Level::Error, "IsDayOfWeek: \"thursday\" is not a day name"), 0);
    EXPECT_FALSE(DateTimeEx::IsDayOfWeek("thursday"));
    EXPECT_EQ(CountLines(Log::Level::Error, "IsDayOfWeek: \"thursday\" is not a day name"), 1);

    DateTimeEx::SetDebugDateTime({2023, 12, 31, 23, 59, 59});
    EXPECT_EQ(DateTimeEx::NowString(), "2023/12/31 23:59:59");
    EXPECT_EQ(DateTimeEx::DayOfWeek(), DateTime::DayOfWeek::Sunday);
}

TEST_F(DateTimeExTest, IsOpenIncludesBothEnds)
{
    DateTimeEx::SetDebugDateTime({2024, 5, 10, 12, 0, 0});
    DateTimeEx& clock = DateTimeEx::Instance();
    struct Case {
        const char* openAt;
        const char* closeAt;
        bool open;
    };
    const Case cases[] = {
        {"2024/05/10 12:00:00", "2024/05/10 12:00:00", true},
        {"2024/05/01 00:00:00", "2024/05/10 11:59:59", false},
        {"2024/05/10 12:00:01", "2024/05/20 00:00:00", false},
        {"2024/05/01", "2024/05/31", true},
        {"2024-05-10T11:59", "2024-05-10T12:01", true},
        {"2024/05/11", "2024/05/01", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clock.IsOpen(c.openAt, c.closeAt), c.open) << c.openAt << " - " << c.closeAt;
    }
    EXPECT_FALSE(clock.IsOpen("soon", "2024/05/31"));
    EXPECT_FALSE(clock.IsOpen("2024/05/01", "2024/02/30"));
    int errors = 0;
    for (const auto& line : logLines) {
        errors += line.level == Log::Level::Error ? 1 : 0;
    }
    EXPECT_EQ(errors, 2);
}

TEST_F(DateTimeExTest, UnixConversions)
{
    EXPECT_EQ(DateTimeEx::ToUnixTime(DateTimeEx::UNIX_EPOCH), 0);
    struct Case {
        DateTime dateTime;
        std::int64_t unix;
    };
    const Case cases[] = {
        {{1970, 1, 1, 9, 0, 0, DateTime::Kind::Local}, 0},
        {{1970, 1, 1, 9, 0, 0, DateTime::Kind::Unspecified}, 0},
        {{1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc}, 0},
        {{2000, 3, 1, 0, 0, 0, DateTime::Kind::Utc}, 951868800},
        {{2038, 1, 19, 3, 14, 8, DateTime::Kind::Utc}, 2147483648},
        {{2024, 2, 29, 9, 0, 0, DateTime::Kind::Local}, 1709164800},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTimeEx::ToUnixTime(c.dateTime), c.unix) << c.dateTime.year;
    }
    EXPECT_EQ(DateTimeEx::FromUnixTime(0), (DateTime{1970, 1, 1, 9, 0, 0}));
    EXPECT_EQ(DateTimeEx::FromUnixTime(1709164800 - 1), (DateTime{2024, 2, 29, 8, 59, 59}));
    const std::int64_t now = DateTimeEx::GetUnixTime();
    EXPECT_EQ(DateTimeEx::ToUnixTime(DateTimeEx::FromUnixTime(now)), now);
}

TEST(DateTimeTest, ParsesPeriodTexts)
{
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    };
    const Case cases[] = {
        {"2024/05/10 12:34:56", DateTime{2024, 5, 10, 12, 34, 56}},
        {"2024/5/1 7:05", DateTime{2024, 5, 1, 7, 5, 0}},
        {"2024-05-10", DateTime{2024, 5, 10}},
        {"2024-05-10T23:59:59", DateTime{2024, 5, 10, 23, 59, 59}},
        {" 2024/05/10 \r\n", DateTime{2024, 5, 10}},
        {"2024/02/29", DateTime{2024, 2, 29}},
        {"2023/02/29", std::nullopt},
        {"2024/13/01", std::nullopt},
        {"2024/05/10 24:00", std::nullopt},
        {"2024/05/10 12:60", std::nullopt},
        {"2024/05-10", std::nullopt},
        {"24/05/10", std::nullopt},
        {"2024/05/10 12", std::nullopt},
        {"2024/05/10 12:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::Parse(c.text), c.expected) << '"' << c.text << '"';
    }
}

} // namespace
