#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class GameObject;

/// Position, rotation and scale of a game object in the hierarchy.
///
/// Every game object owns exactly one transform. The local values are plain
/// fields anyone may write, so the world matrix cannot be invalidated by the
/// writers; instead each transform remembers the local values and the
/// parent's matrix it last computed from, and a read recomputes only when one
/// of them differs. A read still walks the parent chain, but only to compare.
class Transform final {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    Vector3 localPosition{0.0f};
    Quaternion localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale{1.0f};

    Transform* parent() const { return parentTransform; }
    /// Re-parents; with `worldPositionStays` the world pose is kept.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    /// The first direct child of that name, or null.
    Transform* Find(std::string_view childName) const;
    Transform* root();
    int GetSiblingIndex() const;
    void SetAsLastSibling();

    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;

    Vector3 position() const;
    void SetPosition(const Vector3& worldPosition);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& worldRotation);
    Vector3 lossyScale() const;
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);

    Vector3 forward() const;
    Vector3 up() const;
    Vector3 right() const;

    void Translate(const Vector3& delta) { localPosition += delta; }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

private:
    friend class GameObject;
    void _DetachFromParent();
    /// The world matrix, brought up to date with the chain above.
    const Matrix4& _WorldMatrix() const;

    GameObject* owner = nullptr;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;

    mutable Matrix4 cachedWorld{1.0f};
    mutable Vector3 cachedPosition{0.0f};
    mutable Quaternion cachedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 cachedScale{1.0f};
    mutable const Transform* cachedParent = nullptr;
    /// Stamps are unique over the process, so a parent destroyed and another
    /// made at the same address can never pass for the one computed from.
    mutable std::uint64_t cachedParentStamp = 0;
    /// Zero until the matrix was first computed.
    mutable std::uint64_t worldStamp = 0;
};

} // namespace Engine
