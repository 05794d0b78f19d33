/*
 * Checks how Resources turns paths under a root folder into texts, sprites, textures and audio
 * clips, and how templates are looked up in a registry instead. The root is shared static state:
 * the fixture points it at a private temporary copy before each test and back to the normal folder
 * afterwards. Tests can therefore add files freely, and they compare what the loaders return with
 * the known contents. Failed loads are expected to give null or an empty list rather than throw.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

using Engine::Resources;

/// A copy of the fixture resources in a fresh temporary folder, made the
/// resource root for the test, plus PNG sheets written with stb.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetQuiet(true);
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string; afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "cuberun-resources-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        root = pattern;
        // Copying with subfolders lets the tests write beside the fixture files without changing
        // the originals.
        std::filesystem::copy(RESOURCES_FIXTURE_DIR, root, std::filesystem::copy_options::recursive);
        // 4 x 4 pixels: the left half red, the right half blue.
        std::vector<unsigned char> rgba(4 * 4 * 4);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Four bytes per pixel, row by row: x = 3, y = 2 starts at (2 * 4 + 3) * 4 = 44.
                unsigned char* p = &rgba[static_cast<size_t>((y * 4 + x) * 4)];
                p[0] = x < 2 ? 255 : 0;
                p[1] = 0;
                p[2] = x < 2 ? 0 : 255;
                p[3] = 255;
            }
        }
        // All three files hold the same valid picture, so any difference in how they load comes
        // from what lies beside them. The last argument, 16, is the row length in bytes: 4 pixels
        // of 4 bytes.
        for (const char* name : {"Sprites/sheet.png", "Sprites/single.png", "Sprites/broken.png"}) {
            ASSERT_NE(stbi_write_png((root / name).string().c_str(), 4, 4, 4, rgba.data(), 16), 0);
        }
        std::ofstream(root / "Sprites/garbage.png") << "this is no image";
        Resources::SetRoot(root);
    }

    // The root is moved back before the folder is deleted, so Resources is never left pointing at
    // a folder that is gone.
    void TearDown() override
    {
        Resources::SetRoot(CUBERUN_RESOURCE_DIR);
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;
};

TEST_F(ResourcesTest, TextTriesExtensionsInOrder)
{
    // The expected name is the last part of the path as it was asked for, so an extension shows up
    // in it only when the caller gave one.
    struct Case {
        const char* path;
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"Texts/Master/stage", "{\"stage\": 1}", "stage"}, // .json wins over .txt
        {"Texts/Master/note", "only text", "note"}, {"Texts/Master/table", "a,b\n1,2\n", "table"},
        {"Texts/Master/noext", "raw", "noext"},
        {"Texts/Master/stage.txt", "plain text", "stage.txt"}, // a full file name as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto asset = Resources::LoadText(c.path);
        ASSERT_NE(asset, nullptr);
        EXPECT_EQ(asset->text, c.text);
        EXPECT_EQ(asset->name, c.name);
        EXPECT_EQ(asset->bytes.size(), asset->text.size());
    }
    EXPECT_EQ(Resources::LoadText("Texts/Master/missing"), nullptr);
    EXPECT_EQ(Resources::LoadText("Texts/Master"), nullptr) << "a folder is not a text asset";
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused)
{
    // A file beside the root that a climbing path would reach.
    std::ofstream(root.parent_path() / (root.filename().string() + "-secret.txt")) << "secret";
    // For a root named "r" this is "../r-secret". The extension is left off because LoadText tries
    // .txt itself, so without the refusal the file would be found.
    const std::string outside = "../" + root.filename().string() + "-secret";
    std::vector<std::string> warnings;
    // The listener still receives warnings although SetUp made the log quiet. It refers to the
    // local list, so it must be removed before the test ends.
    const int listener = Engine::Log::AddListener([&](Engine::Log::Level level, const std::string& line) {
        if (level == Engine::Log::Level::Warning) {
            warnings.push_back(line);
        }
    });
    // In order: a direct climb, a climb after entering a folder, an absolute path, a climb with
    // backslashes, and an empty path. The absolute one is refused even though it points inside the
    // root.
    for (const std::string& path : {outside, std::string("Texts/../../") + root.filename().string() + "-secret",
             (root / "Texts/Master/note").string(), std::string("Texts\\..\\..\\x"), std::string("")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadText(path), nullptr);
        EXPECT_TRUE(Resources::LoadSprites(path).empty());
        EXPECT_EQ(Resources::LoadAudioClip(path), nullptr);
        EXPECT_EQ(Resources::LoadTemplate(path), nullptr);
    }
    Engine::Log::RemoveListener(listener);
    std::filesystem::remove(root.parent_path() / (root.filename().string() + "-secret.txt"));
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("refused"), std::string::npos);
    // A ".." inside a name is no climb.
    std::ofstream(root / "Texts/a..b.txt") << "dots";
    ASSERT_NE(Resources::LoadText("Texts/a..b"), nullptr);
}

TEST_F(ResourcesTest, SpriteSheetIsCutByItsAtlas)
{
    const auto sprites = Resources::LoadSprites("Sprites/sheet");
    ASSERT_EQ(sprites.size(), 2u) << "entries off the image, without a name or with bad numbers are skipped";
    EXPECT_EQ(sprites[0]->name, "red");
    EXPECT_EQ(sprites[1]->name, "blue");
    // Compares the pointers, not the pixels: both sprites must share a single loaded texture.
    EXPECT_EQ(sprites[0]->texture, sprites[1]->texture) << "one texture per sheet";
    ASSERT_NE(sprites[0]->texture, nullptr);
    EXPECT_EQ(sprites[0]->texture->width(), 4);
    EXPECT_EQ(sprites[0]->pivot, Engine::Vector2(0.5f, 0.0f));
    EXPECT_EQ(sprites[1]->pivot, Engine::Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprites[1]->pixelsPerUnit, 32.0f);
    // The blue sprite is 2 x 2 pixels, so at 32 pixels per unit each side is 2 / 32 = 0.0625
    // units.
    EXPECT_EQ(sprites[1]->WorldSize(), Engine::Vector2(2.0f / 32.0f));
    // The rectangles name the right pixels.
    const auto& blue = *sprites[1];
    // Reads the pixel at the rectangle's own origin, which ties the atlas coordinates to the
    // picture written in SetUp: red left, blue right.
    const std::uint8_t* pixel = blue.texture->PixelAt(static_cast<int>(blue.rect.x), static_cast<int>(blue.rect.y));
    EXPECT_EQ(pixel[2], 255);
    EXPECT_EQ(pixel[0], 0);
    // The rectangle starts at pixel 2 of 4 and is 2 wide, so both values are 2 / 4.
    EXPECT_FLOAT_EQ(blue.UvRect().x, 0.5f);
    EXPECT_FLOAT_EQ(blue.UvRect().width, 0.5f);
}

TEST_F(ResourcesTest, ImageWithoutAtlasIsOneSpriteAndBadFilesGiveNothing)
{
    const auto single = Resources::LoadSprites("Sprites/single");
    ASSERT_EQ(single.size(), 1u);
    // Without an atlas the sprite takes the file's name, covers the whole 4 x 4 image and gets 100
    // pixels per unit.
    EXPECT_EQ(single[0]->name, "single");
    EXPECT_EQ(single[0]->rect.width, 4.0f);
    EXPECT_EQ(single[0]->rect.height, 4.0f);
    EXPECT_FLOAT_EQ(single[0]->pixelsPerUnit, 100.0f);

    // The picture itself is valid here, so a bad atlas must make the load fail instead of falling
    // back to one whole sprite.
    EXPECT_TRUE(Resources::LoadSprites("Sprites/broken").empty()) << "an atlas that is not JSON";
    EXPECT_TRUE(Resources::LoadSprites("Sprites/garbage").empty()) << "a file that is no image";
    EXPECT_TRUE(Resources::LoadSprites("Sprites/missing").empty());
    EXPECT_EQ(Resources::LoadTexture("Sprites/garbage"), nullptr);
}

TEST_F(ResourcesTest, AudioClipKeepsTheFileBytes)
{
    const auto wav = Resources::LoadAudioClip("Sounds/click");
    ASSERT_NE(wav, nullptr);
    EXPECT_EQ(wav->name, "click");
    EXPECT_EQ(wav->format, Engine::AudioClip::Format::Wav);
    // These 16 bytes are only the start of a WAV header with no sound in them, so the load
    // succeeds only if the clip is stored without being decoded.
    EXPECT_EQ(std::string(wav->bytes.begin(), wav->bytes.end()), "RIFF....WAVEfmt ");
    const auto ogg = Resources::LoadAudioClip("Sounds/loop");
    ASSERT_NE(ogg, nullptr);
    EXPECT_EQ(ogg->format, Engine::AudioClip::Format::Ogg);
    EXPECT_EQ(Resources::LoadAudioClip("Sounds/none"), nullptr);
}

TEST_F(ResourcesTest, TemplatesComeFromTheRegistry)
{
    // Not used by name, but it has to be alive while Instantiate creates game objects below.
    Engine::World world;
    const Engine::Template* first = Resources::RegisterTemplate("Prefabs/Cube",
        [](Engine::Transform* parent) -> Engine::GameObject& { return Engine::GameObject::Create("Cube", parent); });
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Cube"), first);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Other"), nullptr);

    // Registering a path again changes what LoadTemplate returns, while the pointer in first must
    // stay valid; the registry therefore cannot destroy a replaced template.
    const Engine::Template* second = Resources::RegisterTemplate("Prefabs/Cube",
        [](Engine::Transform* parent) -> Engine::GameObject& { return Engine::GameObject::Create("Cube2", parent); });
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Cube"), second);
    EXPECT_NE(first->id(), second->id());
    // The replaced template still works for whoever holds it.
    EXPECT_EQ(first->Instantiate().name, "Cube");
}

TEST_F(ResourcesTest, EnsureTemplateRegistersOnlyTheFirstTime)
{
    Engine::World world;
    const Engine::Template* made = Resources::EnsureTemplate("Prefabs/Once",
        [](Engine::Transform* parent) -> Engine::GameObject& { return Engine::GameObject::Create("First", parent); });
    // Unlike RegisterTemplate, a second call for the same path returns the existing template and
    // ignores the new factory, so callers can repeat it without replacing anything.
    const Engine::Template* again = Resources::EnsureTemplate("Prefabs/Once",
        [](Engine::Transform* parent) -> Engine::GameObject& { return Engine::GameObject::Create("Second", parent); });
    EXPECT_EQ(again, made);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Once")->Instantiate().name, "First");
}

} // namespace
