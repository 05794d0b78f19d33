/*
 * Shows cube designs and backgrounds in two lists, sells them for points and stores which one is
 * chosen. The first Show reads the design tables, queues their sheets and builds the cells once
 * those have loaded; later calls only rewrite the balance text and open the dialog. A tapped cell
 * goes through _OnClickItem, which selects an owned design or asks before _Buy spends points.
 * Ownership, choice and balance live in PlayerPrefsEx, and the cells are repainted from there.
 * Update and LateUpdate finish work on later frames: the point countdown and the tab look.
 */
#include "game/ui/collection/CollectionDialog.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/core/prefs/PlayerPrefsEx.h"
#include "framework/core/resources/ResourceManager.h"
#include "framework/data/LocalizeManager.h"
#include "framework/data/MasterManager.h"
#include "framework/scene/SceneManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/GameConfig.h"
#include "game/model/StageInfo.h"
#include "game/model/master/BgItemMaster.h"
#include "game/model/master/CubeItemMaster.h"

namespace Client::Game {

namespace {

using Framework::Core::PlayerPrefsEx;
using Framework::Localizations::LocalizeManager;
using Key = GameConfig::SaveKey;

std::string KeyText(Key key)
{
    return std::string(GameConfig::KeyName(key));
}

// Tries the folders in order and returns the first path that has a .png on disk, without the
// extension. For a cube sheet named a, that means Sprites/Bg/a and then Textures/CubeItem/a. The
// list must hold at least one folder, since the fallback takes the first.
std::string ResolveSheet(const std::vector<std::string>& folders, const std::string& name)
{
    for (const std::string& folder : folders) {
        if (Engine::Resources::Find(folder + name, {".png"})) {
            return folder + name;
        }
    }
    // Nothing on disk: the first folder's path loads as an empty sheet and
    // the cell shows no picture, which the resource manager logs.
    return folders.front() + name;
}

// A dialog of the scene's manager is open or about to open this frame.
bool OtherDialogOpen()
{
    if (!Framework::DialogManager::HasInstance()) {
        return false;
    }
    const Framework::DialogManager& manager = Framework::DialogManager::Instance();
    // Queued dialogs count as well, so a second tap in the same frame cannot line up another
    // question behind one that has not opened yet.
    return manager.IsActive() || manager.queuedCount() > 0;
}

} // namespace

const std::vector<std::string>& CollectionDialog::CubeSheetFolders()
{
    static const std::vector<std::string> folders{"Sprites/Bg/", "Textures/CubeItem/"};
    return folders;
}

const std::vector<std::string>& CollectionDialog::BgSheetFolders()
{
    static const std::vector<std::string> folders{"Sprites/BackGrounds/", "Textures/BgItem/"};
    return folders;
}

std::string CollectionDialog::CubeSheetPath(const std::string& spriteSheetName)
{
    return ResolveSheet(CubeSheetFolders(), spriteSheetName);
}

std::string CollectionDialog::BgSheetPath(const std::string& spriteSheetName)
{
    return ResolveSheet(BgSheetFolders(), spriteSheetName);
}

int CollectionDialog::StoredPoint()
{
    const int stored = PlayerPrefsEx::GetInt(KeyText(Key::CurrentPoint), 0);
    if (stored < 0) {
        // The stored value is left as it is: only a purchase writes the
        // balance, and a purchase needs at least its price.
        Engine::Log::Warning(
            "CollectionDialog: stored CurrentPoint [" + std::to_string(stored) + "] is below 0; read as 0");
        return 0;
    }
    return stored;
}

void CollectionDialog::Show(Callback onClosedAction)
{
    // The text jumps straight to the balance here, so a countdown still running from an earlier
    // purchase meets its target at the next Update and stops.
    targetPoint = StoredPoint();
    if (totalPointText) {
        _SetPointText(*totalPointText, targetPoint);
    }
    if (!initalize) {
        // Set before the set-up runs and never reset here, because _BuildLists appends cells and a
        // second pass would add each design again.
        initalize = true;
        _Setup();
    }
    AnimationDialog::Show(std::move(onClosedAction));
}

void CollectionDialog::_Setup()
{
    using Framework::Dao::MasterManager;
    // These lists hold pointers to the tables' records, not copies, so the records must stay alive
    // as long as the dialog uses them. A table that is not loaded leaves its list empty, and the
    // other list is still built.
    cubeModelList.clear();
    bgModelList.clear();
    if (const auto* cubes = MasterManager::Get<Model::Master::CubeItemMaster>()) {
        cubeModelList = cubes->GetAllRecord();
    } else {
        Engine::Log::Error("CollectionDialog: the cube design table is not loaded");
    }
    if (const auto* backgrounds = MasterManager::Get<Model::Master::BgItemMaster>()) {
        bgModelList = backgrounds->GetAllRecord();
    } else {
        Engine::Log::Error("CollectionDialog: the background table is not loaded");
    }
    std::vector<std::string> sheets;
    for (const auto* model : cubeModelList) {
        sheets.push_back(CubeSheetPath(model->spriteSheetName));
    }
    for (const auto* model : bgModelList) {
        sheets.push_back(BgSheetPath(model->spriteSheetName));
    }
    Framework::ResourceManager& resources = Framework::ResourceManager::Instance();
    // The sheets are queued before the callback is registered, so that _BuildLists can fetch their
    // sprites when it runs.
    resources.LoadSpriteSheets(sheets);
    resources.ResourcesLoaded({this, &CollectionDialog::_BuildLists});
}

void CollectionDialog::_BuildLists()
{
    const Framework::ResourceManager& resources = Framework::ResourceManager::Instance();
    const LocalizeManager& texts = LocalizeManager::Instance();
    // Null means no usable cell. The loops below then log once and stop, since the remaining cells
    // of that list would come from the same template.
    const auto makeCell = [](const Engine::Template* cellTemplate, Engine::RectTransform* root) -> CubicItemButton* {
        if (!cellTemplate) {
            return nullptr;
        }
        return cellTemplate->Instantiate(root ? &root->transform() : nullptr).GetComponent<CubicItemButton>();
    };
    for (const auto* model : cubeModelList) {
        CubicItemButton* cell = makeCell(CubicItemButtonTemplate, scrollCubeRoot.Get());
        if (!cell) {
            Engine::Log::Error("CollectionDialog: no cube cell template");
            break;
        }
        // Cube sheets are all asked for the one sprite named by CubeName, whereas a background
        // sheet is asked for a sprite that bears the sheet's own name.
        cell->Set(model->id, resources.GetSprite(CubeSheetPath(model->spriteSheetName), CubeName),
            texts.GetText(model->name), model->cost, CubicItemButton::ParseColor(model->color));
        cell->SetState(_IsBuied(true, model->id) ? CubicItemButton::State::Buied : CubicItemButton::State::UnBuy);
        cell->FrameActive(false);
        cell->onSelected = {this, &CollectionDialog::OnClickCubeButtons};
        buttonCubeList.emplace_back(cell);
    }
    for (const auto* model : bgModelList) {
        CubicItemButton* cell = makeCell(BgItemButtonTemplate, scrollBgRoot.Get());
        if (!cell) {
            Engine::Log::Error("CollectionDialog: no background cell template");
            break;
        }
        cell->Set(model->id, resources.GetSprite(BgSheetPath(model->spriteSheetName), model->spriteSheetName),
            texts.GetText(model->name), model->cost, CubicItemButton::ParseColor(model->color));
        cell->SetState(_IsBuied(false, model->id) ? CubicItemButton::State::Buied : CubicItemButton::State::UnBuy);
        cell->FrameActive(false);
        cell->onSelected = {this, &CollectionDialog::OnClickBgButtons};
        buttonBgList.emplace_back(cell);
    }
    // Runs after both lists are filled, because the loops above only tell owned from not owned;
    // this pass marks the affordable cells.
    RefreshState();
    // Passing the stored id back in lights its frame. With nothing stored yet, id 0 is used and
    // written as the choice.
    SelectCubeFrame(PlayerPrefsEx::GetInt(KeyText(Key::CurrentCubeSheetIndex), 0));
    SelectBgFrame(PlayerPrefsEx::GetInt(KeyText(Key::CurrentBackGroundIndex), 0));
    _ShowList(true);
}

bool CollectionDialog::_IsBuied(bool cube, int id)
{
    // Each design has its own key, made from its kind and id, and only a stored 1 counts as owned.
    return PlayerPrefsEx::GetInt(GameConfig::KeyName(cube ? Key::BuiedCubeItem : Key::BuiedBgItem, id), 0) == 1;
}

int CollectionDialog::_Cost(bool cube, int id) const
{
    if (cube) {
        for (const auto* model : cubeModelList) {
            if (model->id == id) {
                return model->cost;
            }
        }
    } else {
        for (const auto* model : bgModelList) {
            if (model->id == id) {
                return model->cost;
            }
        }
    }
    return -1;
}

void CollectionDialog::RefreshState()
{
    const int point = StoredPoint();
    // The largest int stands for no locked design found, which keeps the log line below quiet once
    // everything is owned.
    int cheapestLocked = std::numeric_limits<int>::max();
    const auto refresh = [&](const std::vector<Engine::Ref<CubicItemButton>>& cells, bool cube) {
        for (const auto& cell : cells) {
            if (!cell) {
                continue;
            }
            if (_IsBuied(cube, cell->id)) {
                cell->SetState(CubicItemButton::State::Buied);
                continue;
            }
            const int cost = _Cost(cube, cell->id);
            // With 120 points, a design at 100 becomes Buiable and one at 150 stays UnBuy. With 80
            // points both stay UnBuy, and the log names 100 as the cheapest. An id without a
            // record costs -1, so it is never affordable and does not count towards the cheapest.
            const bool affordable = cost >= 0 && point >= cost;
            if (cost >= 0) {
                cheapestLocked = std::min(cheapestLocked, cost);
            }
            cell->SetState(affordable ? CubicItemButton::State::Buiable : CubicItemButton::State::UnBuy);
        }
    };
    refresh(buttonCubeList, true);
    refresh(buttonBgList, false);
    if (cheapestLocked != std::numeric_limits<int>::max() && point < cheapestLocked) {
        Engine::Log::Info("CollectionDialog: " + std::to_string(point) + " points unlock nothing yet (cheapest "
            + std::to_string(cheapestLocked) + ")");
    }
}

void CollectionDialog::SelectCubeFrame(int id)
{
    // The old choice is read before the new one is stored, as it tells which frame to switch off.
    // Switching off comes before switching on, so choosing the same id again leaves its frame lit.
    // An id without a cell lights nothing but is still stored.
    const int previous = PlayerPrefsEx::GetInt(KeyText(Key::CurrentCubeSheetIndex), 0);
    for (const auto& cell : buttonCubeList) {
        if (cell && cell->id == previous) {
            cell->FrameActive(false);
        }
    }
    for (const auto& cell : buttonCubeList) {
        if (cell && cell->id == id) {
            cell->FrameActive(true);
            Engine::Log::Debug("id:" + std::to_string(id) + " / buton:" + cell->cachedGameObject().name);
        }
    }
    currentFrameId = id;
    PlayerPrefsEx::SetInt(KeyText(Key::CurrentCubeSheetIndex), id, true);
}

void CollectionDialog::SelectBgFrame(int id)
{
    // Works like SelectCubeFrame but under its own key, so a background and a cube design are
    // chosen independently of each other.
    const int previous = PlayerPrefsEx::GetInt(KeyText(Key::CurrentBackGroundIndex), 0);
    for (const auto& cell : buttonBgList) {
        if (cell && cell->id == previous) {
            cell->FrameActive(false);
        }
    }
    for (const auto& cell : buttonBgList) {
        if (cell && cell->id == id) {
            cell->FrameActive(true);
            Engine::Log::Debug("id:" + std::to_string(id) + " / buton:" + cell->cachedGameObject().name);
        }
    }
    currentFrameId = id;
    PlayerPrefsEx::SetInt(KeyText(Key::CurrentBackGroundIndex), id, true);
}

void CollectionDialog::OnClickCubeButton()
{
    _ShowList(true);
}

void CollectionDialog::OnClickBgButton()
{
    _ShowList(false);
}

void CollectionDialog::_ShowList(bool cube)
{
    if (scrollCubeView) {
        scrollCubeView->SetActive(cube);
    }
    if (scrollBgView) {
        scrollBgView->SetActive(!cube);
    }
    cubeListShown = cube;
    // Asks LateUpdate to repeat the toggle calls below, which it does from cubeListShown.
    tabLookPending = true;
    if (cubeButton) {
        cubeButton->Toggle(cube);
    }
    if (bgButton) {
        bgButton->Toggle(!cube);
    }
}

void CollectionDialog::LateUpdate()
{
    if (!tabLookPending) {
        return;
    }
    // Cleared first, so each _ShowList leads to one repeat and the toggles are then left alone.
    tabLookPending = false;
    if (cubeButton) {
        cubeButton->Toggle(cubeListShown);
    }
    if (bgButton) {
        bgButton->Toggle(!cubeListShown);
    }
}

void CollectionDialog::OnClickCancel()
{
    Close();
}

void CollectionDialog::OnClickCubeButtons(int id)
{
    _OnClickItem(true, id);
}

void CollectionDialog::OnClickBgButtons(int id)
{
    _OnClickItem(false, id);
}

void CollectionDialog::_OnClickItem(bool cube, int id)
{
    if (OtherDialogOpen()) {
        return;
    }
    // An owned design is selected at once, without a question or a price check.
    if (_IsBuied(cube, id)) {
        if (cube) {
            SelectCubeFrame(id);
        } else {
            SelectBgFrame(id);
        }
        return;
    }
    const int cost = _Cost(cube, id);
    if (cost < 0) {
        Engine::Log::Warning("CollectionDialog: no design " + std::to_string(id) + " to buy");
        return;
    }
    Framework::DialogManager& dialogs = Framework::DialogManager::Instance();
    // A price equal to the balance is enough: 100 points buy a design at 100, while 99 lead to the
    // refusal.
    if (StoredPoint() < cost) {
        dialogs.ShowOkDialog("", LocalizeManager::Instance().GetText("STAGE_SELECT_COLLECT_CANNOT"), nullptr);
        return;
    }
    // The price is captured with the question, so the player pays the amount shown. The balance is
    // not captured; _Buy reads it again when the answer comes. Any answer other than Yes changes
    // nothing.
    dialogs.ShowYesNoDialog("", LocalizeManager::Instance().GetText("STAGE_SELECT_COLLECT_DIALOG_BUY", cost),
        Engine::Bind(this, [this, cube, id, cost](int answer) {
            if (answer == static_cast<int>(Framework::DialogManager::Result::Yes)) {
                _Buy(cube, id, cost);
            }
        }));
}

void CollectionDialog::_Buy(bool cube, int id, int cost)
{
    const int balance = StoredPoint();
    if (balance < cost) {
        // The balance changed while the question was open; nothing is spent.
        Framework::DialogManager::Instance().ShowOkDialog(
            "", LocalizeManager::Instance().GetText("STAGE_SELECT_COLLECT_CANNOT"), nullptr);
        return;
    }
    // Ownership is stored before RefreshState runs below, since that reads it back to paint the
    // cell as owned. The bought design is also selected right away.
    PlayerPrefsEx::SetInt(GameConfig::KeyName(cube ? Key::BuiedCubeItem : Key::BuiedBgItem, id), 1, true);
    if (cube) {
        SelectCubeFrame(id);
    } else {
        SelectBgFrame(id);
    }
    // Starts the countdown in Update. The text still shows the old balance while the new one is
    // stored at once, so only the display lags. Buying at 100 with 120 points stores 20, and the
    // text then takes 100 frames to run from 120 to 20.
    step = Step::BuyAnimation;
    PlayerPrefsEx::SetInt(KeyText(Key::CurrentPoint), balance - cost, true);
    targetPoint = balance - cost;
    // Has to follow the write of the new balance, because a smaller balance can turn other cells
    // from Buiable back to UnBuy.
    RefreshState();
    Framework::DialogManager::Instance().ShowOkDialog(
        "", LocalizeManager::Instance().GetText("STAGE_SELECT_COLLECT_DIALOG_BUY_RESULT"), nullptr);
}

void CollectionDialog::TutorialBuy()
{
    // Unlocks the design without touching the balance or starting the countdown.
    PlayerPrefsEx::SetInt(GameConfig::KeyName(Key::BuiedCubeItem, TutorialCubeId), 1, true);
    SelectCubeFrame(TutorialCubeId);
    RefreshState();
}

void CollectionDialog::TutorialLoadScene()
{
    Model::StageInfo& stages = Model::StageInfo::Instance();
    // The forward stage is made the current one before the scene load is requested.
    stages.SetCurrentStage(stages.GetForwordStage());
    const std::string intervalKey = KeyText(Key::MovieInterval);
    const int interval = PlayerPrefsEx::GetInt(intervalKey, 0);
    // Lowers the stored interval by one per call and stops at zero: 3 becomes 2, and 0 stays 0.
    if (interval > 0) {
        PlayerPrefsEx::SetInt(intervalKey, interval - 1, true);
    }
    Framework::SceneManager::Instance().Load(TutorialSceneName, TutorialFadeTime, TutorialTransitionName);
}

void CollectionDialog::Update()
{
    if (step != Step::BuyAnimation || !totalPointText) {
        return;
    }
    // The displayed text is itself the counter: each frame parses it, moves it one step and writes
    // it back, so no separate running value is kept.
    const std::string& shown = totalPointText->text;
    int value = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    // The whole string has to parse as an int. Empty text, trailing characters as in 12a, or a
    // number too large for int all end the count.
    if (error != std::errc() || end != shown.data() + shown.size()) {
        // Not a count any more: show the balance instead of running forever.
        _SetPointText(*totalPointText, targetPoint);
        step = Step::Idle;
        return;
    }
    if (value == targetPoint) {
        step = Step::Idle;
        return;
    }
    // Towards the balance from either side, so a count that starts below it
    // still ends.
    _SetPointText(*totalPointText, value > targetPoint ? value - 1 : value + 1);
}

void CollectionDialog::_SetPointText(Engine::Text& text, int point)
{
    text.text = std::to_string(point);
}

} // namespace Client::Game
