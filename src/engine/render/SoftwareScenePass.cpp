/*
 * Rasterises 3D views into an RGBA byte buffer on the CPU. A frame runs BeginFrame, then Draw for
 * each view, then Finish, which copies the buffer into the picture texture. Colour carries over
 * between views unless a view clears it, while depth restarts with each one. Draw transforms and
 * lights the triangles, _DrawTriangle cuts them at the near plane, and _Rasterise projects what is
 * left and fills pixels. The DrawState handed down holds the settings of the current batch,
 * instance and triangle.
 */
#include "engine/render/SoftwareScenePass.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {

// The cast truncates, so adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128. Clamping comes
// first because converting a float outside the byte's range is undefined.
std::uint8_t _ToByte(float value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Plain scaling with no gamma curve, the reverse of _ToByte: 51 gives 0.2.
float _Linear(std::uint8_t value)
{
    return static_cast<float>(value) / 255.0f;
}

} // namespace

// Sizes below 1 become 1, so the buffers are never empty. They are sized from the members width
// and height, which works because the class declares those two first and members initialise in
// declaration order.
SoftwareScenePass::SoftwareScenePass(int pictureWidth, int pictureHeight)
    : width(std::max(pictureWidth, 1))
    , height(std::max(pictureHeight, 1))
    , color(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0)
    , depth(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), std::numeric_limits<float>::infinity())
    , picture(width, height, Color::Clear())
{
}

void SoftwareScenePass::BeginFrame()
{
    // Depth is not touched here, since Draw resets it for every view.
    std::fill(color.begin(), color.end(), std::uint8_t{0});
    drawn = false;
}

const Texture& SoftwareScenePass::Finish()
{
    // SetPixels takes its bytes by value, so the picture receives a copy and the colour buffer
    // stays allocated for the next frame.
    picture.SetPixels(width, height, color);
    return picture;
}

void SoftwareScenePass::Draw(const SceneDrawList& list)
{
    drawn = true;
    // Depths from different projections cannot be compared, so each view starts with everything
    // infinitely far and draws over earlier views.
    std::fill(depth.begin(), depth.end(), std::numeric_limits<float>::infinity());
    if (list.clearColorBuffer) {
        const std::uint8_t clear[4] = {_ToByte(list.clearColor.r), _ToByte(list.clearColor.g),
            _ToByte(list.clearColor.b), _ToByte(list.clearColor.a)};
        for (std::size_t i = 0; i < color.size(); i += 4) {
            std::copy(clear, clear + 4, color.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const SceneLighting& light = list.lighting;
    // Points from the surface to the light, against the direction of travel. A zero direction
    // cannot be normalised, so the light then comes from straight above.
    const Vector3 towards = glm::length(light.direction) > 0.0f ? -glm::normalize(light.direction) : Vector3(0, 1, 0);
    // Matrices apply right to left: model, then view, then projection.
    const Matrix4 viewProjection = list.projection * list.view;

    for (const SceneDrawList::Batch& batch : list.batches()) {
        // Mesh and texture are dereferenced unchecked here and in _Rasterise; AddBatch has already
        // dropped batches where either is null.
        const auto& vertices = batch.mesh->vertices();
        DrawState state;
        state.texture = batch.texture;
        state.fog = batch.fog && light.fogEnabled;
        state.blended = batch.blended;
        state.depthWrite = batch.depthWrite;
        state.twoSided = batch.twoSided;
        state.lighting = &light;
        for (const SceneDrawList::Instance& instance : list.InstancesOf(batch)) {
            const Matrix4 toClip = viewProjection * instance.model;
            const Matrix4 toView = list.view * instance.model;
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scaling: with a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before
            // it is normalised.
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.model)));
            state.tint = instance.color;
            // Vertices form a plain triangle list without indices; one or two left over at the end
            // are ignored.
            for (std::size_t v = 0; v + 2 < vertices.size(); v += 3) {
                ClipVertex triangle[3];
                for (std::size_t k = 0; k < 3; ++k) {
                    const Mesh::Vertex& source = vertices[v + k];
                    const Vector4 local(source.position, 1.0f);
                    triangle[k].clip = toClip * local;
                    triangle[k].viewDepth = (toView * local).z;
                    // Maps 0..1 into the instance's window: x 0.5 and width 0.25 send u = 1 to
                    // 0.75. With x 0.75 and width -0.25, u runs from 0.75 down to 0.5, which
                    // mirrors the image.
                    triangle[k].uv = Vector2(instance.uvRect.x + source.uv.x * instance.uvRect.width,
                        instance.uvRect.y + source.uv.y * instance.uvRect.height);
                }
                float shade = 1.0f;
                const Color* lightColor = nullptr;
                if (batch.lit) {
                    // The first vertex's normal stands for the whole triangle, giving flat
                    // shading. Faces turned away from the light get 0 and keep only the ambient
                    // part.
                    const Vector3 normal = glm::normalize(normalMatrix * vertices[v].normal);
                    shade = std::max(glm::dot(normal, towards), 0.0f);
                    lightColor = &light.lightColor;
                }
                // May exceed 1: the default red light facing the surface gives 0.42 + 0.72 = 1.14.
                // Nothing is capped until _ToByte writes the pixel.
                state.shade[0] = lightColor ? light.ambientColor.r + lightColor->r * shade : 1.0f;
                state.shade[1] = lightColor ? light.ambientColor.g + lightColor->g * shade : 1.0f;
                state.shade[2] = lightColor ? light.ambientColor.b + lightColor->b * shade : 1.0f;
                _DrawTriangle(triangle, state);
            }
        }
    }
}

