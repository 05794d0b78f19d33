/*
 * Maintains the transform hierarchy and derives world values from the local fields by walking up
 * the parent chain. Parent and child links are plain pointers without ownership, so both sides of
 * a link have to change together. The world setters convert into the parent's space and store only
 * local values, and matrices are computed on demand and cached by _WorldMatrix. Const reads may
 * write those caches, so threads must not read the same hierarchy concurrently.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace Engine {

Transform::Transform(GameObject& ownerObject)
    : owner(&ownerObject)
{
}

Transform::~Transform()
{
    // Both directions are cut, or the parent would keep a dangling child entry and the children a
    // dangling parent pointer. The children become roots with their local values unchanged.
    _DetachFromParent();
    for (Transform* child : children) {
        child->parentTransform = nullptr;
    }
}

void Transform::_DetachFromParent()
{
    if (parentTransform) {
        auto& siblings = parentTransform->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parentTransform = nullptr;
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parentTransform) {
        return;
    }
    // A transform can never become its own ancestor.
    for (Transform* t = newParent; t; t = t->parentTransform) {
        if (t == this) {
            return;
        }
    }
    // The world pose has to be read while the old parent is still linked; after the detach the
    // same calls would give other values.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    _DetachFromParent();
    parentTransform = newParent;
    if (newParent) {
        newParent->children.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1.0f);
        for (int i = 0; i < 3; ++i) {
            // Scale is matched per axis: a world scale of 6 under a parent scale of 2 stores 3. A
            // zero parent scale cannot be divided by, so the world value is stored instead.
            localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
        }
    }
    // The owner is told last, when the links and local values are already in their new state.
    owner->_OnParentChanged();
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const
{
    for (Transform* child : children) {
        if (child->owner->name == childName) {
            return child;
        }
    }
    return nullptr;
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->parentTransform) {
        t = t->parentTransform;
    }
    return t;
}

int Transform::GetSiblingIndex() const
{
    if (!parentTransform) {
        return 0;
    }
    const auto& siblings = parentTransform->children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetAsLastSibling()
{
    if (parentTransform) {
        auto& siblings = parentTransform->children;
        // Removing before appending keeps a single entry and the order of the others: moving A in
        // A, B, C gives B, C, A.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        siblings.push_back(this);
    }
}

namespace {
// Incremented before use, so the first stamp handed out is 1 and zero stays free to mean "not
// computed" or "no parent".
std::uint64_t lastWorldStamp = 0;
} // namespace

const Matrix4& Transform::_WorldMatrix() const
{
    // The parent is brought up to date before its stamp is read. A change further up thus gives
    // the parent a new stamp, which fails the comparison below and forces a recompute here too.
    const Matrix4* parentWorld = parentTransform ? &parentTransform->_WorldMatrix() : nullptr;
    const std::uint64_t parentStamp = parentTransform ? parentTransform->worldStamp : 0;
    if (worldStamp != 0 && cachedParent == parentTransform && cachedParentStamp == parentStamp
        && cachedPosition == localPosition && cachedRotation == localRotation && cachedScale == localScale) {
        return cachedWorld;
    }
    // Translation times rotation times scale, written out: the rotation's
    // columns scaled, the position as the last column.
    Matrix4 local = glm::mat4_cast(localRotation);
    local[0] *= localScale.x;
    local[1] *= localScale.y;
    local[2] *= localScale.z;
    local[3] = Vector4(localPosition, 1.0f);
    cachedWorld = parentWorld ? *parentWorld * local : local;
    cachedPosition = localPosition;
    cachedRotation = localRotation;
    cachedScale = localScale;
    cachedParent = parentTransform;
    cachedParentStamp = parentStamp;
    // The new stamp is what tells children, at their next read, that their cached matrices are
    // stale.
    worldStamp = ++lastWorldStamp;
    return cachedWorld;
}

Matrix4 Transform::localToWorldMatrix() const
{
    return _WorldMatrix();
}

Matrix4 Transform::worldToLocalMatrix() const
{
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const
{
    // Only the parent's matrix is needed, so this does not rebuild the transform's own matrix.
    return parentTransform ? Vector3(parentTransform->_WorldMatrix() * Vector4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition)
{
    localPosition = parentTransform ? Vector3(parentTransform->worldToLocalMatrix() * Vector4(worldPosition, 1.0f))
                                    : worldPosition;
}

Quaternion Transform::rotation() const
{
    return parentTransform ? parentTransform->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation)
{
    // Solves parent * local = world for the local rotation: under a parent turned 90 degrees about
    // y, a world turn of 120 about y stores 30.
    localRotation = parentTransform ? glm::inverse(parentTransform->rotation()) * worldRotation : worldRotation;
}

Vector3 Transform::lossyScale() const
{
    // A per-axis product that ignores rotations between the levels, so it cannot express skew;
    // scales of 2 and 3 on an axis give 6.
    return parentTransform ? parentTransform->lossyScale() * localScale : localScale;
}

Vector3 Transform::localEulerAngles() const
{
    return ToEulerDegrees(localRotation);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees)
{
    localRotation = EulerDegrees(degrees);
}
Vector3 Transform::eulerAngles() const
{
    return ToEulerDegrees(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees)
{
    SetRotation(EulerDegrees(degrees));
}

Vector3 Transform::forward() const
{
    return rotation() * Vector3(0, 0, 1);
}
Vector3 Transform::up() const
{
    return rotation() * Vector3(0, 1, 0);
}
Vector3 Transform::right() const
{
    return rotation() * Vector3(1, 0, 0);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp)
{
    const Vector3 direction = worldTarget - position();
    // A target at this very position gives no direction to normalise, so the rotation is left as
    // it is.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    // Forward is +z: build the basis by hand rather than through glm's
    // right-handed lookAt, which points -z at the target.
    const Vector3 f = glm::normalize(direction);
    Vector3 r = glm::cross(worldUp, f);
    // An up vector parallel to the direction gives a zero cross product, so the z axis stands in.
    // With the default up and a target straight above, f is (0, 1, 0) and r becomes (-1, 0, 0).
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(Vector3(0, 0, 1), f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    // The columns are the images of x, y and z, matching what right(), up() and forward() return
    // afterwards.
    glm::mat3 basis(r, u, f);
    SetRotation(glm::quat_cast(basis));
}

Vector3 Transform::TransformPoint(const Vector3& local) const
{
    return Vector3(_WorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const
{
    // The inverse is computed anew on each call; to convert many points, take worldToLocalMatrix
    // once and reuse it.
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

} // namespace Engine
