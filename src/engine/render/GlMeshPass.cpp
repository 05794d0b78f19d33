/*
 * Draws lists of instanced meshes with depth testing into a framebuffer that Create has given a
 * depth texture. Draw uploads all instances of a view once, then for each batch lets _BindMesh set
 * the per-vertex attributes, points the per-instance ones at the batch's range and issues one draw
 * call. Vertex buffers hang on the meshes as MeshHandle objects and are reused until the mesh's
 * revision changes. Attribute numbers and offsets set in C++ must match the layout locations in
 * the vertex shader.
 */
#include "engine/render/GlMeshPass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

// Locations 0 to 2 advance per vertex, 3 to 8 per instance. uvRect holds an offset in xy and a
// size in zw: with (0.5, 0, 0.5, 1) a texCoord of (0, 0) samples at (0.5, 0) and (1, 1) at (1, 1).
// fragDepth is view-space z, not window depth, and fog grows with it.
constexpr const char* MeshVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texCoord;
layout(location = 3) in vec4 model0;
layout(location = 4) in vec4 model1;
layout(location = 5) in vec4 model2;
layout(location = 6) in vec4 model3;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec4 uvRect;
uniform mat4 viewProjection;
uniform mat4 view;
out vec2 fragTexCoord;
out vec4 fragColor;
out vec3 fragNormal;
out float fragDepth;
void main()
{
    mat4 model = mat4(model0, model1, model2, model3);
    vec4 world = model * vec4(position, 1.0);
    gl_Position = viewProjection * world;
    // Boxes of the runner are scaled unevenly; the inverse transpose keeps
    // their normals perpendicular to the faces.
    fragNormal = transpose(inverse(mat3(model))) * normal;
    fragTexCoord = uvRect.xy + texCoord * uvRect.zw;
    fragColor = instanceColor;
    fragDepth = (view * world).z;
}
)";

// towardsLight must arrive with unit length, as it is not normalised here. Fog is mixed in after
// lighting, so full fog gives exactly fogColor, and alpha stays as it was. With fogRange (10, 30)
// a depth of 15 gives an amount of 0.25; the lower bound of 0.001 prevents a division by zero when
// both ends are equal.
constexpr const char* MeshFragmentShader = R"(#version 330 core
in vec2 fragTexCoord;
in vec4 fragColor;
in vec3 fragNormal;
in float fragDepth;
uniform sampler2D mainTexture;
uniform vec3 towardsLight;
uniform vec3 lightColor;
uniform vec3 ambientColor;
uniform vec3 fogColor;
uniform vec2 fogRange;
uniform int lit;
uniform int fog;
out vec4 outColor;
void main()
{
    vec4 color = texture(mainTexture, fragTexCoord) * fragColor;
    // Nothing invisible may hide what lies behind it in the depth buffer
    // (cubes fading in start fully transparent).
    if (color.a < 0.004) {
        discard;
    }
    if (lit != 0) {
        float diffuse = max(dot(normalize(fragNormal), towardsLight), 0.0);
        color.rgb *= ambientColor + lightColor * diffuse;
    }
    if (fog != 0) {
        float amount = clamp((fragDepth - fogRange.x) / max(fogRange.y - fogRange.x, 0.001), 0.0, 1.0);
        color.rgb = mix(color.rgb, fogColor, amount);
    }
    outColor = color;
}
)";

constexpr GLsizei InstanceStride = sizeof(SceneDrawList::Instance);
// Matrix, colour and texture window, floats in this order.
static_assert(sizeof(SceneDrawList::Instance) == (16 + 4 + 4) * sizeof(float));
constexpr std::size_t ColorOffset = 16 * sizeof(float);
constexpr std::size_t UvRectOffset = 20 * sizeof(float);

// While a buffer is bound to GL_ARRAY_BUFFER, glVertexAttribPointer takes its pointer argument as
// a byte offset into that buffer.
void* _Offset(std::size_t bytes)
{
    return reinterpret_cast<void*>(bytes);
}

} // namespace

