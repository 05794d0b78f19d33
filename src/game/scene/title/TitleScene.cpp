/*
 * Runs the title screen: start-up queues the click sound and the music, a load callback starts the
 * music and fades the screen in, and one accepted tap loads the next scene.
 */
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
    Framework::AndroidBackKey::Instance().Set({this, &TitleScene::OnBackKey});
    auto& sound = Framework::SoundManager::Instance();
    sound.Initialize();
    sound.LoadSE({touchSE});
    sound.LoadBGM({bgmName});
    // The sounds are registered and the music started only in this callback, because they need the
    // clips queued above to have loaded.
    Framework::ResourceManager::Instance().ResourcesLoaded(Engine::Bind(this, [this] {
        auto& loaded = Framework::SoundManager::Instance();
        loaded.SetSE({touchSE});
        loaded.SetBGM({bgmName});
        loaded.PlayBGM(bgmName);
        Framework::SceneManager::Instance().FadeIn(0.25f, "ColorFadeTransition");
    }));
}

void TitleScene::OnClickStart()
{
    // One tap leaves; the taps after it during the fade do nothing.
    if (!started || leaving || Framework::SceneManager::Instance().IsFading()
        || Framework::DialogManager::Instance().IsActive()) {
        return;
    }
    // Set before the load is requested and not cleared here, so the guard above turns away a
    // second tap whatever the fade reports.
    leaving = true;
    Framework::SoundManager::Instance().PlaySE(touchSE, 3);
    Framework::SceneManager::Instance().Load(nextScene, 0.25f, "ColorFadeTransition");
}

} // namespace Client::Game
