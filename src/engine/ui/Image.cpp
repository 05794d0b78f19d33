/*
 * Builds the triangles of an image from its sprite, colour and rect. PopulateMesh works out the
 * rect to draw in and the texture window to show, then hands both to the builder for the image
 * type. Local y grows upwards while texture v grows downwards, so the sliced, vertical and radial
 * builders each flip one against the other. Without a sprite or texture the same paths run with a
 * full 0 to 1 window.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The window of the texture the sprite covers (top-left origin), or all of
// a plain white texture.
RectF SpriteUv(const Sprite* sprite)
{
    if (sprite == nullptr || !sprite->texture) {
        return RectF{0.0f, 0.0f, 1.0f, 1.0f};
    }
    return sprite->UvRect();
}

} // namespace

void Image::SetNativeSize()
{
    if (!sprite) {
        return;
    }
    RectTransform& rect = rectTransform();
    // Closing the anchors to one point lets sizeDelta set the whole size. A sprite 64 pixels wide
    // at pixelsPerUnit 2 becomes 32 units wide; the lower bound avoids dividing by zero.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = Vector2(sprite->rect.width, sprite->rect.height) / std::max(pixelsPerUnit, 1e-6f);
}

RectF Image::_DrawRect()
{
    RectF r = rectTransform().rect();
    if (!preserveAspect || !sprite || type == Type::Sliced || sprite->rect.width <= 0.0f
        || sprite->rect.height <= 0.0f) {
        return r;
    }
    // Fit the sprite's proportions inside the rect, centred on the pivot's
    // share of the free room as the rect would be.
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    if (r.height <= 0.0f) {
        return r;
    }
    const float rectAspect = r.width / r.height;
    // A sprite of 200 by 100 in a rect of 100 by 100 has aspect 2 against 1, so the height drops
    // to 50 and y moves up by 25, half the free room.
    if (spriteAspect > rectAspect) {
        const float height = r.width / spriteAspect;
        r.y += (r.height - height) * 0.5f;
        r.height = height;
    } else {
        const float width = r.height * spriteAspect;
        r.x += (r.width - width) * 0.5f;
        r.width = width;
    }
    return r;
}

void Image::PopulateMesh(UiMesh& mesh)
{
    mesh.Clear();
    mesh.SetTexture(sprite ? sprite->texture.get() : nullptr);
    const RectF drawRect = _DrawRect();
    const RectF uv = SpriteUv(sprite.get());
    switch (type) {
    case Type::Simple:
        _Simple(mesh, drawRect, uv);
        break;
    case Type::Sliced:
        _Sliced(mesh, drawRect, uv);
        break;
    case Type::Filled:
        _Filled(mesh, drawRect, uv);
        break;
    }
}

void Image::_Simple(UiMesh& mesh, const RectF& drawRect, const RectF& uv)
{
    mesh.AddQuad(drawRect, uv, color);
}

void Image::_Sliced(UiMesh& mesh, const RectF& drawRect, const RectF& uv)
{
    // Without a border or texture there is nothing to slice, and the image is drawn as one
    // stretched quad.
    const bool hasBorder = border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f;
    if (!sprite || !sprite->texture || !hasBorder) {
        _Simple(mesh, drawRect, uv);
        return;
    }
    const float ppu = std::max(pixelsPerUnit, 1e-6f);
    float left = border.x / ppu;
    float bottom = border.y / ppu;
    float right = border.z / ppu;
    float top = border.w / ppu;
    // A rect smaller than its borders shrinks them alike rather than
    // letting them overlap.
    if (left + right > drawRect.width && left + right > 0.0f) {
        // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the
        // middle column has no width. The texture coordinates below keep the full borders, so the
        // corners are squeezed, not cropped.
        const float k = drawRect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > drawRect.height && bottom + top > 0.0f) {
        const float k = drawRect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const auto texW = static_cast<float>(sprite->texture->width());
    const auto texH = static_cast<float>(sprite->texture->height());
    const float xs[4]
        = {drawRect.x, drawRect.x + left, drawRect.x + drawRect.width - right, drawRect.x + drawRect.width};
    const float ys[4]
        = {drawRect.y, drawRect.y + bottom, drawRect.y + drawRect.height - top, drawRect.y + drawRect.height};
    // Uses the border in texture pixels, not divided by pixelsPerUnit: 16 pixels of a texture 256
    // wide are 0.0625 of it.
    const float us[4] = {uv.x, uv.x + border.x / texW, uv.x + uv.width - border.z / texW, uv.x + uv.width};
    // v grows downwards: the local bottom edge is the window's bottom.
    const float vs[4] = {uv.y + uv.height, uv.y + uv.height - border.y / texH, uv.y + border.w / texH, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const RectF cell{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Rows run from the bottom up while vs falls, so the cell's upper edge, vs[row + 1],
            // is the smaller v and the height stays positive.
            const RectF cellUv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
            mesh.AddQuad(cell, cellUv, color);
        }
    }
}

void Image::_Filled(UiMesh& mesh, const RectF& r, const RectF& uv)
{
    // A NaN would pass through clamp and the test below into the vertices, so a value that is not
    // finite counts as 0 and draws nothing.
    const float amount = std::clamp(std::isfinite(fillAmount) ? fillAmount : 0.0f, 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    if (fillMethod == FillMethod::Horizontal) {
        RectF part = r;
        RectF partUv = uv;
        part.width = r.width * amount;
        partUv.width = uv.width * amount;
        // Cutting the texture window by the same share reveals the sprite without squeezing it. At
        // 0.25 from the right, a rect 200 wide at x = 0 is drawn from 150 to 200 with the last
        // quarter of the window. Other origin values fill from the left.
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
            part.x = r.x + r.width - part.width;
            partUv.x = uv.x + uv.width - partUv.width;
        }
        mesh.AddQuad(part, partUv, color);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        RectF part = r;
        RectF partUv = uv;
        part.height = r.height * amount;
        partUv.height = uv.height * amount;
        if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
            part.y = r.y + r.height - part.height; // the top stays, uv from its top
        } else {
            partUv.y = uv.y + uv.height - partUv.height; // the bottom stays
        }
        mesh.AddQuad(part, partUv, color);
        return;
    }

    // Radial 360: a fan from the centre to the rect's outline, from the
    // origin's direction through the swept angle, with a vertex at every
    // corner passed so that the outline stays the rect's.
    const float startByOrigin[4] = {-Pi / 2.0f, 0.0f, Pi / 2.0f, Pi};
    const float start = startByOrigin[std::clamp(fillOrigin, 0, 3)];
    const float sweep = amount * 2.0f * Pi * (fillClockwise ? -1.0f : 1.0f);
    const Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const float halfW = r.width * 0.5f;
    const float halfH = r.height * 0.5f;
    // Written as a negated test so that NaN is caught too; vertexAt divides by the width and
    // height.
    if (!(halfW > 0.0f) || !(halfH > 0.0f)) {
        return;
    }
    const auto outline = [&](float angle) {
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        // Distances along the ray to the vertical and horizontal sides; the nearer one is where it
        // leaves the rect. The huge value stands in for a side the ray runs almost parallel to.
        const float tx = std::abs(dx) > 1e-6f ? halfW / std::abs(dx) : 1e30f;
        const float ty = std::abs(dy) > 1e-6f ? halfH / std::abs(dy) : 1e30f;
        const float t = std::min(tx, ty);
        return Vector2(centre.x + dx * t, centre.y + dy * t);
    };
    const auto vertexAt = [&](Vector2 p) {
        const float fx = (p.x - r.x) / r.width;
        const float fy = (p.y - r.y) / r.height;
        return UiMesh::Vertex{p, Vector2(uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height), color};
    };
    // Angles along the sweep: the start, every corner strictly inside, the end.
    std::vector<float> angles{start};
    const float cornerAngle = std::atan2(halfH, halfW);
    const float corners[4] = {cornerAngle, Pi - cornerAngle, Pi + cornerAngle, 2.0f * Pi - cornerAngle};
    std::vector<float> passed;
    for (float corner : corners) {
        // Every turn of the corner that falls inside the sweep.
        for (int turn = -2; turn <= 2; ++turn) {
            const float a = corner + static_cast<float>(turn) * 2.0f * Pi;
            const float along = (a - start) / sweep;
            if (along > 1e-6f && along < 1.0f - 1e-6f) {
                passed.push_back(a);
            }
        }
    }
    // Sorting by the share of the sweep gives the right order in both directions. For a square, a
    // quarter clockwise from the top passes the corner at pi/4 halfway, giving the angles pi/2,
    // pi/4, 0 and two triangles.
    std::sort(
        passed.begin(), passed.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.insert(angles.end(), passed.begin(), passed.end());
    angles.push_back(start + sweep);
    const UiMesh::Vertex middle = vertexAt(centre);
    // Neighbouring angles share an outline point, so the fan has no gaps. A full sweep has six
    // angles and five triangles, the last ending where the first began.
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        mesh.AddTriangle(middle, vertexAt(outline(angles[i])), vertexAt(outline(angles[i + 1])));
    }
}

} // namespace Engine
