#include "framework/core/resources/ResourceManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "ResourceTestSupport.h"
#include "engine/core/SceneRegistry.h"

namespace {

using Client::Framework::ResourceManager;
using Engine::Log;

class ResourceManagerTest : public ResourceTest::WorldWithResources {
protected:
    ResourceManagerTest()
    {
        for (const char* name : {"a", "b", "c", "d"}) {
            WriteFile(std::string("Texts/") + name + ".txt", std::string("text ") + name);
        }
    }

    ResourceManager& manager = ResourceManager::Instance();
};

TEST_F(ResourceManagerTest, ResourcesLoadedRunsAtOnceWithNothingPending)
{
    bool called = false;
    manager.ResourcesLoaded(Engine::Unowned([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_FALSE(manager.IsLoading());
}

TEST_F(ResourceManagerTest, OneNewAssetPerFrameAndCallbackInTheFrameAllAreDone)
{
    manager.LoadTextAssets({"Texts/a", "Texts/b", "Texts/missing"});
    int calledInFrame = -1;
    manager.ResourcesLoaded(Engine::Unowned([&] { calledInFrame = world.clock().frameCount; }));

    // The first asset is loaded inside the call; each later frame adds one.
    EXPECT_EQ(manager.progress(), 3);
    EXPECT_TRUE(manager.IsGet("Texts/a"));
    EXPECT_FALSE(manager.IsGet("Texts/b"));
    Frame();
    EXPECT_EQ(manager.progress(), 2);
    EXPECT_TRUE(manager.IsGet("Texts/b"));
    EXPECT_FALSE(manager.IsGet("Texts/missing"));
    Frame();
    EXPECT_EQ(manager.progress(), 1);
    EXPECT_TRUE(manager.IsLoading());
    EXPECT_EQ(calledInFrame, -1);
    Frame();
    EXPECT_EQ(manager.progress(), 0);
    EXPECT_EQ(calledInFrame, 3);
    EXPECT_FALSE(manager.IsLoading());

    EXPECT_EQ(log.Count("[Texts/a] is loaded"), 1);
    EXPECT_EQ(log.Count("[Texts/b] is loaded"), 1);
    EXPECT_EQ(log.Count("[Texts/missing] is FAILED"), 1);
    EXPECT_EQ(manager.Get<Engine::TextAsset>("Texts/b")->text, "text b");
}

TEST_F(ResourceManagerTest, FailedLoadIsAnEmptyEntryThatIsNotRetried)
{
    manager.LoadTextAssets({"Texts/missing"});
    Frame();
    EXPECT_TRUE(manager.IsGet("Texts/missing"));
    log.Clear();
    EXPECT_EQ(manager.Get<Engine::TextAsset>("Texts/missing"), nullptr);
    EXPECT_EQ(log.CountLevel(Log::Level::Assert), 0) << "a failed entry is present, not missing";

    // Even once the file exists, the cached failure stands for the process.
    WriteFile("Texts/missing.txt", "late");
    manager.LoadTextAssets({"Texts/missing"});
    EXPECT_EQ(manager.progress(), 0);
    EXPECT_EQ(manager.Get<Engine::TextAsset>("Texts/missing"), nullptr);
}

TEST_F(ResourceManagerTest, CachedListFinishesInTheSameFrame)
{
    manager.LoadTextAssets({"Texts/a", "Texts/b"});
    Frame();
    Frame();
    ASSERT_FALSE(manager.IsLoading());
    log.Clear();

    manager.LoadTextAssets({"Texts/b", "Texts/a", "Texts/b"});
    EXPECT_EQ(manager.progress(), 0);
    bool called = false;
    manager.ResourcesLoaded(Engine::Unowned([&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(log.lines.empty()) << "nothing was loaded again";
}

TEST_F(ResourceManagerTest, TasksRunSideBySideAndShareThePaths)
{
    manager.LoadTextAssets({"Texts/a", "Texts/b", "Texts/c"});
    manager.LoadTextAssets({"Texts/d", "Texts/b", "Texts/c"});
    // Both tasks loaded their first asset at once: one each, not one in all.
    EXPECT_TRUE(manager.IsGet("Texts/a"));
    EXPECT_TRUE(manager.IsGet("Texts/d"));
    EXPECT_EQ(manager.progress(), 6);
    int frames = 0;
    while (manager.IsLoading() && frames < 10) {
        Frame();
        ++frames;
    }
    // Frame 1: the first task loads b, the second skips b and loads c;
    // frame 2: both find the rest cached.
    EXPECT_EQ(frames, 2);
    for (const char* name : {"a", "b", "c", "d"}) {
        EXPECT_EQ(log.Count(std::string("[Texts/") + name + "] is loaded"), 1) << name;
    }
}

TEST_F(ResourceManagerTest, GetReportsWhatIsNotThere)
{
    manager.LoadTextAssets({"Texts/a"});
    EXPECT_EQ(manager.Get<Engine::TextAsset>("Texts/never"), nullptr);
    EXPECT_EQ(log.Count("[Texts/never] is no loaded."), 1);
    EXPECT_TRUE(manager.GetAll<Engine::Sprite>("Texts/never2").empty());
    EXPECT_EQ(log.Count("[Texts/never2] is no loaded."), 1);

    // A text asset asked for as an audio clip is an error, not a crash.
    EXPECT_EQ(manager.Get<Engine::AudioClip>("Texts/a"), nullptr);
    EXPECT_EQ(log.CountLevel(Log::Level::Error), 1);
}

TEST_F(ResourceManagerTest, SpriteSheetsAndSpritesByName)
{
    std::vector<unsigned char> rgba(4 * 2 * 4, 255);
    ASSERT_NE(stbi_write_png((root / "sheet.png").string().c_str(), 4, 2, 4, rgba.data(), 16), 0);
    WriteFile("sheet.json",
        R"({"sprites":[{"name":"l","x":0,"y":0,"w":2,"h":2},{"name":"r","x":2,"y":0,"w":2,"h":2},)"
        R"({"name":"l","x":2,"y":0,"w":2,"h":2}]})");
    manager.LoadSpriteSheets({"sheet", "nosheet"});
    Frame();
    Frame();
    EXPECT_EQ(log.Count("[sheet] is loaded"), 1);
    EXPECT_EQ(log.Count("[nosheet] is loaded"), 1) << "a sheet without sprites is still a loaded sheet";

    EXPECT_EQ(manager.GetAll<Engine::Sprite>("sheet").size(), 3u);
    EXPECT_TRUE(manager.IsGetSprite("sheet", "r"));
    EXPECT_FALSE(manager.IsGetSprite("sheet", "R"));
    EXPECT_FALSE(manager.IsGetSprite("unloaded", "r"));
    const auto left = manager.GetSprite("sheet", "l");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->rect.x, 0.0f) << "the first sprite of that name";
    EXPECT_EQ(manager.GetSprite("sheet", "none"), nullptr);

    log.Clear();
    EXPECT_EQ(manager.GetSprite("nosheet", "l"), nullptr);
    EXPECT_EQ(log.Count("SpriteSheet [nosheet] Not Found"), 1);
}

TEST_F(ResourceManagerTest, TemplatesAndAudioClipsAreCachedByPath)
{
    const Engine::Template* cube = Engine::Resources::RegisterTemplate("Prefabs/ResCube",
        [](Engine::Transform* parent) -> Engine::GameObject& { return Engine::GameObject::Create("ResCube", parent); });
    WriteFile("Sounds/click.wav", "RIFF");
    manager.LoadTemplates({"Prefabs/ResCube", "Prefabs/NotRegistered"});
    manager.LoadAudioClips({"Sounds/click"});
    Frame();
    Frame();
    EXPECT_EQ(manager.Get<Engine::Template>("Prefabs/ResCube"), cube);
    EXPECT_TRUE(manager.IsGet("Prefabs/NotRegistered"));
    EXPECT_EQ(manager.Get<Engine::Template>("Prefabs/NotRegistered"), nullptr);
    EXPECT_EQ(log.Count("[Prefabs/NotRegistered] is FAILED"), 1);
    ASSERT_NE(manager.Get<Engine::AudioClip>("Sounds/click"), nullptr);
    EXPECT_EQ(manager.Get<Engine::AudioClip>("Sounds/click")->bytes.size(), 4u);
}

TEST_F(ResourceManagerTest, CacheAndLoadsSurviveASceneChange)
{
    Engine::SceneRegistry::Register("ResNext", [] {});
    manager.LoadTextAssets({"Texts/a", "Texts/b"});
    ASSERT_TRUE(world.LoadScene("ResNext"));
    Frame();
    Frame();
    EXPECT_EQ(&ResourceManager::Instance(), &manager);
    EXPECT_FALSE(manager.IsLoading());
    EXPECT_EQ(manager.Get<Engine::TextAsset>("Texts/b")->text, "text b");
}

} // namespace
