#include <csignal>
#include <set>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StorageTestSupport.h"
#include "engine/storage/PlayerPrefsStore.h"

namespace {

using Engine::PlayerPrefsStore;

/// Reads whole ints from the pipe until it ends; a torn last int is dropped.
void Drain(int fd, std::vector<int>& into, std::size_t stopAfter)
{
    int value = 0;
    std::size_t filled = 0;
    while (into.size() < stopAfter) {
        const ssize_t got = ::read(fd, reinterpret_cast<char*>(&value) + filled, sizeof value - filled);
        if (got <= 0) {
            return;
        }
        filled += static_cast<std::size_t>(got);
        if (filled == sizeof value) {
            into.push_back(value);
            filled = 0;
        }
    }
}

// The writer is killed without warning in the middle of its run. Every write
// whose Save had returned before the kill must be in the file afterwards.
TEST(PlayerPrefsCrashTest, SavesThatReturnedSurviveAKilledWriter)
{
    StorageTest::TempFolder temp;
    constexpr int Writes = 100000;

    for (const std::size_t killAfter : {std::size_t{1}, std::size_t{40}, std::size_t{300}}) {
        SCOPED_TRACE(killAfter);
        const std::filesystem::path file = temp / ("prefs" + std::to_string(killAfter) + ".db");
        int reports[2] = {-1, -1};
        ASSERT_EQ(::pipe(reports), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(reports[0]);
            PlayerPrefsStore store(file);
            for (int i = 0; i < Writes; ++i) {
                store.SetInt("Index" + std::to_string(i), i);
                store.SetInt("Last", i);
                if (!store.Save()) {
                    ::_exit(2);
                }
                if (::write(reports[1], &i, sizeof i) != sizeof i) {
                    ::_exit(3);
                }
            }
            ::_exit(0);
        }
        ::close(reports[1]);
        std::vector<int> reported;
        Drain(reports[0], reported, killAfter);
        ASSERT_EQ(reported.size(), killAfter) << "the writer stopped early";
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        // Whatever the child reported before it died counts too.
        Drain(reports[0], reported, Writes);
        ::close(reports[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited on its own with " << WEXITSTATUS(status);

        PlayerPrefsStore reopened(file);
        ASSERT_TRUE(reopened.IsOpen());
        for (int index : reported) {
            ASSERT_EQ(reopened.GetInt("Index" + std::to_string(index), -1), index) << "lost write " << index;
        }
        EXPECT_GE(reopened.GetInt("Last", -1), reported.back());
    }
}

} // namespace
