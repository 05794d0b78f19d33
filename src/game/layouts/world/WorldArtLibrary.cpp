/*
 * Loads the run's pictures on first use and keeps them, with the materials and the cube mesh made
 * from them, in function-local statics. Ids pass through a range check before they reach a cache
 * or a path, so a stored choice can be used directly. A failed load is logged and its null result
 * is kept like any other, so the same lookup neither tries again nor repeats the warning.
 */
#include "game/layouts/world/WorldArtLibrary.h"

#include <array>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "game/model/GameConfig.h"

namespace Client::Game {

namespace {

using Engine::RectF;

// Turns a pixel cell into fractions of its sheet: the cube's side cell at x 128, 128 wide, on a
// 384 x 128 sheet gives x 1/3, y 0, width 1/3, height 1.
RectF _Uv(const WorldArt::Cell& cell, int width, int height)
{
    return RectF{static_cast<float>(cell.x) / static_cast<float>(width),
        static_cast<float>(cell.y) / static_cast<float>(height),
        static_cast<float>(cell.width) / static_cast<float>(width),
        static_cast<float>(cell.height) / static_cast<float>(height)};
}

std::shared_ptr<Engine::Texture> _Load(const std::string& path)
{
    std::shared_ptr<Engine::Texture> texture = Engine::Resources::LoadTexture(path);
    if (!texture) {
        Engine::Log::Warning("World art: the picture " + path + " is missing; drawing it plain");
    }
    return texture;
}

// A key that was never written reads as 0, which lies outside both id ranges and so ends up as 1.
int _Stored(GameConfig::SaveKey key)
{
    return Framework::Core::PlayerPrefsEx::GetInt(std::string(GameConfig::KeyName(key)), 0);
}

} // namespace

// The range is inclusive: 1 and 10 pass, while 0, -3 and 11 all become 1.
int WorldArtLibrary::ValidCubeDesign(int design)
{
    return design >= 1 && design <= WorldArt::CubeDesignCount ? design : 1;
}

int WorldArtLibrary::ValidBackground(int background)
{
    return background >= 1 && background <= WorldArt::BackgroundCount ? background : 1;
}

int WorldArtLibrary::CurrentCubeDesign()
{
    return ValidCubeDesign(_Stored(GameConfig::SaveKey::CurrentCubeSheetIndex));
}

int WorldArtLibrary::CurrentBackground()
{
    return ValidBackground(_Stored(GameConfig::SaveKey::CurrentBackGroundIndex));
}

const std::shared_ptr<const Engine::Material>& WorldArtLibrary::CubeMaterial(int design)
{
    // Kept for the process like every loaded resource; one material per
    // design keeps every cube of the road in one batch.
    static std::map<int, std::shared_ptr<const Engine::Material>> materials;
    // Done before the lookup so that 0 and 1 meet in one entry; otherwise the same sheet would get
    // a second material and split the batch.
    design = ValidCubeDesign(design);
    auto found = materials.find(design);
    if (found == materials.end()) {
        auto material = std::make_shared<Engine::Material>();
        material->mainTexture = _Load(WorldArt::CubeSheetPath(design));
        // Map entries do not move when others are added, so references returned earlier stay
        // valid.
        found = materials.emplace(design, std::move(material)).first;
    }
    return found->second;
}

const std::shared_ptr<const Engine::Mesh>& WorldArtLibrary::CubeMesh()
{
    static const std::shared_ptr<const Engine::Mesh> mesh = [] {
        const RectF side = _Uv(WorldArt::CubeSideCell, WorldArt::CubeSheetWidth, WorldArt::CubeSheetHeight);
        std::array<RectF, Engine::Mesh::FaceCount> faces{};
        faces.fill(side);
        // Must follow the fill, which has just given this face the side cell too.
        faces[static_cast<std::size_t>(Engine::Mesh::Face::PositiveY)]
            = _Uv(WorldArt::CubeTopCell, WorldArt::CubeSheetWidth, WorldArt::CubeSheetHeight);
        return std::make_shared<const Engine::Mesh>(Engine::Mesh::Box(Engine::Vector3(1.0f), faces));
    }();
    return mesh;
}

std::shared_ptr<const Engine::Texture> WorldArtLibrary::BackgroundTexture(int background)
{
    static std::map<int, std::shared_ptr<const Engine::Texture>> textures;
    background = ValidBackground(background);
    auto found = textures.find(background);
    if (found == textures.end()) {
        found = textures.emplace(background, _Load(WorldArt::BackgroundPath(background))).first;
    }
    return found->second;
}

std::shared_ptr<Engine::Texture> WorldArtLibrary::RunnerTexture()
{
    static const std::shared_ptr<Engine::Texture> texture = _Load(WorldArt::RunnerTexturePath);
    return texture;
}

std::shared_ptr<Engine::Texture> WorldArtLibrary::RunnerAnotherTexture()
{
    static const std::shared_ptr<Engine::Texture> texture = _Load(WorldArt::RunnerAnotherTexturePath);
    return texture;
}

const std::shared_ptr<const Engine::Material>& WorldArtLibrary::RunnerMaterial()
{
    static const std::shared_ptr<const Engine::Material> material = [] {
        auto made = std::make_shared<Engine::Material>();
        // Goes through RunnerTexture so that the material and the switcher's main skin share one
        // texture object.
        made->mainTexture = RunnerTexture();
        return made;
    }();
    return material;
}

} // namespace Client::Game
