#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

TEST(TextureTests, WhiteIsOneSharedFourByFourOpaqueWhite)
{
    const auto& white = Texture::White();
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white.get(), Texture::White().get());
    EXPECT_EQ(white->width(), 4);
    EXPECT_EQ(white->height(), 4);
    ASSERT_EQ(white->pixels().size(), 4u * 4u * 4u);
    for (std::uint8_t channel : white->pixels()) {
        EXPECT_EQ(channel, 255);
    }
}

TEST(TextureTests, SetPixelsChecksTheSizeAndBumpsTheRevision)
{
    Texture texture(2, 1, Color::Black());
    const std::uint64_t before = texture.revision();

    EXPECT_FALSE(texture.SetPixels(2, 2, std::vector<std::uint8_t>(8, 0))); // needs 16 bytes
    EXPECT_FALSE(texture.SetPixels(-1, 2, {}));
    EXPECT_EQ(texture.revision(), before);
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 1);

    ASSERT_TRUE(texture.SetPixels(1, 2, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GT(texture.revision(), before);
    EXPECT_EQ(texture.width(), 1);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(texture.PixelAt(0, 1)[0], 5);
    // Out-of-range reads clamp to the edge rather than run off the buffer.
    EXPECT_EQ(texture.PixelAt(7, 9)[0], 5);
    EXPECT_EQ(texture.PixelAt(-3, -3)[0], 1);

    EXPECT_TRUE(texture.SetPixels(0, 0, {}));
    EXPECT_EQ(texture.PixelAt(0, 0), nullptr);
}

TEST(TextureTests, AssigningPixelsOverATextureMakesItsGpuCopyStale)
{
    Texture target(1, 1, Color::Black());
    const Texture source(1, 1, Color::White());
    const std::uint64_t before = target.revision();
    target = source;
    // Both started at the same revision; an unchanged number would keep a
    // renderer drawing the old black pixels.
    EXPECT_NE(target.revision(), before);
    EXPECT_EQ(target.PixelAt(0, 0)[0], 255);
}

} // namespace
} // namespace Engine
