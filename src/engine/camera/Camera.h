#pragma once

#include <cstdint>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace Engine {

/// A camera: where the scene is seen from and how it is projected.
///
/// Conventions (the same as `Transform::LookAt`): the world is y-up and
/// left-handed; a camera looks along its transform's +z (`forward()`), with
/// +x to the right and +y up on the screen. Camera space keeps those axes, so
/// a point in front of the camera has a positive camera-space z, which is
/// also the depth used by the screen conversions. The projection maps camera
/// space to clip space with x, y and z in -1..1 after the divide (z = -1 at
/// the near plane). Screen positions are design pixels of the 640 x 1136
/// screen, origin at the bottom left, y up. The camera's scale is ignored.
class Camera final : public Component {
public:
    bool orthographic = false;
    /// Half the height of the view in world units (orthographic).
    float orthographicSize = 5.0f;
    /// The vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Cameras draw in increasing depth order.
    float depth = 0.0f;
    /// Bit n set: objects of layer n are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;

    /// Whether objects of `layer` (0..31) are drawn by this camera.
    bool IsLayerVisible(int layer) const;

    /// Width over height of the design screen.
    static float aspect();

    /// The first enabled camera on an active object named "MainCamera";
    /// without one, the first enabled camera; null when there is none.
    static Camera* main();

    /// World to camera space: the inverse of the camera's position and
    /// rotation.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    /// Camera space to clip space.
    Matrix4 projectionMatrix() const;

    /// The world point at screen (x, y) and depth z (world units in front of
    /// the camera).
    Vector3 ScreenToWorldPoint(const Vector3& screenWithDepth) const;
    /// Screen (x, y) of a world point, and its depth in front of the camera
    /// as z (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// The ray from the near plane through screen (x, y); z is ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen, 0.0f)); }

private:
    /// Camera-space point at normalized device (x, y) and depth.
    Vector3 _CameraPointAt(float ndcX, float ndcY, float depthInFront) const;
};

} // namespace Engine
