/*
 * Runs the stage select's menu panel: SetActive shows or hides it and refreshes its texts, and
 * OnClick maps a button index to an action. Volumes and flags change at once and then redraw their
 * own label; going to the title waits for a dialog's answer. The settings are shared with the
 * in-run menu, so the labels are built from the stored values each time instead of being kept
 * here.
 */
#include "game/ui/menu/StageSelectMenuContainer.h"

#include "engine/core/Log.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/data/LocalizeManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/GameConfig.h"
#include "game/ui/menu/MenuLabels.h"
#include "game/ui/menu/VolumeCycle.h"
#include "game/ui/menu/WebPages.h"

namespace Client::Game {

namespace {
using Key = GameConfig::SaveKey;
std::string _Name(Key key)
{
    return std::string(GameConfig::KeyName(key));
}
} // namespace

void StageSelectMenuContainer::Start()
{
    RefreshLabels();
}

void StageSelectMenuContainer::SetActive(bool sw)
{
    if (root) {
        root->SetActive(sw);
    }
    if (reportText) {
        // The report text is the panel's opposite: visible only while the panel is hidden.
        reportText->gameObject().SetActive(!sw);
    }
    if (totalInfectCountText) {
        // Read again on each call, so the count is current when the panel opens; it is 0 until one
        // has been stored.
        const int total = Framework::Core::PlayerPrefsEx::GetInt(_Name(Key::TotalInfectCount), 0);
        totalInfectCountText->text = Framework::Localizations::LocalizeManager::Instance().GetText(
            "STAGE_SELECT_MENU_TOTAL_INFECT_COUNT", total);
    }
    RefreshLabels();
}

bool StageSelectMenuContainer::IsActive() const
{
    return root && root->activeSelf();
}

// Takes the same route as the button, so it also plays the touch sound and does nothing while a
// dialog is open.
void StageSelectMenuContainer::OnCancel()
{
    OnClick(static_cast<int>(ButtonType::Cancel));
}

void StageSelectMenuContainer::RefreshLabels()
{
    _SetLabel(ButtonType::BGM, MenuLabels::BGM());
    _SetLabel(ButtonType::SE, MenuLabels::SE());
    _SetLabel(ButtonType::ReplayMode, MenuLabels::ReplayMode());
    _SetLabel(ButtonType::Blood, MenuLabels::Blood());
    _SetLabel(ButtonType::Vibration, MenuLabels::Vibration());
    _SetLabel(ButtonType::InputType, MenuLabels::InputType());
}

void StageSelectMenuContainer::OnClick(int index)
{
    // Keeps presses from acting behind an open dialog, such as a second title question on top of
    // the first.
    if (Framework::DialogManager::Instance().IsActive()) {
        return;
    }
    auto& volume = Framework::SoundManager::Instance().volume;
    switch (static_cast<ButtonType>(index)) {
    case ButtonType::GoToTitle:
        _PlayTouch();
        Framework::DialogManager::Instance().ShowYesNoDialog("",
            Framework::Localizations::LocalizeManager::Instance().GetText("STAGE_SELECT_DIALOG_GOTO_TITLE"),
            Engine::Bind(this, [](int result) {
                // Any other answer changes nothing, and the panel stays open.
                if (result == static_cast<int>(Framework::DialogManager::Result::Yes)) {
                    Framework::SceneManager::Instance().Load("TitleScene", 0.25f, "ColorFadeTransition");
                }
            }));
        break;
    case ButtonType::BGM:
        volume.BGM(VolumeCycle::Next(volume.BGM()));
        _PlayTouch();
        _SetLabel(ButtonType::BGM, MenuLabels::BGM());
        break;
    case ButtonType::SE:
        volume.SE(VolumeCycle::Next(volume.SE()));
        // Played after the change, so the player hears the touch sound at the new SE level.
        _PlayTouch();
        _SetLabel(ButtonType::SE, MenuLabels::SE());
        break;
    case ButtonType::Report:
        WebPages::OpenFeedbackForm();
        break;
    case ButtonType::Review:
        WebPages::OpenStorePage();
        break;
    case ButtonType::ReplayMode:
        // The flag toggles play no touch sound, unlike the volume buttons.
        MenuLabels::ToggleFlag(_Name(Key::ReplayMode));
        _SetLabel(ButtonType::ReplayMode, MenuLabels::ReplayMode());
        break;
    case ButtonType::Cancel:
        _PlayTouch();
        // Also brings the report text back.
        SetActive(false);
        break;
    case ButtonType::Blood:
        // A stored 1 means the effect is off, so the label shows the opposite of the flag.
        MenuLabels::ToggleFlag(_Name(Key::BloodEffectOff));
        _SetLabel(ButtonType::Blood, MenuLabels::Blood());
        break;
    case ButtonType::Vibration:
        MenuLabels::ToggleFlag(_Name(Key::Vibration));
        _SetLabel(ButtonType::Vibration, MenuLabels::Vibration());
        break;
    case ButtonType::InputType:
        MenuLabels::ToggleFlag(_Name(Key::InputArrowType));
        _SetLabel(ButtonType::InputType, MenuLabels::InputType());
        break;
    default:
        Engine::Log::Warning("StageSelectMenuContainer: no button " + std::to_string(index));
        break;
    }
}

// The ButtonType value is the position in buttonList, so the layout must fill the list in enum
// order; a missing label is skipped.
void StageSelectMenuContainer::_SetLabel(ButtonType type, const std::string& text)
{
    MenuLabels::Show(buttonList, static_cast<std::size_t>(type), text);
}

void StageSelectMenuContainer::_PlayTouch()
{
    Framework::SoundManager::Instance().PlaySE(TouchSE, 3);
}

} // namespace Client::Game
