/*
 * Draws the network's ads as flat rects and one generated texture. OnPostRender asks AdNetwork for
 * the banner rect and the full-screen ad, draws what exists and keeps no state of its own. Order
 * matters, as later rects cover earlier ones: the opaque full-screen backdrop hides the banner,
 * and the close button comes last.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/ads/AdNetworkState.h"
#include "engine/app/Gui.h"
#include "engine/core/Screen.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

/// A white cross on transparent ground: the close button's mark.
const Texture& _CrossTexture()
{
    // Built on the first call and reused after that, so the pixel loop runs once.
    static const Texture cross = [] {
        constexpr int size = 32;
        std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Each arm is a band around a diagonal: (10, 12) passes the first test with a
                // difference of 2, (10, 21) the second because x + y is 31. The margin keeps the
                // cross within 6 to 25.
                const bool onDiagonal = std::abs(x - y) <= 2 || std::abs(x + y - (size - 1)) <= 2;
                const bool inMargin = x >= 6 && x < size - 6 && y >= 6 && y < size - 6;
                if (onDiagonal && inMargin) {
                    auto* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
            }
        }
        Texture texture;
        texture.SetPixels(size, size, std::move(rgba));
        return texture;
    }();
    return cross;
}

void _Fill(const RectF& rect, const Color& color)
{
    Gui::DrawTexture(rect, *Texture::White(), color);
}

/// A stand-in creative: a bold panel with bands, so an ad on screen is
/// unmistakable in screenshots.
void _Creative(const RectF& area, const Color& base)
{
    _Fill(area, base);
    // In an area 600 high a band is 100: the pale stripe covers 100 to 160 and the dark block 300
    // to 440.
    const float band = area.height / 6.0f;
    _Fill(RectF{area.x, area.y + band, area.width, band * 0.6f}, Color{1.0f, 1.0f, 1.0f, 0.35f});
    _Fill(RectF{area.x + area.width * 0.1f, area.y + band * 3.0f, area.width * 0.8f, band * 1.4f},
        Color{0.1f, 0.1f, 0.12f, 0.85f});
}

void _Badge(float x, float y)
{
    _Fill(RectF{x, y, 44.0f, 26.0f}, Color{0.98f, 0.78f, 0.16f, 1.0f});
}

void _CloseButton()
{
    const RectF button = AdNetwork::closeButtonRect();
    if (button.width <= 0.0f) {
        return;
    }
    _Fill(button, Color{0.0f, 0.0f, 0.0f, 0.6f});
    Gui::DrawTexture(button, _CrossTexture(), Color::White());
}

} // namespace

void AdOverlay::OnPostRender()
{
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());

    const RectF banner = AdNetwork::bannerRect();
    if (banner.width > 0.0f) {
        _Fill(banner, Color{0.12f, 0.12f, 0.14f, 1.0f});
        _Fill(RectF{banner.x, banner.y, banner.width, 2.0f}, Color{0.5f, 0.5f, 0.55f, 1.0f});
        _Creative(RectF{banner.x + 70.0f, banner.y + 12.0f, banner.width - 90.0f, banner.height - 24.0f},
            Color{0.16f, 0.55f, 0.85f, 1.0f});
        _Badge(banner.x + 12.0f, banner.y + 12.0f);
    }

    const std::string showing = AdNetwork::showingFullScreen();
    if (showing.empty()) {
        return;
    }
    _Fill(RectF{0.0f, 0.0f, width, height}, Color{0.05f, 0.06f, 0.1f, 1.0f});
    const bool rewarded = showing == "rewarded";
    _Creative(RectF{80.0f, 240.0f, width - 160.0f, height - 520.0f},
        rewarded ? Color{0.85f, 0.3f, 0.35f, 1.0f} : Color{0.95f, 0.55f, 0.15f, 1.0f});
    _Badge(24.0f, 44.0f);
    if (rewarded) {
        // The countdown: a bar that empties as the video plays.
        const AdNetworkState& state = AdNetworkState::Get();
        // A video length of 0 would divide by zero below; 1 is used instead, and the bar is then
        // empty.
        const float total = state.config.videoSeconds > 0.0f ? state.config.videoSeconds : 1.0f;
        // With 2 of 5 seconds left this is 0.4, so the bar fills 40% of the track.
        const float left = AdNetwork::videoSecondsLeft() / total;
        const RectF track{80.0f, height - 200.0f, width - 160.0f, 18.0f};
        _Fill(track, Color{1.0f, 1.0f, 1.0f, 0.2f});
        _Fill(RectF{track.x, track.y, track.width * left, track.height}, Color{1.0f, 1.0f, 1.0f, 0.9f});
    }
    _CloseButton();
}

} // namespace Engine
