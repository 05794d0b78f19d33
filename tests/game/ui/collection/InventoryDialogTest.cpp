/*
 * Drives an item inbox dialog through simulated frames and mouse clicks and checks what the player
 * would read, what is received and what is drawn. The fixture boots the master data, builds the
 * inbox dialog and the shared dialogs, and plugs in an in-memory inbox before a test opens
 * anything. A click travels through the input queue to a button, the question goes through
 * DialogManager, and a Yes ends in the fake's lists, after which the rebuilt cells are read back.
 * The last tests build single list cells by hand and call them directly.
 */
#include "game/ui/collection/InventoryDialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/dialog/DialogManager.h"
#include "game/layouts/collection/CollectionLayout.h"
#include "game/layouts/dialogs/DialogLayout.h"
#include "game/model/master/MasterCatalog.h"
#include "game/ui/collection/ItemCellContainer.h"
#include "game/ui/collection/ItemRewardButton.h"
#include "tests/framework/data/MasterTestSupport.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using Client::Framework::DialogManager;
using Client::Game::CollectionLayout;
using Client::Game::IItemInventory;
using Client::Game::InventoryButtonList;
using Client::Game::InventoryDialog;
using Client::Game::Model::ItemInventoryModel;
using HudSupport::Frame;

// The inbox as the dialog sees it: two lists, receiving moves an entry from
// the first to the second and remembers the call.
class ListInbox final : public IItemInventory {
public:
    std::vector<ItemInventoryModel> pending;
    std::vector<ItemInventoryModel> received;
    std::vector<int> recievedIndexes;

    const std::vector<ItemInventoryModel>& GetItemInventryList() const override { return pending; }
    const std::vector<ItemInventoryModel>& GetRecievedInventryList() const override { return received; }
    // The entry is copied, stamped with a receive time and added to the history before the erase,
    // because the erase shifts later entries down by one. An index outside the list throws from
    // at() and so fails the running test.
    void Recieve(int index, bool save) override
    {
        EXPECT_TRUE(save);
        recievedIndexes.push_back(index);
        ItemInventoryModel entry = pending.at(static_cast<std::size_t>(index));
        entry.createdAt = "2026/12/23 9:00:00";
        received.push_back(entry);
        pending.erase(pending.begin() + index);
    }
    // Walks from the last index to the first, since each Recieve erases its entry and would shift
    // the ones behind it. Three pending entries give the calls 2, 1, 0; an empty list starts at -1
    // and makes none.
    void AllRecieve() override
    {
        for (int i = static_cast<int>(pending.size()) - 1; i >= 0; --i) {
            Recieve(i, true);
        }
    }
};

// A test may still change the dialog's fields between SetUp and Open, as those for the thumbnails,
// the cancel action and the null inbox do.
class InventoryDialogTest : public MasterTest::MasterWorld {
protected:
    void SetUp() override
    {
        MasterWorld::SetUp();
        Client::Game::Model::Master::MasterCatalog::RegisterAll();
        ASSERT_TRUE(Boot().finished);
        // Input is reached through static calls and outlives a test, so it is reset here and again
        // in TearDown to keep a press from leaking into the next test.
        Engine::Input::Reset();
        // The arguments are item id, count, comment and days left. Together the entries cover a
        // count above 1, a count of 1 that shows no number, and 0 days, which leaves the time text
        // blank.
        inbox.pending = {
            ItemInventoryModel(10, 30, "ログインボーナス", 7),
            ItemInventoryModel(201, 1, "エリアクリア", 0),
            ItemInventoryModel(300, 2, "おわび", 3),
        };
        ItemInventoryModel old(20, 500, "はじめて", 0);
        old.createdAt = "2026/12/01 8:30:00";
        inbox.received = {old};

        Engine::GameObject& canvasObject = Engine::GameObject::Create("ScreenCanvas");
        canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 10;
        canvasObject.AddComponent<Engine::CanvasScaler>();
        // Created only when none is current, so the fixture does not add a second event system
        // beside one that is already there.
        if (!Engine::EventSystem::current()) {
            Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        }
        dialog = &CollectionLayout::BuildInventoryDialog(&canvasObject.transform());
        Client::Game::DialogLayout::Build();
        // The dialog works on the fixture's own object through a pointer, so a test can look at
        // the very lists the dialog changed.
        dialog->inventory = &inbox;
    }

