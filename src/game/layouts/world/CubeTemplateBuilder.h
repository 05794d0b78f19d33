#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace Client::Game {

// The road cube template: the cube's node with its `CubeActor`, and the
// visual child "CubeObject" carrying the cube mesh, its renderer (with the
// chosen cube design's material) and the unit box collider the runner
// stands on.
class CubeTemplateBuilder final {
public:
    // The template's resource path, the one the play scene asks for.
    static constexpr const char* TemplatePath = "Templates/World/Cube";
    static constexpr const char* VisualName = "CubeObject";

    CubeTemplateBuilder() = delete;

    // Makes one cube under `parent`, dressed in the design stored now.
    static Engine::GameObject& Build(Engine::Transform* parent);
    // Registers the template (replacing an earlier one of that path).
    static const Engine::Template* Register();
};

} // namespace Client::Game
