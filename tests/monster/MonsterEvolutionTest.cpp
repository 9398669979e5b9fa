/*
 * Checks the evolution tree, the skill choice, the conditions window, the evolution player and the
 * feeding rules by what their controllers report. Fixtures put small master tables into
 * MonsterDataManager or build a view by hand, then a controller is added to a new GameObject and
 * handed its data directly. Tree and skill results are read back at once; icon counts and the
 * player's steps are read after frames have run. The feeding rules are static functions checked on
 * tables of inputs and results. Tables must be set before a controller gets its monsters, because
 * the results are read straight after that call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/RulesFixture.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterEvolutionInfoController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "support/MakeList.h"
#include "support/UITap.h"

namespace {

using Line = MonsterEvolutionMonsterSelectController::LinePiece;
using Kind = Line::eKind;
using Select = MonsterEvolutionSkillSelectController;
using W = Select::eWindow;
using Feed = MonsterDescriptionFeedController;

// SetEvolutions must run before Tree: the tree is read right after its base is set, with no frame
// between, so later table changes are not covered by these tests.
class MonsterEvolutionTest : public RulesFixture {
protected:
    // Evolutions by (id, before, after).
    void SetEvolutions(std::initializer_list<std::tuple<int, int, int>> rows) {
        auto list = std::make_shared<std::vector<std::shared_ptr<MonsterEvolutionMasterInfo>>>();
        std::vector<MonsterMasterInfo> monsters;
        // A set, because one form can stand in several rows: 100 is the base of both evolution 1
        // and evolution 2 in the first test, yet needs a single master.
        std::set<int> ids;
        for (auto [id, before, after] : rows) {
            // The last field is the gold price, left at 0 because the tree tests look at the shape
            // alone.
            list->push_back(std::make_shared<MonsterEvolutionMasterInfo>(
                MonsterEvolutionMasterInfo{id, before, after, 0}));
            ids.insert(before);
            ids.insert(after);
        }
        auto masters = std::make_shared<std::vector<std::shared_ptr<MonsterMasterInfo>>>();
        for (int id : ids)
            masters->push_back(std::make_shared<MonsterMasterInfo>(Monster(id, eMonsterCategory::Wolf)));
        // Both lists are set together so that each id named by an evolution also has a monster
        // master.
        MonsterDataManager::Instance()->SetMonsterMasterInfoList(masters);
        MonsterDataManager::Instance()->SetMonsterEvolutionMasterInfoList(list);
    }
    MonsterEvolutionMonsterSelectController* Tree(int baseID) {
        auto* tree =
            engine::GameObject::Create("tree")->AddComponent<MonsterEvolutionMonsterSelectController>();
        tree->SetBaseMonsterID(baseID);
        return tree;
    }
};

// The base's evolutions A, B; A's own A1, A2: rows by subtree, enabled lines only from the base.
TEST_F(MonsterEvolutionTest, TheTreeGivesEachLaterSiblingTheRowAfterItsEldersSubtree) {
    SetEvolutions({{1, 100, 110}, {2, 100, 120}, {3, 110, 111}, {4, 110, 112}});
    auto* tree = Tree(100);
    const auto& root = *tree->rootBranch;
    // Everything here follows from rows by subtree. A has two children, so it fills rows 0 and 1
    // and shares row 0 with its first child A1; B therefore starts at row 2, which makes three
    // rows.
    ASSERT_EQ(root.childBranchList.size(), 2u);
    const auto& a = *root.childBranchList[0];
    const auto& b = *root.childBranchList[1];
    EXPECT_EQ(std::tuple(a.row, a.col, b.row, b.col), std::tuple(0, 1, 2, 1));
    EXPECT_EQ(std::tuple(a.childBranchList[0]->row, a.childBranchList[0]->col), std::tuple(0, 2));
    EXPECT_EQ(std::tuple(a.childBranchList[1]->row, a.childBranchList[1]->col), std::tuple(1, 2));
    EXPECT_EQ(b.evolutionMast->monsterEvolutionID, 2);
    EXPECT_EQ(tree->RowNum(), 3);
    // The depth is three forms, yet the grid reports six columns; the deep tree in the next test
    // shows the count growing past six.
    EXPECT_EQ(tree->ColNum(), 6);

    // Flattens a line to a tuple so that a whole list can be compared with one check, the order of
    // the pieces included.
    auto key = [](const Line& l) {
        return std::tuple(static_cast<int>(l.kind), l.row, l.col, l.length, l.isBranched, l.isBottom,
                          l.isEnabled);
    };
    std::vector<decltype(key(Line{}))> lines;
    for (const Line& l : tree->Lines()) lines.push_back(key(l));
    const int H = static_cast<int>(Kind::Horizontal), V = static_cast<int>(Kind::Vertical),
              C = static_cast<int>(Kind::Corner);
    // Pieces come depth first: the line to A, then those of A's children, then those to B. A
    // horizontal has its child's row and its parent's column. A later sibling adds a vertical from
    // the parent's row, as long as the rows between them, and a corner at its own row: B at row 2
    // under the base at row 0 gives length 2. The last sibling is marked as bottom.
    const decltype(lines) expected = {
        {H, 0, 0, 1, false, false, true},   // base to A
        {H, 0, 1, 1, false, false, false},  // A to A1
        {H, 1, 1, 1, true, true, false},    // A to A2
        {V, 0, 1, 1, false, true, false},  {C, 1, 1, 1, false, true, false},
        {H, 2, 0, 1, true, true, true},  // base to B
        {V, 0, 0, 2, false, true, true},   {C, 2, 0, 1, false, true, true},
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(MonsterEvolutionTest, TheTreeOfAFormWithoutEvolutionsIsOneCellAndADeepTreeWidensToItsDepth) {
    SetEvolutions({{1, 100, 101},
                   {2, 101, 102},
                   {3, 102, 103},
                   {4, 103, 104},
                   {5, 104, 105},
                   {6, 105, 106},
                   {7, 106, 107}});
    // 107 closes the chain, so no row starts from it: the root stands alone, and with no child
    // there is no line to draw.
    auto* single = Tree(107);
    EXPECT_EQ(single->RowNum(), 1);
    EXPECT_TRUE(single->rootBranch->childBranchList.empty());
    EXPECT_TRUE(single->Lines().empty());
    // Eight forms: the grid grows to eight columns instead of dropping the last two.
    auto* deep = Tree(100);
    EXPECT_EQ(deep->RowNum(), 1);
    EXPECT_EQ(deep->ColNum(), 8);
    EXPECT_EQ(deep->Lines().size(), 7u);
    // A line carries the column it leaves from, so the seventh, from 106 to 107, is at column 6
    // and ends in column 7.
    EXPECT_EQ(deep->Lines().back().col, 6);
}

// Sets up the choice of skills an evolved monster keeps, ticked from the base's window or the
// evolved form's. Its rarity opens three active slots, so a full choice is three skills in a list
// of six places.
class MonsterEvolutionSkillTest : public RulesFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, so that the lists set below are the ones the test sees.
        RulesFixture::SetUp();
        auto skills = std::make_shared<std::vector<std::shared_ptr<ActiveSkillMasterInfo>>>();
        for (int id : {11, 12, 13, 14}) {
            ActiveSkillMasterInfo s;
            s.activeSkillID = id;
            s.name = "skill" + std::to_string(id);
            skills->push_back(std::make_shared<ActiveSkillMasterInfo>(s));
        }
        MonsterDataManager::Instance()->SetActiveSkillMasterInfoList(skills);
        MonsterRarityMasterInfo rarity;
        rarity.rarity = eMonsterRarity::Rare;
        rarity.activeSkillSlotNum = 3;
        rarity.passiveSkillSlotNum = 2;
        MonsterDataManager::Instance()->SetMonsterRarityMasterInfoList(MakeList({rarity}));
    }
    // Base with skills {11, 14}; evolved form with {11, 12, 13}, the last one locked when asked.
    Select* Open(bool locked) {
        PlayerMonsterInfo base;
        base.activeSkillIDList = {11, 14, 0, 0, 0, 0};
        base.activeSkillLevelList = {3, 2, 1, 1, 1, 1};
        // Rare matches the rarity entry from SetUp, which is where the three open slots come from.
        MonsterMasterInfo afterMast = Monster(4, eMonsterCategory::Wolf, eMonsterRarity::Rare);
        afterMast.activeSkillIDList = {11, 12, 13, 0, 0, 0};
        // Only index 2 can be locked, which is skill 13. Locked, it enters the choice without a
        // tick; unlocked, it is an ordinary row to tick.
        afterMast.activeSkillLockList = std::vector<bool>{false, false, locked, false, false, false};
        PlayerMonsterInfo after;
        after.monsterMaster(std::make_shared<MonsterMasterInfo>(afterMast));
        after.activeSkillLevelList = {1, 1, 1, 1, 1, 1};
        auto* s = engine::GameObject::Create("select")->AddComponent<Select>();
        s->SetMonsterInfo(base, after);
        s->Open(eMonsterEvolutionSkillSelectMode::ActiveSkillSelect, nullptr);
        return s;
    }
    // Reads the choice as ids, with 0 for a place that holds no skill, so gaps and order both show
    // up in a comparison.
    static std::vector<int> Custom(const Select& s) {
        std::vector<int> ids;
        for (const auto& e : s.CustomList()) ids.push_back(e ? e->skillID : 0);
        return ids;
    }
};

TEST_F(MonsterEvolutionSkillTest, TicksKeepTheirOrderLockedSkillsFollowAndAFullListClosesTheOthers) {
    Select* s = Open(true);
    // The locked 13 is in the list from the start, so Decide is already on, while the guide shows
    // because two of the three slots are still free.
    EXPECT_EQ(Custom(*s), (std::vector<int>{13, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(s->IsDecideEnabled());
    EXPECT_TRUE(s->IsGuideVisible());
    EXPECT_FALSE(s->IsToggleEnabled(W::After, 2));  // locked
    EXPECT_FALSE(s->IsToggleEnabled(W::After, 3));  // empty

    s->SetTicked(W::Before, 1, true);  // 14 first
    s->SetTicked(W::After, 1, true);   // then 12
    // Ticked skills stand in the order of the ticks and the locked one moves behind them. Two
    // ticks and the lock make three, so the list is full and unticked rows close.
    EXPECT_EQ(Custom(*s), (std::vector<int>{14, 12, 13, 0, 0, 0}));
    EXPECT_FALSE(s->IsGuideVisible());
    EXPECT_FALSE(s->IsToggleEnabled(W::After, 0));
    EXPECT_FALSE(s->IsToggleEnabled(W::Before, 0));
    EXPECT_TRUE(s->IsToggleEnabled(W::Before, 1));  // a ticked one can still be unticked

    s->SetTicked(W::Before, 1, false);
    // Unticking 14 closes the gap: 12 moves to the front, and the free slot opens the other rows
    // again.
    EXPECT_EQ(Custom(*s), (std::vector<int>{12, 13, 0, 0, 0, 0}));
    EXPECT_TRUE(s->IsToggleEnabled(W::After, 0));
    EXPECT_TRUE(s->IsToggleEnabled(W::Before, 0));

    // 11 in both lists: taken from one, its twin closes.
    s->SetTicked(W::After, 1, false);
    s->SetTicked(W::After, 0, true);
    EXPECT_EQ(Custom(*s), (std::vector<int>{11, 13, 0, 0, 0, 0}));
    // Two of three slots are taken, so this row is closed by its twin and not by a full list; 14
    // in the next row stays open for the same reason.
    EXPECT_FALSE(s->IsToggleEnabled(W::Before, 0));
    EXPECT_TRUE(s->IsToggleEnabled(W::Before, 1));

    std::vector<int> decided;
    s->onDecide = [&](const std::vector<int>& ids) { decided = ids; };
    s->Decide();
    // The handler gets all six places, with zeros after the chosen skills, and not a shortened
    // list.
    EXPECT_EQ(decided, (std::vector<int>{11, 13, 0, 0, 0, 0}));
}

TEST_F(MonsterEvolutionSkillTest, WithNothingTickedAndNothingLockedTheDecideButtonIsOff) {
    Select* s = Open(false);
    EXPECT_EQ(s->customSkillNum, 0);
    EXPECT_FALSE(s->IsDecideEnabled());
    // With the lock off, 13 has to be ticked by hand, and that one tick is enough to turn Decide
    // on.
    s->SetTicked(W::After, 2, true);
    EXPECT_TRUE(s->IsDecideEnabled());
    Select* unset = Open(false);
    unset->Decide();  // no handler: nothing happens
}

TEST(MonsterFeedTextTest, BracketedAmountsScaleWithTheCountAndFaultyContentStaysText) {
    struct Case {
        const char* description;
        int count;
        const char* shown;
    } cases[] = {
        {"HP[3]とAP[2]アップ", 4, "HP[12]とAP[8]アップ"},
        {"ステータスが上がる", 3, "ステータスが上がる"},
        {"[5]", 3, "[15]"},
        {"HP{0}[2]", 2, "HP{0}[4]"},          // a brace of the text is not a place
        {"HP[abc]と[2]", 2, "HP[abc]と[4]"},  // a bracket without a number stays as written
        {"HP[3", 2, "HP[3"},                  // nor one without its end
    };
    for (const auto& c : cases) {
        // The text is split once into a pattern and its amounts, then filled for a count: [3] and
        // [2] at a count of 4 become 12 and 8, and their brackets go.
        auto text = Feed::MakeFeedEffectText(c.description);
        EXPECT_EQ(Feed::GetText_FeedEffect(text.pattern, text.values, c.count), c.shown) << c.description;
    }
}

TEST(MonsterFeedRulesTest, TheStatusRangeAndTheSkillLockFollowTheMonster) {
    // 7 owned with 45 taken: 1 to 5. At the limit the range is empty and the window cannot open;
    // the oblivion item is bounded by the owned count alone.
    EXPECT_EQ(Feed::StatusFeedUpper(250001, 7, 45), 5);
    // The upper end is the smaller of the owned count and the room up to 50: 7 owned with room for
    // 5 gives 5, while 3 owned gives 3.
    EXPECT_EQ(Feed::StatusFeedUpper(250001, 3, 45), 3);
    EXPECT_LT(Feed::StatusFeedUpper(250001, 7, 50), 1);
    EXPECT_EQ(Feed::StatusFeedUpper(599999, 4, 50), 4);

    const std::vector<int> base = {11, 12, 13};
    const std::vector<bool> locks = {false, true, false};
    struct Case {
        int slot;
        std::vector<int> current;
        bool locked;
    } cases[] = {
        {1, {11, 12, 0}, true},                             // the base's locked skill
        {0, {11, 12, 0}, false}, {2, {11, 12, 99}, false},  // a skill the base list lacks
        {3, {11, 12, 0}, false},                            // past the current list
        {0, {12, 11, 0}, true},                             // found by id, wherever it sits
    };
    // The lock is looked up by skill, not by slot: 12 in slot 0 is found at index 1 of the base
    // list, whose lock is set. A skill or slot that cannot be found counts as unlocked.
    for (const auto& c : cases)
        EXPECT_EQ(Feed::IsMonsterSkillLocked_(c.slot, c.current, base, locks), c.locked) << c.slot;
}

TEST_F(MonsterEvolutionTest, TheSkillFeedFindsItsSkillOnlyAmongTheOpenSlots) {
    // Item 300 teaches skill 41.
    EXPECT_EQ(Feed::GetContainSkillIndex(300, {11, 41, 0, 0, 0, 0}, 2), 1);
    EXPECT_EQ(Feed::GetContainSkillIndex(300, {11, 12, 41, 0, 0, 0}, 2), -1);
    // Six open slots but a list of two: the search has to stop at the end of the list as well.
    EXPECT_EQ(Feed::GetContainSkillIndex(300, {11, 12}, 6), -1);
}

// The conditions window: level, each material and gold; paging keeps one icon a row.
class MonsterEvolutionInfoTest : public RulesFixture {
protected:
    // Builds by hand the parts of the view that the window fills: five material rows, the gold
    // text and the button. Each icon root lies under its row's root, so hiding a row hides its
    // icon too.
    MonsterEvolutionInfoController* MakeWindow() {
        auto* window = engine::GameObject::Create("info")->AddComponent<MonsterEvolutionInfoController>();
        auto* v = engine::GameObject::Create("view")->AddComponent<MonsterEvolveWindowCView>();
        v->transform()->SetParent(window->transform(), false);
        for (int i = 0; i < 5; ++i) {
            MonsterEvolveWindowCView::MaterialView row;
            row.root = engine::GameObject::Create("row");
            row.iconRoot = engine::GameObject::Create("icon")->transform();
            row.iconRoot->SetParent(row.root->transform(), false);
            row.numText = engine::GameObject::Create("num")->AddComponent<engine::Text>();
            v->materialViewList.push_back(row);
        }
        v->goldText = engine::GameObject::Create("gold")->AddComponent<engine::Text>();
        v->decideButton = engine::GameObject::Create("decide")->AddComponent<engine::Button>();
        window->view = v;
        return window;
    }
    static MasterRef<MonsterEvolutionMaterialMasterInfo> Material(int item, int num) {
        return std::make_shared<MonsterEvolutionMaterialMasterInfo>(
            MonsterEvolutionMaterialMasterInfo{1, 1, item, num});
    }
};

TEST_F(MonsterEvolutionInfoTest, TheDecideButtonNeedsTopLevelEveryMaterialAndTheGold) {
    auto window = MakeWindow();
    auto player = std::make_shared<PlayerInfo>();
    player->AddItem(700, 2);
    // The level set here is overwritten by each case. The last field of the evolution is its
    // price, 5000, and the player holds two of item 700.
    auto base = Make(1, 1, 30);
    MonsterEvolutionMasterInfo evolution{1, 1, 4, 5000};
    struct Case {
        const char* name;
        int level, gold, need;
        bool enabled;
    } cases[] = {
        {"all met, gold equal to the price", 30, 5000, 2, true},
        {"one level short", 29, 5000, 2, false},
        {"one material short", 30, 5000, 3, false},
        {"one gold short", 30, 4999, 2, false},
    };
    for (const auto& c : cases) {
        base->level = c.level;
        player->gm = c.gold;
        // The same window is filled once per case, as paging does, so each call has to replace
        // what the one before it showed.
        window->SetEvolutionInfo(*player, *base, evolution, {Material(700, c.need)});
        EXPECT_EQ(window->IsDecideEnabled(), c.enabled) << c.name;
        const auto& row = window->view->materialViewList[0];
        // The row reads held over needed, "2/3" when one is short, and takes the shortage colour
        // in that case alone; missing gold or level leaves it as it is.
        EXPECT_EQ(row.numText->text, engine::Format("2/{0}", c.need)) << c.name;
        EXPECT_EQ(row.numText->color == window->shortMaterialNumTextColor, c.need > 2) << c.name;
    }
    // Icons are counted after a frame has run. Four fills must leave one icon, not four.
    Frames(1);
    EXPECT_EQ(window->view->materialViewList[0].iconRoot->childCount(), 1) << "paging stacks icons";
    EXPECT_FALSE(window->view->materialViewList[1].root->activeSelf());

    // No materials: every row hidden, level and gold decide alone.
    player->gm = 5000;
    window->SetEvolutionInfo(*player, *base, evolution, {});
    Frames(1);
    EXPECT_TRUE(window->IsDecideEnabled());
    EXPECT_FALSE(window->view->materialViewList[0].root->activeSelf());
    EXPECT_EQ(window->view->materialViewList[0].iconRoot->childCount(), 0);
}

// The player on the fixed clock (1/30 s a frame).
class MonsterEvolvePlayerTest : public RulesFixture {
protected:
    // Opens a player with the given number of materials, each asking for one of item 700, and with
    // the bonus gold and rings that decide which result texts follow.
    MonsterEvolvePlayer* Play(int materials, int gold, int ring) {
        auto* p = engine::GameObject::Create("player")->AddComponent<MonsterEvolvePlayer>();
        std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>> list;
        for (int i = 0; i < materials; ++i)
            list.push_back(std::make_shared<MonsterEvolutionMaterialMasterInfo>(
                MonsterEvolutionMaterialMasterInfo{i, 1, 700, 1}));
        PlayerMonsterInfo base, after;
        p->Open(base, after, MonsterEvolutionMasterInfo{}, gold, ring, list, nullptr, false, PlayerInfo{});
        return p;
    }
    // Half a frame is added before the cut to a whole number, so a product just under it is not a
    // frame short: 1.7 s is 51 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }
};

TEST_F(MonsterEvolvePlayerTest, EmptyPlacesHideTheirEffectAndEachMaterialSoundsOnce) {
    struct Case {
        int materials;
    } cases[] = {{0}, {1}, {2}, {5}};
    for (const auto& c : cases) {
        auto* p = Play(c.materials, 0, 0);
        for (int i = 1; i <= 5; ++i) {
            // Places are named from 1 while monsterViewList counts from 0, hence the i - 1 below.
            auto* eff = p->Thumbnail()->transform()->Find(engine::Format("{0}/eff1", i));
            ASSERT_TRUE(eff);
            EXPECT_EQ(eff->gameObject()->activeSelf(), i <= c.materials) << c.materials << " place " << i;
            // Each material's icon lies in its place of the holder.
            const auto& place = p->Thumbnail()->monsterViewList[static_cast<size_t>(i - 1)];
            ASSERT_TRUE(place.monsterPanelRoot);
            EXPECT_EQ(place.monsterPanelRoot->childCount(), i <= c.materials ? 1 : 0) << "place " << i;
        }
        Seconds(1.7f);  // step 1 done: the holder shows even without materials
        EXPECT_EQ(p->StepsDone(), 2);
        EXPECT_TRUE(p->Thumbnail()->gameObject()->activeSelf());
        EXPECT_EQ(p->AbsorptionSoundsPlayed(), 0) << "nothing before the first second";
        // Now 1.7 + 2.4 = 4.1 s have run, by which time each material has made its sound once, and
        // with no materials there is none.
        Seconds(2.4f);
        EXPECT_EQ(p->AbsorptionSoundsPlayed(), c.materials) << c.materials;
        // The old player goes before the next case opens its own, so the two do not run side by
        // side.
        engine::Object::Destroy(p->gameObject());
        Frames(1);
    }
}

TEST_F(MonsterEvolvePlayerTest, TapsCountFromTwoSecondsAfterTheLastStepAndWalkTheBonusTexts) {
    UITap taps(*app);
    auto* plain = Play(0, 0, 0);
    // The last step ends at 5.5 s and taps count two seconds later, so this one at 7.0 s comes too
    // early although all four steps are done.
    Seconds(7.0f);
    taps.TapAt({10, 10});
    Frames(2);
    EXPECT_EQ(plain->StepsDone(), 4);
    EXPECT_FALSE(plain->Exit) << "a tap before 7.5 s counts";
    // Two frames have passed since 7.0 s, so this brings the clock to about 7.67 s, past the 7.5 s
    // mark. Without bonuses the first tap that counts ends the player.
    Seconds(0.6f);
    taps.TapAt({10, 10});
    Frames(2);
    EXPECT_TRUE(plain->Exit);

    // With both bonuses above zero each has its own text: the first tap shows the gold, the second
    // the rings, and the third ends the player.
    auto* bonus = Play(0, 500, 3);
    Seconds(7.7f);
    using T = MonsterEvolvePlayer::eResultTextType;
    for (T expected : {T::BonusGold, T::BonusRing}) {
        taps.TapAt({10, 10});
        Frames(2);
        EXPECT_EQ(bonus->CurrentResultTextType(), expected);
        EXPECT_FALSE(bonus->Exit);
    }
    taps.TapAt({10, 10});
    Frames(2);
    EXPECT_TRUE(bonus->Exit);
}

}  // namespace
