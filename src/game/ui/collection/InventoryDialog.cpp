/*
 * Builds the inbox list for the chosen tab and runs the question, receive, confirm sequence. Both
 * tab handlers set dispType and call _Rebuild(), which replaces the cells with ones made from the
 * inventory's current list. A cell carries its position in that list, and a click brings the
 * position back to OnClickButtons(). Answers arrive later through callbacks, so these check the
 * inventory again before they act, then rebuild so that cells and list agree.
 */
#include "game/ui/collection/InventoryDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/core/format/StringFormat.h"
#include "framework/core/resources/ObjectPool.h"
#include "framework/data/MasterManager.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/model/master/ItemMaster.h"

namespace Client::Game {

namespace {

constexpr const char* AllTitle = "全受取";
constexpr const char* AllQuestion = "全てのアイテムを受け取ますか？";
constexpr const char* OneTitle = "受取確認";
constexpr const char* OneQuestion = "{0}を受取ますか?";
constexpr const char* DoneTitle = "受取完了";
constexpr const char* AllDone = "全てのアイテムを受け取りました";
constexpr const char* OneDone = "{0}を受け取りました";
constexpr const char* RestDays = "あと{0}日";

bool IsYes(int answer)
{
    // Any answer other than Yes counts as a refusal.
    return answer == static_cast<int>(Framework::DialogManager::Result::Yes);
}

} // namespace

std::string InventoryDialog::RestDayText(const Model::ItemInventoryModel& entry)
{
    // 3 days left gives "あと3日"; 0 or less gives an empty line.
    return entry.periodDay > 0 ? Framework::Core::StringFormat::Format(RestDays, entry.periodDay) : std::string();
}

// Queued dialogs count as open too, so a second tap cannot line up another question behind the
// first. Without a manager nothing can be open.
bool InventoryDialog::_OtherDialogOpen()
{
    if (!Framework::DialogManager::HasInstance()) {
        return false;
    }
    const Framework::DialogManager& manager = Framework::DialogManager::Instance();
    return manager.IsActive() || manager.queuedCount() > 0;
}

void InventoryDialog::Show(Callback onClosedAction)
{
    initalize = true;
    // The tab is chosen and its cells are built before the base class starts showing the dialog.
    OnClickNonRecieveTab();
    AnimationDialog::Show(std::move(onClosedAction));
}

void InventoryDialog::OnClickNonRecieveTab()
{
    dispType = DispType::NonRecieve;
    tabLookPending = true;
    if (nonRevievedTab) {
        nonRevievedTab->Toggle(true);
    }
    if (recievedTab) {
        recievedTab->Toggle(false);
    }
    _Rebuild();
}

void InventoryDialog::OnClickRecievedTab()
{
    dispType = DispType::Recieved;
    tabLookPending = true;
    if (nonRevievedTab) {
        nonRevievedTab->Toggle(false);
    }
    if (recievedTab) {
        recievedTab->Toggle(true);
    }
    _Rebuild();
    // Has to follow _Rebuild(), which enables the button for any non-empty list, the history
    // included.
    if (allAcceptButton) {
        allAcceptButton->interactable = false;
    }
}

// Runs its work once per tab change: the handlers set tabLookPending, and it is cleared here so
// later frames return at once.
void InventoryDialog::LateUpdate()
{
    if (!tabLookPending) {
        return;
    }
    tabLookPending = false;
    const bool pending = dispType == DispType::NonRecieve;
    if (nonRevievedTab) {
        nonRevievedTab->Toggle(pending);
    }
    if (recievedTab) {
        recievedTab->Toggle(!pending);
    }
}

void InventoryDialog::_ClearCells()
{
    // Cells go back to the pool rather than being destroyed outright. The list is emptied
    // afterwards so that no reference to a returned cell stays behind.
    for (const auto& cell : inventoryButtonList) {
        if (cell) {
            Framework::ObjectPool::Instance().DestroyPool(&cell->gameObject());
        }
    }
    inventoryButtonList.clear();
}

// Recreates all cells instead of updating them, so it can be called after any change to the tab or
// the inventory. With no inventory the list stays empty and the receive-all button is disabled.
void InventoryDialog::_Rebuild()
{
    _ClearCells();
    if (!inventory) {
        Engine::Log::Error("InventoryDialog: no item inbox to show");
        if (allAcceptButton) {
            allAcceptButton->interactable = false;
        }
        return;
    }
    const bool pending = dispType == DispType::NonRecieve;
    const std::vector<Model::ItemInventoryModel>& entries
        = pending ? inventory->GetItemInventryList() : inventory->GetRecievedInventryList();
    if (!pending) {
        recievedList = entries;
    }
    const Engine::Template* cellTemplate
        = pending ? InventoryNonRecievedButtonTemplate : InventoryRecievedButtonTemplate;
    const auto* items = Framework::Dao::MasterManager::Get<Model::Master::ItemMaster>();
    // The loop index becomes the cell index, which Recieve() later takes as the position in the
    // pending list; skipping an entry must not shift it. A null template leaves the list without
    // cells.
    for (std::size_t i = 0; i < entries.size() && cellTemplate; ++i) {
        const Model::ItemInventoryModel& entry = entries[i];
        Engine::GameObject& object = *Framework::ObjectPool::Instance().CreateObject(cellTemplate);
        object.transform().SetParent(scrollRoot ? &scrollRoot->transform() : nullptr, false);
        object.name = "InventoryButton" + std::to_string(i);
        auto* cell = object.GetComponent<InventoryButtonList>();
        if (!cell) {
            Engine::Log::Error("InventoryDialog: the cell template has no inbox cell");
            // This object is not yet in inventoryButtonList, so _ClearCells() would never return
            // it. The loop stops because the remaining cells would come from the same template.
            Framework::ObjectPool::Instance().DestroyPool(&object);
            break;
        }
        const auto* item = items ? items->Get(entry.itemId) : nullptr;
        // An unknown item still gets a cell, with an empty name, so the entry stays visible and
        // can be received.
        if (!item) {
            Engine::Log::Warning("InventoryDialog: item " + std::to_string(entry.itemId) + " is not in the item table");
        }
        cell->SetIndex(static_cast<int>(i));
        cell->SetText(item ? item->name : std::string(), entry.count, entry.comment,
            pending ? RestDayText(entry) : entry.createdAt);
        cell->SetSprite(thumbnailSource ? thumbnailSource(entry.itemId) : nullptr);
        // Both branches assign the callback, so a reused cell cannot keep one from an earlier tab.
        if (pending) {
            cell->onClicked = {this, &InventoryDialog::OnClickButtons};
        } else {
            // History entries are not receivable.
            cell->onClicked = nullptr;
        }
        inventoryButtonList.emplace_back(cell);
    }
    if (allAcceptButton) {
        allAcceptButton->interactable = !entries.empty();
    }
}

void InventoryDialog::OnClickAllRecieve()
{
    if (_OtherDialogOpen() || !inventory) {
        return;
    }
    Framework::DialogManager::Instance().ShowYesNoDialog(AllTitle, AllQuestion, Engine::Bind(this, [this](int answer) {
        // Checked again because the inventory pointer may have been cleared while the question was
        // open.
        if (!IsYes(answer) || !inventory) {
            return;
        }
        inventory->AllRecieve();
        _Rebuild();
        Framework::DialogManager::Instance().ShowOkDialog(DoneTitle, AllDone, nullptr);
    }));
}

void InventoryDialog::OnClickButtons(int index, const std::string& text)
{
    if (dispType != DispType::NonRecieve || _OtherDialogOpen() || !inventory) {
        return;
    }
    // The index and text are captured by value, since the answer comes after this call has
    // returned and its text reference may be gone.
    Framework::DialogManager::Instance().ShowYesNoDialog(OneTitle,
        Framework::Core::StringFormat::Format(OneQuestion, text), Engine::Bind(this, [this, index, text](int answer) {
            if (!IsYes(answer) || !inventory) {
                return;
            }
            // With index 2 and only 2 entries left, 2 >= 2 holds: nothing is received and the list
            // is refreshed.
            const int pendingCount = static_cast<int>(inventory->GetItemInventryList().size());
            if (index < 0 || index >= pendingCount) {
                // The list changed while the question was open.
                Engine::Log::Warning("InventoryDialog: entry " + std::to_string(index) + " is no longer pending");
                _Rebuild();
                return;
            }
            inventory->Recieve(index, true);
            // Receiving an entry moves those behind it up one place, so the old cell indices are
            // stale until this rebuild.
            _Rebuild();
            Framework::DialogManager::Instance().ShowOkDialog(
                DoneTitle, Framework::Core::StringFormat::Format(OneDone, text), nullptr);
        }));
}

void InventoryDialog::OnClickCancel()
{
    Close();
    if (onCancel) {
        onCancel();
    }
}

} // namespace Client::Game
