#include "game/ui/menu/BonusCode.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace Client::Game {

bool BonusCode::IsWellFormed(const std::string& code)
{
    if (code.size() != Length) {
        return false;
    }
    for (const char c : code) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

bool BonusCode::Matches(const std::string& entered)
{
    const std::string expected = Engine::Settings::GetString(Setting, "");
    if (!IsWellFormed(expected)) {
        Engine::Log::Warning("BonusCode: the configured code is not four digits; no entry can match");
        return false;
    }
    if (!IsWellFormed(entered)) {
        Engine::Log::Info("BonusCode: an entry of " + std::to_string(entered.size())
            + " characters that is not four digits was refused");
        return false;
    }
    // Every digit is looked at whatever the earlier ones were, so the time
    // taken does not tell how many leading digits were right.
    unsigned difference = 0;
    for (std::size_t i = 0; i < Length; ++i) {
        difference
            |= static_cast<unsigned>(static_cast<unsigned char>(expected[i]) ^ static_cast<unsigned char>(entered[i]));
    }
    return difference == 0;
}

} // namespace Client::Game