/// The GPU copy of one mesh, made by one pass.
class GlMeshPass::MeshHandle final : public Mesh::Handle {
public:
    MeshHandle(std::weak_ptr<int> owner, GlObject buffer)
        : owner(std::move(owner))
        , buffer(std::move(buffer))
    {
    }
    MeshHandle(const MeshHandle&) = delete;
    MeshHandle& operator=(const MeshHandle&) = delete;
    MeshHandle(MeshHandle&&) = delete;
    MeshHandle& operator=(MeshHandle&&) = delete;
    // Members are destroyed after this body, so a buffer abandoned here is skipped by GlObject's
    // destructor. While the pass lives, the buffer is deleted normally and the context must be
    // current.
    ~MeshHandle() override
    {
        if (owner.expired()) {
            buffer.Abandon();
        }
    }

    bool OwnedBy(const std::shared_ptr<int>& token) const { return owner.lock() == token; }

    // Weak on purpose of the expiry test: a shared pointer would keep the token alive and
    // expired() could not become true.
    std::weak_ptr<int> owner;
    GlObject buffer;
    // Mesh revision held by the buffer. _BindMesh uploads only on a difference, so a mesh must
    // report something other than 0 to get its first upload.
    std::uint64_t revision = 0;
};

std::unique_ptr<GlMeshPass> GlMeshPass::Create(GLuint framebuffer, int width, int height, const LogFunction& log)
{
    std::optional<GlProgram> built = GlProgram::Build("SceneMesh", MeshVertexShader, MeshFragmentShader, log);
    if (!built) {
        return nullptr;
    }
    std::unique_ptr<GlMeshPass> pass(new GlMeshPass(std::move(*built)));
    pass->vertexArray = GlObject::Generate(GlObject::Kind::VertexArray);
    pass->instanceBuffer = GlObject::Generate(GlObject::Kind::Buffer);

    pass->depthTarget = GlObject::Generate(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, pass->depthTarget.name());
    glTexImage2D(
        GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // The default minifying filter expects mipmaps, and this texture has level 0 only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, pass->depthTarget.name(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Returning null destroys the pass, and its GlObject members delete what was made so far.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log(LogLevel::Error,
            "GL renderer: the framebuffer is incomplete with a depth buffer (status " + std::to_string(status) + ")");
        return nullptr;
    }
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log(LogLevel::Error, "GL renderer: setting up the 3D pass failed with GL error " + std::to_string(error));
        return nullptr;
    }
    return pass;
}

GlMeshPass::GlMeshPass(GlProgram linked)
    : program(std::move(linked))
{
    // Locations stay fixed after linking, so one lookup is enough. A name that does not match the
    // shader gives -1, and glUniform calls silently ignore that location.
    viewProjectionLocation = program.UniformLocation("viewProjection");
    viewLocation = program.UniformLocation("view");
    textureLocation = program.UniformLocation("mainTexture");
    towardsLightLocation = program.UniformLocation("towardsLight");
    lightColorLocation = program.UniformLocation("lightColor");
    ambientColorLocation = program.UniformLocation("ambientColor");
    fogColorLocation = program.UniformLocation("fogColor");
    fogRangeLocation = program.UniformLocation("fogRange");
    litLocation = program.UniformLocation("lit");
    fogLocation = program.UniformLocation("fog");
}

GlMeshPass::~GlMeshPass() = default;

// Records the mesh's attributes in the vertex array that is bound now, so the caller must bind its
// own first. A mesh drawn in turn by two passes is uploaded again at each switch, because each
// replaces the other's handle.
void GlMeshPass::_BindMesh(const Mesh& mesh)
{
    // The cast gives null both for a mesh without a handle and for a handle of another type.
    auto* handle = dynamic_cast<MeshHandle*>(mesh.handle.get());
    if (handle == nullptr || !handle->OwnedBy(lifeToken)) {
        auto made = std::make_unique<MeshHandle>(lifeToken, GlObject::Generate(GlObject::Kind::Buffer));
        handle = made.get();
        mesh.handle = std::move(made);
    }
    glBindBuffer(GL_ARRAY_BUFFER, handle->buffer.name());
    // glBufferData replaces the whole store, so the vertex count may differ between revisions.
    if (handle->revision != mesh.revision()) {
        const auto& vertices = mesh.vertices();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Mesh::Vertex)), vertices.data(),
            GL_STATIC_DRAW);
        handle->revision = mesh.revision();
        ++uploads;
    }
    // Eight floats make 32 bytes: position at 0, normal at 12, texture coordinate at 24.
    constexpr GLsizei Stride = sizeof(Mesh::Vertex);
    static_assert(sizeof(Mesh::Vertex) == 8 * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Stride, _Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, Stride, _Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, Stride, _Offset(6 * sizeof(float)));
}

