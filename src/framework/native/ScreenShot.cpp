/*
 * Takes a screenshot as a task spread over several frames. The caller's first callback changes the
 * screen, the task waits until the renderer has counted a further frame, and then the picture is
 * saved. Failures are only logged, so control reaches the closing callback on each path.
 */
#include "framework/native/ScreenShot.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/app/Gui.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"

namespace Client::Framework {

void ScreenShot::Awake()
{
    // With no live instance, or when this is the live one, the component stays.
    if (ScreenShot* live = LiveInstance(); live && live != this) {
        Engine::GameObject::DestroyComponent(*this);
    }
}

void ScreenShot::Capture(const std::string& file, BeforeCapture beforeFunc, AfterCapture afterFunc)
{
    StartTask(_Capture(file, std::move(beforeFunc), std::move(afterFunc)));
}

Engine::Task ScreenShot::_Capture(std::string file, BeforeCapture beforeFunc, AfterCapture afterFunc)
{
    if (beforeFunc) {
        beforeFunc();
    }
    // Wait for the end of a frame drawn after beforeFunc, so the picture
    // shows what it changed (a capture asked for before the first frame
    // waits for that frame to be drawn).
    const std::uint64_t askedAt = Engine::Gui::target() ? Engine::Gui::target()->frameCount() : 0;
    co_await Engine::NextFrame();
    // If the count was 10 when asked, this waits for 11. A missing renderer ends the wait, which
    // otherwise could not finish.
    co_await Engine::Until(
        [askedAt] { return !Engine::Gui::target() || Engine::Gui::target()->frameCount() > askedAt; });
    const std::optional<std::filesystem::path> target = Engine::DataFolder::Resolve(file);
    Engine::Renderer* renderer = Engine::Gui::target();
    if (!target) {
        Engine::Log::Warning("ScreenShot: the file " + file + " is not inside the data folder");
    } else if (!renderer) {
        Engine::Log::Warning("ScreenShot: nothing is drawn, so " + file + " was not written");
    } else {
        // An error here needs no handling of its own: if the folder is missing, `SavePng` fails
        // and that is logged.
        std::error_code ignored;
        std::filesystem::create_directories(target->parent_path(), ignored);
        if (!renderer->SavePng(*target)) {
            Engine::Log::Warning("ScreenShot: " + file + " could not be written");
        }
    }
    co_await Engine::NextFrame();
    co_await Engine::Seconds(0.3f);
    if (afterFunc) {
        afterFunc(file);
    }
}

} // namespace Client::Framework
