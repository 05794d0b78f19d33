#pragma once

#include <string>
#include <vector>

namespace Client::Game {

/// The command line's autoplay request: which stages (or which map file)
/// the bot plays in this process, and what it reports.
class AutoplaySession final {
public:
    struct StageResult {
        int stage = 0;
        bool cleared = false;
        int frames = 0;
        int continues = 0;
    };

    static inline bool enabled = false;
    static inline int firstStage = 1;
    static inline int lastStage = 1;
    /// Continues the bot may take in one stage before it counts as failed.
    static inline int maxContinues = 3;
    /// Frames after which a stage that neither clears nor fails counts as
    /// failed (5 minutes at 60 frames a second).
    static inline int frameLimitPerStage = 60 * 300;
    static inline std::vector<StageResult> results;

    /// Parses "A-B" or "A" (1 to 130). False with `error` set otherwise.
    static bool ParseStages(const std::string& text, std::string& error);
    /// Makes the first scene start the run: the bot joins the world. From
    /// the boot scene the stage record points at the first stage; from
    /// another first scene (a development start) the records stay as they
    /// are and the bot plays whatever stage the player starts.
    static void Install(const std::string& firstScene = "BootScene");
    /// Prints the summary line and ends the process's loop; the exit code
    /// is non-zero when a stage was not cleared.
    static void Finish();
};

} // namespace Client::Game
