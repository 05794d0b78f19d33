#pragma once

namespace Client::Game {

class OpeningScene;

// The authored opening scene ("OpeningScene"), built in code: the camera
// rig with the camera as its child, the road's root and cube template, the
// character (the runner's blocky model with the opening's animations) and
// the caption panel, and the scene root bound to them.
//
// The road's 50 cubes run from world z = `RoadStartZ` onwards; the
// character wakes at z = `CharacterZ` on top of it, facing the camera,
// which looks back down the road, so the collapse from the road's far end
// is seen behind the character before it reaches the character.
class OpeningSceneLayout final {
public:
    static constexpr float RoadStartZ = -12.0f;
    static constexpr float CharacterZ = 5.0f;
    // The top face of a cube at height 0.
    static constexpr float RoadTopY = 0.5f;
    static constexpr int SortingOrder = 10;

    OpeningSceneLayout() = delete;

    // Builds the scene in the current world and returns its root.
    static OpeningScene& Build();
};

} // namespace Client::Game
