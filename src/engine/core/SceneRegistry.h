#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Scenes by name. A scene's builder creates its authored objects in the
/// current world (layouts, references, templates), the way a scene file would
/// be read by an editor-based engine.
class SceneRegistry final {
public:
    using Builder = std::function<void()>;

    /// Registers (or replaces) the builder of `name`.
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static const Builder* Find(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace Engine
