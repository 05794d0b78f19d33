#pragma once

#include <string>

#include "framework/scene/SceneBase.h"

namespace Client::Game {

// The title screen: the game's name and a tap to start, which leads to the
// stage select screen.
class TitleScene final : public Framework::SceneBase {
public:
    std::string nextScene = "StageSelectScene";
    std::string touchSE = "click";
    std::string bgmName = "death_sound1";

    void Initialize() override;
    // A tap anywhere on the screen.
    void OnClickStart();
    // The back key on the title leaves the game be: it is the first screen
    // a player returns to.
    void OnBackKey() { }

    bool isLeaving() const { return leaving; }

private:
    bool leaving = false;
};

} // namespace Client::Game
