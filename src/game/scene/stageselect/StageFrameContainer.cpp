/*
 * Fills one stage frame's texts from a stage's record and reports clicks with its number. SetData
 * has to come first: it stores the number that OnClick sends and hides the highlight, which
 * SetForword then turns on.
 */
#include "game/scene/stageselect/StageFrameContainer.h"

#include <string>

#include "framework/data/LocalizeManager.h"

namespace Client::Game {

namespace {
// A text that is not wired up is skipped.
void _Set(const Engine::Ref<Engine::Text>& text, const std::string& value)
{
    if (text) {
        text->text = value;
    }
}
} // namespace

void StageFrameContainer::SetData(int stage, int score, Model::StageInfo::Result status)
{
    using Result = Model::StageInfo::Result;
    const auto& localize = Framework::Localizations::LocalizeManager::Instance();
    _Set(stageText, std::to_string(stage));
    stageIndex = stage;
    switch (status) {
    case Result::Open:
        _Set(scoreText, localize.GetText("STAGE_SELECT_FRAME_SCORE"));
        _Set(statusText, "");
        break;
    case Result::Clear:
        // The score shows as a percentage, 57 as "57%"; an open stage gets a label instead.
        _Set(scoreText, std::to_string(score) + "%");
        _Set(statusText, localize.GetText("STAGE_SELECT_FRAME_STATUS"));
        break;
    case Result::Close:
        _Set(scoreText, "");
        _Set(statusText, "");
        break;
    }
    if (forwordFrame) {
        forwordFrame->SetActive(false);
    }
}

void StageFrameContainer::SetForword()
{
    if (forwordFrame) {
        forwordFrame->SetActive(true);
    }
}

void StageFrameContainer::OnClick()
{
    onClicked(stageIndex);
}

} // namespace Client::Game
