#pragma once

#include <string>
#include <vector>

#include "game/model/LaunchOptions.h"

namespace Client::Game {

/// The bot's run through the stages the launch options name, and its
/// report: one per world (`Current`), so a fresh world starts a fresh run.
class AutoplaySession final {
public:
    struct StageResult {
        int stage = 0;
        bool cleared = false;
        int frames = 0;
        int continues = 0;
    };

    /// Continues the bot may take in one stage before it counts as failed.
    int maxContinues = 3;
    /// Frames after which a stage that neither clears nor fails counts as
    /// failed (5 minutes at 60 frames a second).
    int frameLimitPerStage = 60 * 300;
    std::vector<StageResult> results;

    /// The current world's run.
    static AutoplaySession& Current();

    /// Parses "A-B" or "A" (1 to 130) into the options' stage range. False
    /// with `error` set otherwise.
    static bool ParseStages(const std::string& text, Model::LaunchOptions& options, std::string& error);
    /// Makes the first scene start the run `options` ask for: the first time
    /// a world builds it, the options become the world's and the bot joins
    /// the world. From the boot scene the stage record points at the first
    /// stage; from another first scene (a development start) the records
    /// stay as they are and the bot plays whatever stage the player starts.
    static void Install(const Model::LaunchOptions& options, const std::string& firstScene = "BootScene");
    /// Prints the summary line and ends the process's loop; the exit code
    /// is non-zero when a stage was not cleared.
    void Finish();
};

} // namespace Client::Game
