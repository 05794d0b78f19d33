#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Client::Game {

// Label texts shared by the menu panels; each reads the stored setting.
class MenuLabels final {
public:
    MenuLabels() = delete;

    // Puts `text` on the label of button `index` of a menu (nothing for a
    // button the layout left out).
    static void Show(std::vector<Engine::Ref<Engine::Text>>& labels, std::size_t index, const std::string& text);

    // "BGM: 75%", "SE: OFF".
    static std::string BGM();
    static std::string SE();
    static std::string Blood();
    static std::string Vibration();
    static std::string InputType();
    static std::string ArrowDisp();
    static std::string ReplayMode();

    // A stored 0/1 flag: 1 is on, anything else off.
    static bool Flag(const std::string& key);
    // Stores the other value of a flag (saved) and returns it.
    static bool ToggleFlag(const std::string& key);

private:
    // Localized text with {0} filled, then formatted once more without
    // arguments so doubled braces of the table become single.
    static std::string _Localized(const std::string& key, const std::string& value, bool reformat);
};

} // namespace Client::Game
