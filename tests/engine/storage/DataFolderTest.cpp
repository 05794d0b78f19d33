/*
 * Exercises DataFolder's file calls against a real directory. Its functions are static and share
 * one root, so the fixture points that root at a fresh temporary folder before each test and
 * captures the log alongside. Tests then compare three things: the value returned, what is really
 * on disk, and which errors were logged. The last test leaves the root alone and checks how the
 * default location is derived from environment variables.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "StorageTestSupport.h"

namespace {

using Engine::DataFolder;
using StorageTest::LogCapture;
using StorageTest::TempFolder;

class DataFolderTest : public ::testing::Test {
protected:
    // The data folder sits one level below temp, which leaves room beside it for files that must
    // stay out of reach.
    void SetUp() override { ASSERT_TRUE(DataFolder::SetRoot(temp / "data")); }

    TempFolder temp;
    LogCapture log;
};

TEST_F(DataFolderTest, SetRootCreatesTheFolderAndFilesLandInside)
{
    EXPECT_TRUE(std::filesystem::is_directory(temp / "data"));
    EXPECT_EQ(DataFolder::Root(), (temp / "data").lexically_normal());

    EXPECT_FALSE(DataFolder::Exists("Master/items.json"));
    // A missing file reads as nullopt, which callers can tell apart from a file that exists but is
    // empty.
    EXPECT_EQ(DataFolder::ReadAllText("Master/items.json"), std::nullopt);

    // Missing parent folders are created by the write.
    ASSERT_TRUE(DataFolder::WriteAllText("Master/items.json", "[{\"id\":1}]"));
    EXPECT_TRUE(std::filesystem::is_regular_file(temp / "data" / "Master" / "items.json"));
    EXPECT_TRUE(DataFolder::Exists("Master/items.json"));
    EXPECT_TRUE(DataFolder::DirectoryExists("Master"));
    EXPECT_FALSE(DataFolder::Exists("Master")) << "a folder is not a file";
    EXPECT_EQ(DataFolder::ReadAllText("Master/items.json"), "[{\"id\":1}]");

    // The new text is shorter than the old, so a write that failed to replace the whole file would
    // leave a tail behind.
    ASSERT_TRUE(DataFolder::WriteAllText("Master/items.json", "[]"));
    EXPECT_EQ(DataFolder::ReadAllText("Master/items.json"), "[]");

    EXPECT_TRUE(DataFolder::Delete("Master/items.json"));
    EXPECT_FALSE(DataFolder::Exists("Master/items.json"));
    EXPECT_TRUE(DataFolder::Delete("Master/items.json")) << "deleting a missing file leaves it missing";
    // The capture has run since before SetRoot, so this also shows that asking for, reading or
    // deleting a missing file is not logged as an error.
    EXPECT_TRUE(log.Lines(Engine::Log::Level::Error).empty());
}

TEST_F(DataFolderTest, BytesRoundTripIncludingZerosAndEmptyFiles)
{
    // Zero bytes in the middle would cut the data short if it were handled as a C string, and 0xff
    // checks a byte outside ASCII.
    const std::vector<std::uint8_t> gif{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0xff, 0x00, 0x3b};
    ASSERT_TRUE(DataFolder::WriteAllBytes("RecordGif0.gif", gif));
    EXPECT_EQ(DataFolder::ReadAllBytes("RecordGif0.gif"), gif);

    ASSERT_TRUE(DataFolder::WriteAllText("empty.txt", ""));
    EXPECT_EQ(DataFolder::ReadAllText("empty.txt"), std::string());
}

TEST_F(DataFolderTest, DirectoriesAreCreatedWithParents)
{
    EXPECT_FALSE(DataFolder::DirectoryExists("a/b/c"));
    EXPECT_TRUE(DataFolder::CreateDirectory("a/b/c"));
    EXPECT_TRUE(DataFolder::DirectoryExists("a/b/c"));
    EXPECT_TRUE(DataFolder::CreateDirectory("a/b/c")) << "an existing folder is fine";
    EXPECT_FALSE(DataFolder::Delete("a/b")) << "Delete is for files";
    EXPECT_TRUE(DataFolder::DirectoryExists("a/b"));
}

// Each refused path goes through all eight calls, and neither the outside file nor the folder
// listing may change.
TEST_F(DataFolderTest, PathsLeavingTheRootAreRefused)
{
    // A file next to the root that an escaping path would reach.
    StorageTest::WriteBytes(temp / "outside.txt", "keep");
    const std::string absolute = (temp / "outside.txt").string();
    for (const std::string& path : {std::string("../outside.txt"), std::string("Master/../../outside.txt"),
             std::string(".."), absolute, std::string("/etc/passwd"), std::string("")}) {
        SCOPED_TRACE(path);
        // The log is emptied for each path so that the count below covers this path alone.
        log.Clear();
        EXPECT_FALSE(DataFolder::Exists(path));
        EXPECT_EQ(DataFolder::ReadAllText(path), std::nullopt);
        EXPECT_EQ(DataFolder::ReadAllBytes(path), std::nullopt);
        EXPECT_FALSE(DataFolder::WriteAllText(path, "overwritten"));
        EXPECT_FALSE(DataFolder::WriteAllBytes(path, std::vector<std::uint8_t>{1}));
        EXPECT_FALSE(DataFolder::Delete(path));
        EXPECT_FALSE(DataFolder::DirectoryExists(path));
        EXPECT_FALSE(DataFolder::CreateDirectory(path));
        // Eight calls, one error each: a refusal must be neither silent nor reported twice.
        EXPECT_EQ(log.Lines(Engine::Log::Level::Error).size(), 8u);
        EXPECT_TRUE(log.Has(Engine::Log::Level::Error, {"Refused", path}));
    }
    EXPECT_EQ(StorageTest::ReadBytes(temp / "outside.txt"), "keep");
    EXPECT_EQ(temp.Entries(), (std::vector<std::string>{"data", "outside.txt"}));

    // ".." that stays inside the root is an ordinary path.
    EXPECT_TRUE(DataFolder::WriteAllText("Master/../inside.txt", "ok"));
    EXPECT_EQ(DataFolder::ReadAllText("inside.txt"), "ok");
}

TEST_F(DataFolderTest, AtomicWriteLeavesOnlyTheTargetBehind)
{
    // The sizes run 0, 1000, 2000, 3000, 4000, so the first round creates the file and the later
    // ones replace it.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(DataFolder::WriteAllText("Master/root.json", std::string(1000 * i, 'x')));
    }
    // A temporary file left beside the target would show up as a second entry.
    EXPECT_EQ(temp.Entries(temp / "data" / "Master"), std::vector<std::string>{"root.json"});
}

TEST_F(DataFolderTest, FailedWriteReportsFalseAndLeavesNoTemporary)
{
    // A folder sitting where the file should go makes the final rename fail.
    ASSERT_TRUE(DataFolder::CreateDirectory("slot/RecordGif1.gif"));
    ASSERT_TRUE(DataFolder::WriteAllText("slot/RecordGif1.gif/inner", "x"));

    EXPECT_FALSE(DataFolder::WriteAllText("slot/RecordGif1.gif", "frames"));
    EXPECT_TRUE(log.Has(Engine::Log::Level::Error, {"RecordGif1.gif"}));
    // The folder must stand alone here, which shows that the failed write removed its temporary
    // file.
    EXPECT_EQ(temp.Entries(temp / "data" / "slot"), std::vector<std::string>{"RecordGif1.gif"});
    EXPECT_TRUE(DataFolder::DirectoryExists("slot/RecordGif1.gif"));
}

/// Sets or unsets one environment variable for a scope.
class ScopedEnv final {
public:
    ScopedEnv(const char* variableName, const char* value)
        : name(variableName)
    {
        // The old value is copied into a string because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) {
            previous = old;
        }
        // A null value means the variable is to be unset for the scope.
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that did not exist before is removed again rather than left behind empty.
    ~ScopedEnv() { previous ? ::setenv(name, previous->c_str(), 1) : ::unsetenv(name); }
    // A copy would restore the variable a second time, possibly after other code had changed it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ScopedEnv(ScopedEnv&&) = delete;
    ScopedEnv& operator=(ScopedEnv&&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used
    // below do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(DataFolderDefaultRoot, FollowsXdgThenHome)
{
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An absolute XDG path is used as the base directly. An unset or relative one falls back to
    // .local/share under HOME.
    for (const Case& c : std::vector<Case>{
             {"/srv/xdg", "/home/player", "/srv/xdg/cuberun"},
             {nullptr, "/home/player", "/home/player/.local/share/cuberun"},
             {"", "/home/player", "/home/player/.local/share/cuberun"},
             {"relative/xdg", "/home/player", "/home/player/.local/share/cuberun"},
         }) {
        SCOPED_TRACE(c.expected);
        // Both guards end with each round, so every case starts from the real environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataFolder::DefaultRoot(), std::filesystem::path(c.expected));
    }
}

} // namespace
