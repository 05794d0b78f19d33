/*
 * Drives the panel from two entry points: OnMenuButton swaps the game canvas for the menu, and
 * OnClick maps a button index to an action. Retry, reset and leaving ask first and act only in the
 * dialog's callback, while toggles and volumes change at once and redraw their own label. A
 * ButtonType value is both the click index and the label's position in buttonList, so the enum and
 * the layout must keep the same order.
 */
#include "game/ui/menu/MenuContainer.h"

#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "framework/data/LocalizeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/GameConfig.h"
#include "game/ui/menu/MenuLabels.h"
#include "game/ui/menu/VolumeCycle.h"

namespace Client::Game {

namespace {
using Framework::DialogManager;
using Key = GameConfig::SaveKey;
std::string _Name(Key key)
{
    return std::string(GameConfig::KeyName(key));
}
std::string _Text(const std::string& key)
{
    return Framework::Localizations::LocalizeManager::Instance().GetText(key);
}
bool _Yes(int result)
{
    return result == static_cast<int>(DialogManager::Result::Yes);
}
} // namespace

void MenuContainer::Start()
{
    _RefreshLabels();
}

bool MenuContainer::IsActive() const
{
    return menuRoot && menuRoot->activeSelf();
}

void MenuContainer::OnMenuButton()
{
    if (menuRoot) {
        menuRoot->SetActive(true);
    }
    if (gameCanvas) {
        gameCanvas->SetActive(false);
    }
    // Listeners hear of the opening after the canvases have been swapped.
    onClicked(static_cast<int>(State::Open));
    _RefreshLabels();
}

// Reads the settings again at each opening, since the stage select menu changes the same volumes
// and flags.
void MenuContainer::_RefreshLabels()
{
    _SetLabel(ButtonType::Blood, MenuLabels::Blood());
    _SetLabel(ButtonType::BGM, MenuLabels::BGM());
    _SetLabel(ButtonType::SE, MenuLabels::SE());
    _SetLabel(ButtonType::Vibration, MenuLabels::Vibration());
    _SetLabel(ButtonType::InputType, MenuLabels::InputType());
}

void MenuContainer::OnClick(int index)
{
    auto& volume = Framework::SoundManager::Instance().volume;
    switch (static_cast<ButtonType>(index)) {
    case ButtonType::Retry:
        DialogManager::Instance().ShowYesNoDialog("", _Text("MAIN_DIALOG_RETRY"), Engine::Bind(this, [](int result) {
            if (_Yes(result)) {
                stopRecording();
                _Load("ZombieScene");
            }
        }));
        break;
    case ButtonType::Zero:
        DialogManager::Instance().ShowYesNoDialog(
            "", _Text("MAIN_DIALOG_COUNT0"), Engine::Bind(this, [this](int result) {
                if (_Yes(result)) {
                    // A confirmed reset reports twice: ZeroReset first, then Close from the Cancel
                    // branch, which also brings the game canvas back.
                    onClicked(static_cast<int>(State::ZeroReset));
                    OnClick(static_cast<int>(ButtonType::Cancel));
                }
            }));
        break;
    case ButtonType::StageSelect:
        DialogManager::Instance().ShowYesNoDialog(
            "", _Text("MAIN_DIALOG_TO_STAGE_SELECT"), Engine::Bind(this, [this](int result) {
                if (!_Yes(result)) {
                    return;
                }
                // Copied before the ad starts, so the destination stays the one that held when the
                // player answered. The scene loads only in the ad's callback.
                const bool toTitle = lastStage;
                Framework::Ads::ShowInterstitial(Engine::Bind(this, [toTitle] {
                    stopRecording();
                    _Load(toTitle ? "TitleScene" : "StageSelectScene");
                }));
            }));
        break;
    case ButtonType::Blood:
        // The flag stores the effect as off, so setting it to 1 makes the label read OFF.
        MenuLabels::ToggleFlag(_Name(Key::BloodEffectOff));
        _SetLabel(ButtonType::Blood, MenuLabels::Blood());
        break;
    case ButtonType::ArrowDisp:
        MenuLabels::ToggleFlag(_Name(Key::ActorArrowDisp));
        _SetLabel(ButtonType::ArrowDisp, MenuLabels::ArrowDisp());
        break;
    case ButtonType::BGM:
        // The new level must be set before the label is built, because MenuLabels reads it back
        // from the sound manager.
        volume.BGM(VolumeCycle::Next(volume.BGM()));
        _SetLabel(ButtonType::BGM, MenuLabels::BGM());
        break;
    case ButtonType::SE:
        volume.SE(VolumeCycle::Next(volume.SE()));
        _SetLabel(ButtonType::SE, MenuLabels::SE());
        break;
    case ButtonType::Cancel:
        if (menuRoot) {
            menuRoot->SetActive(false);
        }
        if (gameCanvas) {
            gameCanvas->SetActive(true);
        }
        onClicked(static_cast<int>(State::Close));
        break;
    case ButtonType::Vibration:
        MenuLabels::ToggleFlag(_Name(Key::Vibration));
        _SetLabel(ButtonType::Vibration, MenuLabels::Vibration());
        break;
    case ButtonType::InputType:
        MenuLabels::ToggleFlag(_Name(Key::InputArrowType));
        _SetLabel(ButtonType::InputType, MenuLabels::InputType());
        break;
    // The enum has a fixed int type, so casting an unknown index is well defined; 10, for example,
    // ends up here.
    default:
        Engine::Log::Warning("MenuContainer: no button " + std::to_string(index));
        break;
    }
}

void MenuContainer::_SetLabel(ButtonType type, const std::string& text)
{
    MenuLabels::Show(buttonList, static_cast<std::size_t>(type), text);
}

// Static, so the dialog and ad callbacks can call it without capturing this.
void MenuContainer::_Load(const std::string& scene)
{
    Framework::SceneManager::Instance().Load(scene, 0.25f, "ColorFadeTransition");
}

} // namespace Client::Game
