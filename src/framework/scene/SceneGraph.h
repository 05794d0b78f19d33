#pragma once

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/core/SceneSingleton.h"

namespace Client::Framework {

/// Named layers of a scene: the direct children of the graph's object.
class SceneGraph final : public SceneSingleton<SceneGraph> {
public:
    std::map<std::string, Engine::Transform*> graphs;
    bool initialized = false;

    /// Maps each direct child's name to the child (once); on a duplicate name
    /// the first child in order stays and a warning is logged.
    void Initialize() override;
    /// The layer's node, or null with an assertion.
    Engine::Transform* Get(const std::string& layerName);
    /// Re-parents `object` under the named layer; nothing for an unknown one.
    void AddObject(const std::string& graphName, Engine::GameObject& object);
};

} // namespace Client::Framework
