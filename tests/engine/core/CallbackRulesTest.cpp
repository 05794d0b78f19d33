// The rule that callbacks kept for later are owner-bound, checked over the
// source tree: a service that stores a bare `std::function` (which any
// lambda, with any raw capture, converts to) is how a scene's ended object
// gets called back. Functions that are called before the call that took
// them returns, and registries of code, may stay plain functions; each such
// place is listed here with its reason.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A macro supplies the project folder, and the list's keys are paths relative to its src folder,
// so moving a listed file means changing its key too.
const std::filesystem::path SourceRoot = std::filesystem::path(CUBERUN_SOURCE_DIR) / "src";

// The files that may name `std::function`, and why.
const std::map<std::string, std::string> PlainFunctionPlaces = {
    {"engine/core/Callback.h", "the owner-bound callback is built on it"},
    {"engine/core/Log.h", "log sinks, installed for the process"},
    {"engine/core/SceneRegistry.h", "scene builders, a registry of code"},
    {"engine/core/Template.h", "template builders, a registry of code"},
    {"engine/core/Task.h", "wait predicates, asked by the task that holds them"},
    {"engine/core/World.h", "the frame-start and render hooks the application installs"},
    {"engine/core/World.cpp", "the frame-start hooks"},
    {"engine/platform/SdlPlatform.h", "the pause notice the application installs"},
    {"engine/render/GlMeshPass.h", "the texture binder, called while the pass draws"},
    {"engine/render/LogFunction.h", "the renderer's log sink"},
    {"engine/render/Renderer.h", "native overlays, drawn by the end of the frame that queued them"},
    {"engine/render/Renderer.cpp", "native overlays, drawn by the end of the frame that queued them"},
    {"engine/tween/Tweener.h", "a tween's own setter, which dies with the tween"},
    {"engine/ads/AdNetwork.h", "the simulated network's own queued events"},
    {"engine/ads/AdNetwork.cpp", "the simulated network's own queued events"},
    {"engine/ads/AdNetworkState.h", "the simulated network's own queued events"},
    {"framework/core/format/StringFormat.h", "the formatter's log sink"},
    {"framework/data/MasterRegistry.h", "table factories, a registry of code"},
    {"framework/data/ModelBase.h", "field accessors, called while a record is read or written"},
    {"framework/data/tiled/TiledData.h", "the text source, asked while a map is read"},
    {"framework/data/tiled/TiledLog.h", "the map reader's log sink"},
    {"framework/native/LobiManager.h", "the dialog opener, called before ShowInputDialog returns"},
    {"framework/scene/SceneBase.h", "the game's start-up steps, installed once"},
    {"framework/server/ProgressData.h", "the clock, asked while a timer is read"},
    {"game/layouts/hud/HudArt.cpp", "a distance function, called while a picture is drawn"},
    {"game/ui/collection/InventoryDialog.h", "the thumbnail source, asked while the list is built"},
    {"game/ui/menu/MenuContainer.h", "the recorder's stop, a hook the game installs"},
    {"game/ui/menu/MenuContainer.cpp", "the recorder's stop, a hook the game installs"},
    {"game/ui/menu/MenuDialog.h", "the product grant, a hook the game installs"},
    {"game/ui/menu/MenuDialog.cpp", "the product grant, a hook the game installs"},
};

// Binary mode keeps the bytes as they are on disk, with no line-end translation. A file that
// cannot be opened yields an empty string, which both tests below take as text with no match.
std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares the tree with the list in both directions: a file that names the type but is not listed
// fails, and so does a listed file that no longer names it.
TEST(CallbackRules, OnlyTheListedPlacesKeepPlainFunctions)
{
    std::vector<std::string> offenders;
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot)) {
        const auto extension = entry.path().extension();
        // Folders and other file types are skipped, so a source file with another extension, such
        // as .hpp or .mm, would not be looked at here.
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        // generic_string writes forward slashes on every platform, as the keys do. The native form
        // on Windows uses backslashes, and no nested path would be found in the list.
        const std::string relative = entry.path().lexically_relative(SourceRoot).generic_string();
        // This is a text search, not a parse: the name in a comment or a string counts as much as
        // a stored member, while a type alias declared elsewhere does not show.
        if (Read(entry.path()).find("std::function") == std::string::npos) {
            continue;
        }
        found.push_back(relative);
        if (!PlainFunctionPlaces.contains(relative)) {
            offenders.push_back(relative);
        }
    }
    // Stops here when nothing matched, since a tree without sources would otherwise report each
    // listed place as outdated and hide the real cause.
    ASSERT_FALSE(found.empty()) << "no source read from " << SourceRoot;
    EXPECT_TRUE(offenders.empty()) << "a callback kept for later is an Engine::Callback (bound to an owner, or "
                                      "Engine::Unowned on purpose); a plain function is listed here with its "
                                      "reason. Not listed: "
                                   << ::testing::PrintToString(offenders);
    // Files are the unit: one remaining use keeps an entry valid, and a second use added to a
    // listed file passes without a new reason.
    for (const auto& [place, reason] : PlainFunctionPlaces) {
        EXPECT_NE(std::find(found.begin(), found.end(), place), found.end())
            << place << " no longer keeps a plain function (" << reason << "): take it off the list";
    }
}

// The guards written by hand before the owner-bound callback, which checked
// a weak handle inside each lambda, do not come back.
TEST(CallbackRules, NoHandWrittenGuardsAroundCallbacks)
{
    // Plain substrings, matched letter for letter: `self(this)` hits `Ref<Foo> self(this)`
    // whatever Foo is, but not `self( this )`.
    const std::vector<std::string> patterns
        = {"self(this)", "WhileAlive(", "Ref<GameScene> self", "> self = Engine::Ref<"};
    std::vector<std::string> offenders;
    // No extension filter here, unlike the test above: all regular files under the folder are
    // read, whatever their type.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceRoot)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string text = Read(entry.path());
        for (const std::string& pattern : patterns) {
            if (text.find(pattern) != std::string::npos) {
                offenders.push_back(entry.path().lexically_relative(SourceRoot).generic_string() + ": " + pattern);
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

} // namespace
