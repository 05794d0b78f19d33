/*
 * Keeps stage progress directly in the preference store, with one key for the current stage, one
 * for the forward stage and one per stage for score and result. The forward stage is the anchor:
 * it limits which stage can become current and decides whether an unplayed stage counts as open.
 * Each setter reads the stored value first where a rule depends on it.
 */
#include "game/model/StageInfo.h"

#include <algorithm>

#include "framework/core/prefs/PlayerPrefsEx.h"

namespace Client::Game::Model {

using Framework::Core::PlayerPrefsEx;

static_assert(StageInfo::SaveKeyNames.IsUnique());

void StageInfo::Initialize()
{
    // Only sets the flag; the other methods go straight to the store and do not wait for it.
    initialized = true;
}

int StageInfo::GetCurrentStage()
{
    return PlayerPrefsEx::GetInt(KeyName(SaveKey::CurrentStage), 0);
}

void StageInfo::SetCurrentStage(int stage)
{
    // With the forward stage at 5, a request for 5 or less is stored and 6 is dropped.
    if (stage > GetForwordStage()) {
        return;
    }
    PlayerPrefsEx::SetInt(KeyName(SaveKey::CurrentStage), stage);
}

int StageInfo::GetForwordStage()
{
    return PlayerPrefsEx::GetInt(KeyName(SaveKey::ForwordStage), 0);
}

bool StageInfo::SetForwordStage(int stage)
{
    if (stage < GetForwordStage()) {
        return false;
    }
    // Asking for 131 stores 130 and returns true, and does so again on every repeat, since 131 is
    // never below the stored 130.
    PlayerPrefsEx::SetInt(KeyName(SaveKey::ForwordStage), std::min(stage, MaxStage));
    return stage > MaxStage;
}

int StageInfo::GetScore(int stage)
{
    return PlayerPrefsEx::GetInt(GetKey(SaveKey::StageScore, stage), 0);
}

void StageInfo::SetScore(int stage, int value)
{
    if (value < GetScore(stage)) {
        return;
    }
    PlayerPrefsEx::SetInt(GetKey(SaveKey::StageScore, stage), value);
}

void StageInfo::SetResult(int stage, int value)
{
    PlayerPrefsEx::SetInt(GetKey(SaveKey::StageResult, stage), value);
}

void StageInfo::SetResult(int stage, Result value)
{
    SetResult(stage, static_cast<int>(value));
}

StageInfo::Result StageInfo::GetResult(int stage)
{
    const int stored = PlayerPrefsEx::GetInt(GetKey(SaveKey::StageResult, stage), 0);
    switch (stored) {
    case static_cast<int>(Result::Open):
        return Result::Open;
    case static_cast<int>(Result::Clear):
        return Result::Clear;
    case static_cast<int>(Result::Close):
        // 0 is both a stored Close and the default for a stage without a record, so the forward
        // stage is what tells them apart.
        return stage == GetForwordStage() ? Result::Open : Result::Close;
    default:
        // SetResult takes any int, so numbers outside 0 to 2 can be stored; they read as Close,
        // even for the forward stage.
        return Result::Close;
    }
}

bool StageInfo::IsAllClear()
{
    const int forword = GetForwordStage();
    // A missing score reads as 0, so finishing the last stage with a score of 0 does not count.
    return forword >= MaxStage && GetScore(forword) != 0;
}

std::string StageInfo::GetKey(SaveKey key, int stage)
{
    return KeyName(key) + std::to_string(stage);
}

std::string StageInfo::KeyName(SaveKey key)
{
    return std::string(SaveKeyNames.Name(key));
}

void StageInfo::DebugClear()
{
    // One flush for the whole reset rather than one per stage.
    PlayerPrefsEx::SetInt(KeyName(SaveKey::CurrentStage), 0, false);
    PlayerPrefsEx::SetInt(KeyName(SaveKey::ForwordStage), 0, false);
    for (int stage = 1; stage <= MaxStage; ++stage) {
        PlayerPrefsEx::SetInt(GetKey(SaveKey::StageScore, stage), 0, false);
        PlayerPrefsEx::SetInt(GetKey(SaveKey::StageResult, stage), 0, false);
    }
    PlayerPrefsEx::Save();
}

} // namespace Client::Game::Model
