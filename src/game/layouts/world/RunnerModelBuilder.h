#pragma once

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/layouts/world/WorldArt.h"

namespace Client::Game {

// The blocky runner: a model root at the feet, looking along +z, with one
// child per body part. Every part's node is its joint (hips, shoulders,
// neck), so animating a child's local rotation swings the limb about it:
//
//   "PlayerModel"            the feet (the runner object's origin)
//     "Body"  at (0, 0.75, 0)     the hips; the torso box rises from here
//       "Head" at (0, 0.7, 0)     the neck
//       "ArmL" at (-0.4, 0.65, 0), "ArmR" at (0.4, 0.65, 0)   shoulders; arms hang down
//     "LegL"  at (-0.15, 0.75, 0), "LegR" at (0.15, 0.75, 0)  hips; legs hang down
//
// Two units tall like the runner's capsule. The model carries the
// `PlayerTextureSwitcher` with both skins.
class RunnerModelBuilder final {
public:
    static constexpr const char* TemplatePath = "Templates/World/PlayerModel";
    static constexpr const char* ModelName = "PlayerModel";

    struct PartShape {
        const char* name;
        const char* parent;
        WorldArt::Part art;
        Engine::Vector3 joint;
        Engine::Vector3 size;
        // The box's centre relative to the joint.
        Engine::Vector3 center;
    };
    static constexpr int PartCount = 6;
    static const PartShape (&Parts())[PartCount];

    RunnerModelBuilder() = delete;

    static Engine::GameObject& Build(Engine::Transform* parent);
    static const Engine::Template* Register();
};

} // namespace Client::Game
