/*
 * Leaderboard entry points with empty bodies, apart from `ProcessAuthentication`, which writes the
 * sign-in outcome to the log.
 */
#include "framework/native/RankingUtility.h"

#include "engine/core/Log.h"

namespace Client::Framework {

void RankingUtility::Auth() { }

void RankingUtility::ShowLeaderboardUI() { }

void RankingUtility::ReportScore(const std::string& /*leader_board_id*/, std::int64_t /*score*/) { }

void RankingUtility::ProcessAuthentication(bool success)
{
    Engine::Log::Info(success ? "Authenticated, checking achievements" : "Failed to authenticate");
}

} // namespace Client::Framework
