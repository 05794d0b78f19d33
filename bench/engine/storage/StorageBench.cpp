#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>

#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PlayerPrefsStore.h"
#include "engine/storage/SecurePrefs.h"

namespace {

/// A private preference file under the temporary folder (TMPDIR picks the
/// disk), with the encrypted store configured on it.
class BenchStore final {
public:
    BenchStore()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        Engine::PlayerPrefs::Open(folder / "prefs.db");
        Engine::SecurePrefs::SetKeys({"Ab3dE", "fG5hI", "j7KlM", "NoP9q", "rS1tU"});
    }
    ~BenchStore()
    {
        Engine::PlayerPrefs::Close();
        Engine::SecurePrefs::ClearKeys();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    BenchStore(BenchStore&&) = delete;
    BenchStore& operator=(BenchStore&&) = delete;

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

// A typical durable write: one key set, then a flush that must reach the disk.
void SecureSetIntSave(benchmark::State& state)
{
    BenchStore store;
    int value = 0;
    for (auto _ : state) {
        Engine::SecurePrefs::SetInt("Coins", ++value);
        if (!Engine::SecurePrefs::Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(SecureSetIntSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A write left pending; the keys cycle so the pending list stays small.
void SecureSetInt(benchmark::State& state)
{
    BenchStore store;
    const std::string keys[] = {"Coins", "Gems", "FreeGems", "LifeCount"};
    int value = 0;
    for (auto _ : state) {
        Engine::SecurePrefs::SetInt(keys[value & 3], value);
        ++value;
    }
}
BENCHMARK(SecureSetInt)->Repetitions(5)->ReportAggregatesOnly(true);

// A read of a saved key, so it comes from the database and is authenticated.
void SecureGetInt(benchmark::State& state)
{
    BenchStore store;
    Engine::SecurePrefs::SetInt("Coins", 42);
    Engine::SecurePrefs::Save();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::SecurePrefs::GetInt("Coins"));
    }
}
BENCHMARK(SecureGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

// Baseline measured in the same run: the plain store's write and flush, to
// show what the encryption adds on top of the commit itself.
void PlainSetIntSave(benchmark::State& state)
{
    BenchStore store;
    int value = 0;
    for (auto _ : state) {
        Engine::PlayerPrefs::SetInt("Coins", ++value);
        Engine::PlayerPrefs::Save();
    }
}
BENCHMARK(PlainSetIntSave)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PlainGetInt(benchmark::State& state)
{
    BenchStore store;
    Engine::PlayerPrefs::SetInt("Coins", 42);
    Engine::PlayerPrefs::Save();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::PlayerPrefs::GetInt("Coins"));
    }
}
BENCHMARK(PlainGetInt)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
