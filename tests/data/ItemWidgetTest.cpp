/*
 * Drives item icons, item descriptions and the item picker through the real factory, templates,
 * event system and frame loop. SetUp opens a small offscreen presentation, then applies the item
 * and sound masters, the common services and the file version list, on which the tests' lookups
 * and picture downloads rest. Setting an item on an icon starts a load that finishes some frames
 * later, so the tests wait for the pending load id to return to -1 before they judge the picture.
 * Input is queued and takes effect as frames run, and finished looks are compared with golden
 * pictures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommonServices.h"
#include "data/ItemDataManager.h"
#include "data/ItemDescriptionController.h"
#include "data/ItemIconController.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Presentation.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "frame/TextManager.h"
#include "net/FileLoadMgr.h"
#include "net/FileLoadObj.h"
#include "net/master/GetMastSoundInfoResponse.h"
#include "net/master/MasterSets.h"
#include "support/DevData.h"
#include "support/GoldenFrame.h"
#include "support/LogCapture.h"
#include "support/NetTest.h"
#include "support/OffscreenPresentation.h"
#include "ui/BackBtnMgr.h"
#include "ui/LongPressHandler.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIItemListWindow.h"
#include "ui/UIPopupWindowStacker.h"

namespace {

const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/data/golden";

// Icons and descriptions made by the run's factory, their pictures from the devserver's download
// tree, drawn offscreen at a quarter of the layout.
class ItemWidgetTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Tween state is static, so it is cleared here and again in TearDown; a tween left over
        // from one test would otherwise run on into the next.
        engine::Tween::Clear();
        // A quarter of the layout puts 1080 by 1920 units on 270 by 480 pixels, so a 240-unit icon
        // is 60 pixels wide.
        presentation = OpenOffscreenPresentation(*app, 270, 480);
        ASSERT_TRUE(presentation);
        // Takes the log lines of the remaining set-up steps until SetUp returns; a test that wants
        // the log captured makes its own.
        LogCapture quiet;
        ASSERT_TRUE(SetMastItemInfo(ReadDevData("master/Item.json")));
        ASSERT_TRUE(SetMastSoundInfo(ReadDevData("master/Sound.json")));
        InstallCommonServices();
        ASSERT_TRUE(ReadFileVersionList());
    }
    void TearDown() override {
        // The presentation was opened on the base fixture's app, so it has to be gone before
        // NetTest::TearDown runs.
        presentation.reset();
        BackBtnMgr::Clear();
        NetTest::TearDown();
        engine::Tween::Clear();
    }

    // Plays of the cancel sound so far, as the audio system heard them.
    int CancelPlays() {
        // The result is a running total over the presentation's whole log, so callers take it
        // before an action and compare it afterwards.
        int plays = 0;
        for (const auto& r : presentation->Audio().Log())
            if (r.event == engine::AudioSystem::eEvent::Play && r.clip.find("cancel") != std::string::npos)
                ++plays;
        return plays;
    }

    static MasterRef<ItemMasterInfo> Item(int id) {
        return ItemDataManager::Instance()->GetItemMasterInfo(id);
    }
    static engine::Transform* Canvas() { return UIController::GetUICanvas()->transform(); }

    // An icon of the factory in a slot of the canvas, `size` layout units square at (x, y) from
    // the canvas centre.
    static ItemIconController* MakeIcon(float x = 0, float y = 0, float size = 200) {
        // The slot carries the position and size, and the icon hangs under it. Removing an icon
        // completely therefore means destroying its parent, or the empty slot stays on the canvas.
        // The result is null if the factory makes no icon.
        engine::GameObject* slot = engine::GameObject::Create("slot", Canvas());
        auto* rect = slot->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {x, y};
        rect->sizeDelta = {size, size};
        ItemIconController* icon = UIFactory::Instance()->MakeItemIcon();
        if (icon) icon->transform()->SetParent(slot->transform(), false);
        return icon;
    }
    static bool IconShown(ItemIconController* icon) {
        // Reads the image object's own flag, so an inactive parent would not change the answer.
        return icon->View()->iconImage->gameObject()->activeSelf();
    }
    // The picture the icon's pending load asks for.
    static std::string PendingPicture(ItemIconController* icon) {
        const FileLoadObj* load = FileLoadMgr::GetLoadObj(icon->PendingLoadID());
        // With no load under the id the result is empty, which matches none of the expected names.
        // Otherwise the server part is cut off: a url ending in "/ItemIcon/item_coin.png" gives
        // "ItemIcon/item_coin.png". A url without that folder comes back whole, so that a failed
        // comparison shows it.
        if (!load) return {};
        const std::string& url = load->GetUrl();
        const size_t at = url.rfind("ItemIcon/");
        return at == std::string::npos ? url : url.substr(at);
    }
    bool WaitForPicture(ItemIconController* icon) {
        // The id returns to -1 after a failed load as well as after a good one, so a true result
        // does not prove that a picture arrived; check IconShown or the sprite for that.
        return RunUntil([icon] { return icon->PendingLoadID() == -1; });
    }
    // The screen point of a UI object's centre.
    static engine::Vector2 Centre(engine::Component* c) {
        engine::Vector3 corners[4];
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and
        // (50, 60) give (30, 40). The component must sit on a RectTransform, as the cast result is
        // used directly.
        dynamic_cast<engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Press(engine::Vector2 p, int frames) {
        // The lambdas run later, while frames are being processed, so they hold the point by
        // value. The pointer stays down for the given number of frames, which decides between a
        // tap and a hold, and two more frames let the release reach its handlers.
        presentation->Input().Queue([p] { engine::Input::PointerDown(0, p); });
        Frames(frames);
        presentation->Input().Queue([p] { engine::Input::PointerUp(0, p); });
        Frames(2);
    }
    void BackKey() {
        // Press and release go into one queue entry, so no frame lies between them and the key
        // cannot stay down for the rest of the test.
        presentation->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }

    std::unique_ptr<engine::Presentation> presentation;
};

TEST_F(ItemWidgetTest, ANewIconShowsOnlyItsFrame) {
    // These are the starting values the later tests build on: no picture, no count, no long-press
    // detector, no load under way, and an animator that stays off until Open.
    ItemIconController* icon = MakeIcon();
    ASSERT_TRUE(icon && icon->View());
    ItemIconView* view = icon->View();
    ASSERT_TRUE(view->iconImage && view->countText && view->selectButton && view->animator);
    EXPECT_EQ(view->transform()->parent(), icon->transform());
    EXPECT_FALSE(IconShown(icon));
    EXPECT_FALSE(view->countText->gameObject()->activeSelf());
    EXPECT_FALSE(view->animator->IsEnabled());
    EXPECT_FALSE(icon->LongPress());
    EXPECT_EQ(icon->PendingLoadID(), -1);
}

TEST_F(ItemWidgetTest, ThePictureFollowsTheItemAndItsType) {
    struct Case {
        int itemID;  // 0: no master
        eObjectType type;
        const char* picture;
    };
    // One icon goes through the cases in turn, so each later case also has to replace the picture
    // before it. The ring case passes an item master too, which shows that the type and not the
    // item picks that picture.
    ItemIconController* icon = MakeIcon();
    for (const Case& c : {Case{230001, eObjectType::Item, "ItemIcon/item_230001.png"},
                          Case{0, eObjectType::GM, "ItemIcon/item_coin.png"},
                          Case{0, eObjectType::RM, "ItemIcon/item_gem.png"},
                          Case{100001, eObjectType::Ring, "ItemIcon/item_ring.png"}}) {
        SCOPED_TRACE(c.picture);
        // Switched on first, so that finding it off below proves SetItemMast did it.
        icon->SetSelectButtonEnabled(true);
        icon->SetItemMast(c.itemID ? Item(c.itemID) : nullptr, c.type);
        EXPECT_FALSE(icon->View()->selectButton->interactable);
        // Must be read before the wait, since the load can no longer be looked up by its id once
        // it has finished.
        EXPECT_EQ(PendingPicture(icon), c.picture);
        ASSERT_TRUE(WaitForPicture(icon));
        EXPECT_TRUE(IconShown(icon));
        ASSERT_TRUE(icon->View()->iconImage->sprite);
        EXPECT_EQ(icon->View()->iconImage->sprite->rect.width, 96.0f);
    }
    EXPECT_EQ(icon->ItemID(), 100001);  // the ring kept the id its master gave

    // No master for an item: hidden, the id kept.
    icon->SetItemMast(nullptr, eObjectType::Item);
    EXPECT_FALSE(IconShown(icon));
    EXPECT_EQ(icon->ItemID(), 100001);

    // A monster: the id changes, the picture stays as it was.
    icon->SetItemMast(Item(230001), eObjectType::Item);
    ASSERT_TRUE(WaitForPicture(icon));
    // Held so that the sprite can be compared by identity: the monster must leave this very
    // picture in place and start no load.
    auto picture = icon->View()->iconImage->sprite;
    icon->SetItemMast(Item(250001), eObjectType::Monster);
    EXPECT_EQ(icon->ItemID(), 250001);
    EXPECT_EQ(icon->PendingLoadID(), -1);
    EXPECT_EQ(icon->View()->iconImage->sprite, picture);
    EXPECT_TRUE(IconShown(icon));

    // A special item has a picture of its own; none hides it.
    icon->SetSPItemMast(ItemDataManager::Instance()->GetSpecialItemMasterInfo(500001));
    EXPECT_EQ(icon->ItemID(), 500001);
    EXPECT_EQ(PendingPicture(icon), "ItemIcon/spitem_500001.png");
    ASSERT_TRUE(WaitForPicture(icon));
    EXPECT_TRUE(IconShown(icon));
    icon->SetSPItemMast(nullptr);
    EXPECT_FALSE(IconShown(icon));
    EXPECT_EQ(icon->ItemID(), 500001);
}

TEST_F(ItemWidgetTest, APictureThatFailsToLoadLeavesTheImageHidden) {
    LogCapture quiet;
    ItemIconController* icon = MakeIcon();
    // A picture is shown first, so that the hidden image below is the work of the failed load and
    // not just the state of a new icon.
    icon->SetItemIconSprite(std::make_shared<engine::Sprite>());
    EXPECT_TRUE(IconShown(icon));
    icon->LoadItemIcon("item_not_on_the_server");
    ASSERT_TRUE(WaitForPicture(icon));
    EXPECT_FALSE(IconShown(icon));
    // A later request replaces the failed one.
    icon->LoadItemIcon("item_gem");
    // No frame runs between the two requests, so the gem's load is still pending when the coin's
    // takes its place.
    icon->LoadItemIcon("item_coin");
    EXPECT_EQ(PendingPicture(icon), "ItemIcon/item_coin.png");
    ASSERT_TRUE(WaitForPicture(icon));
    EXPECT_TRUE(IconShown(icon));
    icon->SetItemIconSprite(nullptr);
    EXPECT_FALSE(IconShown(icon));
}

TEST_F(ItemWidgetTest, TheCountIsFormattedAndShownApart) {
    ItemIconController* icon = MakeIcon();
    engine::Text* count = icon->View()->countText.Get();
    icon->SetItemNum(12);
    // The template takes a name and a number. With an empty name, 12 comes out as "×12".
    EXPECT_EQ(count->text,
              engine::Format(TextManager::GetText("QuestResultPlayerRewardNameAndNum"), std::string(), 12));
    EXPECT_EQ(count->text, "×12");
    // Setting the number does not show it, and hiding it later keeps the text, so the two calls
    // can come in either order.
    EXPECT_FALSE(count->gameObject()->activeSelf());
    icon->SetItemNumVisible(true);
    EXPECT_TRUE(count->gameObject()->activeSelf());
    icon->SetItemNumVisible(false);
    EXPECT_FALSE(count->gameObject()->activeSelf());
    EXPECT_EQ(count->text, "×12");
}

// Taps and holds through the event system, on the icon as drawn.
TEST_F(ItemWidgetTest, TapsAndHoldsReportTheItemOnlyWhileTheButtonIsEnabled) {
    ItemIconController* icon = MakeIcon();
    // SetItemMast also switches the select button off, which is why the presses before
    // SetSelectButtonEnabled report nothing, even with a delegate in place.
    icon->SetItemMast(Item(230001), eObjectType::Item);
    Frames(2);
    const engine::Vector2 at = Centre(icon->View()->selectButton.Get());
    std::vector<int> taps, holds;

    Press(at, 1);  // disabled, and no delegate either
    icon->selectDelegate = [&](int id) { taps.push_back(id); };
    Press(at, 1);
    EXPECT_TRUE(taps.empty());
    icon->SetSelectButtonEnabled(true);
    Press(at, 1);
    EXPECT_EQ(taps, (std::vector<int>{230001}));

    icon->SetLongPressDelegate([&](int id) { holds.push_back(id); });
    ASSERT_TRUE(icon->LongPress());
    // The threshold lies between the two presses used here: one frame stays well under 0.6 s, and
    // 25 frames go past it.
    EXPECT_FLOAT_EQ(icon->LongPress()->targetTime, 0.6f);
    Press(at, 25);  // 0.8 s
    EXPECT_EQ(holds, (std::vector<int>{230001}));

    // None leaves the detector in place but disabled; a later delegate enables it again.
    icon->SetLongPressDelegate(nullptr);
    LongPressHandler* detector = icon->LongPress();
    ASSERT_TRUE(detector);
    EXPECT_FALSE(detector->IsEnabled());
    Press(at, 25);
    // Reports the negated id, so that -230001 in the list can only come from this delegate and not
    // from the first one. The hold just before, made with the detector disabled, must add nothing.
    icon->SetLongPressDelegate([&](int id) { holds.push_back(-id); });
    EXPECT_EQ(icon->LongPress(), detector);
    EXPECT_TRUE(detector->IsEnabled());
    Press(at, 25);
    EXPECT_EQ(holds, (std::vector<int>{230001, -230001}));

    // A disabled button answers holds no more than taps.
    icon->SetSelectButtonEnabled(false);
    // Earlier long presses may have been reported as taps, which this test leaves open, so the
    // list is emptied before the last press.
    taps.clear();
    Press(at, 25);
    EXPECT_EQ(holds.size(), 2u);
    EXPECT_TRUE(taps.empty());
}

TEST_F(ItemWidgetTest, OpenAndCloseCallBackOnceTheirStateHasPlayed) {
    ItemIconController* icon = MakeIcon();
    int opened = 0, closed = 0;
    icon->Open([&] { ++opened; });
    EXPECT_TRUE(icon->View()->animator->IsEnabled());
    EXPECT_EQ(icon->View()->animator->GetCurrentStateName(), "window_in");
    // Two frames are too few for the opening state and ten in all are enough, so the callback is
    // tied to the end of the state and not to the call of Open.
    Frames(2);
    EXPECT_EQ(opened, 0);
    Frames(8);
    EXPECT_EQ(opened, 1);
    icon->Close([&] { ++closed; });
    EXPECT_EQ(icon->View()->animator->GetCurrentStateName(), "window_out");
    Frames(10);
    EXPECT_EQ(closed, 1);
    // Still one: closing must not run the opening callback a second time.
    EXPECT_EQ(opened, 1);
}

TEST_F(ItemWidgetTest, TheDescriptionShowsTheItemInEitherForm) {
    const auto feed = Item(230001);
    // The flag picks the form: false gives the panel, which has a level line, and true the window,
    // which has none.
    ItemDescriptionController* panel = UIFactory::Instance()->ShowItemDescription(*feed, false);
    ASSERT_TRUE(panel && panel->View());
    EXPECT_EQ(panel->gameObject()->GetName(), ItemDescriptionController::ViewObjectName);
    EXPECT_EQ(panel->transform()->parent(), Canvas());
    EXPECT_EQ(panel->View()->itemNameText->text, feed->name);
    EXPECT_EQ(panel->View()->gameLevelText->text, feed->gameLevelText);
    EXPECT_EQ(panel->View()->getPlaceText->text, feed->getPlaceText);
    ASSERT_TRUE(panel->Icon());
    EXPECT_EQ(panel->Icon()->transform()->parent(), panel->View()->itemRoot.Get());
    EXPECT_EQ(panel->Icon()->ItemID(), 230001);
    ASSERT_TRUE(WaitForPicture(panel->Icon()));
    EXPECT_TRUE(IconShown(panel->Icon()));
    panel->OnDescriptionBack();

    const auto special = ItemDataManager::Instance()->GetSpecialItemMasterInfo(500001);
    ItemDescriptionController* window = UIFactory::Instance()->ShowSpecialItemDescription(*special, true);
    ASSERT_TRUE(window && window->View());
    EXPECT_EQ(window->View()->itemNameText->text, special->name);
    // A special item has no place of its own to show, so its description takes that text field.
    EXPECT_EQ(window->View()->getPlaceText->text, special->description);
    EXPECT_FALSE(window->View()->gameLevelText);  // the window form has no level line
    EXPECT_EQ(window->Icon()->ItemID(), 500001);
    // Button values other than "close" do nothing. No button of the window reports them, so the
    // handler is called itself.
    window->OnDesctiptionButtonClick("other");
    window->OnDesctiptionButtonClick("");
    // The popup is still on the stack, so neither value closed the window.
    EXPECT_EQ(window->PopupStacker()->Count(), 1u);
}

TEST_F(ItemWidgetTest, TheBackKeyClosesADescriptionLikeItsCloseButton) {
    const size_t handlers = BackBtnMgr::Instance()->StackCount();
    for (bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        // The Ref turns false once the controller is destroyed, which lets the test ask about it
        // after closing; a raw pointer would dangle.
        engine::Ref<ItemDescriptionController> d =
            UIFactory::Instance()->ShowItemDescription(*Item(100001), true);
        ASSERT_TRUE(d);
        // Showing the window adds one back handler. Both ways of closing must take it off again,
        // or a later back key would reach a window that is gone.
        EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers + 1);
        Frames(10);  // opened
        const int playsBefore = CancelPlays();
        if (byBackKey)
            BackKey();
        else
            Press(Centre(d->View()->closeButton.Get()), 1);
        EXPECT_FALSE(d);
        EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers);
        // The sound may be logged some frames after the press, so the test waits for it. The
        // result of the wait is not needed: the exact count on the next line fails for no play as
        // well as for two.
        RunUntil([&] { return CancelPlays() > playsBefore; }, 2.0);
        EXPECT_EQ(CancelPlays(), playsBefore + 1);
        // Its popup fades out on the canvas, then goes too.
        Frames(12);
        for (int i = 0; i < Canvas()->childCount(); ++i)
            EXPECT_FALSE(
                Canvas()->GetChild(i)->gameObject()->GetComponentInChildren<ItemDescriptionView>(true));
    }
}

TEST_F(ItemWidgetTest, TwoDescriptionsEachCloseTheirOwn) {
    const size_t handlers = BackBtnMgr::Instance()->StackCount();
    engine::Ref<ItemDescriptionController> first =
        UIFactory::Instance()->ShowItemDescription(*Item(100001), true);
    engine::Ref<ItemDescriptionController> second =
        UIFactory::Instance()->ShowItemDescription(*Item(230001), true);
    second->OnDescriptionBack();
    second->OnDescriptionBack();  // once closed, a second close pops nobody's handler
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    // Two handlers were added and one popped. Had the repeated close popped again, the count would
    // be back at the start and the first window would no longer answer the back key.
    EXPECT_EQ(BackBtnMgr::Instance()->StackCount(), handlers + 1);
}

// Icons of the kinds the game shows: an item, a special item, the three currencies (one with a
// count), and an item whose picture is missing; then an item's description window.
TEST_F(ItemWidgetTest, IconsAndADescriptionLookAsDrawn) {
    LogCapture quiet;
    std::vector<ItemIconController*> icons;
    auto add = [&](float x, float y) {
        // Icons 240 units wide set 300 apart leave gaps of 60, so none covers its neighbour in the
        // golden picture.
        icons.push_back(MakeIcon(x, y, 240));
        return icons.back();
    };
    add(-300, 300)->SetItemMast(Item(230001), eObjectType::Item);
    add(0, 300)->SetItemMast(Item(100001), eObjectType::Item);
    add(300, 300)->SetSPItemMast(ItemDataManager::Instance()->GetSpecialItemMasterInfo(500001));
    ItemIconController* gold = add(-300, -0);
    gold->SetItemMast(nullptr, eObjectType::GM);
    gold->SetItemNum(500);
    gold->SetItemNumVisible(true);
    add(0, 0)->SetItemMast(nullptr, eObjectType::RM);
    add(300, 0)->SetItemMast(nullptr, eObjectType::Ring);
    add(0, -300)->LoadItemIcon("item_not_on_the_server");
    for (ItemIconController* icon : icons) {
        icon->Open(nullptr);
        // Waiting for the pictures keeps the drawn result independent of how fast they load. The
        // ten frames after the loop then bring the opening animations to their end.
        ASSERT_TRUE(WaitForPicture(icon));
    }
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "item_icons"));

    // Destroys the slots and the icons with them, so that the second golden picture holds the
    // description without icons behind it.
    for (ItemIconController* icon : icons) engine::Object::Destroy(icon->transform()->parent()->gameObject());
    ItemDescriptionController* d = UIFactory::Instance()->ShowItemDescription(*Item(100001), true);
    ASSERT_TRUE(WaitForPicture(d->Icon()));
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "item_description"));
}

// The item picker over three owned consumables of the demo data, each row with its picture.
TEST_F(ItemWidgetTest, TheItemPickerShowsThePicturesOfItsRows) {
    auto player = std::make_shared<PlayerInfo>();
    for (int i = 0; i < 3; ++i) {
        auto own = std::make_shared<PlayerItemInfo>();
        // The three rows are items 100001, 100002 and 100003, with counts of 1, 4 and 7, so a
        // swapped row shows in the picture.
        own->itemID = 100001 + i;
        own->num = 3 * i + 1;
        player->itemList.push_back(own);
    }
    // Has to come before Init, because the consumables list is built from this player's items.
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    engine::GameObject* go = engine::Template::Instantiate("Templates/UI/UIItemListWindow", Canvas());
    go->GetComponent<UIItemListWindow>()->Init(UIItemListWindow::GetItemList_Consumables(), nullptr, nullptr,
                                               false);
    Frames(2);
    std::vector<ItemIconController*> icons;
    go->GetComponentsInChildren<ItemIconController>(icons, true);
    ASSERT_EQ(icons.size(), 3u);
    for (ItemIconController* icon : icons) ASSERT_TRUE(WaitForPicture(icon));
    Frames(10);
    EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, "item_picker"));
    // The player manager is shared, so the made-up player is taken out again for the tests that
    // follow.
    PlayerDataManager::Instance()->SetPlayerInfo(nullptr);
}

}  // namespace
