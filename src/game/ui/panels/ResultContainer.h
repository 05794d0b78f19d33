#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/SystemBehaviour.h"
#include "framework/ui/widgets/ButtonInteractObserver.h"
#include "game/ui/panels/CanvasGroupObserver.h"

namespace Client::Game {

// The result panel of a stage: title, the points gained counting up into the
// player's points, and the next, retry and stage-select buttons.
class ResultContainer final : public Framework::SystemBehaviour {
public:
    enum class Result { Play = 0, ToStageSelect = 1, Retry = 2 };
    enum class Step { Idle = 0, PointAnimationStart = 1, PointAnimation = 2 };
    using Callback = Engine::Callback<void()>;
    using ClickCallback = Engine::Callback<void(Result)>;

    // Seconds before the gained points start counting.
    static constexpr float PointAnimationWait = 1.5f;
    // Seconds before the count moves by one point per frame.
    static constexpr float PointInterval = 1.0f / 30.0f;
    static constexpr float FadeDuration = 0.5f;
    static constexpr const char* CountSE = "cancel5";

    ResultContainer() = default;
    ResultContainer(const ResultContainer&) = delete;
    ResultContainer& operator=(const ResultContainer&) = delete;
    ~ResultContainer() override = default;

    ClickCallback onClick;
    // The replay panel's object, opened by the record button.
    Engine::Ref<Engine::GameObject> recordFrame;
    Engine::Ref<CanvasGroupObserver> canvasGroup;

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> subTitleText;
    Engine::Ref<Framework::ButtonInteractObserver> pointButton;
    Engine::Ref<Engine::GameObject> retryButton;
    Engine::Ref<Engine::Text> itemCountText;
    Engine::Ref<Engine::GameObject> pointRoot;
    Engine::Ref<Engine::Text> currentPointText;
    Engine::Ref<Engine::Text> getPointText;
    Engine::Ref<Engine::Text> nextText;
    Engine::Ref<Engine::Image> nextIcon;
    std::shared_ptr<const Engine::Sprite> iconRetrySprite;

    Step step = Step::Idle;
    float interval = 0.0f;
    int currentPoint = 0;
    int addPoint = 0;
    int addBasePoint = 0;
    bool selected = false;
    bool adNativeAdvanceActive = false;

    // Fills the panel for a cleared (`result`) or failed stage, books the
    // gained points and fades the panel in; then `onFaded`.
    void Play(bool result, int currentStage, int nextStage, int points, bool showNativeAd, Callback onFaded);
    // Ends the count at once.
    void FinishPoint();

    void OnClickPlay();
    void OnClickStageSelect();
    void OnClickRetry();
    void OnClickRecord();
    // Offers a rewarded video that doubles the gained points.
    void OnClickMoviePoint();

    void Update() override;

private:
    void _Select(Result result);
    void _ShowPoints();
    void _OnMovieFinished(bool rewarded);
};

} // namespace Client::Game
