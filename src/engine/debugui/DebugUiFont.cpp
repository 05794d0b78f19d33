/*
 * Reads the default font file once, bakes it at three pixel sizes into a single ImGui atlas and
 * keeps an RGBA copy of the result in a texture. The accessors all go through one function-local
 * static, so whichever is called first does the whole build and later calls return parts of the
 * same object. When no font data can be read, ImGui's built-in font fills the same slots, so a
 * lookup by size still finds one.
 */
#include "engine/debugui/DebugUiFont.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

#include <imgui_freetype.h>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace Engine {

namespace {

constexpr std::array<int, 3> Sizes{12, 16, 20};

struct Fonts {
    ImFontAtlas atlas;
    // Owned by the atlas; each entry matches the same index in Sizes.
    std::array<ImFont*, Sizes.size()> bySize{};
    Texture texture;

    Fonts()
    {
        // The collection holds the Japanese, Korean and Chinese faces; the
        // debug screens' texts and the log are Japanese and Latin.
        std::vector<char> file;
        const std::filesystem::path path = Font::DefaultFontFile();
        if (!path.empty()) {
            std::ifstream in(path, std::ios::binary);
            file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // Has to be chosen before the atlas is built, which the pixel request below triggers.
        atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
        for (std::size_t i = 0; i < Sizes.size(); ++i) {
            if (file.empty()) {
                ImFontConfig config;
                config.SizePixels = static_cast<float>(Sizes[i]);
                bySize[i] = atlas.AddFontDefault(&config);
                continue;
            }
            ImFontConfig config;
            config.FontNo = 0;
            // The atlas reads the file's bytes while it builds and drops
            // them after; they stay ours.
            config.FontDataOwnedByAtlas = false;
            bySize[i] = atlas.AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()),
                static_cast<float>(Sizes[i]), &config, atlas.GetGlyphRangesJapanese());
        }
        if (file.empty()) {
            Log::Warning("Debug interface: the Noto Sans CJK font is not installed; Japanese texts show as boxes");
        }
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        // Builds the atlas. The pixels stay the atlas's property, so the texture gets its own
        // copy, four bytes per pixel.
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        texture.SetPixels(
            width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4));
        // Drops the atlas's pointers into the file buffer, which dies with this constructor.
        atlas.ClearInputData();
    }
};

Fonts& _Fonts()
{
    static Fonts fonts;
    return fonts;
}

} // namespace

ImFontAtlas& DebugUiFont::Atlas()
{
    return _Fonts().atlas;
}

ImFont* DebugUiFont::ForSize(int pixelSize)
{
    Fonts& fonts = _Fonts();
    std::size_t best = 0;
    // The strict comparison leaves a tie with the smaller size: 14 is 2 away from both 12 and 16
    // and gives 12. Anything above 20 gives 20.
    for (std::size_t i = 1; i < Sizes.size(); ++i) {
        if (std::abs(Sizes[i] - pixelSize) < std::abs(Sizes[best] - pixelSize)) {
            best = i;
        }
    }
    return fonts.bySize[best];
}

const Texture& DebugUiFont::AtlasTexture()
{
    return _Fonts().texture;
}

} // namespace Engine
