#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/render/GlObject.h"
#include "engine/render/GlProgram.h"
#include "engine/render/LogFunction.h"
#include "engine/render/SceneDrawList.h"

namespace Engine {

/// The GL renderer's 3D pass: draws scene views into its off-screen
/// framebuffer with a depth buffer, each batch as one instanced draw call
/// (per-instance model matrix, colour and texture window), lit by one
/// directional light plus ambient and faded into linear fog.
///
/// Needs the renderer's GL context to be current for its whole life.
class GlMeshPass final {
public:
    /// Gives the GL name of a texture, uploading it when needed.
    using TextureBinder = std::function<GLuint(const Texture&)>;

    /// Builds the pass and attaches a depth buffer of `width` x `height` to
    /// `framebuffer`. Null (with the reason logged) when the shaders do not
    /// build or the framebuffer is incomplete with the depth buffer.
    static std::unique_ptr<GlMeshPass> Create(GLuint framebuffer, int width, int height, const LogFunction& log);

    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;
    GlMeshPass(GlMeshPass&&) = delete;
    GlMeshPass& operator=(GlMeshPass&&) = delete;
    ~GlMeshPass();

    /// Draws one view into the bound framebuffer (clearing it as the view
    /// asks) and leaves depth testing, culling and blending off afterwards.
    void Draw(const SceneDrawList& list, const TextureBinder& bindTexture);

    /// Mesh uploads done so far (first uses and revision changes).
    std::uint64_t meshUploadCount() const { return uploads; }

private:
    class MeshHandle;

    explicit GlMeshPass(GlProgram program);
    void _BindMesh(const Mesh& mesh);

    GlProgram program;
    GLint viewProjectionLocation = -1;
    GLint viewLocation = -1;
    GLint textureLocation = -1;
    GLint towardsLightLocation = -1;
    GLint lightColorLocation = -1;
    GLint ambientColorLocation = -1;
    GLint fogColorLocation = -1;
    GLint fogRangeLocation = -1;
    GLint litLocation = -1;
    GLint fogLocation = -1;
    GlObject vertexArray;
    GlObject instanceBuffer;
    std::size_t instanceBufferBytes = 0;
    GlObject depthTarget;
    /// Mesh handles check it, as texture handles do, so a mesh outliving
    /// this pass never calls GL after the pass has gone.
    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
    std::uint64_t uploads = 0;
};

} // namespace Engine
