/*
 * Gathers the game's compile-time constants and the enums whose member names serve as preference
 * keys and analytics names. Each enum is paired with a name table further down, and KeyName and
 * EventName look a member up there to get its text. The tables are written out by hand, so adding
 * or renaming a member means editing both places. Everything is static, so no object of the class
 * is needed.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "framework/core/util/EnumNames.h"

namespace Client::Game {

// The game's fixed constants, the preference keys shared by the screens and
// the analytics names.
class GameConfig final {
public:
    GameConfig() = delete;

    // Preference keys are the member names; the numbers are never stored.
    enum class SaveKey {
        StartUp = 0,
        CurrentStageIndex = 1,
        FastItemCount = 2,
        FastEnable = 3,
        // The numbering skips 4. Code that walks the keys by number cannot assume an unbroken run
        // from 0 to 27.
        MovieInterval = 5,
        BloodEffectOff = 6,
        OpenInfoDialog = 7,
        ReplayMode = 8,
        CurrentPoint = 9,
        TotalInfectCount = 10,
        StagePointCompensation = 11,
        // WorldArtLibrary reads this as a design id from 1 to 10; any other stored number is taken
        // as 1.
        CurrentCubeSheetIndex = 12,
        // The spelling is part of the stored key. Renaming a member leaves values saved earlier
        // under the old name, and reads of the new one then return the default.
        BuiedCubeItem = 13,
        BuiedBgItem = 14,
        NewStageProgress = 15,
        ActorArrowDisp = 16,
        Vibration = 17,
        FirstInstallVersion = 18,
        BackGroundState = 19,
        // Read by WorldArtLibrary as a background id, with the same range of 1 to 10 and the same
        // fallback to 1.
        CurrentBackGroundIndex = 20,
        InputArrowType = 21,
        CurrentQuellIndex = 22,
        SoundBGMIndex = 23,
        YoyakuPresent = 24,
        EffectOffMode = 25,
        MaterForceUpdated = 26,
        AndroidReview = 27,
    };

    // The event or parameter name sent is the member's name.
    enum class AnalyticsEventKey { Progress = 0, ShowVideo = 1 };
    enum class AnalyticsSubEventKey { StageIndex = 0, StageResult = 1, StageScore = 2, VideoType = 3, GemCount = 4 };
    enum class AnalyticsVideoType {
        MovieHealHeart = 0,
        MovieAdd3Move = 1,
        MovieClearCoinUp = 2,
        MovieStartAbility = 3
    };

    static constexpr std::string_view BundleId = "com.brindle.Pallorin";
    static constexpr std::string_view ScreenShotFile = "screenshot";
    static constexpr int InitialFastItemCount = 3;
    static constexpr int PresentAddItemCount = 5;
    static constexpr int MovieIntervalCount = 3;
    static constexpr float PixelUnit = 0.01f;
    static constexpr int MaxAreaCount = 5;
    // Separate from StageInfo::MaxStage, which is 130 and is the limit the forward stage is held
    // to.
    static constexpr int StageMaxCount = 20;
    static constexpr int TiledWidth = 15;
    static constexpr int TiledHeight = 18;
    static constexpr int StageTiledId = 9;
    static constexpr float TiledChipSize = 58.0f;
    static constexpr float FallSpeedScale = 1.0f;
    // Has the same value as StageMaxCount but is written on its own, so changing one does not move
    // the other.
    static constexpr int TutorialCollectionStageIndex = 20;
    static constexpr int StageClearAddCoin = 10;
    static constexpr int InterstitialInterval = 900;
    // An even index i holds i / 2 + 1 and an odd index holds -1: index 4 gives 3, index 5 gives
    // -1. The length is fixed at ten, and leaving out trailing values would still compile, filling
    // those places with 0.
    static constexpr std::array<int, 10> areaCharaList{1, -1, 2, -1, 3, -1, 4, -1, 5, -1};
    // Enlarges x and y 60 times and leaves z unchanged.
    static constexpr glm::vec3 MapCharaScale{60.0f, 60.0f, 1.0f};

    // Settings keys of the two store addresses.
    static constexpr std::string_view StoreURLSetting = "StoreURL";
    static constexpr std::string_view URLSchemeSetting = "URLScheme";

    // The store page of the game; empty when the build does not set it.
    static std::string StoreURL();
    // The store application id used for deep links; empty when not set.
    static std::string URLScheme();

    // Gives a view rather than an owned string, so a caller that needs std::string makes its own
    // copy.
    static std::string_view KeyName(SaveKey key);
    // The key name followed by the decimal text of `suffix` ("OpenInfoDialog3").
    static std::string KeyName(SaveKey key, int suffix);
    // The key name followed by `suffix` unchanged.
    static std::string KeyName(SaveKey key, std::string_view suffix);

    // The enum's type picks the overload, which keeps equal numbers apart: 0 is Progress,
    // StageIndex or MovieHealHeart depending on the enum passed.
    static std::string_view EventName(AnalyticsEventKey key);
    static std::string_view EventName(AnalyticsSubEventKey key);
    static std::string_view EventName(AnalyticsVideoType key);

    // Must list every SaveKey member, since the language does not derive the list from the enum.
    // The type is deduced from the initialiser, so the table has to be defined here and not in the
    // source file.
    static constexpr auto SaveKeyNames = Framework::Core::EnumNames<SaveKey>::Of(CUBERUN_ENUM_NAME(SaveKey, StartUp),
        CUBERUN_ENUM_NAME(SaveKey, CurrentStageIndex), CUBERUN_ENUM_NAME(SaveKey, FastItemCount),
        CUBERUN_ENUM_NAME(SaveKey, FastEnable), CUBERUN_ENUM_NAME(SaveKey, MovieInterval),
        CUBERUN_ENUM_NAME(SaveKey, BloodEffectOff), CUBERUN_ENUM_NAME(SaveKey, OpenInfoDialog),
        CUBERUN_ENUM_NAME(SaveKey, ReplayMode), CUBERUN_ENUM_NAME(SaveKey, CurrentPoint),
        CUBERUN_ENUM_NAME(SaveKey, TotalInfectCount), CUBERUN_ENUM_NAME(SaveKey, StagePointCompensation),
        CUBERUN_ENUM_NAME(SaveKey, CurrentCubeSheetIndex), CUBERUN_ENUM_NAME(SaveKey, BuiedCubeItem),
        CUBERUN_ENUM_NAME(SaveKey, BuiedBgItem), CUBERUN_ENUM_NAME(SaveKey, NewStageProgress),
        CUBERUN_ENUM_NAME(SaveKey, ActorArrowDisp), CUBERUN_ENUM_NAME(SaveKey, Vibration),
        CUBERUN_ENUM_NAME(SaveKey, FirstInstallVersion), CUBERUN_ENUM_NAME(SaveKey, BackGroundState),
        CUBERUN_ENUM_NAME(SaveKey, CurrentBackGroundIndex), CUBERUN_ENUM_NAME(SaveKey, InputArrowType),
        CUBERUN_ENUM_NAME(SaveKey, CurrentQuellIndex), CUBERUN_ENUM_NAME(SaveKey, SoundBGMIndex),
        CUBERUN_ENUM_NAME(SaveKey, YoyakuPresent), CUBERUN_ENUM_NAME(SaveKey, EffectOffMode),
        CUBERUN_ENUM_NAME(SaveKey, MaterForceUpdated), CUBERUN_ENUM_NAME(SaveKey, AndroidReview));

    static constexpr auto AnalyticsEventKeyNames = Framework::Core::EnumNames<AnalyticsEventKey>::Of(
        CUBERUN_ENUM_NAME(AnalyticsEventKey, Progress), CUBERUN_ENUM_NAME(AnalyticsEventKey, ShowVideo));

    static constexpr auto AnalyticsSubEventKeyNames
        = Framework::Core::EnumNames<AnalyticsSubEventKey>::Of(CUBERUN_ENUM_NAME(AnalyticsSubEventKey, StageIndex),
            CUBERUN_ENUM_NAME(AnalyticsSubEventKey, StageResult), CUBERUN_ENUM_NAME(AnalyticsSubEventKey, StageScore),
            CUBERUN_ENUM_NAME(AnalyticsSubEventKey, VideoType), CUBERUN_ENUM_NAME(AnalyticsSubEventKey, GemCount));

    // As with the other tables, a new member of the enum needs its entry here before EventName can
    // be relied on for it.
    static constexpr auto AnalyticsVideoTypeNames = Framework::Core::EnumNames<AnalyticsVideoType>::Of(
        CUBERUN_ENUM_NAME(AnalyticsVideoType, MovieHealHeart), CUBERUN_ENUM_NAME(AnalyticsVideoType, MovieAdd3Move),
        CUBERUN_ENUM_NAME(AnalyticsVideoType, MovieClearCoinUp),
        CUBERUN_ENUM_NAME(AnalyticsVideoType, MovieStartAbility));
};

} // namespace Client::Game
