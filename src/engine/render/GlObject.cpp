/*
 * Creates, moves and deletes GL object names so that a name passes from one owner to the next,
 * with 0 meaning that nothing is owned.
 */
#include "engine/render/GlObject.h"

#include <utility>

namespace Engine {

GlObject::GlObject(Kind kind, GLuint name)
    : objectKind(kind)
    , objectName(name)
{
}

GlObject GlObject::Generate(Kind kind)
{
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &name);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name);
        break;
    case Kind::Texture:
        glGenTextures(1, &name);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name);
        break;
    // Nothing is generated for these kinds; the result holds name 0 and tests false.
    case Kind::Shader:
    case Kind::Program:
        break;
    }
    return GlObject(kind, name);
}

GlObject::GlObject(GlObject&& other) noexcept
    : objectKind(other.objectKind)
    , objectName(std::exchange(other.objectName, 0))
{
}

GlObject& GlObject::operator=(GlObject&& other) noexcept
{
    // Without this check, self-assignment would delete the object it is meant to keep.
    if (this != &other) {
        Reset();
        objectKind = other.objectKind;
        objectName = std::exchange(other.objectName, 0);
    }
    return *this;
}

GlObject::~GlObject()
{
    Reset();
}

void GlObject::Reset()
{
    // Empty, moved-from and abandoned objects stop here without a GL call, so they can be
    // destroyed when no context is left.
    if (objectName == 0) {
        return;
    }
    switch (objectKind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &objectName);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &objectName);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &objectName);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &objectName);
        break;
    case Kind::Shader:
        glDeleteShader(objectName);
        break;
    case Kind::Program:
        glDeleteProgram(objectName);
        break;
    }
    // Keeps the destructor from deleting again a name that GL may have handed out anew.
    objectName = 0;
}

} // namespace Engine
