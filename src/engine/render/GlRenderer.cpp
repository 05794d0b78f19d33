/*
 * Draws a frame into an off-screen texture of the design size and copies it, scaled and
 * letterboxed, to the window. _Render goes through the 3D views first, then the 2D commands in
 * list order, then the native overlays, and ends in _Present; ReadPixels reads the same off-screen
 * frame. _Bind keeps a GPU copy on each Texture and refreshes it when the revision changes, for
 * the 2D commands and the mesh pass alike. The GL context must be current throughout, and Create
 * must succeed before anything is drawn.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/core/Screen.h"
#include "engine/render/Letterbox.h"

namespace Engine {

namespace {

// Maps GUI pixels to clip space and flips y: on a 200 x 100 screen the point (50, 25) becomes
// (-0.5, 0.5).
constexpr const char* QuadVertexShader = R"(#version 330 core
layout(location = 0) in vec2 guiPosition;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 tint;
uniform vec2 screenSize;
out vec2 fragTexCoord;
out vec4 fragTint;
void main()
{
    // GUI space has its origin at the top left with y down.
    vec2 ndc = vec2(guiPosition.x / screenSize.x * 2.0 - 1.0, 1.0 - guiPosition.y / screenSize.y * 2.0);
    gl_Position = vec4(ndc, 0.0, 1.0);
    fragTexCoord = texCoord;
    fragTint = tint;
}
)";

constexpr const char* QuadFragmentShader = R"(#version 330 core
in vec2 fragTexCoord;
in vec4 fragTint;
uniform sampler2D mainTexture;
out vec4 outColor;
void main()
{
    outColor = texture(mainTexture, fragTexCoord) * fragTint;
}
)";

// The field order feeds the three vertex attributes: position, texture coordinate, tint.
struct QuadVertex {
    float x, y, u, v, r, g, b, a;
};

// Two triangles without an index buffer, so two of the four corners are stored twice.
constexpr int VerticesPerQuad = 6;

} // namespace

/// The GPU copy of one texture, made by one renderer.
class GlRenderer::TextureHandle final : public Texture::Handle {
public:
    TextureHandle(std::weak_ptr<int> owner, GlObject glTexture)
        : owner(std::move(owner))
        , glTexture(std::move(glTexture))
    {
    }
    TextureHandle(const TextureHandle&) = delete;
    TextureHandle& operator=(const TextureHandle&) = delete;
    TextureHandle(TextureHandle&&) = delete;
    TextureHandle& operator=(TextureHandle&&) = delete;
    ~TextureHandle() override
    {
        // The context may already be gone with its renderer; it then took the
        // texture storage with it, and a GL call here would be invalid.
        if (owner.expired()) {
            glTexture.Abandon();
        }
    }

    // False for a handle of another renderer and for one whose renderer is gone, because lock()
    // then gives null, which a live token does not equal.
    bool OwnedBy(const std::shared_ptr<int>& token) const { return owner.lock() == token; }

    // Weak, so that a surviving texture does not keep the token alive and hide the renderer's end.
    std::weak_ptr<int> owner;
    GlObject glTexture;
    // Texture revision last uploaded. _Bind compares against it, so a texture needs a revision
    // other than 0 for its first upload.
    std::uint64_t revision = 0;
};

std::unique_ptr<GlRenderer> GlRenderer::Create(RenderSurface* surface, LogFunction log)
{
    if (!log) {
        log = DefaultLogFunction();
    }
    // epoxy gives ten times the major version plus the minor, so 33 is 3.3. An OpenGL ES context
    // is turned away whatever its number, since the shaders are written for desktop GLSL 3.30
    // core.
    const int version = epoxy_gl_version();
    if (version < 33 || epoxy_is_desktop_gl() == 0) {
        log(LogLevel::Error,
            "GL renderer: an OpenGL 3.3 core context is needed, this one is version " + std::to_string(version / 10)
                + "." + std::to_string(version % 10));
        return nullptr;
    }
    std::optional<GlProgram> program = GlProgram::Build("ScreenQuad", QuadVertexShader, QuadFragmentShader, log);
    if (!program) {
        return nullptr;
    }
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(surface, std::move(log), std::move(*program)));
    if (!renderer->_CreateTargets()) {
        return nullptr;
    }
    // Has to follow _CreateTargets, as the pass attaches its depth texture to the framebuffer made
    // there, at the size of the colour target. The local log has been moved from by now, so the
    // renderer's own is used.
    renderer->meshPass
        = GlMeshPass::Create(renderer->framebuffer.name(), Screen::DesignWidth, Screen::DesignHeight, renderer->log);
    if (!renderer->meshPass) {
        return nullptr;
    }
    // glGetString returns null on an error, and appending a null pointer to a std::string is
    // undefined, hence the "?" below.
    const char* glRendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* glVersionName = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    renderer->log(LogLevel::Info,
        std::string("GL renderer: ") + (glRendererName ? glRendererName : "?") + ", "
            + (glVersionName ? glVersionName : "?"));
    return renderer;
}

GlRenderer::GlRenderer(RenderSurface* surface, LogFunction log, GlProgram quadProgram)
    : surface(surface)
    , log(std::move(log))
    , quadProgram(std::move(quadProgram))
{
    // The parameter of the same name has been moved from and hides the member, so this-> is needed
    // to reach the linked program.
    screenSizeLocation = this->quadProgram.UniformLocation("screenSize");
    textureLocation = this->quadProgram.UniformLocation("mainTexture");
}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::_CreateTargets()
{
    vertexArray = GlObject::Generate(GlObject::Kind::VertexArray);
    vertexBuffer = GlObject::Generate(GlObject::Kind::Buffer);
    glBindVertexArray(vertexArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
    // Room for one quad, which each ScreenTexture command overwrites in turn.
    glBufferData(GL_ARRAY_BUFFER, sizeof(QuadVertex) * VerticesPerQuad, nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(
        0, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(
        1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(
        2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(offsetof(QuadVertex, r)));
    glBindVertexArray(0);

    // Same layout as the quad buffer: UiVertex is eight floats in this order.
    static_assert(sizeof(UiVertex) == sizeof(QuadVertex));
    // The buffer gets no storage here; _Render allocates it at the first frame with vertices. The
    // attributes refer to the buffer by name, so later reallocations leave this vertex array
    // valid.
    triangleArray = GlObject::Generate(GlObject::Kind::VertexArray);
    triangleBuffer = GlObject::Generate(GlObject::Kind::Buffer);
    glBindVertexArray(triangleArray.name());
    glBindBuffer(GL_ARRAY_BUFFER, triangleBuffer.name());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(
        2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);

    colorTarget = GlObject::Generate(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, colorTarget.name());
    glTexImage2D(
        GL_TEXTURE_2D, 0, GL_RGBA8, Screen::DesignWidth, Screen::DesignHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);

    framebuffer = GlObject::Generate(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTarget.name(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log(LogLevel::Error,
            "GL renderer: the off-screen framebuffer is incomplete (status " + std::to_string(status) + ")");
        return false;
    }
    // Calls such as glTexImage2D report failure, for example lack of memory, only through the
    // error flag.
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log(LogLevel::Error, "GL renderer: setting up failed with GL error " + std::to_string(error));
        return false;
    }
    return true;
}

// Leaves the texture bound on the active unit, which the callers set to 0. It takes a const
// Texture because the handle is only a cache beside the pixels; a handle made by another renderer
// is replaced and the pixels are uploaded again.
GLuint GlRenderer::_Bind(const Texture& texture)
{
    auto* handle = dynamic_cast<TextureHandle*>(texture.handle.get());
    if (handle == nullptr || !handle->OwnedBy(lifeToken)) {
        auto made = std::make_unique<TextureHandle>(lifeToken, GlObject::Generate(GlObject::Kind::Texture));
        handle = made.get();
        texture.handle = std::move(made);
        glBindTexture(GL_TEXTURE_2D, handle->glTexture.name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Filter and wrap modes are stored in the texture object, so setting them once is enough.
        // Clamping stops linear filtering at the border from mixing in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, handle->glTexture.name());
    }
    if (handle->revision != texture.revision()) {
        // Rows are read without padding: under an alignment of 8, a row of 3 pixels (12 bytes)
        // would be taken as 16.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
            texture.pixels().data());
        handle->revision = texture.revision();
        ++uploads;
    }
    return handle->glTexture.name();
}

void GlRenderer::_Render(const Color& clear, const std::vector<DrawCommand>& commands)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glViewport(0, 0, Screen::DesignWidth, Screen::DesignHeight);
    // The scissor test also limits glClear, so a clip left on would keep part of the previous
    // frame.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const SceneDrawList* view : _SceneViews()) {
        meshPass->Draw(*view, [this](const Texture& texture) { return _Bind(texture); });
    }

    // Comes after the views because meshPass->Draw leaves blending off and unbinds its program.
    // The alpha channel uses GL_ONE as source factor so that coverage adds up: alpha 0.5 over 0
    // stores 0.5, not 0.25.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(quadProgram.name());
    glUniform2f(screenSizeLocation, static_cast<float>(Screen::DesignWidth), static_cast<float>(Screen::DesignHeight));
    glUniform1i(textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);

    // The vertices of all triangle commands go up together; each command then draws its own range,
    // starting at firstVertex.
    const std::vector<UiVertex>& frameVertices = _Vertices();
    if (!frameVertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, triangleBuffer.name());
        const std::size_t bytes = frameVertices.size() * sizeof(UiVertex);
        if (bytes > triangleBufferBytes) {
            // Grow with room to spare so a busy screen does not reallocate
            // every frame.
            triangleBufferBytes = std::max(bytes, triangleBufferBytes * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangleBufferBytes), nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frameVertices.data());
    }

    for (const DrawCommand& command : commands) {
        switch (command.kind) {
        case DrawCommand::Kind::Triangles:
            _DrawTriangles(command);
            break;
        case DrawCommand::Kind::ScreenTexture: {
            // Bound for each command, since a triangle command in between switches the vertex
            // array. The buffer needs its own bind, because a vertex array does not store the
            // GL_ARRAY_BUFFER binding that glBufferSubData writes to.
            glBindVertexArray(vertexArray.name());
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.name());
            _Bind(*command.texture);
            const RectF& r = command.guiRect;
            const Color& c = command.tint;
            const float left = r.x;
            const float top = r.y;
            const float right = r.x + r.width;
            const float bottom = r.y + r.height;
            // Texture rows run top to bottom like GUI space, so v = 0 is the top.
            const std::array<QuadVertex, VerticesPerQuad> quad = {{
                {left, top, 0.0f, 0.0f, c.r, c.g, c.b, c.a},
                {left, bottom, 0.0f, 1.0f, c.r, c.g, c.b, c.a},
                {right, bottom, 1.0f, 1.0f, c.r, c.g, c.b, c.a},
                {left, top, 0.0f, 0.0f, c.r, c.g, c.b, c.a},
                {right, bottom, 1.0f, 1.0f, c.r, c.g, c.b, c.a},
                {right, top, 1.0f, 0.0f, c.r, c.g, c.b, c.a},
            }};
            // GL runs commands in order, so quads already issued from this buffer still draw with
            // their earlier contents.
            glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(quad), quad.data());
            glDrawArrays(GL_TRIANGLES, 0, VerticesPerQuad);
            break;
        }
        }
    }

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    for (const auto& overlay : _NativeOverlays()) {
        // Set again for each overlay, as the one before may have changed the viewport.
        glViewport(0, 0, Screen::DesignWidth, Screen::DesignHeight);
        overlay();
    }
    // An overlay may leave other bindings, blending or clipping behind; a scissor box still on
    // would cut the clear and the blit in _Present.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Set before presenting, and also without a surface: ReadPixels needs only the off-screen
    // frame.
    hasFrame = true;
    _Present();
}

void GlRenderer::_DrawTriangles(const DrawCommand& command)
{
    if (command.clipped) {
        // The software renderer keeps pixels whose centres lie inside the
        // clip; the scissor box of those same whole pixels matches it.
        const RectF& c = command.clipRect;
        // Gives the first pixel whose centre is at or past the edge: 10.5 gives 10, 10.6 gives 11.
        // Used for both ends, it makes a half-open range, so two clips that share an edge share no
        // pixel. The first clamp keeps huge values inside the int range before the cast; the
        // second limits the result to the screen.
        const auto firstCovered = [](float edge, int limit) {
            const float clamped = std::clamp(edge, -1.0f, static_cast<float>(limit) + 1.0f);
            return std::clamp(static_cast<int>(std::ceil(clamped - 0.5f)), 0, limit);
        };
        const int x0 = firstCovered(c.x, Screen::DesignWidth);
        const int x1 = firstCovered(c.x + c.width, Screen::DesignWidth);
        const int y0 = firstCovered(c.y, Screen::DesignHeight);
        const int y1 = firstCovered(c.y + c.height, Screen::DesignHeight);
        // A clip that is empty, inverted or off screen covers no pixel centre. Returning here also
        // keeps negative sizes from glScissor, which rejects them.
        if (x0 >= x1 || y0 >= y1) {
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        // GUI rows run top down, GL's bottom up.
        glScissor(x0, Screen::DesignHeight - y1, x1 - x0, y1 - y0);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(triangleArray.name());
    _Bind(*command.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(command.firstVertex), static_cast<GLsizei>(command.vertexCount));
    // Switched off again so that this clip does not cut a ScreenTexture command that follows.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::_Present()
{
    // Without a surface the frame stays off screen, where ReadPixels can still fetch it.
    if (surface == nullptr) {
        return;
    }
    const glm::ivec2 size = surface->DrawableSize();
    const Letterbox letterbox(size.x, size.y);
    const Letterbox::Viewport& view = letterbox.viewport();
    const int viewBottom = letterbox.viewportYFromBottom();

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, letterbox.windowWidth(), letterbox.windowHeight());
    // The clear covers the whole window, not just the picture, which makes the bars around it
    // black.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.name());
    // Scales the frame into the letterbox rectangle. Both sides count rows from the bottom, so no
    // flip is needed, but the y position has to be the one measured from the bottom.
    glBlitFramebuffer(0, 0, Screen::DesignWidth, Screen::DesignHeight, view.x, viewBottom, view.x + view.width,
        viewBottom + view.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    surface->Present();
}

// Gives the last rendered frame at design size, whatever the window measures. On failure the
// caller's buffer and sizes are left unchanged, because they are written only after the read has
// succeeded.
bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    if (!hasFrame) {
        return false;
    }
    constexpr std::size_t RowBytes = static_cast<std::size_t>(Screen::DesignWidth) * 4;
    std::vector<std::uint8_t> bottomUp(RowBytes * Screen::DesignHeight);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.name());
    // Makes GL write rows without padding, as the row size computed above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Screen::DesignWidth, Screen::DesignHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        log(LogLevel::Error, "GL renderer: reading the frame back failed with GL error " + std::to_string(error));
        return false;
    }
    // GL rows start at the bottom; callers get rows top to bottom.
    rgba.resize(bottomUp.size());
    // With a height of 100, output row 0 comes from GL row 99 and output row 99 from GL row 0.
    for (int row = 0; row < Screen::DesignHeight; ++row) {
        std::memcpy(rgba.data() + static_cast<std::size_t>(row) * RowBytes,
            bottomUp.data() + static_cast<std::size_t>(Screen::DesignHeight - 1 - row) * RowBytes, RowBytes);
    }
    width = Screen::DesignWidth;
    height = Screen::DesignHeight;
    return true;
}

} // namespace Engine
