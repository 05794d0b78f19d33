#pragma once

#include <cstdint>
#include <string>

namespace Client::Framework {

/// The platform's leaderboards. This build has no leaderboard service, so
/// signing in, the board and score reports do nothing.
class RankingUtility final {
public:
    RankingUtility() = delete;

    static void Auth();
    static void ShowLeaderboardUI();
    static void ReportScore(const std::string& leader_board_id, std::int64_t score);
    /// Logs "Authenticated, checking achievements" or "Failed to
    /// authenticate".
    static void ProcessAuthentication(bool success);
};

} // namespace Client::Framework
