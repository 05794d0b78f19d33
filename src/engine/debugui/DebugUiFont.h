#pragma once

#include <imgui.h>

#include "engine/render/Texture.h"

namespace Engine {

/// The debug interface's fonts: the system's Noto Sans CJK (Japanese face)
/// at the sizes the debug screens use, in one atlas shared by every world's
/// interface. Built on first use (a tenth of a second), never in a process
/// that shows no debug interface.
class DebugUiFont final {
public:
    DebugUiFont() = delete;

    /// The shared atlas, built.
    static ImFontAtlas& Atlas();
    /// The font nearest to `pixelSize` of those built (12, 16 and 20).
    static ImFont* ForSize(int pixelSize);
    /// The atlas as a texture, for renderers that draw the interface's
    /// triangles themselves.
    static const Texture& AtlasTexture();
};

} // namespace Engine
