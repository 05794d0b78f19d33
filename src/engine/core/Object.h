#pragma once

#include <memory>
#include <string>

namespace Engine {

/// Base of everything that lives in the world (game objects, components).
///
/// Each object owns a life token; weak handles (`Ref`) watch it, so a holder
/// can ask whether the object it points at is still alive instead of keeping
/// a dangling pointer.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique for the process, never reused.
    int GetInstanceID() const { return instanceId; }
    const std::weak_ptr<int> lifeToken() const { return life; }

private:
    int instanceId = 0;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

/// A weak handle to an object: `Get()` is null once the object was destroyed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(T* object) // NOLINT(google-explicit-constructor): handles read like pointers
        : pointer(object)
        , life(object ? object->lifeToken() : std::weak_ptr<int>())
    {
    }

    T* Get() const { return life.expired() ? nullptr : pointer; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    void Reset() { *this = Ref(); }

private:
    T* pointer = nullptr;
    std::weak_ptr<int> life;
};

} // namespace Engine
