// The whole headless proof as a player of the command line runs it: the
// real executable plays stages 1 to 130 with the bot, and the time reported
// is the CPU time the run used (user plus system), which is what one core
// spends whatever else the machine does. The frames the stages took and the
// continues the bot needed are reported beside it.
//
// The "Time" column is the run's CPU time; "CPU" is this launcher's own.
// `bench_autoplay_run --stages 1-20` measures a shorter range.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string stages = "1-130";

struct RunResult {
    bool ok = false;
    double cpuSeconds = 0.0;
    std::string output;
};

double _Seconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
}

RunResult _Run(const std::filesystem::path& data, const std::filesystem::path& log)
{
    RunResult result;
    const std::string dataDir = data.string();
    std::vector<std::string> arguments{
        CUBERUN_EXE, "--headless", "--autoplay", "--stages", stages, "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, CUBERUN_EXE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.output = std::string("could not start " CUBERUN_EXE ": ") + std::strerror(spawned);
        return result;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        result.output = "lost the run's process";
        return result;
    }
    result.cpuSeconds = _Seconds(usage.ru_utime) + _Seconds(usage.ru_stime);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

void BM_AutoplayRun(benchmark::State& state)
{
    const auto data = std::filesystem::temp_directory_path() / "cuberun-bench-autoplay";
    const auto log = std::filesystem::temp_directory_path() / "cuberun-bench-autoplay.log";
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const RunResult run = _Run(data, log);
        if (!run.ok) {
            state.SkipWithError(("the run did not clear every stage:\n" + run.output).c_str());
            break;
        }
        state.SetIterationTime(run.cpuSeconds);
        // "autoplay: 130 stages, 130 cleared, 0 failed, 20 continues, 357259 frames"
        const std::regex summary(R"(autoplay: (\d+) stages, (\d+) cleared, \d+ failed, (\d+) continues, (\d+) frames)");
        std::smatch found;
        if (std::regex_search(run.output, found, summary)) {
            state.counters["stages"] = std::stod(found[1].str());
            state.counters["continues"] = std::stod(found[3].str());
            state.counters["frames"] = std::stod(found[4].str());
            state.counters["us_per_frame"] = run.cpuSeconds * 1e6 / std::stod(found[4].str());
        }
    }
    std::filesystem::remove_all(data);
    std::filesystem::remove(log);
}
BENCHMARK(BM_AutoplayRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // Our own flag first; the rest is the benchmark library's.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stages") == 0 && i + 1 < argc) {
            stages = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
