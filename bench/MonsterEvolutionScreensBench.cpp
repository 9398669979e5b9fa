// The item feeding screen and the evolution screens, one frame (update and drawing) each, offscreen at
// 540 x 960 and 1080 x 1920: the feeding screen's kind selection under a dialog, the evolution tree of a
// three-form line, the skill choice's three windows and the confirmation of カガリウルフ's evolution,
// and the evolution player once its flash, glow and result text all stand.
#include <benchmark/benchmark.h>

#include <memory>
#include <tuple>
#include <vector>

#include "BenchData.h"
#include "OffscreenWorld.h"
#include "data/MonsterDataManager.h"
#include "data/MonsterEvolutionMasterInfo.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "monster/MonsterCompositionComponents.h"
#include "monster/MonsterCompositionWindowAController.h"
#include "monster/MonsterDescriptionFeedController.h"
#include "monster/MonsterEvolutionComponents.h"
#include "monster/MonsterEvolutionConfirmController.h"
#include "monster/MonsterEvolutionMonsterSelectController.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterEvolvePlayer.h"
#include "monster/MonsterPartyComponents.h"
#include "monster/MonsterSkillMasterController.h"
#include "net/master/GetMastItemInfoResponse.h"
#include "net/master/GetMastMonsterInfoResponse.h"
#include "ui/UIController.h"