// Walks the three edges, keeping corners in front of the plane and adding a cut point wherever an
// edge crosses it. One corner inside leaves a triangle, two leave a quad, so four slots are
// enough. Winding order is preserved, which the culling in _Rasterise depends on.
void SoftwareScenePass::_DrawTriangle(const ClipVertex (&triangle)[3], const DrawState& state)
{
    // Clip against the near plane (z >= -w in clip space); the far plane
    // and the screen edges are left to the depth test and the pixel loop.
    ClipVertex polygon[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const ClipVertex& a = triangle[i];
        const ClipVertex& b = triangle[(i + 1) % 3];
        const float da = a.clip.z + a.clip.w;
        const float db = b.clip.z + b.clip.w;
        if (da >= 0.0f) {
            polygon[count++] = a;
        }
        if ((da >= 0.0f) != (db >= 0.0f)) {
            // Only reached when the two signs differ, so the divisor is not zero. With da = 1 and
            // db = -3, the cut lies at t = 0.25. Interpolating before the divide by w keeps
            // position, uv and depth linear along the edge.
            const float t = da / (da - db);
            ClipVertex cut;
            cut.clip = a.clip + (b.clip - a.clip) * t;
            cut.uv = a.uv + (b.uv - a.uv) * t;
            cut.viewDepth = a.viewDepth + (b.viewDepth - a.viewDepth) * t;
            polygon[count++] = cut;
        }
    }
    if (count < 3) {
        return;
    }
    // The polygon is convex, so a quad splits into two triangles fanned from its first corner.
    const ClipVertex first[3] = {polygon[0], polygon[1], polygon[2]};
    _Rasterise(first, state);
    if (count == 4) {
        const ClipVertex second[3] = {polygon[0], polygon[2], polygon[3]};
        _Rasterise(second, state);
    }
}

