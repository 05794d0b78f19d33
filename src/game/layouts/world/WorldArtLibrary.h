#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/layouts/world/WorldArt.h"

namespace Client::Game {

// The run's art as the world builders use it: materials, textures and
// meshes, loaded once per process and shared by every copy of a template,
// so the whole road is one batch. A design or background id that is unknown
// (0 before the first choice, or beyond the shipped ones) falls back to the
// first; a missing picture gives a plain material instead of nothing.
class WorldArtLibrary final {
public:
    WorldArtLibrary() = delete;

    // The chosen ids, read from the stored "CurrentCubeSheetIndex" and
    // "CurrentBackGroundIndex", made valid as above.
    static int CurrentCubeDesign();
    static int CurrentBackground();
    static int ValidCubeDesign(int design);
    static int ValidBackground(int background);

    // The road cube's material for a design: its sheet, lit and fogged.
    static const std::shared_ptr<const Engine::Material>& CubeMaterial(int design);
    // The unit cube mapped onto a design sheet: the top face shows the
    // sheet's top cell, every other face its side cell.
    static const std::shared_ptr<const Engine::Mesh>& CubeMesh();

    static std::shared_ptr<const Engine::Texture> BackgroundTexture(int background);

    // The runner's two skins (null when the picture is missing).
    static std::shared_ptr<Engine::Texture> RunnerTexture();
    static std::shared_ptr<Engine::Texture> RunnerAnotherTexture();
    // The runner's shared material (its English skin).
    static const std::shared_ptr<const Engine::Material>& RunnerMaterial();
};

} // namespace Client::Game