    void TearDown() override
    {
        Engine::Input::Reset();
        MasterWorld::TearDown();
    }

    // Show gets no callback here. The 20 frames, a third of a second, give the dialog time to open
    // before a test reads or clicks it.
    void Open()
    {
        dialog->Show(nullptr);
        world->StepFrames(20, Frame);
    }

    // Returns the first object of that name which is active together with its parents, or null.
    // The active check matters because pooled cells stay around switched off, and one of them
    // could carry the same name.
    Engine::GameObject* Find(const std::string& name)
    {
        for (Engine::GameObject* object : world->Objects()) {
            if (object->name == name && object->activeInHierarchy()) {
                return object;
            }
        }
        return nullptr;
    }

    // Clicks the middle of the object's screen rectangle instead of calling its handler, so layout
    // and hit testing are part of the check. It uses up two frames, one for the press and one for
    // the release.
    void Press(const std::string& name)
    {
        Engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        HudSupport::Click(*world, HudSupport::CentreOf(*object->GetComponent<Engine::RectTransform>()));
    }

    // Waits up to 60 frames for the button, because a dialog may appear some frames after the
    // click that asked for it. The frames before the press let the dialog settle, and those after
    // it let the answer take effect. A failed ASSERT leaves only this helper, not the calling
    // test.
    void Answer(const std::string& buttonName)
    {
        ASSERT_TRUE(StepUntil([this, &buttonName] { return Find(buttonName) != nullptr; }, 60)) << buttonName;
        world->StepFrames(15, Frame);
        Press(buttonName);
        world->StepFrames(15, Frame);
    }

    // Equality lets a whole list be compared in one EXPECT_EQ, and operator<< makes a mismatch
    // print readable cells.
    struct Shown {
        std::string item;
        std::string comment;
        std::string time;
        friend bool operator==(const Shown&, const Shown&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Shown& shown)
        {
            return out << shown.item << " / " << shown.comment << " / " << shown.time;
        }
    };

    // The cells on screen, top to bottom, as the player reads them.
    std::vector<Shown> Cells()
    {
        std::vector<Shown> cells;
        Engine::Transform& content = dialog->scrollRoot->transform();
        for (int i = 0; i < content.childCount(); ++i) {
            Engine::GameObject& object = content.GetChild(i)->gameObject();
            // Inactive children are cells returned to the pool, left over from the other tab or
            // from a longer list.
            if (!object.activeSelf()) {
                continue;
            }
            const auto* cell = object.GetComponent<InventoryButtonList>();
            cells.push_back({cell->itemText->text, cell->commentText->text, cell->restDayText->text});
        }
        return cells;
    }

    // Looks at the OK dialog first, then the yes/no dialog, and returns a pair of blank strings
    // when neither is open.
    static std::pair<std::string, std::string> OpenDialogTexts()
    {
        DialogManager& dialogs = DialogManager::Instance();
        if (dialogs.okDialog->IsActive()) {
            return {dialogs.okDialog->titleText->text, dialogs.okDialog->messageText->text};
        }
        if (dialogs.yesNoDialog->IsActive()) {
            return {dialogs.yesNoDialog->titleText->text, dialogs.yesNoDialog->messageText->text};
        }
        return {};
    }

    ListInbox inbox;
    InventoryDialog* dialog = nullptr;
};

