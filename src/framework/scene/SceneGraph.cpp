/*
 * Indexes the direct children of its object by name, so that layers can be fetched, or given
 * objects, by string. Get and AddObject both call Initialize first, so users need no set-up call.
 * The index is built once; children added or renamed afterwards are not picked up.
 */
#include "framework/scene/SceneGraph.h"

#include "engine/core/Log.h"
#include "framework/core/format/StringFormat.h"

namespace Client::Framework {

void SceneGraph::Initialize()
{
    if (initialized) {
        return;
    }
    initialized = true;
    Engine::Transform& root = cachedTransform();
    for (int i = 0; i < root.childCount(); ++i) {
        Engine::Transform* child = root.GetChild(i);
        const std::string& name = child->gameObject().name;
        if (graphs.count(name) > 0) {
            Engine::Log::Warning(Core::StringFormat::Format("SceneGraph内に同一名[{0}]が存在します", name));
            continue;
        }
        graphs[name] = child;
    }
}

Engine::Transform* SceneGraph::Get(const std::string& layerName)
{
    Initialize();
    auto it = graphs.find(layerName);
    if (it == graphs.end()) {
        // The placeholder stays unfilled in this message.
        Engine::Log::Assert(false, "Layer[{0}]はSceneGraphにありません");
        return nullptr;
    }
    return it->second;
}

void SceneGraph::AddObject(const std::string& graphName, Engine::GameObject& object)
{
    Initialize();
    // Searches the map directly rather than through Get, so an unknown layer passes without an
    // assertion.
    auto it = graphs.find(graphName);
    if (it != graphs.end()) {
        object.transform().SetParent(it->second, true);
    }
}

} // namespace Client::Framework
