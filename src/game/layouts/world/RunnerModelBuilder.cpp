/*
 * Assembles the runner as a tree of nodes from one fixed table of body parts and registers that
 * build step as a template. Build walks the table once, hanging each part under the model root or
 * under a part made earlier, and gives it a mesh cached per art kind plus the shared runner
 * material. Every part's renderer is also handed to the skin binding on the root, which keeps
 * their texture in step with the switcher's.
 */
#include "game/layouts/world/RunnerModelBuilder.h"

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "game/controllers/player/PlayerTextureSwitcher.h"
#include "game/layouts/world/RunnerSkinBinding.h"
#include "game/layouts/world/WorldArtLibrary.h"

namespace Client::Game {

namespace {

using Engine::Vector3;

/// One mesh per body part kind, mapped onto the skin's cells; both arms
/// (and both legs) share theirs, so they draw in one batch.
const std::shared_ptr<const Engine::Mesh>& _MeshOf(const RunnerModelBuilder::PartShape& shape)
{
    // Keyed by art kind alone, so the first shape of a kind fixes the box for the later ones. ArmL
    // and ArmR must therefore keep equal size and center, as must the legs.
    static std::map<int, std::shared_ptr<const Engine::Mesh>> meshes;
    const int key = static_cast<int>(shape.art);
    auto found = meshes.find(key);
    if (found == meshes.end()) {
        std::array<Engine::RectF, Engine::Mesh::FaceCount> faces{};
        for (int face = 0; face < Engine::Mesh::FaceCount; ++face) {
            const WorldArt::Cell cell = WorldArt::RunnerCell(shape.art, face);
            // Pixels become fractions of the sheet: Body's +z face (4) is the cell at 128, 32,
            // giving x 0.5, y 0.25, width 0.125 and height 0.25.
            faces[static_cast<std::size_t>(face)] = Engine::RectF{static_cast<float>(cell.x) / WorldArt::RunnerWidth,
                static_cast<float>(cell.y) / WorldArt::RunnerHeight,
                static_cast<float>(cell.width) / WorldArt::RunnerWidth,
                static_cast<float>(cell.height) / WorldArt::RunnerHeight};
        }
        found = meshes
                    .emplace(
                        key, std::make_shared<const Engine::Mesh>(Engine::Mesh::Box(shape.size, faces, shape.center)))
                    .first;
    }
    return found->second;
}

} // namespace

const RunnerModelBuilder::PartShape (&RunnerModelBuilder::Parts())[PartCount]
{
    // A parent has to come before its children. Joints are relative to the parent, so the arms sit
    // at 0.75 + 0.65 = 1.4 above the feet; a leg's box, centred 0.375 below a joint at 0.75,
    // reaches exactly down to 0.
    static const PartShape parts[PartCount] = {
        {"Body", nullptr, WorldArt::Part::Body, {0.0f, 0.75f, 0.0f}, {0.6f, 0.7f, 0.35f}, {0.0f, 0.35f, 0.0f}},
        {"Head", "Body", WorldArt::Part::Head, {0.0f, 0.7f, 0.0f}, {0.5f, 0.5f, 0.5f}, {0.0f, 0.25f, 0.0f}},
        {"ArmL", "Body", WorldArt::Part::Arm, {-0.4f, 0.65f, 0.0f}, {0.2f, 0.65f, 0.2f}, {0.0f, -0.3f, 0.0f}},
        {"ArmR", "Body", WorldArt::Part::Arm, {0.4f, 0.65f, 0.0f}, {0.2f, 0.65f, 0.2f}, {0.0f, -0.3f, 0.0f}},
        {"LegL", nullptr, WorldArt::Part::Leg, {-0.15f, 0.75f, 0.0f}, {0.26f, 0.75f, 0.3f}, {0.0f, -0.375f, 0.0f}},
        {"LegR", nullptr, WorldArt::Part::Leg, {0.15f, 0.75f, 0.0f}, {0.26f, 0.75f, 0.3f}, {0.0f, -0.375f, 0.0f}},
    };
    return parts;
}

Engine::GameObject& RunnerModelBuilder::Build(Engine::Transform* parent)
{
    Engine::GameObject& model = Engine::GameObject::Create(ModelName, parent);
    auto& switcher = model.AddComponent<PlayerTextureSwitcher>();
    switcher.mainTexture = WorldArtLibrary::RunnerTexture();
    switcher.anotherTexture = WorldArtLibrary::RunnerAnotherTexture();
    auto& binding = model.AddComponent<RunnerSkinBinding>();
    binding.switcher = &switcher;

    std::map<std::string, Engine::Transform*> joints;
    for (const PartShape& shape : Parts()) {
        // A null parent means the model root; at() throws if the named parent has not been built
        // yet.
        Engine::Transform* under = shape.parent ? joints.at(shape.parent) : &model.transform();
        Engine::GameObject& part = Engine::GameObject::Create(shape.name, under);
        part.transform().localPosition = shape.joint;
        part.AddComponent<Engine::MeshFilter>().mesh = _MeshOf(shape);
        auto& renderer = part.AddComponent<Engine::MeshRenderer>();
        renderer.sharedMaterial = WorldArtLibrary::RunnerMaterial();
        binding.parts.emplace_back(&renderer);
        joints[shape.name] = &part.transform();
    }
    return model;
}

const Engine::Template* RunnerModelBuilder::Register()
{
    return Engine::Resources::RegisterTemplate(TemplatePath, &Build);
}

} // namespace Client::Game
