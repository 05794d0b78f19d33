#include "game/ui/hud/TelopContainer.h"

#include <utility>

#include "engine/core/Log.h"

namespace Client::Game {

void TelopContainer::Play(Telop telop, Callback onCompleted, const std::string& text, float afterDelay)
{
    const auto index = static_cast<std::size_t>(telop);
    Framework::TextEffectObserver* observer = index < telopList.size() ? telopList[index].Get() : nullptr;
    if (!observer) {
        // A run waits for its telops; a missing one must not stall it.
        Engine::Log::Error("TelopContainer: no telop " + std::to_string(index) + " in the layout");
        if (onCompleted) {
            onCompleted();
        }
        return;
    }
    if (!text.empty()) {
        observer->SetText(text);
    }
    observer->Play(std::move(onCompleted), afterDelay);
}

} // namespace Client::Game