void SoftwareScenePass::_Rasterise(const ClipVertex* vertices, const DrawState& state)
{
    struct ScreenVertex {
        float x, y, z, inverseW;
        Vector2 uvOverW;
        float depthOverW;
    };
    ScreenVertex s[3];
    for (int i = 0; i < 3; ++i) {
        const Vector4& c = vertices[i].clip;
        // Guards the division below; written as a negated test so that a NaN w is rejected too.
        if (!(c.w > 1e-6f)) {
            return;
        }
        // After projection, uv and view depth are no longer linear across the screen, but their
        // quotients by w are. These are interpolated instead, and the pixel loop divides 1/w back
        // out.
        const float inverseW = 1.0f / c.w;
        // Rows of the picture run top down; normalised y runs up.
        s[i] = {(c.x * inverseW + 1.0f) * 0.5f * static_cast<float>(width),
            (1.0f - c.y * inverseW) * 0.5f * static_cast<float>(height), c.z * inverseW, inverseW,
            vertices[i].uv * inverseW, vertices[i].viewDepth * inverseW};
    }
    // With rows running down, a face wound counter-clockwise on a y-up
    // screen has a negative signed area here.
    float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
    // For example (0, 0), (0, 10), (10, 0) runs counter-clockwise as seen and gives -100, a front
    // face. Zero area has no interior and would break the division by area below.
    if (area == 0.0f || (area > 0.0f && !state.twoSided)) {
        return;
    }
    if (area > 0.0f) {
        std::swap(s[1], s[2]);
        area = -area;
    }
    // Limits the rows to the picture. Rounding outwards may add a row that covers no pixel centre,
    // which the span test then skips.
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
    const int maxY = std::min(height - 1, static_cast<int>(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
    if (minY > maxY) {
        return;
    }
    // Barycentric weights and every interpolated value are linear in the
    // pixel position: value = dx * x + dy * y + c. Rows walk them by adding
    // dx, and each row only visits the span where all weights are >= 0.
    struct Plane {
        float dx = 0.0f;
        float dy = 0.0f;
        float c = 0.0f;
        float At(float x, float y) const { return dx * x + dy * y + c; }
    };
    const float inverseArea = 1.0f / area;
    Plane weight[3];
    for (int i = 0; i < 3; ++i) {
        // The edge opposite corner i. Dividing by the area makes weight i equal 1 at its own
        // corner and 0 along this edge, so inside the triangle all three are positive whatever the
        // sign of the area.
        const ScreenVertex& a = s[(i + 1) % 3];
        const ScreenVertex& b = s[(i + 2) % 3];
        // edge(a, b, p) = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)
        weight[i].dx = -(b.y - a.y) * inverseArea;
        weight[i].dy = (b.x - a.x) * inverseArea;
        weight[i].c = ((b.y - a.y) * a.x - (b.x - a.x) * a.y) * inverseArea;
    }
    // Blends three corner values by the weights into one plane, so each quantity costs a single
    // addition per pixel. Corner values 0.2, 0.4 and 0.6 give 0.4 at the centroid.
    const auto planeOf = [&](float f0, float f1, float f2) {
        return Plane{weight[0].dx * f0 + weight[1].dx * f1 + weight[2].dx * f2,
            weight[0].dy * f0 + weight[1].dy * f1 + weight[2].dy * f2,
            weight[0].c * f0 + weight[1].c * f1 + weight[2].c * f2};
    };
    const Plane zPlane = planeOf(s[0].z, s[1].z, s[2].z);
    const Plane wPlane = planeOf(s[0].inverseW, s[1].inverseW, s[2].inverseW);
    const Plane uPlane = planeOf(s[0].uvOverW.x, s[1].uvOverW.x, s[2].uvOverW.x);
    const Plane vPlane = planeOf(s[0].uvOverW.y, s[1].uvOverW.y, s[2].uvOverW.y);
    const Plane dPlane = planeOf(s[0].depthOverW, s[1].depthOverW, s[2].depthOverW);

    const Texture& texture = *state.texture;
    const int texWidth = texture.width();
    const int texHeight = texture.height();
    const std::uint8_t* texels = texture.pixels().data();
    const SceneLighting& light = *state.lighting;
    // The lower limit avoids dividing by zero when start and end coincide. With the defaults the
    // span is 26, so a depth of 27 is half fogged.
    const float fogSpan = std::max(light.fogEnd - light.fogStart, 0.001f);
    // Folds the division by 255 into the tint, so a raw texel byte times tint is already on the
    // 0..1 scale. Light does not affect alpha.
    const float tint[4] = {state.tint.r * state.shade[0] / 255.0f, state.tint.g * state.shade[1] / 255.0f,
        state.tint.b * state.shade[2] / 255.0f, state.tint.a / 255.0f};
    // Lets weights fall slightly below zero, so rounding does not drop pixel centres that lie on
    // an edge.
    constexpr float Tolerance = 1e-5f;
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The span of pixel centres where every weight is >= 0.
        float low = 0.5f;
        float high = static_cast<float>(width) - 0.5f;
        bool empty = false;
        for (const Plane& w : weight) {
            const float rest = w.dy * py + w.c;
            if (w.dx > 0.0f) {
                low = std::max(low, (-Tolerance - rest) / w.dx);
            } else if (w.dx < 0.0f) {
                // Dividing by a negative slope flips the inequality, so this edge bounds the span
                // on the right.
                high = std::min(high, (-Tolerance - rest) / w.dx);
            } else if (rest < -Tolerance) {
                // The weight is constant along this row, so the row lies wholly outside this edge.
                empty = true;
            }
        }
        if (empty || low > high) {
            continue;
        }
        // Turns pixel-centre bounds into indices: low 3.2 gives 3 (centre 3.5) and high 7.4 gives
        // 6 (centre 6.5).
        const int x0 = std::max(0, static_cast<int>(std::ceil(low - 0.5f)));
        const int x1 = std::min(width - 1, static_cast<int>(std::floor(high - 0.5f)));
        const float px0 = static_cast<float>(x0) + 0.5f;
        float z = zPlane.At(px0, py);
        float inverseW = wPlane.At(px0, py);
        float uOverW = uPlane.At(px0, py);
        float vOverW = vPlane.At(px0, py);
        float depthOverW = dPlane.At(px0, py);
        std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x0);
        for (int x = x0; x <= x1; ++x, ++at, z += zPlane.dx, inverseW += wPlane.dx, uOverW += uPlane.dx,
                 vOverW += vPlane.dx, depthOverW += dPlane.dx) {
            // Drops pixels past the far plane, hidden ones, and those where 1/w is not positive.
            // The strict comparison means that at equal depth the pixel drawn first stays.
            if (z > 1.0f || !(z < depth[at]) || !(inverseW > 0.0f)) {
                continue;
            }
            const float w = 1.0f / inverseW;
            // The cast truncates and the clamp holds the edge texel instead of wrapping: on a
            // 64-wide texture u = 0.5 picks 32, and u = 1 gives 64, clamped to 63.
            const int tx = std::clamp(static_cast<int>(uOverW * w * static_cast<float>(texWidth)), 0, texWidth - 1);
            const int ty = std::clamp(static_cast<int>(vOverW * w * static_cast<float>(texHeight)), 0, texHeight - 1);
            const std::uint8_t* texel = texels
                + (static_cast<std::size_t>(ty) * static_cast<std::size_t>(texWidth) + static_cast<std::size_t>(tx))
                    * 4;
            float alpha = static_cast<float>(texel[3]) * tint[3];
            // Applies to opaque batches as well, and comes before the depth write, so see-through
            // texels neither colour a pixel nor hide what is drawn later. An alpha byte of 1 with
            // full tint is about 0.0039 and is skipped.
            if (alpha < 0.004f) {
                continue;
            }
            float rgb[3] = {static_cast<float>(texel[0]) * tint[0], static_cast<float>(texel[1]) * tint[1],
                static_cast<float>(texel[2]) * tint[2]};
            if (state.fog) {
                // Uses camera-space depth recovered through w, not the projected z, which is not
                // linear in distance.
                const float amount = std::clamp((depthOverW * w - light.fogStart) / fogSpan, 0.0f, 1.0f);
                rgb[0] += (light.fogColor.r - rgb[0]) * amount;
                rgb[1] += (light.fogColor.g - rgb[1]) * amount;
                rgb[2] += (light.fogColor.b - rgb[2]) * amount;
            }
            std::uint8_t* out = color.data() + at * 4;
            if (state.blended) {
                // A tint alpha above 1 would make the weight of the background negative.
                alpha = std::min(alpha, 1.0f);
                for (int k = 0; k < 3; ++k) {
                    rgb[k] = rgb[k] * alpha + _Linear(out[k]) * (1.0f - alpha);
                }
                // Coverage accumulates: 0.5 drawn over 0.5 gives 0.75.
                alpha = alpha + _Linear(out[3]) * (1.0f - alpha);
            }
            out[0] = _ToByte(rgb[0]);
            out[1] = _ToByte(rgb[1]);
            out[2] = _ToByte(rgb[2]);
            out[3] = _ToByte(alpha);
            if (state.depthWrite) {
                depth[at] = z;
            }
        }
    }
}

} // namespace Engine
