#include "game/scene/title/TitleScene.h"

#include "engine/core/Log.h"
#include "framework/ads/Ads.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/native/AndroidBackKey.h"
#include "framework/scene/SceneManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialog/DialogManager.h"

namespace Client::Game {

void TitleScene::Initialize()
{
    Engine::Log::Info("TitleScene: start");
    Framework::Ads::ShowBanner(false);
    const Engine::Ref<TitleScene> self(this);
    Framework::AndroidBackKey::Instance().Set([self] {
        if (self) {
            self->OnBackKey();
        }
    });
    auto& sound = Framework::SoundManager::Instance();
    sound.Initialize();
    sound.LoadSE({touchSE});
    sound.LoadBGM({bgmName});
    Framework::ResourceManager::Instance().ResourcesLoaded([self] {
        if (TitleScene* scene = self.Get()) {
            auto& loaded = Framework::SoundManager::Instance();
            loaded.SetSE({scene->touchSE});
            loaded.SetBGM({scene->bgmName});
            loaded.PlayBGM(scene->bgmName);
            Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
        }
    });
}

void TitleScene::OnClickStart()
{
    // One tap leaves; the taps after it during the fade do nothing.
    if (!started || leaving || Framework::SceneManager::Instance().IsFading()
        || Framework::DialogManager::Instance().IsActive()) {
        return;
    }
    leaving = true;
    Framework::SoundManager::Instance().PlaySE(touchSE, 3);
    Framework::SceneManager::Instance().Load(nextScene, 0.25f, "ColorFadeTransition");
}

} // namespace Client::Game
