/*
 * Puts UI windows on an offscreen canvas, runs frames until they have settled, and matches the
 * rendered result against stored pictures. The fixture wipes the data store around each test and
 * builds either a bare UIController or the full set of common services, depending on a flag that a
 * derived fixture flips in its constructor. Tests reach the shared message window through the
 * controller, while other windows come from templates or are assembled by hand under a canvas.
 * Some tests also tap a button through its world corners or read back the wrapped lines, so
 * behaviour is checked beside the pixels.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommonServices.h"
#include "data/ItemDataManager.h"
#include "data/MonsterDataManager.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerDataStoreAccessor.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/assets/Texture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/DataStoreManager.h"
#include "support/GoldenFrame.h"
#include "support/PresentationTest.h"
#include "ui/LoadingUIMgr.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/UICommonListWindow.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIItemListWindow.h"
#include "ui/UISetupObject.h"
#include "ui/WindowAView.h"
#include "ui/WindowBController.h"
#include "ui/WindowBView.h"
#include "ui/WindowCView.h"

namespace {

// The root comes from a build definition and not from the working directory, so the pictures are
// looked up in the source tree wherever the test binary is started.
const std::filesystem::path kGoldenDir = std::filesystem::path(VANDREL_SOURCE_DIR) / "tests/ui/golden";

// The common screens drawn offscreen at a quarter of the 1080 x 1920 layout and compared with the
// committed pictures, with the tolerance of the engine's golden frames (a channel off by more than
// 16 makes a pixel differ; 0.5% may differ). VANDREL_UPDATE_GOLDEN=1 rewrites the pictures.
class UIGoldenTest : public PresentationTest {
protected:
    // Size is set before the base SetUp so that the presentation is created with it: 1080 / 4 =
    // 270 and 1920 / 4 = 480. The data store is emptied before the UI root is made, so nothing
    // saved by an earlier test can show up in a picture.
    void SetUp() override {
        width = 270;
        height = 480;
        PresentationTest::SetUp();
        DataStoreManager::Instance()->DeleteAll();
        if (m_BareRoot)
            engine::GameObject::Create("UIController")->AddComponent<UIController>();
        else
            InstallCommonServices();
    }
    // The presentation goes down first and the store is wiped last, so values written while the
    // screens are being torn down are removed too.
    void TearDown() override {
        PresentationTest::TearDown();
        DataStoreManager::Instance()->DeleteAll();
    }
    // Looks the window up afresh on each call and checks nothing on the way, so the UI root from
    // SetUp must already exist.
    static UICommonMessageWindow* Win() {
        return UIController::GetMsgWinObject()->GetComponent<UICommonMessageWindow>();
    }
    // A bare controller draws its canvas as an overlay; the run's root draws through its UI camera.
    bool m_BareRoot = true;

    // A mismatch is recorded without ending the test, so a test that compares several pictures
    // reports each one that differs.
    void Compare(const std::string& name) {
        EXPECT_TRUE(MatchesGolden(presentation->GetGraphics(), kGoldenDir, name));
    }
};

// The sizes take turns on the controller's message window, and each is paired with other features:
// one button, two buttons, then one button on the Attention background. A change to any of these
// shows in just one picture.
TEST_F(UIGoldenTest, MessageWindowInItsThreeSizes) {
    struct Case {
        UICommonMessageWindow::Size size;
        const char* name;
    };
    for (const Case& c : {Case{UICommonMessageWindow::Size::LINE2, "message_line2"},
                          Case{UICommonMessageWindow::Size::LINE4, "message_line4"},
                          Case{UICommonMessageWindow::Size::LINE8, "message_line8"}}) {
        SCOPED_TRACE(c.name);
        if (c.size == UICommonMessageWindow::Size::LINE2)
            Win()->Open_OK("通信に失敗しました。", c.size, nullptr);
        else if (c.size == UICommonMessageWindow::Size::LINE4)
            Win()->Open_NoYes("魔石を5個使って召喚しますか？\n（所持：120個）", c.size, nullptr);
        else
            Win()->Open_OK(
                "ただいまメンテナンス中です。\n終了までしばらくお待ちください。\n"
                "終了時刻は、お知らせをご確認ください。\nご迷惑をおかけしております。",
                c.size, nullptr, "", UICommonMessageWindow::BGMode::Attention);
        Frames(12);  // past the opening animation
        Compare(c.name);
        // The window is closed and given twelve frames before the next size opens, so the next
        // picture doesn't start from a window that is still showing the last text.
        Win()->Close();
        Frames(12);
    }
}

class UIRootGoldenTest : public UIGoldenTest {
protected:
    // The flag has to change in the constructor, because gtest constructs the fixture before it
    // calls SetUp, and SetUp is where the flag picks the kind of root.
    UIRootGoldenTest() { m_BareRoot = false; }
};

// The root template's canvas, drawn through its UI camera, shows windows as the overlay does.
TEST_F(UIRootGoldenTest, MessageWindowThroughTheUICamera) {
    Win()->Open_OK("通信に失敗しました。", UICommonMessageWindow::Size::LINE2, nullptr);
    Frames(12);
    // This is the same picture that the overlay test uses for LINE2, which is what proves the two
    // drawing paths equal. In update mode both tests write this one file, so a difference between
    // the paths shows up only in a normal run.
    Compare("message_line2");
}

// Taps reach the root's canvas through its camera.
TEST_F(UIRootGoldenTest, ATapOnTheOKButtonAnswersTheWindow) {
    int answers = 0;
    Win()->Open_OK("通信に失敗しました。", UICommonMessageWindow::Size::LINE2, [&] { ++answers; });
    Frames(12);
    engine::Transform* ok = Win()->GetUISetup()->UIObject()->transform()->Find("dummy/btn_ok/btn_00/btn");
    ASSERT_TRUE(ok);
    engine::Vector3 corners[4];
    dynamic_cast<engine::RectTransform*>(ok)->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the button's centre: (100, 40) and
    // (160, 60) would give (130, 50). Deriving the point from the live rectangle keeps the tap on
    // the button when the layout moves.
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(answers, 1);
}

TEST_F(UIRootGoldenTest, GeneralDialogWithTitleTextAndTwoButtons) {
    engine::GameObject* go =
        engine::Template::Instantiate("Templates/UI/WindowB", UIController::GetUICanvas()->transform());
    auto* w = go->GetComponent<WindowBController>();
    ASSERT_TRUE(w);
    w->SetTitle("お知らせ");
    w->SetText("新しいモンスターが仲間になりました。\nパーティに加えますか？");
    // Hiding the OK button leaves the Yes and No pair. Texts, captions and visibility are all set
    // before Open, so the opening animation already runs with the final content.
    w->SetOKButtonVisible(false);
    w->SetYesButtonCaption("はい");
    w->SetNoButtonCaption("いいえ");
    w->Open(nullptr);
    Frames(12);
    Compare("dialog_window_b");
}

// The item picker over three owned consumables, and a monster's description with its thumbnail.
TEST_F(UIRootGoldenTest, ItemPickerAndMonsterDescription) {
    auto items = std::make_shared<std::vector<std::shared_ptr<ItemMasterInfo>>>();
    const char* names[] = {"きずぐすり", "まりょくのみず", "げんきだま"};
    for (int i = 0; i < 3; ++i) {
        auto m = std::make_shared<ItemMasterInfo>();
        // IDs run 101, 102, 103 and are repeated in the player's list below. The picker needs both
        // sides: the master entry gives name and description, the owned entry gives the count.
        m->itemID = 101 + i;
        m->category = eItemCategory::Others;
        m->name = names[i];
        m->description = "冒険で使える道具";
        items->push_back(m);
    }
    ItemDataManager::Instance()->SetItemMasterInfoList(items);
    auto player = std::make_shared<PlayerInfo>();
    for (int i = 0; i < 3; ++i) {
        auto own = std::make_shared<PlayerItemInfo>();
        own->itemID = 101 + i;
        // Gives counts of 1, 4 and 7, so each row shows a different number and swapped rows would
        // change the picture.
        own->num = 3 * i + 1;
        player->itemList.push_back(own);
    }
    PlayerDataManager::Instance()->SetPlayerInfo(player);

    engine::GameObject* go = engine::Template::Instantiate("Templates/UI/UIItemListWindow",
                                                           UIController::GetUICanvas()->transform());
    go->GetComponent<UIItemListWindow>()->Init(UIItemListWindow::GetItemList_Consumables(), nullptr, nullptr,
                                               false);
    Frames(12);
    Compare("item_picker");
    // Removes the picker before the description opens, so the second picture holds no trace of it.
    engine::Object::Destroy(go);

    MonsterMasterInfo wolf;
    wolf.monsterID = 7;
    wolf.name = "フレイムウルフ";
    wolf.description = "草原を駆ける炎のおおかみ。\n仲間思いで、群れで狩りをする。";
    wolf.element = eElement::Fire;
    wolf.rarity = eMonsterRarity::Rare;
    UIFactory::Instance()->ShowMonsterDescription(wolf);
    Frames(12);
    Compare("monster_description");

    // Both managers are singletons that outlive this test, so the lists are taken out again to
    // keep later tests from seeing these items.
    ItemDataManager::Instance()->SetItemMasterInfoList(nullptr);
    PlayerDataManager::Instance()->SetPlayerInfo(nullptr);
}

TEST_F(UIGoldenTest, LoadingOverlayWithATip) {
    engine::GameObject::Create("LoadingUIMgr")->AddComponent<LoadingUIMgr>();
    // The tip is stored before the overlay opens, so that the picture can show the same tip on
    // every run.
    PlayerDataStoreAccessor::SaveLoadingTips(4);
    LoadingUIMgr::Open(LoadingUIMgr::eType::ProgressBar, 0.0f);
    LoadingUIMgr::SetProgressBarDesc("追加データをダウンロードしています");
    LoadingUIMgr::SetProgress(0.62f);
    Frames(2);
    Compare("loading_tip");
}

TEST_F(UIGoldenTest, ListWindowScrolledIntoALongList) {
    auto* window = engine::GameObject::Create("list", UIController::GetUICanvas()->transform())
                       ->AddComponent<UICommonListWindow>();
    // Three tabs are given 1000, 2 and 0 rows. The row callback gets a zero-based index and may be
    // handed an object that showed another row before, so it writes all three texts each time. Row
    // 41, for example, becomes "りんご 42" with 41 % 7 + 1 = 7 pieces.
    window->Inits(
        "アイテム", "Templates/UI/CommonListRow", {"果物", "野菜", "きのこ"}, {1000, 2, 0},
        {nullptr, nullptr, nullptr}, nullptr,
        [](int, int row, engine::GameObject* obj) {
            auto set = [obj](const char* path, const std::string& text) {
                obj->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text = text;
            };
            set("list/Text_01", "りんご " + std::to_string(row + 1));
            set("list/Text_02", "甘くてみずみずしい果物。なかよし度が上がる。");
            set("list/Text_03", std::to_string(row % 7 + 1) + "個");
        },
        nullptr, nullptr, "アイテムを持っていません");
    Frames(12);
    auto* content = dynamic_cast<engine::RectTransform*>(window->List(0)->transform()->Find("mask/list"));
    // Moves the content to 10 + 200 * 41.5 = 8310, deep into the 1000 rows. The half step keeps
    // the list from resting on a multiple of 200, so the picture also covers rows cut off by the
    // mask.
    content->anchoredPosition.y = 10.0f + 200.0f * 41.5f;
    // The position was written directly instead of by a drag, so the ring buffer is told to work
    // out its top row again before the frames are drawn.
    window->List(0)->GetComponent<ScrollRectRingBuffer>()->UpdateTopIndex();
    Frames(2);
    Compare("list_window");
}

}  // namespace

// A screen made while a message shows (a loading overlay, a panel opened meanwhile) goes under
// the message: the message is drawn over it and takes the taps.
TEST_F(UIRootGoldenTest, AShownMessageStaysAbovePanelsMadeAfterIt) {
    int answers = 0, panelClicks = 0;
    Win()->Open_OK("通信に失敗しました。", UICommonMessageWindow::Size::LINE2, [&] { ++answers; });
    engine::GameObject* panel =
        engine::GameObject::Create("LaterPanel", UIController::GetUICanvas()->transform());
    // The anchors span the whole parent and the size delta is zero, so the panel covers the
    // canvas, message button included. The fields are filled in first because the pointer is empty
    // once it has been moved into ReplaceTransform.
    auto rect = std::make_unique<engine::RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    panel->ReplaceTransform(std::move(rect));
    panel->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.6f, 0.2f, 1.0f);
    panel->AddComponent<engine::Button>()->onClick.AddListener([&] { ++panelClicks; });
    Frames(12);
    // Later siblings are drawn over earlier ones, so the message must be the last child. The panel
    // was added after the message opened and would hold that place if the order were left as
    // created.
    EXPECT_EQ(UIController::GetMsgWinObject()->transform()->GetSiblingIndex(),
              UIController::GetUICanvas()->transform()->childCount() - 1);
    Compare("message_line2_over_panel");

    engine::Transform* ok = Win()->GetUISetup()->UIObject()->transform()->Find("dummy/btn_ok/btn_00/btn");
    ASSERT_TRUE(ok);
    engine::Vector3 corners[4];
    dynamic_cast<engine::RectTransform*>(ok)->GetWorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    EXPECT_EQ(answers, 1);
    // The panel's button lies under the tapped point as well, so a zero here shows that the
    // message took the tap and didn't pass it on.
    EXPECT_EQ(panelClicks, 0);
}

// Shipped texts in boxes of a few widths: lines break between words (a verb with its polite
// prefix, a katakana word, an item name with its particle) and never before closing signs.
TEST_F(UIGoldenTest, JapaneseLinesBreakBetweenWords) {
    engine::GameObject* canvas = MakeCanvas();
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // With full-width glyphs about as wide as the font size of 16, "ゲームを始める前に" takes 9 * 16 = 144
    // of 190. Adding "利用規約を" would need 224, so the line breaks there. Changing a width or the
    // font size means working out the expected lines again.
    const Case cases[] = {
        {"ゲームを始める前に利用規約をお読みください。",
         190,
         {"ゲームを始める前に", "利用規約を", "お読みください。"}},
        {"パスワード、認証コードを入力してください。",
         150,
         {"パスワード、認証", "コードを", "入力してください。"}},
        {"アクティブスキルの実を収穫しました！", 150, {"アクティブスキルの", "実を収穫しました！"}},
        {"タップして選択", 90, {"タップして", "選択"}},
    };
    float y = 470;
    std::vector<engine::Text*> texts;
    for (const Case& c : cases) {
        engine::GameObject* box = engine::GameObject::Create("box", canvas->transform());
        const float h = 26.0f * static_cast<float>(c.lines.size()) + 6.0f;
        // Boxes are stacked with a gap of 14, and their height follows the expected line count:
        // three lines give 26 * 3 + 6 = 84, two give 58. The y values are therefore 372, 274, 202
        // and 130, which keeps all four boxes within the 480 high picture.
        y -= h + 14.0f;
        Place(box, 10, y, c.width, h);
        box->AddComponent<engine::Image>()->color = engine::Color(0.85f, 0.9f, 1.0f, 1.0f);
        engine::GameObject* label = engine::GameObject::Create("label", box->transform());
        Place(label, 0, 0, c.width, h);
        auto* text = label->AddComponent<engine::Text>();
        text->text = c.text;
        text->fontSize = 16;
        text->color = engine::Color(0.1f, 0.1f, 0.2f, 1.0f);
        texts.push_back(text);
    }
    Frames(2);
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        // Labels were collected in case order, so one index serves both arrays. The lines are read
        // after frames have run, and a wrong break still lets the picture comparison below go
        // ahead.
        EXPECT_EQ(texts[i]->Lines(), cases[i].lines);
    }
    Compare("japanese_line_breaks");
}
