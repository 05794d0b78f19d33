/*
 * Implements the CPU-side image: filling, copying, replacing, reading and testing its pixels. The
 * revision number ties these together, since changing the pixels through SetPixels or copy
 * assignment raises it, and both GPU copies and the cached answer of IsUniform are judged stale by
 * comparing against it.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Rounds to nearest after clamping: 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

Texture::Texture(int width, int height, const Color& fill)
    : pixelWidth(std::max(width, 0))
    , pixelHeight(std::max(height, 0))
{
    const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    pixelData.resize(static_cast<std::size_t>(pixelWidth) * static_cast<std::size_t>(pixelHeight) * 4);
    for (std::size_t i = 0; i < pixelData.size(); i += 4) {
        std::copy(rgba, rgba + 4, pixelData.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The handle is left out and starts null, and the uniform check starts over, so the copy works out
// its own answer.
Texture::Texture(const Texture& other)
    : pixelWidth(other.pixelWidth)
    , pixelHeight(other.pixelHeight)
    , pixelData(other.pixelData)
    , pixelRevision(other.pixelRevision)
{
}

Texture& Texture::operator=(const Texture& other)
{
    if (this != &other) {
        pixelWidth = other.pixelWidth;
        pixelHeight = other.pixelHeight;
        pixelData = other.pixelData;
        // The GPU copy held here shows the old pixels; a newer revision makes
        // whichever renderer holds it upload again.
        pixelRevision = std::max(pixelRevision, other.pixelRevision) + 1;
    }
    return *this;
}

const std::shared_ptr<const Texture>& Texture::White()
{
    // Built on the first call and shared by all callers; the const element type keeps them from
    // changing its pixels.
    static const std::shared_ptr<const Texture> white = std::make_shared<const Texture>(4, 4, Color::White());
    return white;
}

bool Texture::SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> rgba)
{
    if (newWidth < 0 || newHeight < 0) {
        return false;
    }
    const std::size_t expected = static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight) * 4;
    // Both checks run before any member changes, so a refused call leaves size, pixels and
    // revision as they were.
    if (rgba.size() != expected) {
        return false;
    }
    pixelWidth = newWidth;
    pixelHeight = newHeight;
    pixelData = std::move(rgba);
    // The existing handle stays in place; the new revision is what marks its contents as old.
    ++pixelRevision;
    return true;
}

const std::uint8_t* Texture::PixelAt(int x, int y) const
{
    if (pixelWidth == 0 || pixelHeight == 0) {
        return nullptr;
    }
    // Coordinates outside the image read the nearest edge pixel: x = -3 reads column 0. The empty
    // case must return first, as the upper bound would be -1.
    const int cx = std::clamp(x, 0, pixelWidth - 1);
    const int cy = std::clamp(y, 0, pixelHeight - 1);
    return pixelData.data()
        + (static_cast<std::size_t>(cy) * static_cast<std::size_t>(pixelWidth) + static_cast<std::size_t>(cx)) * 4;
}

bool Texture::IsUniform() const
{
    // The checked revision starts at 0 and the pixel revision at 1, so the first call always
    // scans. Every later pixel is compared with the first one, stopping at a difference; an empty
    // texture is not uniform.
    if (uniformCheckedRevision != pixelRevision) {
        uniformPixels = !pixelData.empty();
        for (std::size_t i = 4; i < pixelData.size() && uniformPixels; i += 4) {
            uniformPixels = std::equal(
                pixelData.begin(), pixelData.begin() + 4, pixelData.begin() + static_cast<std::ptrdiff_t>(i));
        }
        uniformCheckedRevision = pixelRevision;
    }
    return uniformPixels;
}

} // namespace Engine
