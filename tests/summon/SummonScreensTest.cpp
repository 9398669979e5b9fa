// The summon screens one at a time, headless on the fixed clock, built from their templates.
#include <memory>

#include <algorithm>

#include "data/ItemDataManager.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "home/HomeWindowTest.h"
#include "summon/BoxSummonDetailController.h"
#include "summon/SummonComponents.h"
#include "summon/SummonDataManager.h"
#include "summon/SummonDetailController.h"
#include "summon/SummonEffect3DViewController.h"
#include "summon/SummonMainMenuController.h"
#include "summon/SummonMenuController.h"
#include "summon/SummonResultController.h"
#include "summon/SummonTestSupport.h"
#include "summon/SummonTypeSelectController.h"
#include "support/MakeList.h"
#include "ui/UIController.h"

namespace {

// Gives each test real screens under the UI canvas, with the summon masters loaded. Make builds a
// screen from its template and remembers it, and TearDown destroys whatever of it is left.
class SummonScreensTest : public HomeWindowTest {
protected:
    // The masters and the component registration come before the first Make, because the screens
    // are built from templates that carry summon components.
    void SetUp() override {
        HomeWindowTest::SetUp();
        summon_test::LoadMasters();
        RegisterSummonComponents();
    }
    // A Ref may already be empty if its object went away during the test. The extra frame lets the
    // destruction finish before the base fixture takes down its own things.
    void TearDown() override {
        for (auto& ref : made)
            if (engine::GameObject* go = ref.Get()) engine::Object::Destroy(go);
        Frames(1);
        HomeWindowTest::TearDown();
    }
    // The object is recorded before the component is looked up, so it is cleaned up even when T is
    // not found. The result is null if the template could not be built or has no T on its root.
    template <class T>
    T* Make(const std::string& path) {
        engine::GameObject* go =
            engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
        made.emplace_back(go);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static std::string T(std::string_view key) { return TextManager::GetText(key); }
    // Null counts as inactive. An EXPECT_FALSE on this therefore also passes for a part the
    // template does not have, while an EXPECT_TRUE demands that it exists.
    static bool Active(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    static bool Active(const engine::Component* c) { return c && Active(c->gameObject()); }
    template <class C>
    static bool Active(const engine::Ref<C>& c) {
        return Active(c.Get());
    }
    // Stars are judged by the image being enabled, not by the object being active; empty
    // references are skipped.
    static int StarsOn(const std::vector<engine::Ref<engine::Image>>& stars) {
        int n = 0;
        for (const auto& s : stars) n += s && s->IsEnabled() ? 1 : 0;
        return n;
    }
    static MasterRef<MonsterMasterInfo> Monster(int id) {
        return MonsterDataManager::Instance()->GetMonsterMasterInfo(id);
    }

    // Holds references, not plain pointers, so that an object destroyed in the meantime reads as
    // null in TearDown.
    std::vector<engine::Ref<engine::GameObject>> made;
};

SummonShopMasterInfo Shop(int id, int icon = 0) {
    return {id, engine::Format("ショップ{0}", id), icon};
}

// The row count is the number of shops divided by the columns, rounded up, and at least 1. Seven
// shops in three columns need 3 rows, six need 2, and none still gives 1.
TEST_F(SummonScreensTest, GridRowsCountAPartlyFilledRowAndNeverFallBelowOne) {
    const struct {
        int shops, cols, rows;
    } cases[] = {{0, 3, 1}, {1, 3, 1}, {3, 3, 1}, {4, 3, 2}, {7, 3, 3}, {6, 3, 2}, {5, 1, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(SummonMainMenuController::GridRowCount(c.shops, c.cols), c.rows)
            << c.shops << " in " << c.cols;
}

TEST_F(SummonScreensTest, TheShopListPlacesEntriesInTheGridAndCaptionsEventShopsWithTheirPeriod) {
    auto* list = Make<SummonMainMenuController>("Templates/Summon/SummonMainMenu");
    ASSERT_TRUE(list && list->selectListTop);
    std::vector<MasterRef<SummonShopMasterInfo>> shops;
    // Runs parallel to the shops by index. An empty reference marks a plain shop, and index 1, the
    // one filled below, belongs to shop 2.
    std::vector<MasterRef<EventMasterInfo>> events(7);
    for (int i = 0; i < 7; ++i) shops.push_back(std::make_shared<SummonShopMasterInfo>(Shop(i + 1, i)));
    auto event = std::make_shared<EventMasterInfo>();
    event->startTime = engine::DateTime(2026, 3, 4, 15, 0, 0);
    event->endTime = engine::DateTime(2026, 4, 1, 9, 30, 0);
    events[1] = event;
    std::vector<int> chosen;
    list->onSummonSelect = [&](int id) { chosen.push_back(id); };
    list->SetSummonShopInfoList(shops, events);
    // The table is keyed by shop id, which is why the lookups below start at 1 and not at 0.
    ASSERT_EQ(list->selectListTable.size(), 7u);

    // Three rows for seven shops: the content holds all of them.
    ScrollRectSeparator* grid = list->selectListTop->scrollRect();
    ASSERT_TRUE(grid && grid->content());
    // A lower bound, as the content may also include margins.
    EXPECT_GE(grid->content()->sizeDelta.y, 3 * list->selectListSize.y);
    // The seventh entry has index 6, which in three columns is row 2, column 0. It therefore sits
    // at the left offset and two entry heights below the first row; y is negative because it
    // points upwards.
    auto* seventh = list->selectListTable.at(7)->rectTransform();
    EXPECT_EQ(seventh->anchoredPosition,
              engine::Vector2(list->selectListOffset.left,
                              -(list->selectListOffset.top + 2 * list->selectListSize.y)));

    SelectListView* plain = list->selectListTable.at(1)->view.Get();
    SelectListView* timed = list->selectListTable.at(2)->view.Get();
    EXPECT_EQ(plain->buttonText->text, "ショップ1");
    EXPECT_TRUE(plain->buttonImage->sprite);
    // The caption takes month, day and hour of the start and then of the end. Minutes are dropped,
    // so an end at 9:30 is shown with 9.
    EXPECT_EQ(timed->buttonText->text, engine::Format(T(AllText::HomeSummonEventDate), 3, 4, 15, 4, 1, 9));
    // The timed entry keeps no image reference at all, as it shows its period where a plain one
    // shows an icon.
    EXPECT_FALSE(timed->buttonImage);

    // A locked shop's entry takes no tap; an open one reports its shop.
    list->SetSummonEnabled(1, false);
    Frames(6);
    EXPECT_FALSE(TapOn(plain->button->gameObject()));
    EXPECT_TRUE(TapOn(list->selectListTable.at(3)->view->button->gameObject()));
    // Holds just the tap on shop 3, so the tap on the locked shop 1 has not been reported either.
    EXPECT_EQ(chosen, std::vector<int>{3});

    // A second fill leaves only its own entries.
    list->SetSummonShopInfoList({shops[4]}, {nullptr});
    // The entries of the first fill are still on their way out; a frame has to pass before the
    // children are counted.
    Frames(1);
    EXPECT_EQ(list->selectListTable.size(), 1u);
    EXPECT_EQ(grid->content()->childCount(), 1);
}

TEST_F(SummonScreensTest, TheBoxSummonButtonShowsOnlyWhileABoxIsOpenWithItsEnd) {
    auto* list = Make<SummonMainMenuController>("Templates/Summon/SummonMainMenu");
    SelectListTopView* top = list->selectListTop->view.Get();
    list->SetOpenBoxSummonData(nullptr);
    EXPECT_FALSE(Active(top->buttonBoxRoot));
    auto box = std::make_shared<BoxSummonData>();
    box->endTime = engine::DateTime(2027, 3, 31, 23, 59, 59);
    list->SetOpenBoxSummonData(box);
    EXPECT_TRUE(Active(top->buttonBoxRoot));
    // Month, day and hour go into the text; year, minutes and seconds are left out.
    EXPECT_EQ(top->buttonBoxText->text,
              engine::Format(T(AllText::HomeSummonTopBoxSummonEventDate), 3, 31, 23));
    int boxes = 0;
    list->onBoxSummon = [&] { ++boxes; };
    Frames(30);
    EXPECT_TRUE(TapOn(top->buttonBox->gameObject()));
    EXPECT_EQ(boxes, 1);
}

// Paging wraps at both ends, and skill texts are hidden for an id that names no skill. The three
// entries are chosen so that one has both skills, one lacks the active and one the passive skill.
TEST_F(SummonScreensTest, TheDetailPagesItsPickUpsAroundAndShowsTheShownMonster) {
    auto* detail = Make<SummonDetailController>("Templates/Summon/SummonDetail");
    detail->InitViewSummon();
    SummonDetailView* v = detail->view.Get();
    ASSERT_TRUE(v);
    // Monster 12 has its pick-up skills; 999999 names no active skill, 0 no passive one.
    const auto shown = SummonDataManager::Instance()->GetSummonMonsterMasterInfo(12);
    ASSERT_TRUE(shown);
    // An entry holds the monster, its active and passive skill, the picture's path and a price.
    // The summon view shows the price passed to SetSummonPrizeInfo.
    std::vector<SummonUIPrizeMonsterData> list = {
        {12, shown->pickUpActiveSkillID, shown->pickUpPassiveSkillID, shown->imageURL, 25},
        {30, 999999, shown->pickUpPassiveSkillID, "", 25},
        {37, shown->pickUpActiveSkillID, 0, "", 25}};
    detail->SetSummonPrizeInfo(25, list);
    EXPECT_EQ(v->summonPriceText->text, engine::Format(T(AllText::CommonRMFormat), 25));
    EXPECT_TRUE(Active(v->prevMonsterButton));
    EXPECT_EQ(v->monsterNameText->text, Monster(12)->name);
    // The rarity counts from 0, so the number of stars is one more than its value.
    EXPECT_EQ(StarsOn(v->monsterRarityStarImageList), static_cast<int>(Monster(12)->rarity) + 1);
    EXPECT_EQ(v->monsterMaxLevel->text, std::to_string(Monster(12)->maxLevel));
    EXPECT_TRUE(Active(v->activeSkillNameText));
    EXPECT_TRUE(Active(v->passiveSkillNameText));

    detail->OnPrevButton();
    // One step back from entry 0 wraps to the last of three, index 2.
    EXPECT_EQ(detail->GetSelectIndex(), 2);
    EXPECT_TRUE(Active(v->activeSkillNameText));
    EXPECT_FALSE(Active(v->passiveSkillNameText));
    detail->OnNextButton();
    detail->OnNextButton();
    // Two steps on from index 2 go through 0 to 1, which also covers the wrap in the other
    // direction.
    EXPECT_EQ(detail->GetSelectIndex(), 1);
    // An unknown active skill hides its icon, name and description together, while the passive
    // skill of the same entry stays visible.
    EXPECT_FALSE(Active(v->activeSkillIconImage));
    EXPECT_FALSE(Active(v->activeSkillNameText));
    EXPECT_FALSE(Active(v->activeSkillDescriptionText));
    EXPECT_TRUE(Active(v->passiveSkillNameText));
    EXPECT_EQ(StarsOn(v->monsterRarityStarImageList), static_cast<int>(Monster(30)->rarity) + 1);

    // One load per picture; entries without one hold none.
    ASSERT_TRUE(detail->ImageTexIDs());
    // The ids stand in the order of the entries, and -1 means that nothing was loaded. Entry 0 has
    // a picture path; entry 1 has an empty one.
    const std::vector<int> first = *detail->ImageTexIDs();
    EXPECT_NE(first[0], -1);
    EXPECT_EQ(first[1], -1);
    // A second fill releases the first loads, hides the picture and shows entry 0; one entry
    // needs no paging.
    detail->SetSummonPrizeInfo(5, {list[2]});
    EXPECT_EQ(detail->GetSelectIndex(), 0);
    // The one entry left has no picture, so the earlier one must not stay on show for a different
    // monster.
    EXPECT_EQ(detail->ShownTexIndex(), -1);
    EXPECT_FALSE(Active(v->monsterImage));
    EXPECT_FALSE(Active(v->prevMonsterButton));
    EXPECT_FALSE(Active(v->nextMonsterButton));
    EXPECT_EQ(v->monsterNameText->text, Monster(37)->name);
    // An empty list pages nowhere.
    detail->SetSummonPrizeInfo(5, {});
    // With no entries there is no length to wrap around, so the index has to stay at 0.
    detail->OnNextButton();
    EXPECT_EQ(detail->GetSelectIndex(), 0);
}

// In ring mode the price belongs to the entry and changes while paging, unlike the summon mode,
// where one price covers the list.
TEST_F(SummonScreensTest, TheRingModeShowsEachEntrysOwnPriceAndTheRingCount) {
    auto* detail = Make<SummonDetailController>("Templates/Summon/SummonDetail");
    detail->InitViewRing();
    SummonDetailView* v = detail->view.Get();
    ASSERT_TRUE(v);
    EXPECT_EQ(detail->StoreType(), SummonDetailController::EStoreType::RING);
    EXPECT_FALSE(Active(v->openInfoWebButton));
    // The summon template has no ring count; a ring screen's would carry these two texts.
    v->ringShopNumName = engine::GameObject::Create("ringName", v->transform())->AddComponent<engine::Text>();
    v->ringShopNum = engine::GameObject::Create("ringNum", v->transform())->AddComponent<engine::Text>();
    // The stones button leads nowhere in a ring shop.
    int boughtStones = 0;
    detail->onBuyRM = [&] { ++boughtStones; };
    // Invoked directly, so the handler is put to the test even if the button could not be tapped
    // in this mode. A template without the button skips the step.
    if (engine::Button* buy = v->buyRMButton.Get()) buy->onClick.Invoke();
    EXPECT_EQ(boughtStones, 0);

    std::vector<SummonUIPrizeMonsterData> list = {
        {12, 0, 0, "", 300}, {30, 0, 0, "", 450}, {37, 0, 0, "", 600}};
    // The second argument is the entry to show first.
    detail->SetRingInfo(list, 1);
    EXPECT_EQ(detail->GetSelectIndex(), 1);
    EXPECT_EQ(detail->GetPrice(), 450);
    EXPECT_EQ(v->summonPriceText->text, engine::Format(T(AllText::CommonRMFormat), 450));
    EXPECT_EQ(v->monsterNameText->text, Monster(30)->name);
    EXPECT_EQ(v->ringShopNumName->text, T(AllText::RingShopNumName));
    EXPECT_TRUE(Active(v->nextMonsterButton));
    // Paging shows the next entry with its own price.
    detail->OnNextButton();
    // Moving from index 1 to 2 changes the price from 450 to 600.
    EXPECT_EQ(detail->GetPrice(), 600);
    EXPECT_EQ(v->summonPriceText->text, engine::Format(T(AllText::CommonRMFormat), 600));
    detail->SetRing(1234);
    EXPECT_EQ(v->ringShopNum->text, engine::Format(T(AllText::CommonRingFormat), 1234));
    // An index past the list shows its last entry; one entry needs no paging.
    detail->SetRingInfo({list[0]}, 5);
    // Index 5 in a list of one is brought back to the last entry, 0.
    EXPECT_EQ(detail->GetSelectIndex(), 0);
    EXPECT_EQ(detail->GetPrice(), 300);
    EXPECT_FALSE(Active(v->prevMonsterButton));
    // In an empty list "the last entry" would be index -1, so this checks that 0 is kept instead.
    detail->SetRingInfo({}, 0);
    EXPECT_EQ(detail->GetSelectIndex(), 0);
}

TEST_F(SummonScreensTest, TheTypeSelectShowsTheElevenPriceTwiceAndTheSinglePriceOnce) {
    // Shop 7 has two rows for eleven. The first one, 300, must win over the 999 behind it.
    SummonDataManager::Instance()->SetSummonPriceMasterInfoList(
        MakeList<SummonPriceMasterInfo>({{7, 1, 30}, {7, 11, 300}, {7, 11, 999}}));
    auto* dialog = Make<SummonTypeSelectController>("Templates/Summon/SummonTypeSelect");
    ASSERT_TRUE(dialog && dialog->elevenPackSummonSelectView && dialog->singleSummonSelectView);
    SummonMasterInfo summon;
    // Prices are found by the shop id, so the summon needs no other field here.
    summon.summonShopID = 7;
    dialog->SetSummonInfo(summon);
    SummonTypeSelectButtonView* eleven = dialog->elevenPackSummonSelectView.Get();
    SummonTypeSelectButtonView* single = dialog->singleSummonSelectView.Get();
    // The eleven-fold button names its price in the description and again in the price text; the
    // single button's description is a fixed text.
    EXPECT_EQ(eleven->descriptionText->text,
              engine::Format(T(AllText::HomeSummonElevenPackSummonDescriptionFormat), 300));
    EXPECT_EQ(eleven->priceText->text, engine::Format(T(AllText::CommonRMFormat), 300));
    EXPECT_EQ(single->descriptionText->text, T(AllText::HomeSummonSingleSummonDescription));
    EXPECT_EQ(single->priceText->text, engine::Format(T(AllText::CommonRMFormat), 30));
    // Both buttons use the same view class with artwork for both kinds, so each has to hide what
    // belongs to the other.
    EXPECT_TRUE(Active(eleven->elevenPackBGImage));
    EXPECT_FALSE(Active(eleven->singleBGImage));
    EXPECT_FALSE(Active(single->elevenPackButtonCaptionImage));
    EXPECT_FALSE(Active(dialog->windowAView->scrollRect));
    int elevens = 0, singles = 0;
    dialog->onElevenPackSummon = [&] { ++elevens; };
    dialog->onNormalSummon = [&] { ++singles; };
    Frames(2);
    EXPECT_TRUE(TapOn(single->selectButton->gameObject()));
    EXPECT_EQ(singles, 1);
    // Guards against the two buttons being wired to each other's callbacks.
    EXPECT_EQ(elevens, 0);
}

TEST_F(SummonScreensTest, TheBoxDetailOffersTheMultipleDrawOnlyWhileEnoughPrizesAreLeft) {
    auto* detail = Make<BoxSummonDetailController>("Templates/Summon/BoxSummonDetail");
    BoxSummonDetailView* v = detail->view.Get();
    ASSERT_TRUE(v);
    EXPECT_EQ(detail->ImageTextureID(), -1);
    const engine::DateTime end(2017, 3, 31, 23, 59, 59);
    // Here 5 prizes are left and a multiple draw takes 10. The last argument says whether that
    // draw is possible, written out as the comparison, which is false.
    detail->SetBoxSummonInfo("Banner/box_summon_01.png", end, 5, 10, 90, 5 >= 10);
    EXPECT_EQ(v->eventEndTimeText->text,
              engine::Format(T(AllText::BoxSummonDetailEventDate), 2017, 3, 31, 23, 59, 59));
    EXPECT_EQ(v->restPrizeNumText->text, engine::Format(T(AllText::BoxSummonDetailRestPrizeNumFormat), 5));
    EXPECT_EQ(v->multipleSummonButtonView.priceText->text, engine::Format(T(AllText::CommonRMFormat), 90));
    // The button is disabled, not hidden: its price is still shown. A single draw needs one prize
    // and stays available.
    EXPECT_FALSE(v->multipleSummonButtonView.decideButton->interactable);
    EXPECT_TRUE(v->singleSummonButtonView.decideButton->interactable);
    const int firstLoad = detail->ImageTextureID();
    EXPECT_NE(firstLoad, -1);
    // The load runs in the background, and the image appears once it has finished.
    ASSERT_TRUE(RunUntil([&] { return Active(v->eventImage); }));

    // Refilled after a reset, the same banner is hidden and asked for again.
    detail->SetBoxSummonInfo("Banner/box_summon_01.png", end, 10, 10, 90, true);
    EXPECT_FALSE(Active(v->eventImage));
    // Exactly ten left is enough for a draw of ten.
    EXPECT_TRUE(v->multipleSummonButtonView.decideButton->interactable);
    ASSERT_TRUE(RunUntil([&] { return Active(v->eventImage); }));

    std::vector<bool> draws;
    detail->onSummon = [&](bool multiple) { draws.push_back(multiple); };
    Frames(12);
    EXPECT_TRUE(TapOn(v->multipleSummonButtonView.decideButton->gameObject()));
    EXPECT_TRUE(TapOn(v->singleSummonButtonView.decideButton->gameObject()));
    // The flag passed on is true for the multiple draw. Both buttons share this one callback, so
    // the recorded order tells the taps apart.
    EXPECT_EQ(draws, (std::vector<bool>{true, false}));
}

// The result screen can be opened again without being closed. The extra skill view made by the
// previous Open then has to go, or views would pile up under the screen.
TEST_F(SummonScreensTest, TheSingleResultReplacesItsExtraSkillViewOnReopening) {
    auto* result = Make<SummonResultController>("Templates/Summon/SummonResult");
    ASSERT_TRUE(result && result->view);
    auto skill = MonsterDataManager::Instance()->GetPassiveSkillMasterInfo(21);
    ASSERT_TRUE(skill);
    const auto monster = Monster(12);
    result->Open(SummonResultMonsterData(monster, skill, false), nullptr);
    result->Open(SummonResultMonsterData(monster, skill, true), nullptr);
    // Gives the replaced view a frame to disappear before the children are counted.
    Frames(1);
    int views = 0;
    for (int i = 0; i < result->transform()->childCount(); ++i)
        views += result->transform()->GetChild(i)->gameObject()->GetComponent<SummonResultPassiveSkillView>()
                     ? 1
                     : 0;
    EXPECT_EQ(views, 1);
    EXPECT_EQ(result->passiveSkillView->nameText->text, skill->name);
    EXPECT_EQ(result->view->monsterNameText->text, monster->name);
    // The text is looked up in two steps: the inner one fetches a format and fills in the category
    // number, which yields the key for the outer one.
    EXPECT_EQ(result->view->monsterCategoryText->text,
              T(engine::Format(T(AllText::CommonMonsterCategoryFormat),
                               static_cast<int>(monster->monsterCategory))));
    // Normal shows one star.
    SummonResultMonsterData normal(Monster(30), nullptr, false);
    ASSERT_EQ(Monster(30)->rarity, eMonsterRarity::Normal);
    result->Open(normal, nullptr);
    // Stars lit for the previous monster have to go out again when a less rare one is shown.
    EXPECT_EQ(StarsOn(result->view->monsterRarityStarImageList), 1);
}

TEST_F(SummonScreensTest, TheResultWindowListsPrizesInOrderWithWhatTheBoxHasLeft) {
    auto* window = Make<SummonResultMonsterWindowController>("Templates/Summon/SummonResultWindow");
    ASSERT_TRUE(window && window->windowView);
    auto skill = MonsterDataManager::Instance()->GetPassiveSkillMasterInfo(21);
    auto item = ItemDataManager::Instance()->GetItemMasterInfo(100001);
    ASSERT_TRUE(item);
    // The item is put first on purpose, so that the monster can lead the window only through the
    // sort. The item was won once out of 5, the monster once out of 3.
    SummonResultPrizeList prizes = {
        std::make_shared<SummonResultItemData>(item, 3, 1, 5),
        std::make_shared<SummonResultMonsterData>(Monster(12), skill, true, 1, 3),
    };
    std::sort(prizes.begin(), prizes.end(), SummonResultPrizeDataComparer());
    window->Open(T(AllText::BoxSummonResultWindowTitle), prizes, nullptr);
    EXPECT_EQ(window->windowView->titleText->text, T(AllText::BoxSummonResultWindowTitle));
    engine::Transform* content = window->windowView->scrollRect->content.Get();
    // One child for each prize, in the order of the list handed to Open.
    ASSERT_EQ(content->childCount(), 2);
    auto* first = content->GetChild(0)->gameObject();
    auto* second = content->GetChild(1)->gameObject();
    auto* monsterEntry = first->GetComponent<SummonResultMonsterListController>();
    ASSERT_TRUE(monsterEntry);
    ASSERT_TRUE(second->GetComponent<SummonResultItemListController>());
    SummonResultPrizeListView* mv = monsterEntry->view.Get();
    SummonResultPrizeListView* iv = second->GetComponent<SummonResultPrizeListView>();
    // What is left is the maximum minus the wins so far: 3 - 1 = 2 for the monster, 5 - 1 = 4 for
    // the item.
    EXPECT_EQ(mv->prizeNumText->text, engine::Format(T(AllText::BoxSummonResultPrizeRestNumFormat), 2));
    EXPECT_EQ(iv->prizeNumText->text, engine::Format(T(AllText::BoxSummonResultPrizeRestNumFormat), 4));
    EXPECT_EQ(iv->prizeNameText->text, item->name + " " + engine::Format(T(AllText::CommonItemNumFormat), 3));
    // The big win shows its own background, and its text is the title for a second, then the skill.
    EXPECT_TRUE(Active(mv->bigWinAdditionalPassiveSkillBGRoot));
    EXPECT_FALSE(Active(mv->additionalPassiveSkillBGRoot));
    const std::string title = T(AllText::HomeSummonAdditionalPassiveSkillTitle);
    // The text is sampled after 15, 45 and 75 frames. At 30 frames a second that is the middle of
    // the first, second and third second, well away from the moments when it changes.
    Frames(15);
    EXPECT_EQ(mv->additionalPassiveSkillText->text, title);
    Frames(30);
    EXPECT_EQ(mv->additionalPassiveSkillText->text, skill->name);
    Frames(30);
    EXPECT_EQ(mv->additionalPassiveSkillText->text, title);
}

// The prize is built without win counts and without an extra skill, so the parts for both stay
// hidden. A box prize in the same window shows its count.
TEST_F(SummonScreensTest, AnEntryOfASummonShowsNoBoxCount) {
    auto* window = Make<SummonResultMonsterWindowController>("Templates/Summon/SummonResultWindow");
    window->Open("", {std::make_shared<SummonResultMonsterData>(Monster(12), nullptr, false)}, nullptr);
    engine::Transform* content = window->windowView->scrollRect->content.Get();
    ASSERT_EQ(content->childCount(), 1);
    auto* view = content->GetChild(0)->gameObject()->GetComponent<SummonResultPrizeListView>();
    EXPECT_FALSE(Active(view->prizeNumRoot));
    EXPECT_FALSE(Active(view->additionalPassiveSkillBGRoot));
    EXPECT_FALSE(Active(view->additionalPassiveSkillText));
}

TEST_F(SummonScreensTest, TheEffectStageBuildsItsCarrierAndStartsParticlesWhoseDelayHasRunOut) {
    auto* stage = Make<SummonEffect3DViewController>("Templates/Summon/SummonEffect3D_0");
    ASSERT_TRUE(stage);
    stage->prefEffectList.clear();
    Frames(1);
    ASSERT_TRUE(stage->monsterModelRoot);
    // The suffix marks an instantiated copy, which shows that the carrier was built from its
    // template.
    EXPECT_EQ(stage->monsterModelRoot->gameObject()->GetName(), "SummonEffectMotion(Clone)");
    ASSERT_TRUE(stage->StageCamera());
    EXPECT_EQ(stage->StageCamera()->depth, -1);
    // The carrier's scale z is the field of view; the camera films at scale 1 all the same, so a
    // monster six units away is in front of the near plane and not squeezed behind it.
    ASSERT_TRUE(
        RunUntil([&] { return stage->StageCamera()->transform()->parent()->localScale().z > 40.0f; }));
    Frames(1);
    EXPECT_NEAR(stage->StageCamera()->fieldOfView,
                stage->StageCamera()->transform()->parent()->localScale().z, 1.0f);
    // The lossy scale multiplies the scales of all parents. It comes out as 1 only if the camera
    // makes up for the carrier's z of more than 40.
    const engine::Vector3 filmed = stage->StageCamera()->transform()->lossyScale();
    EXPECT_NEAR(filmed.x, 1.0f, 1e-3f);
    EXPECT_NEAR(filmed.z, 1.0f, 1e-3f);
    // The z of a viewport point is its distance in front of the camera in world units; a negative
    // value would lie behind it.
    const engine::Vector3 ahead = stage->StageCamera()->WorldToViewportPoint({0, 1, 0});
    EXPECT_NEAR(ahead.z, 6.0f, 0.1f) << "the stage's centre six units ahead";
    ASSERT_TRUE(stage->summonerReference);
    EXPECT_EQ(stage->summonerReference->GetName(), "koshi");
    // The shadow stands under the hip on the ground.
    const engine::Vector3 hip = stage->summonerReference->transform()->localPosition();
    const engine::Vector3 shadow = stage->summonerShadow->transform()->localPosition();
    // The shadow takes x and z from the hip and keeps y at 0, so it does not rise with the figure.
    EXPECT_EQ(shadow, engine::Vector3(hip.x, 0, hip.z));

    // A system waiting out a long delay is started once the stage's clock has passed it; one
    // already playing keeps its delay.
    ASSERT_EQ(stage->particleList.size(), 1u);
    auto* playing =
        engine::GameObject::Create("playing", stage->transform())->AddComponent<engine::ParticleSystem>();
    playing->Play();
    auto* waiting =
        engine::GameObject::Create("waiting", stage->transform())->AddComponent<engine::ParticleSystem>();
    // Stopped and cleared first, so that the following Play begins with the delay of 100 and the
    // system is certain to be waiting.
    waiting->Stop(true, engine::ParticleSystem::eStopBehavior::StopEmittingAndClear);
    waiting->startDelay = 100.0f;
    waiting->Play();
    stage->particleList.emplace_back(waiting);
    stage->particleList.emplace_back(playing);
    // Restarts the stage's clock, so that the 1.5 seconds below are counted from here.
    stage->particleTime = 0;
    // Time above 0 means the system is really playing before it gets a delay. Otherwise it could
    // be taken for one that is still waiting.
    ASSERT_TRUE(RunUntil([&] { return playing->time() > 0; }));
    playing->startDelay = 0.25f;
    // Shortened from 100 so that the stage's clock can pass it within the test; the waiting system
    // has to be picked up by this new value.
    waiting->startDelay = 1.5f;
    ASSERT_TRUE(RunUntil([&] { return stage->particleTime > 1.5f; }));
    Frames(1);
    // A started system has its delay cleared and its time running. The other one had 0.25 set,
    // which the clock has passed as well, yet keeps it because it was already playing.
    EXPECT_EQ(waiting->startDelay, 0.0f);
    EXPECT_GT(waiting->time(), 0.0f);
    EXPECT_EQ(playing->startDelay, 0.25f);
}

// The border lies between rarity 1 and 2: values 0 and 1 give the silver egg, 2 to 5 the gold one.
TEST_F(SummonScreensTest, EffectsAreSilverUpToRareAndGoldAbove) {
    for (int rarity = 0; rarity <= 5; ++rarity) {
        MonsterMasterInfo monster;
        monster.rarity = static_cast<eMonsterRarity>(rarity);
        EXPECT_EQ(SummonMenuController::EffectTypeOf(monster),
                  rarity <= 1 ? eSummonEffectType::SilverEgg : eSummonEffectType::GoldEgg)
            << rarity;
    }
}

}  // namespace
