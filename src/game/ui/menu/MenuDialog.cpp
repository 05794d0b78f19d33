/*
 * Builds the dialog's buttons from a list and routes their presses back to it. Show runs
 * Initialize on first use; that fills buttonList, takes a button from the object pool for each
 * entry and adds a listener that passes the entry's position to OnClickButtons, which runs its
 * onExecute. isActive gates presses and closing: Show sets it and OnClickClose clears it. The
 * volume and effects mode buttons keep their Text in members, so a press can rewrite the caption
 * in place.
 */
#include "game/ui/menu/MenuDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/format/StringFormat.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/GameConfig.h"
#include "game/ui/menu/BonusCode.h"
#include "game/ui/menu/MenuLabels.h"
#include "game/ui/menu/PlayerAccount.h"
#include "game/ui/menu/VolumeCycle.h"
#include "game/ui/menu/WebPages.h"

namespace Client::Game {

namespace {
using Framework::Core::PlayerPrefsEx;
using Framework::Core::StringFormat;
using Key = GameConfig::SaveKey;
std::string _Name(Key key)
{
    return std::string(GameConfig::KeyName(key));
}

// An unset label is skipped, so callers need not check whether the layout has it.
void _SetText(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (text) {
        text->text = value;
    }
}
} // namespace

std::string MenuDialog::_VolumeText(float volume) const
{
    Engine::Log::Info("volume " + std::to_string(volume));
    return VolumeCycle::Text(volume);
}

// The id and version are read again at every opening, while the buttons are built only once.
void MenuDialog::Show(Callback onClosed)
{
    if (!initalize) {
        Initialize();
    }
    _SetText(userIdText, StringFormat::Format("ユーザーID : {0}", PlayerAccount::UserId()));
    _SetText(versionText, "Ver. " + PlayerAccount::Version());
    isActive = true;
    AnimationDialog::Show(std::move(onClosed));
}

void MenuDialog::Initialize()
{
    Engine::Log::Info(std::string("Initialize:") + (initalize ? "True" : "False"));
    if (initalize) {
        return;
    }
    // Set before the work starts, so another call returns early and cannot build a second set of
    // buttons.
    initalize = true;
    auto& volume = Framework::SoundManager::Instance().volume;
    // Order matters here: the loop below recognises BGM, SE and the effects mode by positions 0, 1
    // and 2, and a press is looked up by position, not by ButtonData::index.
    buttonList.clear();
    // The callback holds a reference into the sound manager, which must therefore outlive this
    // dialog's buttons.
    buttonList.push_back({0, "BGM {0}", Engine::Bind(this, [this, &volume] {
                              volume.BGM(VolumeCycle::Next(volume.BGM()));
                              _SetText(bgmText, StringFormat::Format("BGM {0}", _VolumeText(volume.BGM())));
                          })});
    buttonList.push_back({1, "SE {0}", Engine::Bind(this, [this, &volume] {
                              volume.SE(VolumeCycle::Next(volume.SE()));
                              _SetText(seText, StringFormat::Format("SE {0}", _VolumeText(volume.SE())));
                          })});
    buttonList.push_back({2, "処理軽減 {0}", {this, &MenuDialog::_ToggleEffectMode}});
    buttonList.push_back({3, "改善要望・バグ報告", {this, [] { WebPages::OpenMenuForm(); }}});
    buttonList.push_back({4, "レビューする", {this, [] { WebPages::OpenStorePage(); }}});
    // Checked only while building, so the list has five or six entries for the dialog's lifetime.
    // As the entry comes last, leaving it out shifts no other position.
    if (PlayerPrefsEx::GetInt(_Name(Key::YoyakuPresent), 0) == 0) {
        buttonList.push_back({5, "特典IDを入力", {this, &MenuDialog::_EnterBonusCode}});
    }

    for (std::size_t position = 0; position < buttonList.size(); ++position) {
        Engine::GameObject* button = Framework::ObjectPool::Instance().CreateObject(menuButtonTemplate);
        if (!button) {
            Engine::Log::Error("MenuDialog: no menu button template");
            // The same template serves every button, so the loop stops at the first failure
            // instead of logging it for each entry.
            break;
        }
        button->transform().SetParent(scrollRoot ? &scrollRoot->transform() : nullptr, false);
        button->transform().localScale = Engine::Vector3(1.0f);
        if (auto* rect = button->GetComponent<Engine::RectTransform>()) {
            // Rows start half a pitch down: with a spacing of 100 the offsets are -50, -150, -250
            // and so on.
            rect->anchoredPosition = {0.0f, -buttonSpacing * (static_cast<float>(position) + 0.5f)};
        }
        button->name = "MenuButton" + std::to_string(position);
        // Each listener captures its own copy of the position, which stays fixed after the loop
        // moves on.
        const int index = static_cast<int>(position);
        if (auto* trigger = button->GetComponent<Engine::EventTrigger>()) {
            trigger->AddListener(Engine::IPointerEventHandler::Type::PointerDown,
                {this, [this, index](Engine::PointerEventData&) { OnClickButtons(index); }});
        }
        Engine::Text* text = button->GetComponentInChildren<Engine::Text>(true);
        std::string caption = buttonList[position].name;
        // Only the first three captions hold a {0} to fill; the others are shown as they are.
        if (position == 0) {
            caption = StringFormat::Format(caption, _VolumeText(volume.BGM()));
            bgmText = text;
        } else if (position == 1) {
            caption = StringFormat::Format(caption, _VolumeText(volume.SE()));
            seText = text;
        } else if (position == 2) {
            caption = StringFormat::Format(caption, MenuLabels::Flag(_Name(Key::EffectOffMode)) ? "ON" : "OFF");
            effectModeText = text;
        }
        if (text) {
            text->text = caption;
        }
    }
    if (scrollRoot) {
        if (auto* content = scrollRoot->GetComponent<Engine::RectTransform>()) {
            // The content is one pitch high per entry: six entries at 100 give 600, leaving half a
            // pitch below the last offset of -550.
            content->sizeDelta.y = buttonSpacing * static_cast<float>(buttonList.size());
        }
    }
    isActive = true;
}

void MenuDialog::OnClickClose()
{
    if (!isActive) {
        return;
    }
    // Cleared before hiding, so further close clicks and button presses are ignored until the next
    // Show.
    isActive = false;
    Hide(nullptr);
}

void MenuDialog::OnClickButtons(int index)
{
    if (!isActive) {
        return;
    }
    Engine::Log::Info("OnClickButtons:" + std::to_string(index));
    if (index < 0 || static_cast<std::size_t>(index) >= buttonList.size()) {
        Engine::Log::Warning("MenuDialog: no button " + std::to_string(index));
        return;
    }
    buttonList[static_cast<std::size_t>(index)].onExecute();
}

// The old state is read once, and the dialog, the stored value and the caption all follow from it.
// With nothing stored, the first press announces ON, stores 1 and shows ON.
void MenuDialog::_ToggleEffectMode()
{
    const std::string key = _Name(Key::EffectOffMode);
    const bool wasOn = MenuLabels::Flag(key);
    if (wasOn) {
        Framework::DialogManager::Instance().ShowOkDialog("処理軽減 [OFF]", "通常モードになりました。", nullptr);
    } else {
        Framework::DialogManager::Instance().ShowOkDialog(
            "処理軽減 [ON]", "処理軽減モードになりました。ゲームがカクカクする場合にご利用ください", nullptr);
    }
    PlayerPrefsEx::SetInt(key, wasOn ? 0 : 1, true);
    _SetText(effectModeText, StringFormat::Format("処理軽減 {0}", wasOn ? "OFF" : "ON"));
}

// Each step runs in the callback of the dialog before it. A wrong code ends with the error dialog,
// so the player has to press the button again for another try.
void MenuDialog::_EnterBonusCode()
{
    auto& dialogs = Framework::DialogManager::Instance();
    dialogs.ShowInputDialog(
        "特典IDを入力してください", "", Engine::Bind(this, [this](int result, const std::string& text) {
            if (result != static_cast<int>(Framework::DialogManager::Result::Yes)) {
                return;
            }
            auto& manager = Framework::DialogManager::Instance();
            if (!BonusCode::Matches(text)) {
                manager.ShowOkDialog("エラー", "IDが違います", nullptr);
                return;
            }
            manager.ShowOkDialog("特典ID入力成功！", "特典の「アイテムセット」をGETしたよ！", Engine::Bind(this, [] {
                // BootScene loads only when the grant succeeds; the default grantProduct returns
                // false, which leaves the player in the menu.
                if (!grantProduct(Yoyaku10ProductId)) {
                    return;
                }
                Framework::SceneManager::Instance().Load("BootScene", 0.25f, "ColorFadeTransition");
            }));
        }));
}

} // namespace Client::Game
