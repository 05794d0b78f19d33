/*
 * Sets up and closes a run over a range of stages. ParseStages fills the range into the options,
 * and Install wraps the first scene's builder, so that building the scene creates the bot. The bot
 * then adds its results to the world's session, and Finish sums them and quits. Install must come
 * before the first scene is built.
 */
#include "game/autoplay/AutoplaySession.h"

#include <cstdio>
#include <regex>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/model/StageInfo.h"

namespace Client::Game {

AutoplaySession& AutoplaySession::Current()
{
    return Engine::World::Current().State<AutoplaySession>();
}

bool AutoplaySession::ParseStages(const std::string& text, Model::LaunchOptions& options, std::string& error)
{
    // At most three digits per number, so std::stoi cannot overflow. "7" leaves the second group
    // unmatched and becomes 7-7.
    static const std::regex form(R"(^\s*(\d{1,3})\s*(?:-\s*(\d{1,3}))?\s*$)");
    std::smatch match;
    if (!std::regex_match(text, match, form)) {
        error = "--stages: \"" + text + "\" is not a stage or a range like 1-130";
        return false;
    }
    const int from = std::stoi(match[1].str());
    const int to = match[2].matched ? std::stoi(match[2].str()) : from;
    // Refuses 0-5 and 20-12 alike; the options stay untouched on any error.
    if (from < 1 || to > Model::StageInfo::MaxStage || from > to) {
        error
            = "--stages: the range must lie within 1-" + std::to_string(Model::StageInfo::MaxStage) + " and go upwards";
        return false;
    }
    options.firstStage = from;
    options.lastStage = to;
    return true;
}

void AutoplaySession::Install(const Model::LaunchOptions& options, const std::string& firstScene)
{
    const bool fromBoot = firstScene == "BootScene";
    const auto* first = Engine::SceneRegistry::Find(firstScene);
    // Copied before the name is registered anew, so the wrapper calls the old builder and not
    // itself.
    Engine::SceneRegistry::Builder original = first ? *first : Engine::SceneRegistry::Builder{};
    Engine::SceneRegistry::Register(firstScene, [original, options, fromBoot] {
        Model::LaunchOptions& current = Model::LaunchOptions::Current();
        // The scene can be built again in the same world; the flag set below keeps a second bot
        // from being made.
        if (!current.autoplay) {
            current = options;
            current.autoplay = true;
            Engine::GameObject& bot = Engine::GameObject::Create("AutoplayBot");
            bot.DontDestroyOnLoad();
            bot.AddComponent<AutoplayBot>();
            if (fromBoot) {
                // The run starts at the first stage asked for: reached, and
                // current, so the boot goes straight to the play scene.
                Model::StageInfo& stages = Model::StageInfo::Instance();
                // Must happen before original() builds the scene that reads the record.
                stages.SetForwordStage(current.firstStage);
                stages.SetCurrentStage(current.firstStage);
            }
        }
        if (original) {
            original();
        }
    });
}

void AutoplaySession::Finish()
{
    int cleared = 0;
    int frames = 0;
    int continuesUsed = 0;
    for (const auto& result : results) {
        cleared += result.cleared ? 1 : 0;
        frames += result.frames;
        continuesUsed += result.continues;
    }
    const int failed = static_cast<int>(results.size()) - cleared;
    std::printf("autoplay: %zu stages, %d cleared, %d failed, %d continues, %d frames\n", results.size(), cleared,
        failed, continuesUsed, frames);
    std::fflush(stdout);
    // A single failed stage makes the code 1, even though the run went on past it.
    Engine::Application::Quit(failed == 0 ? 0 : 1);
}

} // namespace Client::Game
