// cuberun: the game's executable. Parses the command line, registers the
// game's scenes and start-up, and hands over to the engine's frame loop.

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/app/Application.h"
#include "engine/app/InputScript.h"
#include "game/autoplay/AutoplaySession.h"
#include "game/layouts/GameScenes.h"
#include "game/model/LaunchOptions.h"
#include "game/scene/GameStartup.h"

#ifndef CUBERUN_DEFAULT_RESOURCES
// Turns the command line into ApplicationOptions and, with --autoplay, LaunchOptions, then runs
// the application and returns its result as the exit code. CLI11 checks what it can while parsing;
// the input script, step length, stage range and map file are checked afterwards, and each refusal
// prints to stderr and returns before the Application is built. Scenes and start-up are registered
// once the script and step have passed, and the autoplay session is installed last, just ahead of
// the frame loop.
#define CUBERUN_DEFAULT_RESOURCES "resources"
#endif

int main(int argc, char** argv)
{
    Engine::ApplicationOptions options;
    // Set before parsing, because the parser writes to the bound variable only when --resources is
    // given.
    options.resourceDir = CUBERUN_DEFAULT_RESOURCES;
    std::string fixedDtText;

    CLI::App cli{"Cuberun: a one-tap runner on a road of cubes."};
    cli.add_flag("--headless", options.headless, "Run without a window (null renderer, fixed step)");
    // The value is optional ("--fixed-dt" alone means 1/60 s), so it is read
    // as text and checked here rather than by the parser.
    auto* fixed
        = cli.add_option("--fixed-dt", fixedDtText, "Advance the clock by a fixed step in seconds (default 1/60)")
              ->expected(0, 1);
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", options.dataDir, "Folder for saved data (default: the per-user data folder)");
    cli.add_option("--resources", options.resourceDir, "Folder of the packaged resources")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--scene", options.firstScene, "Scene to start in (development)");
    cli.add_option("--screenshot", options.screenshotPath,
        "Write a PNG of the frame given by --screenshot-frame (default: the last)");
    cli.add_option("--screenshot-frame", options.screenshotFrame, "Frame number for --screenshot")
        ->check(CLI::PositiveNumber);

    bool development = false;
    cli.add_flag("--dev", development, "Run as a development build: debug menus, log window and debug traces");
    std::string inputScript;
    cli.add_option("--input-script", inputScript,
           "Play the taps, texts and keys of this file at the frames it names (lines like \"30 tap 55 30\")")
        ->check(CLI::ExistingFile);

    bool autoplay = false;
    std::string stages;
    std::string mapFile;
    cli.add_flag("--autoplay", autoplay, "Let the bot play, through the same input as a player's touches");
    cli.add_option("--stages", stages, "Stages the bot plays in one run, e.g. 1-130 (with --autoplay)");
    cli.add_option("--map", mapFile, "Play this map file instead of the stage maps (with --autoplay)")
        ->check(CLI::ExistingFile);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for --help also arrives here as an exception; exit prints the matching text
        // and returns 0 for help, an error code otherwise.
        return cli.exit(error);
    }
    // "--fixed-dt" without a value, or --headless by itself, turns the fixed step on but leaves
    // the text empty, so the block below is skipped and the default step length stays.
    options.fixedStep = fixed->count() > 0 || options.headless;
    // Can only switch the setting on; without --dev the default from ApplicationOptions stands.
    if (development) {
        options.developmentBuild = true;
    }
    if (!inputScript.empty()) {
        std::string error;
        if (!Engine::InputScript::Load(inputScript, error)) {
            std::fprintf(stderr, "--input-script: %s\n", error.c_str());
            return 105;
        }
    }
    if (!fixedDtText.empty()) {
        float step = 0.0f;
        try {
            size_t used = 0;
            step = std::stof(fixedDtText, &used);
            // stof stops at the first character it cannot use, so "1/60" would pass as 1 with one
            // of four characters read. Such leftovers set the step to 0, as do texts stof throws
            // on, and the range check below refuses them all.
            if (used != fixedDtText.size()) {
                step = 0.0f;
            }
        } catch (const std::exception&) {
            step = 0.0f;
        }
        // Written as a negated range so that "nan", which stof accepts, is refused too: every
        // comparison with it is false.
        if (!(step >= 0.0001f && step <= 1.0f)) {
            std::fprintf(stderr, "--fixed-dt: %s is not a step between 0.0001 and 1 seconds\n", fixedDtText.c_str());
            return 105; // the code CLI11 uses for a failed validation
        }
        options.fixedDeltaTime = step;
    }

    Client::Game::GameScenes::RegisterAll();
    Client::Game::GameStartup::Install();

    // Both values are read only inside the autoplay block, so without this check they would be
    // ignored silently.
    if ((!stages.empty() || !mapFile.empty()) && !autoplay) {
        std::fprintf(stderr, "--stages and --map go with --autoplay\n");
        return 106;
    }
    if (autoplay) {
        using Client::Game::AutoplaySession;
        Client::Game::Model::LaunchOptions launch;
        std::string error;
        // Without --stages the launch options keep their default range.
        if (!stages.empty() && !AutoplaySession::ParseStages(stages, launch, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 105;
        }
        if (!mapFile.empty()) {
            std::ifstream in(mapFile, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            // The parser has only checked that the file exists. One that cannot be opened sets the
            // fail state without end-of-file and is refused here.
            if (!in.good() && !in.eof()) {
                std::fprintf(stderr, "--map: %s cannot be read\n", mapFile.c_str());
                return 105;
            }
            launch.mapText = text.str();
            // A map file is played as a single stage, so a range given with it shrinks to its
            // first stage: 5-9 becomes 5-5. This has to come after ParseStages, which would
            // otherwise set the range again.
            launch.lastStage = launch.firstStage;
        }
        AutoplaySession::Install(launch, options.firstScene);
    }

    Engine::Application app(options);
    return app.Run();
}