TEST_F(InventoryDialogTest, PendingTabListsEveryEntryWithItsNameCountCommentAndDaysLeft)
{
    const auto gem = std::make_shared<Engine::Sprite>();
    // Only item 10 has a picture. For the other ids the source returns null, and their cells must
    // switch the image off.
    dialog->thumbnailSource = [gem](int itemId) { return itemId == 10 ? gem : nullptr; };
    Open();
    EXPECT_EQ(dialog->dispType, InventoryDialog::DispType::NonRecieve);
    EXPECT_EQ(Cells(),
        (std::vector<Shown>{{"ジェムx30", "ログインボーナス", "あと7日"}, {"縦ストライプ", "エリアクリア", ""},
            {"ハートx2", "おわび", "あと3日"}}));
    EXPECT_NE(Find("InventoryButton2"), nullptr);
    const auto* gemCell = Find("InventoryButton0")->GetComponent<InventoryButtonList>();
    EXPECT_EQ(gemCell->topImage->sprite, gem);
    EXPECT_TRUE(gemCell->topImage->enabled);
    EXPECT_FALSE(Find("InventoryButton1")->GetComponent<InventoryButtonList>()->topImage->enabled)
        << "no thumbnail, no blank box";
    EXPECT_TRUE(dialog->allAcceptButton->interactable);
    EXPECT_TRUE(dialog->nonRevievedTab->pressed());
    EXPECT_FALSE(dialog->recievedTab->pressed());
}

TEST_F(InventoryDialogTest, HistoryTabShowsReceiveTimesAndItsEntriesCannotBeReceived)
{
    Open();
    Press("RecievedTab");
    EXPECT_EQ(dialog->dispType, InventoryDialog::DispType::Recieved);
    EXPECT_EQ(Cells(), (std::vector<Shown>{{"コインx500", "はじめて", "2026/12/01 8:30:00"}}))
        << "the pending cells went back to the pool";
    EXPECT_FALSE(dialog->allAcceptButton->interactable);
    EXPECT_TRUE(dialog->recievedTab->pressed());

    // Tried by a real click and by a direct call, so the handler itself must refuse and not just
    // the button. Index 0 exists in the pending list too, so a handler that ignored the current
    // tab would ask about that entry.
    Press("InventoryButton0");
    dialog->OnClickButtons(0, "コインx500");
    world->StepFrames(10, Frame);
    EXPECT_FALSE(DialogManager::Instance().IsActive());
    EXPECT_TRUE(inbox.recievedIndexes.empty());

    Press("NonRecievedTab");
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_TRUE(dialog->allAcceptButton->interactable);
}

TEST_F(InventoryDialogTest, ReceivingOneEntryAsksWithItsTextAndRebuildsTheList)
{
    Open();
    Press("InventoryButton2");
    ASSERT_TRUE(StepUntil([] { return DialogManager::Instance().yesNoDialog->IsActive(); }, 10));
    EXPECT_EQ(OpenDialogTexts(), (std::pair<std::string, std::string>{"受取確認", "ハートx2を受取ますか?"}));
    Answer("YesButton");
    // The position of the clicked cell is the index handed to the inbox, here the third of three
    // entries.
    EXPECT_EQ(inbox.recievedIndexes, std::vector<int>{2});
    EXPECT_EQ(OpenDialogTexts(), (std::pair<std::string, std::string>{"受取完了", "ハートx2を受け取りました"}));
    EXPECT_EQ(Cells(),
        (std::vector<Shown>{{"ジェムx30", "ログインボーナス", "あと7日"}, {"縦ストライプ", "エリアクリア", ""}}));

    Answer("OkButton");
    // The first entry is still pending after the receive, so the question opens again. Declining
    // it must leave the recorded calls and the two remaining cells as they were.
    Press("InventoryButton0");
    Answer("NoButton");
    EXPECT_EQ(inbox.recievedIndexes, std::vector<int>{2}) << "a No receives nothing";
    EXPECT_EQ(Cells().size(), 2u);
}

