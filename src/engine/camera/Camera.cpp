/*
 * Converts between world space, camera space and screen pixels, and picks the main camera. Screen
 * to world goes from pixels to -1..1, then to a camera-space point, then through the camera's
 * matrix; WorldToScreenPoint takes the same steps backwards. The conversions repeat the
 * projection's arithmetic instead of using projectionMatrix, so the two must change together.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

bool Camera::IsLayerVisible(int layer) const
{
    // The range is tested first because shifting a 32-bit value by 32 or more is undefined. Layer
    // 3 tests mask bit 8.
    return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

float Camera::aspect()
{
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Camera* Camera::main()
{
    if (!World::HasCurrent()) {
        return nullptr;
    }
    Camera* first = nullptr;
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>()) {
        if (!camera->enabled) {
            continue;
        }
        if (camera->gameObject().name == "MainCamera") {
            return camera;
        }
        // Kept only as the fallback: the loop goes on, as a later camera may still carry the name.
        if (!first) {
            first = camera;
        }
    }
    return first;
}

Matrix4 Camera::cameraToWorldMatrix() const
{
    const Transform& t = transform();
    // A point is rotated first, then moved. Leaving scale out keeps camera-space depth in world
    // units.
    return glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Matrix4 Camera::worldToCameraMatrix() const
{
    return glm::inverse(cameraToWorldMatrix());
}

Matrix4 Camera::projectionMatrix() const
{
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::_CameraPointAt(float ndcX, float ndcY, float depthInFront) const
{
    if (orthographic) {
        return Vector3(ndcX * orthographicSize * aspect(), ndcY * orthographicSize, depthInFront);
    }
    // Half the view's height grows with depth: at 60 degrees and depth 10 it is tan(30°) * 10,
    // about 5.77.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * depthInFront;
    return Vector3(ndcX * halfHeight * aspect(), ndcY * halfHeight, depthInFront);
}

namespace {

float _NdcX(float screenX)
{
    // On a 640 wide screen, 0 gives -1, 320 gives 0 and 640 gives 1.
    return screenX / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
}
float _NdcY(float screenY)
{
    return screenY / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
}

} // namespace

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenWithDepth) const
{
    const Vector3 local = _CameraPointAt(_NdcX(screenWithDepth.x), _NdcY(screenWithDepth.y), screenWithDepth.z);
    return Vector3(cameraToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    const Vector3 local = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    float ndcX = 0.0f;
    float ndcY = 0.0f;
    if (orthographic) {
        ndcX = local.x / (orthographicSize * aspect());
        ndcY = local.y / orthographicSize;
    } else {
        const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // A point in the camera's own plane has no screen position; keep the
        // numbers finite rather than divide by zero.
        const float z = std::abs(local.z) < 1e-6f ? 1e-6f : local.z;
        // Here z keeps its sign, so a point behind the camera still gets an x and y, mirrored
        // through the centre; callers must check the returned depth.
        ndcX = local.x / (z * tanHalf * aspect());
        ndcY = local.y / (z * tanHalf);
    }
    return Vector3((ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
        (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), local.z);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const
{
    const float ndcX = _NdcX(screen.x);
    const float ndcY = _NdcY(screen.y);
    const Matrix4 toWorld = cameraToWorldMatrix();
    const Vector3 nearPoint = Vector3(toWorld * Vector4(_CameraPointAt(ndcX, ndcY, nearClipPlane), 1.0f));
    Ray ray;
    ray.origin = nearPoint;
    if (orthographic) {
        ray.direction = glm::normalize(transform().forward());
    } else {
        // The eye, the near point and this point at depth 1 lie on one line, so the direction
        // stays defined even with nearClipPlane at 0.
        const Vector3 farPoint = Vector3(toWorld * Vector4(_CameraPointAt(ndcX, ndcY, 1.0f), 1.0f));
        ray.direction = glm::normalize(farPoint - transform().position());
    }
    return ray;
}

} // namespace Engine
