#include "game/layouts/world/CubeTemplateBuilder.h"

#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "game/controllers/cube/CubeActor.h"
#include "game/layouts/world/CubeMaterialSync.h"
#include "game/layouts/world/WorldArtLibrary.h"

namespace Client::Game {

Engine::GameObject& CubeTemplateBuilder::Build(Engine::Transform* parent)
{
    Engine::GameObject& cube = Engine::GameObject::Create("Cube", parent);
    Engine::GameObject& visual = Engine::GameObject::Create(VisualName, &cube.transform());
    visual.AddComponent<Engine::MeshFilter>().mesh = WorldArtLibrary::CubeMesh();
    auto& renderer = visual.AddComponent<Engine::MeshRenderer>();
    // Read at every copy: the pool makes copies per scene, so a design
    // chosen on the collection screen shows from the next play scene on.
    renderer.sharedMaterial = WorldArtLibrary::CubeMaterial(WorldArtLibrary::CurrentCubeDesign());
    visual.AddComponent<Engine::BoxCollider>().size = Engine::Vector3(1.0f);

    auto& actor = cube.AddComponent<CubeActor>();
    actor.cubeObject = &visual;
    auto& sync = cube.AddComponent<CubeMaterialSync>();
    sync.actor = &actor;
    sync.meshRenderer = &renderer;
    return cube;
}

const Engine::Template* CubeTemplateBuilder::Register()
{
    return Engine::Resources::RegisterTemplate(TemplatePath, &Build);
}

} // namespace Client::Game
