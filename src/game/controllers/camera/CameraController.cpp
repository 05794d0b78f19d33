/*
 * Owns camera plugins keyed by class name and passes each update to the chosen one. A plugin has
 * to be added, then chosen by name, before updates can run. Target and runner changes reach the
 * current plugin at once, while a new camera reaches it only through the next switch.
 */
#include "game/controllers/camera/CameraController.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "framework/core/TypeName.h"

namespace Client::Game {

CameraPlugin& CameraController::AddPlugin(std::unique_ptr<CameraPlugin> plugin)
{
    const std::string name = Framework::DynamicTypeName(*plugin);
    CameraPlugin& ref = *plugin;
    // Storing the replacement destroys the old plugin, so a pointer to it is cleared first; a
    // plugin must then be chosen again.
    if (currentPlugin && pluginDict.count(name) && pluginDict[name].get() == currentPlugin) {
        currentPlugin = nullptr;
    }
    pluginDict[name] = std::move(plugin);
    return ref;
}

CameraPlugin* CameraController::ChangePlugin(const std::string& pluginName, bool force)
{
    auto it = pluginDict.find(pluginName);
    if (it == pluginDict.end()) {
        return nullptr;
    }
    CameraPlugin* next = it->second.get();
    if (!force && next == currentPlugin) {
        return next;
    }
    if (currentPlugin) {
        currentPlugin->OnDestroy();
    }
    currentPlugin = next;
    // The nodes go in before OnInitialize because a follow shot takes its first step there and
    // needs them.
    next->SetTarget(target);
    next->SetPlayer(player);
    next->OnInitialize(camera);
    return next;
}

void CameraController::OnUpdate()
{
    if (!currentPlugin) {
        Engine::Log::Assert(false, "CameraController.OnUpdate: no camera plugin has been chosen");
        return;
    }
    currentPlugin->OnUpdate();
}

void CameraController::SetCameraPosition()
{
    if (!player || !target) {
        return;
    }
    // With the runner at 2 and the target at 1.5, dy is 1.5: the target lands at 3, and the camera
    // rises equally.
    const float dy = player->localPosition.y - target->localPosition.y + 1.0f;
    target->localPosition.y += dy;
    if (camera) {
        camera->transform().localPosition.y += dy;
    }
}

void CameraController::SetTarget(Engine::Transform* node)
{
    target = node;
    if (currentPlugin) {
        currentPlugin->SetTarget(node);
    }
}

void CameraController::SetPlayer(Engine::Transform* node)
{
    player = node;
    if (currentPlugin) {
        currentPlugin->SetPlayer(node);
    }
}

void CameraController::SetTargetPosition(const Engine::Vector3& value)
{
    if (target) {
        target->localPosition = value;
    }
}

Engine::Vector3 CameraController::GetCameraPosition() const
{
    return camera ? camera->transform().localPosition : Engine::Vector3(0.0f);
}

} // namespace Client::Game
