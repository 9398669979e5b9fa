/*
 * Checks the factory that hands out the game's shared pictures, icons and description windows. The
 * fixture installs the common services, which create the factory, and fills the item and monster
 * managers with a few linked entries. Some tests compare the sprite or colour chosen for a kind
 * with the lists on the factory itself. Others make icons, which arrive without a parent and must
 * be put on the canvas before they can be tapped. Description windows go onto the canvas by
 * themselves, and the tests find them there by component type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/CommonServices.h"
#include "data/FeedMasterInfo.h"
#include "data/ItemDataManager.h"
#include "data/ItemDescriptionController.h"
#include "data/ItemIconController.h"
#include "data/MonsterDataManager.h"
#include "device/WebViewController.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "farm/ManureMasterInfo.h"
#include "monster/MonsterDescriptionWindowController.h"
#include "monster/MonsterThumbnailController.h"
#include "monster/SkillItemDescriptionController.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/MakeList.h"
#include "support/UITap.h"
#include "ui/BackBtnMgr.h"
#include "ui/TouchPanel.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"

namespace {

ItemMasterInfo Item(int id, eItemCategory category, const char* name) {
    ItemMasterInfo i;
    i.itemID = id;
    i.category = category;
    i.name = name;
    return i;
}

FeedMasterInfo Feed(int id, eFeedCategory sub) {
    FeedMasterInfo f;
    f.itemID = id;
    f.subCategory = sub;
    return f;
}

// The skill number links a manure to the feed with that number, while 0 means a farm manure
// without a skill.
ManureMasterInfo Manure(int id, int skillID) {
    ManureMasterInfo m;
    m.itemID = id;
    m.skillID = skillID;
    m.num = 3;
    return m;
}

class UIFactoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        app->AddSystem(&animation);
        engine::Input::Reset();
        taps = std::make_unique<UITap>(*app);
        {
            // Swallows the log lines of the installation. The braces end the capture before a test
            // starts one of its own.
            LogCapture quiet;
            InstallCommonServices();
        }
        ItemDataManager* items = ItemDataManager::Instance();
        items->SetItemMasterInfoList(MakeList<ItemMasterInfo>({
            Item(101, eItemCategory::Others, "きずぐすり"),
            Item(201, eItemCategory::Feed, "りんご"),
            Item(301, eItemCategory::Feed, "ほのおの実"),
            Item(401, eItemCategory::Manure, "ふつうの肥料"),
            Item(402, eItemCategory::Manure, "ほのおの肥料"),
        }));
        items->SetFeedMasterInfoList(MakeList<FeedMasterInfo>(
            {Feed(201, eFeedCategory::Fruit), Feed(301, eFeedCategory::ActiveSkill)}));
        // 402 names skill 301, so it forms a pair with feed 301, and each can be found from the
        // other. 401 has no partner.
        items->SetManureMasterInfoList(MakeList<ManureMasterInfo>({Manure(401, 0), Manure(402, 301)}));
        MonsterMasterInfo wolf;
        wolf.monsterID = 7;
        wolf.name = "ウルフ";
        wolf.description = "草原を駆ける";
        wolf.element = eElement::Fire;
        wolf.rarity = eMonsterRarity::Rare;
        wolf.modelName = "0_00001";
        MonsterDataManager::Instance()->SetMonsterMasterInfoList(MakeList<MonsterMasterInfo>({wolf}));
    }
    void TearDown() override {
        taps.reset();
        engine::Input::Reset();
        EngineTest::TearDown();
    }
    void BackKey() {
        taps->Input().Queue([] {
            engine::Input::KeyDown(engine::eKeyCode::Escape);
            engine::Input::KeyUp(engine::eKeyCode::Escape);
        });
        Frames(2);
    }
    // An icon put on the UI canvas, where a player can tap it.
    static engine::GameObject* Shown(engine::GameObject* icon) {
        // The makers return objects without a parent, and taps only reach what is on the canvas.
        icon->transform()->SetParent(UIController::GetUICanvas()->transform(), false);
        return icon;
    }
    std::unique_ptr<UITap> taps;
    static UIFactory* F() { return UIFactory::Instance(); }
    template <class T>
    static std::vector<T*> OnCanvas() {
        // Windows come out in the order they were opened, and the tests index by that: plain[1]
        // below is the second one shown.
        std::vector<T*> out;
        UIController::GetUICanvas()->GetComponentsInChildren<T>(out, true);
        return out;
    }

    engine::AnimationSystem animation;
};

TEST_F(UIFactoryTest, TemplateCarriesEveryPictureList) {
    UIFactory* f = F();
    // Pictures are looked up by position in these lists, so an entry lost from the template would
    // shift those behind it or leave the last ones out.
    EXPECT_EQ(f->iconFrameSpriteList.size(), 7u);
    EXPECT_EQ(f->iconRaritySpriteList.size(), 6u);
    EXPECT_EQ(f->skillIconSpriteList.size(), 22u);
    EXPECT_EQ(f->elementIconSpriteList.size(), 7u);
    EXPECT_EQ(f->rarityIconSpriteList.size(), 6u);
    EXPECT_EQ(f->monsterTargetSpriteList.size(), 8u);
    EXPECT_EQ(f->dropManureIconSpriteList.size(), 3u);
    EXPECT_EQ(f->arenaIconSpriteList.size(), 8u);
    EXPECT_EQ(f->menuIndexIconSpriteList.size(), 30u);
    EXPECT_EQ(f->menuTabIconSpriteList.size(), 13u);
    EXPECT_EQ(f->bonusTicketIconSpriteList.size(), 7u);
    EXPECT_EQ(f->shopPayIconSpriteList.size(), 4u);
    // A list can have the right length and still hold empty references, so each entry is checked
    // as well.
    for (const auto& s : f->skillIconSpriteList) EXPECT_TRUE(s);
    EXPECT_TRUE(f->GetRaidBossBattleResultIconSprite(true));
    EXPECT_NE(f->GetRaidBossBattleResultIconSprite(true), f->GetRaidBossBattleResultIconSprite(false));
    EXPECT_NE(f->GetActiveSkillAPCostTextColor(true), f->GetActiveSkillAPCostTextColor(false));
}

TEST_F(UIFactoryTest, SkillIconTypeByActionAndElement) {
    struct Case {
        eActiveSkillActionType action;
        eElement element;
        eSkillIconType expected;
    };
    const Case cases[] = {
        {eActiveSkillActionType::Attack, eElement::Fire, eSkillIconType::FireAttack},
        {eActiveSkillActionType::Heal, eElement::Void, eSkillIconType::VoidHeal},
        {eActiveSkillActionType::Heal, eElement::Light, eSkillIconType::LightHeal},
        {eActiveSkillActionType::Support, eElement::Dark, eSkillIconType::DarkSupport},
        {eActiveSkillActionType::Invalid, eElement::Water, eSkillIconType::VoidAttack},
    };
    // An invalid action gives VoidAttack even though the element is Water, so the element counts
    // only when the action is known.
    for (const Case& c : cases) {
        ActiveSkillMasterInfo skill;
        skill.actionType = c.action;
        skill.element = c.element;
        EXPECT_EQ(UIFactory::GetSkillIconType(&skill), c.expected);
        // The enum value is the index into the sprite list, with no table in between.
        EXPECT_EQ(F()->GetSkillIconSprite(&skill), F()->skillIconSpriteList[static_cast<size_t>(c.expected)]);
    }
    // Fixes the numeric value, since reordering the enum would silently pick other pictures from
    // the list.
    EXPECT_EQ(static_cast<int>(eSkillIconType::DarkSupport), 19);
    EXPECT_EQ(UIFactory::GetSkillIconType(nullptr), eSkillIconType::VoidAttack);
}

TEST_F(UIFactoryTest, TargetMarkersAndColours) {
    const auto& list = F()->monsterTargetSpriteList;
    // Position 2 is passed to show that group and random targets ignore it: they use the fixed
    // entries 5, 6 and 7. A single target uses the position itself, so Enemy at 3 gives entry 3.
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::AllEnemy, 2), list[5]);
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::AllMonster, 2), list[5]);
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::AllMember, 2), list[6]);
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::RandomEnemy, 2), list[7]);
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::RandomMember, 2), list[7]);
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::Enemy, 3), list[3]);
    EXPECT_EQ(F()->GetMonsterTargetSprite(eActiveSkillTarget::Self, 1), list[1]);

    // Colours are shared between kinds: a random enemy takes the colour for all enemies, and the
    // monster itself takes the one for all members.
    EXPECT_EQ(F()->GetActiveSkillTargetTextColor(eActiveSkillTarget::RandomEnemy),
              F()->allEnemyTargetTextColor);
    EXPECT_EQ(F()->GetActiveSkillTargetTextColor(eActiveSkillTarget::Self), F()->allMemberTargetTextColor);
    EXPECT_EQ(F()->GetActiveSkillTargetTextColor(eActiveSkillTarget::AllMonster),
              F()->allMonsterTargetTextColor);
    // A value that matches no known target falls back to opaque black.
    EXPECT_EQ(F()->GetActiveSkillTargetTextColor(static_cast<eActiveSkillTarget>(42)),
              engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(UIFactoryTest, TreasureIconTakesTheLastEntryForLargeSubCategories) {
    const auto& eggs = F()->treasureEggIconSpriteList;
    ASSERT_EQ(eggs.size(), 3u);
    // 99 is past the end of the three egg pictures, so the last one, at index 2, is used. An index
    // within the list is taken as it is.
    EXPECT_EQ(F()->GetTreasureIconSpriteWithCategory(eQuestRandomRewardCategory::Egg, 99), eggs[2]);
    EXPECT_EQ(F()->GetTreasureIconSpriteWithCategory(eQuestRandomRewardCategory::Egg, 1), eggs[1]);
    EXPECT_EQ(F()->GetTreasureIconSpriteWithCategory(eQuestRandomRewardCategory::TreasureBox, 0),
              F()->treasureCLIconSpriteList[0]);
    // A category without a picture list gives an empty sprite and does not borrow one from another
    // category.
    EXPECT_FALSE(F()->GetTreasureIconSpriteWithCategory(static_cast<eQuestRandomRewardCategory>(2), 0));
}

TEST_F(UIFactoryTest, LineImagesTakeTheSpriteSize) {
    engine::Image* h = F()->MakeHorizontalLineImage();
    engine::Image* v = F()->MakeVerticalLineImage();
    engine::Image* c = F()->MakeLineCornerImage();
    EXPECT_EQ(h->gameObject()->GetName(), "HorizontalLine");
    EXPECT_EQ(v->gameObject()->GetName(), "VerticalLine");
    EXPECT_EQ(c->gameObject()->GetName(), "LineCorner");
    EXPECT_EQ(h->sprite, F()->horizontalLineSprite);
    // The rect follows the picture, so a line sprite of another size would change these numbers.
    EXPECT_EQ(h->rectTransform()->sizeDelta, engine::Vector2(32, 4));
    EXPECT_EQ(v->rectTransform()->sizeDelta, engine::Vector2(4, 32));
}

TEST_F(UIFactoryTest, MakersReturnUnparentedCopies) {
    MonsterThumbnailController* thumb = F()->MakeMonsterThumbnail();
    ASSERT_TRUE(thumb);
    // Without a parent the copy is not shown yet, and the caller decides where it goes.
    EXPECT_FALSE(thumb->transform()->parent());
    ASSERT_TRUE(thumb->view);
    EXPECT_TRUE(thumb->view->selectButton);
    EXPECT_TRUE(F()->MakeItemIcon());
    EXPECT_TRUE(F()->MakeTouchPanel());
    EXPECT_TRUE(F()->MakeCommonMessageWindow());
    EXPECT_TRUE(F()->MakeWebView());
    // This is a second call and so checks another copy, whose inner web view reference must be set
    // too.
    EXPECT_TRUE(F()->MakeWebView()->webView);
}

TEST_F(UIFactoryTest, MonsterObjectIconButtonFollowsItsCallbacks) {
    // With neither a tap nor a hold callback the icon is only a picture, so its button is switched
    // off.
    engine::GameObject* none = F()->MakeObjectIcon(eObjectType::Monster, 7, nullptr, nullptr);
    ASSERT_TRUE(none);
    auto* thumb = none->GetComponent<MonsterThumbnailController>();
    ASSERT_TRUE(thumb);
    EXPECT_FALSE(thumb->view->selectButton->interactable);
    EXPECT_FALSE(thumb->view->levelText->gameObject()->activeSelf());
    // The frame is chosen by the element in the master data, which is Fire for monster 7.
    EXPECT_EQ(thumb->view->frameImage->sprite, F()->GetIconFrameSprite(eElement::Fire));

    int holds = 0;
    engine::GameObject* held = F()->MakeObjectIcon(eObjectType::Monster, 7, nullptr, [&] { ++holds; });
    auto* heldThumb = held->GetComponent<MonsterThumbnailController>();
    // A hold callback alone is enough to switch the button on.
    EXPECT_TRUE(heldThumb->view->selectButton->interactable);
    Shown(held);
    EXPECT_TRUE(
        taps->Tap(heldThumb->view->selectButton.Get()));  // a tap with only a hold handler does nothing
    EXPECT_EQ(holds, 0);
    LongPressHandler* lp = heldThumb->view->longPressHandler.Get();
    EXPECT_FLOAT_EQ(lp->targetTime, 0.4f);
    // 15 frames at 30 a second are 0.5 seconds, which is past the 0.4 second target. About 12
    // frames would be the limit.
    EXPECT_TRUE(taps->Hold(heldThumb->view->selectButton.Get(), 15));  // half a second
    EXPECT_EQ(holds, 1);
    // The next icon is put on the canvas in the same way, so this one is removed to keep it from
    // taking the tap.
    engine::Object::Destroy(held);

    int tapCount = 0;
    engine::GameObject* tapped = Shown(F()->MakeObjectIcon(
        eObjectType::Monster, 7, [&] { ++tapCount; }, nullptr));
    EXPECT_TRUE(taps->Tap(tapped->GetComponent<MonsterThumbnailController>()->view->selectButton.Get()));
    EXPECT_EQ(tapCount, 1);
}

TEST_F(UIFactoryTest, ItemObjectIconButtonFollowsItsCallbacks) {
    engine::GameObject* none = F()->MakeObjectIcon(eObjectType::Item, 101, nullptr, nullptr);
    ASSERT_TRUE(none);
    auto* icon = none->GetComponent<ItemIconController>();
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->View()->selectButton->interactable);
    EXPECT_EQ(icon->ItemID(), 101);

    int tapCount = 0;
    // GM also comes as an item icon, though it has no item number and 0 is passed.
    engine::GameObject* tapped = Shown(F()->MakeObjectIcon(
        eObjectType::GM, 0, [&] { ++tapCount; }, nullptr));
    auto* gold = tapped->GetComponent<ItemIconController>();
    EXPECT_TRUE(gold->View()->selectButton->interactable);
    EXPECT_TRUE(taps->Tap(gold->View()->selectButton.Get()));
    EXPECT_EQ(tapCount, 1);
}

TEST_F(UIFactoryTest, ObjectDescriptionChoosesTheWindowByKind) {
    F()->ShowObjectDescription(eObjectType::Item, 402);  // skill manure
    Frames(1);
    auto skill = OnCanvas<SkillItemDescriptionController>();
    ASSERT_EQ(skill.size(), 1u);
    // Only the manure's number was given, so the feed was found through the skill number of the
    // manure.
    EXPECT_EQ(skill[0]->FeedItemID(), 301);
    EXPECT_EQ(skill[0]->ManureItemID(), 402);
    EXPECT_EQ(skill[0]->View()->feedNameText->text, "ほのおの実");

    F()->ShowObjectDescription(eObjectType::Item, 301);  // active skill feed: its manure is 402
    Frames(1);
    skill = OnCanvas<SkillItemDescriptionController>();
    // The first window is still open, since showing a description does not close an earlier one.
    ASSERT_EQ(skill.size(), 2u);
    EXPECT_EQ(skill[1]->ManureItemID(), 402);

    // Counted first because two skill windows are already open, and the three calls below must not
    // add a third.
    const size_t before = OnCanvas<SkillItemDescriptionController>().size();
    F()->ShowObjectDescription(eObjectType::Item, 201);  // fruit: the plain item description
    F()->ShowObjectDescription(eObjectType::Item, 401);  // farm manure: the plain item description
    F()->ShowObjectDescription(eObjectType::GM, 0);      // nothing
    Frames(1);
    EXPECT_EQ(OnCanvas<SkillItemDescriptionController>().size(), before);
    EXPECT_EQ(OnCanvas<MonsterDescriptionWindowController>().size(), 0u);
    auto plain = OnCanvas<ItemDescriptionController>();
    // The fruit and the farm manure open one window each, and GM opens none.
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[1]->Icon()->ItemID(), 401);

    F()->ShowObjectDescription(eObjectType::Monster, 7);
    Frames(1);
    auto monster = OnCanvas<MonsterDescriptionWindowController>();
    ASSERT_EQ(monster.size(), 1u);
    EXPECT_EQ(monster[0]->View()->nameText->text, "ウルフ");
    EXPECT_EQ(monster[0]->View()->descriptionText->text, "草原を駆ける");
    EXPECT_TRUE(monster[0]->Thumbnail());
}

TEST_F(UIFactoryTest, MonsterDescriptionClosesOnTheBackKeyAndGoes) {
    auto monster = MonsterDataManager::Instance()->GetMonsterMasterInfo(7);
    // The window and its view are tracked by separate references because both objects must be gone
    // at the end.
    engine::Ref<MonsterDescriptionWindowController> window(F()->ShowMonsterDescription(*monster));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->transform()->parent(), UIController::GetUICanvas()->transform());
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 1u);
    engine::Ref<MonsterDescriptionWindowView> view(window->View());
    Frames(10);
    BackKey();
    // The handler leaves the stack as soon as closing starts, so a press during the animation
    // cannot close the window twice.
    EXPECT_EQ(BackBtnMgr::Current()->StackCount(), 0u);
    EXPECT_TRUE(view);  // still playing its close
    Frames(20);         // the close animation plays out, then the popup and its holder go
    EXPECT_FALSE(view);
    EXPECT_FALSE(window);
    // The shared message window lives on the same canvas and must not be taken along.
    EXPECT_TRUE(UIController::GetMsgWinObject());
}

// Asked for before the common services made it, the factory comes from its template: a bare one
// would leave every thumbnail frame and icon picture blank for the rest of the run.
TEST_F(UIFactoryTest, AFactoryAskedForBeforeItExistsIsMadeFromItsTemplate) {
    // Destroyed at once and not at the end of the frame, so that Exists is already false on the
    // next line.
    engine::Object::DestroyImmediate(UIFactory::Instance()->gameObject());
    EXPECT_FALSE(UIFactory::Exists());
    UIFactory* made = UIFactory::Instance();
    ASSERT_TRUE(made);
    // A factory built without its template would have empty sprite lists, so these pictures show
    // where it came from.
    EXPECT_TRUE(made->GetElementIconSprite(eElement::Fire));
    EXPECT_TRUE(made->GetIconFrameSprite(eElement::Water));
    EXPECT_TRUE(made->MakeMonsterThumbnail());
    EXPECT_EQ(UIFactory::Instance(), made) << "made once";
}

}  // namespace