// Batches are drawn in list order without sorting, so a blended batch must come after whatever
// should show through it.
void GlMeshPass::Draw(const SceneDrawList& list, const TextureBinder& bindTexture)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear obeys the depth mask; with writing off, the old depth values would survive the
    // clear.
    glDepthMask(GL_TRUE);
    if (list.clearColorBuffer) {
        const Color& c = list.clearColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Keeps the colours already in the target but drops their depth, so this view is drawn
        // over them.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (list.batches().empty()) {
        glDisable(GL_DEPTH_TEST);
        return;
    }

    glUseProgram(program.name());
    const Matrix4 viewProjection = list.projection * list.view;
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(viewLocation, 1, GL_FALSE, glm::value_ptr(list.view));
    glUniform1i(textureLocation, 0);
    const SceneLighting& light = list.lighting;
    // The shader needs the direction to the light, the reverse of the light's own: (0, -2, 0)
    // becomes (0, 1, 0). A zero vector cannot be normalised and falls back to straight up.
    const Vector3 towards = glm::length(light.direction) > 0.0f ? -glm::normalize(light.direction) : Vector3(0, 1, 0);
    glUniform3f(towardsLightLocation, towards.x, towards.y, towards.z);
    glUniform3f(lightColorLocation, light.lightColor.r, light.lightColor.g, light.lightColor.b);
    glUniform3f(ambientColorLocation, light.ambientColor.r, light.ambientColor.g, light.ambientColor.b);
    glUniform3f(fogColorLocation, light.fogColor.r, light.fogColor.g, light.fogColor.b);
    glUniform2f(fogRangeLocation, light.fogStart, light.fogEnd);
    glActiveTexture(GL_TEXTURE0);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);

    // All instances of the view go up in one upload; each batch then points
    // the instance attributes at its own range.
    const auto& instances = list.instances();
    glBindVertexArray(vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.name());
    const std::size_t bytes = instances.size() * sizeof(SceneDrawList::Instance);
    // At least doubles when it grows: from 9600 bytes (100 instances), a need for 9696 allocates
    // 19200. Smaller lists reuse the store.
    if (bytes > instanceBufferBytes) {
        instanceBufferBytes = std::max(bytes, instanceBufferBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBufferBytes), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

    for (const SceneDrawList::Batch& batch : list.batches()) {
        _BindMesh(*batch.mesh);
        // _BindMesh leaves the mesh's buffer bound, and glVertexAttribPointer captures whichever
        // buffer is bound, so the instance buffer must come back first.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.name());
        // The draw call has no parameter for a first instance, so the attribute offsets are
        // shifted instead: firstInstance 10 gives a base of 960 bytes.
        const std::size_t base = static_cast<std::size_t>(batch.firstInstance) * sizeof(SceneDrawList::Instance);
        // A mat4 takes four attribute slots, one per column: column 2 goes to location 5 at base +
        // 32. Divisor 1 advances them once per instance instead of once per vertex.
        for (GLuint column = 0; column < 4; ++column) {
            glEnableVertexAttribArray(3 + column);
            glVertexAttribPointer(
                3 + column, 4, GL_FLOAT, GL_FALSE, InstanceStride, _Offset(base + column * 4 * sizeof(float)));
            glVertexAttribDivisor(3 + column, 1);
        }
        glEnableVertexAttribArray(7);
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, InstanceStride, _Offset(base + ColorOffset));
        glVertexAttribDivisor(7, 1);
        glEnableVertexAttribArray(8);
        glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, InstanceStride, _Offset(base + UvRectOffset));
        glVertexAttribDivisor(8, 1);

        if (batch.blended) {
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        if (batch.twoSided) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
        }
        // Such a batch is still tested against depth but hides nothing drawn later. GL state
        // carries over between batches, so each switch is set both ways.
        glDepthMask(batch.depthWrite ? GL_TRUE : GL_FALSE);
        glUniform1i(litLocation, batch.lit ? 1 : 0);
        glUniform1i(fogLocation, batch.fog && light.fogEnabled ? 1 : 0);
        // The binder has to leave the texture bound on unit 0, where mainTexture points; the name
        // it returns is not used here.
        bindTexture(*batch.texture);
        glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.mesh->vertices().size()),
            static_cast<GLsizei>(batch.instanceCount));
    }

    glBindVertexArray(0);
    glUseProgram(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

} // namespace Engine
