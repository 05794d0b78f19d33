/*
 * Turns two shader sources into a linked program, logging the driver's message when a stage or the
 * link fails. Build runs Compile for each stage, links the results and wraps the program. GlObject
 * owns each GL name from its creation, so every early return releases what was made before it.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace Engine {

namespace {

// GL's length counts the terminating zero and is 0 when there is no log. A buffer of at least one
// zeroed character then still reads as an empty string.
std::string ShaderInfoLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::string ProgramInfoLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(text.size()), nullptr, text.data());
    return text.data();
}

std::optional<GlObject> Compile(GLenum stage, const char* stageName, const std::string& programName,
    const std::string& source, const LogFunction& log)
{
    GlObject shader(GlObject::Kind::Shader, glCreateShader(stage));
    if (!shader) {
        log(LogLevel::Error, "GL shader [" + programName + "]: glCreateShader failed for the " + stageName + " stage");
        return std::nullopt;
    }
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.name(), GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        log(LogLevel::Error,
            "GL shader [" + programName + "]: the " + stageName
                + " stage does not compile: " + ShaderInfoLog(shader.name()));
        return std::nullopt;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(GlObject linked)
    : program(std::move(linked))
{
}

std::optional<GlProgram> GlProgram::Build(
    const std::string& name, const std::string& vertexSource, const std::string& fragmentSource, const LogFunction& log)
{
    // Both stages are compiled before either is checked, so one call can log the errors of both.
    std::optional<GlObject> vertex = Compile(GL_VERTEX_SHADER, "vertex", name, vertexSource, log);
    std::optional<GlObject> fragment = Compile(GL_FRAGMENT_SHADER, "fragment", name, fragmentSource, log);
    if (!vertex || !fragment) {
        return std::nullopt;
    }
    GlObject linked(GlObject::Kind::Program, glCreateProgram());
    if (!linked) {
        log(LogLevel::Error, "GL shader [" + name + "]: glCreateProgram failed");
        return std::nullopt;
    }
    glAttachShader(linked.name(), vertex->name());
    glAttachShader(linked.name(), fragment->name());
    glLinkProgram(linked.name());
    GLint ok = GL_FALSE;
    glGetProgramiv(linked.name(), GL_LINK_STATUS, &ok);
    // The linked program keeps what it needs; the shader objects can go.
    glDetachShader(linked.name(), vertex->name());
    glDetachShader(linked.name(), fragment->name());
    // Checked after detaching, so that the shader objects are freed on failure too: GL only marks
    // a shader for deletion while it is attached to a program. The info log is read while the
    // program still exists.
    if (ok != GL_TRUE) {
        log(LogLevel::Error, "GL shader [" + name + "]: linking failed: " + ProgramInfoLog(linked.name()));
        return std::nullopt;
    }
    return GlProgram(std::move(linked));
}

GLint GlProgram::UniformLocation(const char* uniformName) const
{
    return glGetUniformLocation(program.name(), uniformName);
}

} // namespace Engine
