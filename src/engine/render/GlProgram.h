#pragma once

#include <optional>
#include <string>

#include "engine/render/GlObject.h"
#include "engine/render/LogFunction.h"

namespace Engine {

/// A linked GL shader program made from a vertex and a fragment shader.
class GlProgram final {
public:
    /// Compiles and links the two sources. On failure logs the stage and the
    /// driver's info log under `name` and returns nothing.
    static std::optional<GlProgram> Build(const std::string& name, const std::string& vertexSource,
        const std::string& fragmentSource, const LogFunction& log);

    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&&) noexcept = default;
    GlProgram& operator=(GlProgram&&) noexcept = default;
    ~GlProgram() = default;

    GLuint name() const { return program.name(); }
    /// The location of a uniform, -1 when the program has none of that name.
    GLint UniformLocation(const char* uniformName) const;

private:
    explicit GlProgram(GlObject linked);

    GlObject program;
};

} // namespace Engine
