#pragma once

#include <epoxy/gl.h>

namespace Engine {

/// Owns one GL object name and deletes it with the matching call. Needs
/// the GL context that made it to be current when it is destroyed.
class GlObject final {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Shader, Program };

    GlObject() = default;
    /// Takes ownership of `name` (0 owns nothing).
    GlObject(Kind kind, GLuint name);
    /// A freshly generated object of `kind`. Shaders and programs are made
    /// with their own calls and passed to the constructor above.
    static GlObject Generate(Kind kind);

    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    GLuint name() const { return objectName; }
    explicit operator bool() const { return objectName != 0; }
    /// Deletes the object now.
    void Reset();
    /// Forgets the object without deleting it, for when its context is
    /// already gone (and took the object with it).
    void Abandon() { objectName = 0; }

private:
    Kind objectKind = Kind::Buffer;
    GLuint objectName = 0;
};

} // namespace Engine
