/*
 * Shows the result panel and turns the player's choice into a scene load. The entry parameter
 * tells whether the stage was cleared, and that decides if Play moves on to the next stage or
 * repeats this one.
 */
#include "game/scene/play/SceneResult.h"

#include "game/model/StageInfo.h"
#include "game/scene/play/GameScene.h"
#include "game/ui/panels/ResultContainer.h"

namespace Client::Game {

using Model::StageInfo;

void SceneResult::OnStart(const std::any& param)
{
    // The pointer form gives null for an empty or non-int parameter instead of throwing, so that
    // reads as not cleared.
    const int* boxed = std::any_cast<int>(&param);
    result = boxed && *boxed == 1;
    ResultContainer* panel = entity->resultContainer;
    if (!panel) {
        return;
    }
    const bool cleared = result;
    panel->onClick = Engine::Bind(entity, [cleared](ResultContainer::Result choice) {
        StageInfo& stages = StageInfo::Instance();
        switch (choice) {
        case ResultContainer::Result::Retry:
            GameScene::LoadScene("GameScene");
            break;
        case ResultContainer::Result::ToStageSelect:
            GameScene::LoadScene("StageSelectScene");
            break;
        case ResultContainer::Result::Play:
            if (cleared) {
                const int next = stages.GetCurrentStage() + 1;
                stages.SetForwordStage(next);
                stages.SetCurrentStage(next);
            }
            GameScene::LoadScene("GameScene");
            break;
        }
    });
    panel->Play(result, StageInfo::Instance().GetCurrentStage(), 0, 0, false, nullptr);
}

} // namespace Client::Game
