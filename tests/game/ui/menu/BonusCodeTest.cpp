/*
 * Checks which typed entries count as the bonus code held in the settings. The comparison is on
 * text, so a leading zero matters, and both the entry and the setting must be exactly four ASCII
 * digits.
 */
#include "game/ui/menu/BonusCode.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "tests/support/LogCapture.h"

namespace {

using Client::Game::BonusCode;

class BonusCodeTest : public ::testing::Test {
protected:
    // Settings are shared by the whole process, so they are emptied for the next test.
    void TearDown() override { Engine::Settings::SetAll(nlohmann::json::object()); }
    TestSupport::LogCapture log;
};

TEST_F(BonusCodeTest, OnlyTheConfiguredFourDigitsMatch)
{
    Engine::Settings::SetAll({{"BonusCode", "0427"}});
    struct Case {
        std::string entered;
        bool matches;
    };
    // The split literal keeps the NUL from joining the digits after it as an octal escape, and the
    // explicit length of 5 carries the string past that NUL.
    const std::vector<Case> cases{{"0427", true}, {"0428", false}, {"1427", false}, {"427", false}, {"04270", false},
        {" 0427", false}, {"0427 ", false}, {"04 27", false}, {"04a7", false}, {"０４２７", false}, {"", false},
        {std::string("04\0"
                     "27",
             5),
            false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.entered + "]");
        EXPECT_EQ(BonusCode::Matches(c.entered), c.matches);
    }
    EXPECT_TRUE(log.Has("BonusCode: an entry of 5 characters that is not four digits was refused"));
}

TEST_F(BonusCodeTest, AMissingOrMalformedSettingMatchesNothing)
{
    for (const std::string& configured : {std::string(""), std::string("12 4"), std::string("12345")}) {
        SCOPED_TRACE("[" + configured + "]");
        Engine::Settings::SetAll({{"BonusCode", configured}});
        log.Clear();
        // Even an entry equal to the malformed setting is refused.
        EXPECT_FALSE(BonusCode::Matches(configured));
        EXPECT_FALSE(BonusCode::Matches("1234"));
        EXPECT_TRUE(log.Has("BonusCode: the configured code is not four digits; no entry can match"));
    }
}

} // namespace