namespace {

// Registers the evolution components on every call, so a caller need not do it. A UIController
// must already exist, because the new object goes under its canvas. The result is null when the
// template or its T is missing.
template <class T>
T* Make(const char* path) {
    RegisterMonsterEvolutionComponents();
    engine::GameObject* go = engine::Template::Instantiate(path, UIController::GetUICanvas()->transform());
    return go ? go->GetComponent<T>() : nullptr;
}

void BM_FeedScreenFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    // Comes before Make, which asks UIController for the canvas.
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    auto* screen = Make<MonsterDescriptionFeedController>("Templates/Monster/FeedScreen");
    screen->Open(std::make_shared<PlayerMonsterInfo>(), nullptr, nullptr);
    // One frame passes between opening the screen and the click, so the click reaches a screen
    // that has already been updated once.
    world.app->Step();
    screen->OnClick_FeedType("Status");  // nothing owned: the empty-list dialog
    // Thirty untimed frames, so the loop times the screen with its dialog and not the opening.
    for (int i = 0; i < 30; ++i) world.app->Step();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_FeedScreenFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// The slot picker of a skill feed over the item list: カガリウルフ with two skills in its three
// slots and a 火花はじきのタネ in the record.
void BM_FeedSlotPickerFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    // Both master sets are applied before the monster is resolved against them and before the
    // screen opens on the item.
    SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
    SetMastItemInfo(bench::ReadFile(bench::DevDataPath("master/Item.json")));
    auto player = std::make_shared<PlayerInfo>();
    auto item = std::make_shared<PlayerItemInfo>();
    item->itemID = 230001;
    item->num = 3;
    player->itemList.push_back(item);
    // The record with its one stack of three items goes to the shared manager before the screen
    // opens. The click below names the same item ID, 230001.
    PlayerDataManager::Instance()->SetPlayerInfo(player);
    auto monster = std::make_shared<PlayerMonsterInfo>();
    monster->monsterID = 1;
    monster->level = 30;
    // The two lists run in parallel: skill 201 stands at level 3 and skill 101 at level 2, while
    // the four zero IDs are empty places.
    monster->activeSkillIDList = {201, 101, 0, 0, 0, 0};
    monster->activeSkillLevelList = {3, 2, 1, 1, 1, 1};
    // The master is resolved after monsterID is set, and the derived figures are updated only
    // after that.
    monster->ResetMasterInfo();
    PlayerLogic::UpdatePlayerMonsterInfo(*monster);
    auto* screen = Make<MonsterDescriptionFeedController>("Templates/Monster/FeedScreen");
    screen->Open(monster, nullptr, nullptr);
    world.app->Step();
    // The way to the picker is taken as a player would take it: the kind first, a frame for the
    // list, then the item.
    screen->OnClick_FeedType("ActiveSkill");
    world.app->Step();
    screen->OnClick_ItemListButton(230001);
    for (int i = 0; i < 30; ++i) world.app->Step();
    // Without this check a picker that never opened would leave the plain item list being timed
    // under this name.
    if (!screen->SkillSlotPicker()) return state.SkipWithError("no slot picker");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_FeedSlotPickerFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// The feed's result announcement looping over the feeding screen, as it stands until tapped.
void BM_FeedAnnouncementFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    // The feeding screen stays open beneath the announcement, so the timed frame covers both.
    auto* screen = Make<MonsterDescriptionFeedController>("Templates/Monster/FeedScreen");
    screen->Open(std::make_shared<PlayerMonsterInfo>(), nullptr, nullptr);
    world.app->Step();
    // Make registers the evolution components only, so the party components are registered here
    // before the announcement's template is built.
    RegisterMonsterPartyComponents();
    auto* popup = Make<MonsterSkillMasterController>("Templates/Monster/MonsterSkillMaster");
    if (!popup) return state.SkipWithError("no announcement");
    popup->Open(MonsterSkillMasterController::PopupType::ActiveSkill, "火花はじきをおぼえた！");
    for (int i = 0; i < 30; ++i) world.app->Step();
    // Checked after the thirty frames, so the loop starts only once the announcement is up.
    if (!popup->Popup()) return state.SkipWithError("the announcement did not open");
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_FeedAnnouncementFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// Form 1 evolves into 2 and 3, form 2 into 4.
void SetTreeMasters() {
    // A small table made in code, so the shape of the tree does not depend on the demo data.
    auto monsters = std::make_shared<std::vector<std::shared_ptr<MonsterMasterInfo>>>();
    for (int id = 1; id <= 4; ++id) {
        auto m = std::make_shared<MonsterMasterInfo>();
        m->monsterID = id;
        // Gives the four forms four different values: 1, 2, 3 and 0 for IDs 1 to 4.
        m->element = static_cast<eElement>(id % 4);
        monsters->push_back(m);
    }
    auto evolutions = std::make_shared<std::vector<std::shared_ptr<MonsterEvolutionMasterInfo>>>();
    // Each triple is the row's ID, the form before and the form after: 1 to 2, 1 to 3, 2 to 4.
    // Only the first spells out std::tuple; the element type of the whole list is deduced from it.
    for (auto [id, before, after] : {std::tuple{1, 1, 2}, {2, 1, 3}, {3, 2, 4}})
        evolutions->push_back(
            std::make_shared<MonsterEvolutionMasterInfo>(MonsterEvolutionMasterInfo{id, before, after, 0}));
    // Forms and links are set together, since the links refer to the forms by ID. Both replace the
    // lists the shared manager held.
    MonsterDataManager::Instance()->SetMonsterMasterInfoList(monsters);
    MonsterDataManager::Instance()->SetMonsterEvolutionMasterInfoList(evolutions);
}

void BM_EvolutionTreeFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    SetTreeMasters();
    auto* tree = Make<MonsterEvolutionMonsterSelectController>("Templates/Monster/EvolveTree");
    // Form 1 is the root of the line, and it is set before Open so that the screen has it when it
    // opens.
    tree->SetBaseMonsterID(1);
    tree->Open(nullptr);
    for (int i = 0; i < 30; ++i) world.app->Step();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_EvolutionTreeFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

// カガリウルフ (master 1) at its top level with two skills, and the ホムラガロウ (master 2) it becomes.
std::pair<PlayerMonsterInfo, PlayerMonsterInfo> EvolutionPair() {
    // Applied on every call, so the pair does not depend on what another benchmark, such as the
    // tree's with its four forms, left in the shared manager.
    SetMastMonsterInfo(bench::ReadFile(bench::DevDataPath("master/Monster.json")));
    PlayerMonsterInfo base;
    base.playerMonsterID = 60;
    base.monsterID = 1;
    base.level = 30;
    base.activeSkillIDList = {201, 101, 0, 0, 0, 0};
    base.activeSkillLevelList = {3, 2, 1, 1, 1, 1};
    base.passiveSkillIDList = {21, 0, 0, 0, 0, 0};
    base.passiveSkillLevelList = {1, 1, 1, 1, 1, 1};
    base.ResetMasterInfo();
    // Runs before the copy below, so `after` starts from a complete monster.
    PlayerLogic::UpdatePlayerMonsterInfo(base);
    PlayerMonsterInfo after;
    base.CopyTo(after);
    // The evolved form keeps what was copied except for its master, its level, back at 1, and a
    // third active skill, 431, in the first free place.
    after.monsterID = 2;
    after.level = 1;
    after.activeSkillIDList = {201, 101, 431, 0, 0, 0};
    // Repeated because monsterID has changed since the copy; the update after it then works from
    // the new master.
    after.ResetMasterInfo();
    PlayerLogic::UpdatePlayerMonsterInfo(after);
    // Moved because locals named inside a braced return would otherwise be copied into the pair.
    return {std::move(base), std::move(after)};
}

void BM_EvolutionSkillSelectFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    // This screen is put together in code instead of through Make, so its components are
    // registered here.
    RegisterMonsterEvolutionComponents();
    RegisterMonsterCompositionComponents();
    const auto [base, after] = EvolutionPair();
    engine::GameObject* go =
        engine::GameObject::Create("EvolutionSkillSelect", UIController::GetUICanvas()->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners of the parent make the rectangle follow the canvas, so the same
    // setup serves both sizes.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    auto* select = go->AddComponent<MonsterEvolutionSkillSelectController>();
    // The two monsters are set before Open, and the tick on the first entry of the Before window
    // is set after it.
    select->SetMonsterInfo(base, after);
    select->Open(eMonsterEvolutionSkillSelectMode::ActiveSkillSelect, nullptr);
    select->SetTicked(MonsterEvolutionSkillSelectController::eWindow::Before, 0, true);
    for (int i = 0; i < 30; ++i) world.app->Step();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_EvolutionSkillSelectFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_EvolutionConfirmFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    const auto [base, after] = EvolutionPair();
    auto* confirm = Make<MonsterEvolutionConfirmController>("Templates/Monster/EvolveConfirm");
    // Given before Open, so the screen has the evolved monster when it opens.
    confirm->SetAfterMonsterInfo(after);
    confirm->Open(nullptr);
    for (int i = 0; i < 30; ++i) world.app->Step();
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_EvolutionConfirmFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

void BM_EvolvePlayerFrame(benchmark::State& state) {
    OffscreenWorld world(FrameWidth(state), FrameHeight(state));
    LabelSize(state);
    engine::GameObject::Create("UIController")->AddComponent<UIController>();
    auto* player = Make<MonsterEvolvePlayer>("Templates/Monster/EvolvePlayer");
    std::vector<MasterRef<MonsterEvolutionMaterialMasterInfo>> materials;
    // Five rows with the item IDs 400001 to 400005, one for each pass.
    for (int i = 0; i < 5; ++i)
        materials.push_back(std::make_shared<MonsterEvolutionMaterialMasterInfo>(
            MonsterEvolutionMaterialMasterInfo{i, 1, 400001 + i, 1}));
    // Default-made monsters, evolution row and player record are enough to run the effects; no
    // master set is loaded here. The player's own transform is passed where a separate stage
    // object could go.
    player->Open(PlayerMonsterInfo{}, PlayerMonsterInfo{}, MonsterEvolutionMasterInfo{}, 500, 3, materials,
                 player->transform(), false, PlayerInfo{});
    // Past the flash: the end glow and the result text stand, the flash still over them.
    for (int i = 0; i < 175; ++i) world.app->Step();
    // The timed steps go on from frame 176, so the effects keep advancing while they are measured.
    for (auto _ : state) world.app->Step();
}
BENCHMARK(BM_EvolvePlayerFrame)->Apply(BothSizes)->Unit(benchmark::kMillisecond);

}  // namespace