TEST_F(InventoryDialogTest, ReceivingAllEmptiesTheListAndDisablesTheButton)
{
    Open();
    // An unrelated dialog is put up first. Both handlers are then called directly, and a queue
    // count of 0 proves that neither lined up a question behind it.
    DialogManager::Instance().ShowOkDialog("", "busy", nullptr);
    world->StepFrames(2, Frame);
    dialog->OnClickAllRecieve();
    dialog->OnClickButtons(0, "ジェムx30");
    EXPECT_EQ(DialogManager::Instance().queuedCount(), 0) << "ignored while another dialog is open";
    Answer("OkButton");

    Press("AllRecieveButton");
    ASSERT_TRUE(StepUntil([] { return DialogManager::Instance().yesNoDialog->IsActive(); }, 10));
    EXPECT_EQ(OpenDialogTexts(), (std::pair<std::string, std::string>{"全受取", "全てのアイテムを受け取ますか？"}));
    Answer("YesButton");
    // This order comes from the loop in the fake's AllRecieve, which works from the last entry to
    // the first.
    EXPECT_EQ(inbox.recievedIndexes, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(dialog->allAcceptButton->interactable);
    EXPECT_EQ(OpenDialogTexts(), (std::pair<std::string, std::string>{"受取完了", "全てのアイテムを受け取りました"}));
}

TEST_F(InventoryDialogTest, CloseCallsTheCancelAction)
{
    int cancelled = 0;
    // Open passes null to Show, so the callback tested here is this field and not an argument of
    // Show.
    dialog->onCancel = Engine::Unowned([&cancelled] { cancelled += 1; });
    Open();
    Press("CloseButton");
    world->StepFrames(20, Frame);
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
}

TEST_F(InventoryDialogTest, WithoutAnInboxTheListIsEmptyAndNothingCanBeReceived)
{
    dialog->inventory = nullptr;
    Open();
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(dialog->allAcceptButton->interactable);
    // The button is disabled, so the handler is called directly; it must cope with the null inbox
    // and ask nothing.
    dialog->OnClickAllRecieve();
    EXPECT_EQ(DialogManager::Instance().queuedCount(), 0);
}

TEST_F(InventoryDialogTest, DialogDrawsItsCellsInsideTheList)
{
    Open();
    const HudSupport::Picture picture = HudSupport::Render(*world, "inventory_dialog.png", {0.35f, 0.55f, 0.8f, 1.0f});
    Engine::GameObject* first = Find("InventoryButton0");
    ASSERT_NE(first, nullptr);
    auto* cell = first->GetComponent<InventoryButtonList>();
    const Engine::RectF item = cell->itemText->rectTransform().screenRect();
    // Counts near-black pixels inside the text's own rectangle. The tolerance of 0.2 per channel
    // also takes in glyph pixels that are not fully black.
    EXPECT_GT(
        picture.Count(Engine::Color::Black(), 0.2f, item.x, item.y, item.x + item.width, item.y + item.height), 100)
        << "the item text is written on the cell";
    const Engine::RectF list = dialog->scroll->gameObject().GetComponent<Engine::RectTransform>()->screenRect();
    const Engine::RectF box = first->GetComponent<Engine::RectTransform>()->screenRect();
    // Rectangles have their origin at the bottom left, so y plus height is the top edge. Left,
    // right and top are compared with the list; the bottom edge is not.
    EXPECT_GE(box.x, list.x);
    EXPECT_LE(box.x + box.width, list.x + list.width);
    EXPECT_LE(box.y + box.height, list.y + list.height) << "the first cell hangs from the top of the list";
}

// The small list cells of the economy screens.
class ItemCellsTest : public ::testing::Test {
protected:
    // Built before a test body runs, so a world exists by the time GameObject::Create is called.
    Engine::World world;
};

TEST_F(ItemCellsTest, InboxCellTextAndClick)
{
    Engine::GameObject& object = Engine::GameObject::Create("Cell");
    auto& cell = object.AddComponent<InventoryButtonList>();
    // Only the item text is wired up. The comment and time passed to SetText have no target here,
    // and the cell must manage without one.
    cell.itemText = &Engine::GameObject::Create("Item", &object.transform()).AddComponent<Engine::Text>();
    // The count suffix starts at 2; counts of 1 and 0 both give the bare name.
    cell.SetText("コイン", 1, "c", "t");
    EXPECT_EQ(cell.itemText->text, "コイン");
    cell.SetText("コイン", 2, "c", "t");
    EXPECT_EQ(cell.itemText->text, "コインx2");
    cell.SetText("コイン", 0, "c", "t");
    EXPECT_EQ(cell.itemText->text, "コイン");
    cell.SetIndex(4);
    std::pair<int, std::string> clicked;
    cell.onClicked = Engine::Unowned([&clicked](int index, const std::string& text) { clicked = {index, text}; });
    // The click reports the index from SetIndex and the text now shown, which has no suffix
    // because the last count was 0.
    cell.OnClick();
    EXPECT_EQ(clicked, (std::pair<int, std::string>{4, "コイン"}));
}

TEST_F(ItemCellsTest, ItemCellLevelRarityAndClick)
{
    using Client::Game::ItemCellContainer;
    Engine::GameObject& object = Engine::GameObject::Create("Cell");
    auto& cell = object.AddComponent<ItemCellContainer>();
    cell.levelText = &Engine::GameObject::Create("Level", &object.transform()).AddComponent<Engine::Text>();
    cell.frameImage = &Engine::GameObject::Create("Frame", &object.transform()).AddComponent<Engine::Image>();
    Engine::GameObject& stars = Engine::GameObject::Create("Stars", &object.transform());
    cell.starRoot = &stars.AddComponent<Engine::RectTransform>();
    for (int i = 0; i < 5; ++i) {
        cell.starList.emplace_back(&Engine::GameObject::Create("Star", &stars.transform()));
    }
    cell.normalFrame = std::make_shared<Engine::Sprite>();
    cell.silverFrame = std::make_shared<Engine::Sprite>();
    cell.goldFrame = std::make_shared<Engine::Sprite>();

    // A negative level blanks the text, while 0 is a real level and is shown.
    for (const auto& [level, text] : std::vector<std::pair<int, std::string>>{{-1, ""}, {0, "Lv0"}, {10, "Lv10"}}) {
        cell.SetLevel(level);
        EXPECT_EQ(cell.levelText->text, text) << level;
    }

    // The stars shown equal the rarity, capped at the five that were built, so 6 shows 5. The
    // offset follows the parity of the rarity itself: even values, 0 and 6 included, move the row
    // to -10 and odd ones put it at 0. The frame is silver at 4, gold from 5 up and normal below
    // 4.
    const struct {
        int rarity;
        int stars;
        float x;
        std::shared_ptr<const Engine::Sprite> frame;
    } cases[] = {
        {1, 1, 0.0f, cell.normalFrame},
        {2, 2, -10.0f, cell.normalFrame},
        {3, 3, 0.0f, cell.normalFrame},
        {4, 4, -10.0f, cell.silverFrame},
        {5, 5, 0.0f, cell.goldFrame},
        {6, 5, -10.0f, cell.goldFrame},
        {0, 0, -10.0f, cell.normalFrame},
    };
    for (const auto& c : cases) {
        cell.SetRarity(c.rarity);
        int shown = 0;
        // Counting active stars also checks that a lower rarity switches off those lit before: the
        // last case goes from five to none.
        for (const auto& star : cell.starList) {
            shown += star->activeSelf() ? 1 : 0;
        }
        EXPECT_EQ(shown, c.stars) << c.rarity;
        EXPECT_EQ(cell.starRoot->transform().localPosition.x, c.x) << c.rarity;
        EXPECT_EQ(cell.frameImage->sprite, c.frame) << c.rarity;
    }

    // The type comes first and the item id second, and the click must hand them back in that
    // order.
    cell.SetItemData(1, 502);
    std::pair<int, int> clicked;
    cell.onClicked = Engine::Unowned([&clicked](int type, int itemId) { clicked = {type, itemId}; });
    cell.OnClick();
    EXPECT_EQ(clicked, (std::pair<int, int>{1, 502}));
}

TEST_F(ItemCellsTest, RewardCellChangesOnlyThePartsItHas)
{
    using Client::Game::ItemRewardButton;
    Engine::GameObject& object = Engine::GameObject::Create("Reward");
    auto& reward = object.AddComponent<ItemRewardButton>();
    // The first three calls run before any part is attached and must simply do nothing. The same
    // setters are then repeated with a text and a mark in place.
    reward.SetText("x");
    reward.SetItemSprite(nullptr);
    reward.Getted(true);
    Engine::GameObject& mark = Engine::GameObject::Create("Got", &object.transform());
    reward.getObject = &mark;
    reward.itemText = &Engine::GameObject::Create("Text", &object.transform()).AddComponent<Engine::Text>();
    reward.SetText("コインx10");
    reward.Getted(false);
    EXPECT_EQ(reward.itemText->text, "コインx10");
    EXPECT_FALSE(mark.activeSelf());
    reward.Getted(true);
    EXPECT_TRUE(mark.activeSelf());
}

} // namespace
