/*
 * Hangs a picture quad under the camera and matches the camera's background colour to it. The
 * chosen background's id selects a material, which is made on first use and then shared by later
 * quads. With a camera at hand, the mean colour of the picture's middle rows is set as the
 * background colour and the quad is fitted to the view.
 */
#include "game/layouts/world/BackgroundBuilder.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "game/layouts/world/FarBackground.h"
#include "game/layouts/world/WorldArtLibrary.h"

namespace Client::Game {

Engine::Color BackgroundBuilder::HorizonColor(const Engine::Texture& texture)
{
    // Without pixels the count below would stay 0 and the scale would divide by it.
    if (texture.width() == 0 || texture.height() == 0) {
        return Engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
    double sum[3] = {0.0, 0.0, 0.0};
    int count = 0;
    // A height of 100 gives rows 40 to 59. For a height of 1 both bounds would be 0, so the lower
    // one is raised to 1 and at least one row is read.
    const int top = texture.height() * 2 / 5;
    const int bottom = std::max(texture.height() * 3 / 5, top + 1);
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < texture.width(); ++x) {
            const std::uint8_t* p = texture.PixelAt(x, y);
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
            ++count;
        }
    }
    // One factor does both steps: it averages over the pixels and brings 0 to 255 down to 0 to 1.
    const double scale = 1.0 / (255.0 * count);
    return Engine::Color{static_cast<float>(sum[0] * scale), static_cast<float>(sum[1] * scale),
        static_cast<float>(sum[2] * scale), 1.0f};
}

Engine::GameObject& BackgroundBuilder::Build(Engine::Transform* cameraTransform)
{
    const int id = WorldArtLibrary::CurrentBackground();
    // One material per picture, kept for the process like the picture.
    static std::map<int, std::shared_ptr<const Engine::Material>> materials;
    auto found = materials.find(id);
    if (found == materials.end()) {
        auto material = std::make_shared<Engine::Material>();
        material->mainTexture = WorldArtLibrary::BackgroundTexture(id);
        material->lit = false;
        material->fog = false;
        found = materials.emplace(id, std::move(material)).first;
    }

    Engine::GameObject& quad = Engine::GameObject::Create(ObjectName, cameraTransform);
    quad.AddComponent<Engine::MeshFilter>().mesh = Engine::Mesh::UnitQuad();
    quad.AddComponent<Engine::MeshRenderer>().sharedMaterial = found->second;
    auto& fit = quad.AddComponent<FarBackground>();
    // With no parent, or a parent without a camera, the quad is still returned, but it is not
    // fitted here.
    if (cameraTransform != nullptr) {
        if (Engine::Camera* camera = cameraTransform->gameObject().GetComponent<Engine::Camera>()) {
            fit.camera = camera;
            if (found->second->mainTexture) {
                camera->backgroundColor = HorizonColor(*found->second->mainTexture);
            }
            // The camera has to be set on the component before this call.
            fit.Fit();
        }
    }
    return quad;
}

const Engine::Template* BackgroundBuilder::Register()
{
    return Engine::Resources::RegisterTemplate(TemplatePath, &Build);
}

} // namespace Client::Game
