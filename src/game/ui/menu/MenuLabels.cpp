/*
 * Builds menu captions from current state instead of arguments: flags come from the preferences
 * and volumes from the sound manager. A caller must therefore store the new value first and ask
 * for the label afterwards. Flag and ToggleFlag treat a key that was never stored as off, and Show
 * puts a finished text on a button.
 */
#include "game/ui/menu/MenuLabels.h"

#include <vector>

#include "framework/core/format/StringFormat.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/sound/SoundManager.h"
#include "game/model/GameConfig.h"
#include "game/ui/menu/VolumeCycle.h"

namespace Client::Game {

void MenuLabels::Show(std::vector<Engine::Ref<Engine::Text>>& labels, std::size_t index, const std::string& text)
{
    if (index < labels.size() && labels[index]) {
        labels[index]->text = text;
    }
}

namespace {
using Framework::Core::PlayerPrefsEx;
using Key = GameConfig::SaveKey;

std::string _Name(Key key)
{
    return std::string(GameConfig::KeyName(key));
}
const char* _OnOff(bool on)
{
    return on ? "ON" : "OFF";
}
} // namespace

bool MenuLabels::Flag(const std::string& key)
{
    return PlayerPrefsEx::GetInt(key, 0) == 1;
}

// The result is always 0 or 1, whatever was stored: a 2 reads as off, so it becomes 1.
bool MenuLabels::ToggleFlag(const std::string& key)
{
    const bool next = !Flag(key);
    PlayerPrefsEx::SetInt(key, next ? 1 : 0, true);
    return next;
}

std::string MenuLabels::_Localized(const std::string& key, const std::string& value, bool reformat)
{
    const std::string text = Framework::Localizations::LocalizeManager::Instance().GetText(key, value);
    // ArrowDisp and ReplayMode take this exit and show the text just as the lookup returned it.
    if (!reformat) {
        return text;
    }
    return Framework::Core::StringFormat::Format(text, std::vector<Framework::Core::FormatArg>{});
}

std::string MenuLabels::BGM()
{
    return Framework::Core::StringFormat::Format(
        "{0}: {1}", "BGM", VolumeCycle::Text(Framework::SoundManager::Instance().volume.BGM()));
}

std::string MenuLabels::SE()
{
    return Framework::Core::StringFormat::Format(
        "{0}: {1}", "SE", VolumeCycle::Text(Framework::SoundManager::Instance().volume.SE()));
}

std::string MenuLabels::Blood()
{
    // Negated because the flag means the effect is off: nothing stored gives ON, a stored 1 gives
    // OFF.
    return _Localized("STAGE_SELECT_MENU_BLOOD", _OnOff(!Flag(_Name(Key::BloodEffectOff))), true);
}

std::string MenuLabels::Vibration()
{
    return _Localized("STAGE_SELECT_MENU_VIBRATION", _OnOff(Flag(_Name(Key::Vibration))), true);
}

std::string MenuLabels::InputType()
{
    const auto& localize = Framework::Localizations::LocalizeManager::Instance();
    // The style name is itself localized, then inserted into the caption's own text. Without a
    // stored flag it is the circle style.
    const std::string style = Flag(_Name(Key::InputArrowType))
        ? localize.GetText("STAGE_SELECT_MENU_INPUT_TYPE_ARROW")
        : localize.GetText("STAGE_SELECT_MENU_INPUT_TYPE_CIRCLE");
    return _Localized("STAGE_SELECT_MENU_INPUT_TYPE", style, true);
}

std::string MenuLabels::ArrowDisp()
{
    return _Localized("STAGE_SELECT_MENU_ARROW", _OnOff(Flag(_Name(Key::ActorArrowDisp))), false);
}

std::string MenuLabels::ReplayMode()
{
    return _Localized("RECORD_MENU", _OnOff(Flag(_Name(Key::ReplayMode))), false);
}

} // namespace Client::Game
