#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/core/SystemBehaviour.h"
#include "game/controllers/camera/CameraPlugin.h"

namespace Engine {
class Camera;
}

namespace Client::Game {

/// Steers the play camera through exchangeable plugins, one at a time,
/// chosen by the play scene's state.
class CameraController final : public Framework::SystemBehaviour {
public:
    Engine::Camera* camera = nullptr;
    Engine::Transform* cameraRoot = nullptr;
    Engine::Transform* target = nullptr;
    Engine::Transform* player = nullptr;

    std::map<std::string, std::unique_ptr<CameraPlugin>> pluginDict;
    CameraPlugin* currentPlugin = nullptr;

    /// Stores the plugin under its class name (replacing one of that class).
    CameraPlugin& AddPlugin(std::unique_ptr<CameraPlugin> plugin);
    /// Null when no plugin has that name (the current one stays).
    CameraPlugin* ChangePlugin(const std::string& pluginName, bool force = false);
    void OnUpdate();
    /// Lifts the target and the camera to the runner's height (a continued
    /// run starts one unit above the road).
    void SetCameraPosition();

    void SetTarget(Engine::Transform* node);
    void SetPlayer(Engine::Transform* node);
    void SetCamera(Engine::Camera* cameraComponent) { camera = cameraComponent; }
    void SetCameraRoot(Engine::Transform* node) { cameraRoot = node; }
    void SetTargetPosition(const Engine::Vector3& value);
    Engine::Vector3 GetCameraPosition() const;
};

} // namespace Client::Game
