#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/dialog/AnimationDialog.h"

namespace Client::Game {

// A scrolling menu dialog built from a button list: volumes, the reduced
// effects mode, a feedback form, the store page, the bonus code, and the
// user id and version.
class MenuDialog final : public Framework::AnimationDialog {
public:
    struct ButtonData {
        int index = 0;
        std::string name;
        Engine::Callback<void()> onExecute;
    };

    static constexpr int Yoyaku10ProductId = 100;

    // Puts a product into the received-items inbox (empty comment, no time
    // limit, saved); true when it was put there. The inbox sets it when it is
    // part of the build.
    static inline std::function<bool(int productId)> grantProduct = [](int productId) {
        Engine::Log::Error("MenuDialog: the item inbox is not part of this build; product " + std::to_string(productId)
            + " was not granted");
        return false;
    };

    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::GameObject> scrollRoot;
    const Engine::Template* menuButtonTemplate = nullptr;
    Engine::Ref<Engine::Text> userIdText;
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::Text> bgmText;
    Engine::Ref<Engine::Text> seText;
    Engine::Ref<Engine::Text> effectModeText;
    Engine::Ref<Engine::Text> cameraText;
    bool isActive = false;
    std::vector<ButtonData> buttonList;
    bool initalize = false;
    // Vertical pitch of the generated buttons under `scrollRoot`.
    float buttonSpacing = 100.0f;

    MenuDialog() = default;
    MenuDialog(const MenuDialog&) = delete;
    MenuDialog& operator=(const MenuDialog&) = delete;
    ~MenuDialog() override = default;

    using AnimationDialog::Show;
    void Show(Callback onClosed) override;
    void Initialize() override;
    void OnClickClose();
    void OnClickButtons(int index);

private:
    std::string _VolumeText(float volume) const;
    void _ToggleEffectMode();
    void _EnterBonusCode();
};

} // namespace Client::Game
