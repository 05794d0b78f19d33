#pragma once

#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Transform;

/// An object template ("prefab"): a builder that makes a fresh copy of an
/// authored object. Templates are registered under a resource path and looked
/// up through `Resources::LoadTemplate`; their identity is their address.
class Template final {
public:
    using Builder = std::function<GameObject&(Transform* parent)>;

    Template(std::string path, Builder builder);
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& path() const { return resourcePath; }
    /// The identity used to pool copies of this template.
    int id() const { return templateId; }
    /// Makes a new copy under `parent` (the scene root when null).
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    std::string resourcePath;
    Builder build;
    int templateId = 0;
};

} // namespace Engine
