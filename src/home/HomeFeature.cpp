// Where the hub's entry points meet the feature menus: each feature has its menu state.
#include "home/HomeFeature.h"

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "data/PlayerLogic.h"
#include "frame/GlobalMgr.h"
#include "home/HomeMainController.h"
#include "home/HomeSummonFlow.h"
#include "quest/select/WorldMapController.h"
#include "summon/SummonDataManager.h"

// Lets code that includes only HomeFeature.h ask about the new world without pulling in the world
// map controller.
bool HomeFeatureNewWorldOpen() {
    return WorldMapController::IsNewWorldOpen();
}

// The one table from feature to hub state, used by the click handlers below. A new feature needs
// its case here, or it falls through to the idle state.
FSM::StateFunc HomeMainController::FeatureState(eHomeFeature feature) {
    switch (feature) {
        case eHomeFeature::None:
            return State<&HomeMainController::DefaultState>();
        case eHomeFeature::HomeMenu:
            return State<&HomeMainController::HomeMenuState>();
        case eHomeFeature::MenuItem:
            return State<&HomeMainController::MenuItemState>();
        case eHomeFeature::Monster:
            return State<&HomeMainController::MonsterMenuState>();
        case eHomeFeature::AccountMenu:
            return State<&HomeMainController::AccountMenuState>();
        case eHomeFeature::Quest:
            return State<&HomeMainController::QuestMenuState>();
        case eHomeFeature::WorldMap:
            return State<&HomeMainController::WorldMapState>();
        case eHomeFeature::Shop:
            return State<&HomeMainController::ShopMenuState>();
        case eHomeFeature::Purchase:
            return State<&HomeMainController::PurchaseShopState>();
        case eHomeFeature::Summon:
            return State<&HomeMainController::SummonMenuState>();
        case eHomeFeature::Farm:
            return State<&HomeMainController::FarmMenuState>();
        case eHomeFeature::Arena:
            return State<&HomeMainController::ArenaMenuState>();
        case eHomeFeature::RaidBoss:
            return State<&HomeMainController::RaidBossMenuState>();
    }
    // Every enumerator has a case above, so this is reached only by a value cast from an int
    // outside the enum.
    return State<&HomeMainController::DefaultState>();
}

// ---- entry handlers of the bars and the banners

void HomeMainController::OnTopMenuButtonClick() {
    // Accepted only while the hub is idle; a press with a menu open or a change under way is
    // dropped, not queued. The item, purchase, world and raid boss handlers follow the same rule.
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::HomeMenu));
}
void HomeMainController::OnTopItemButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::MenuItem));
}
void HomeMainController::OnTopPurchaseButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::Purchase));
}
void HomeMainController::OnTopWorldButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::WorldMap));
}
void HomeMainController::OnTopRaidBossButtonClick() {
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::RaidBoss));
}
void HomeMainController::OnTopArenaButtonClick() {
    if (IsArenaMenuOpen()) SetStateFunc(State<&HomeMainController::DefaultState>());
    if (IsIdle()) SetStateFunc(FeatureState(eHomeFeature::Arena));
}
void HomeMainController::OnBottomQuestButtonClick() {
    // Outside idle this button acts as a way back: the first press returns the hub to its default
    // state, and a further press from idle opens the quests.
    if (!IsIdle()) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    SetStateFunc(FeatureState(eHomeFeature::Quest));
}
void HomeMainController::OnBottomMonsterButtonClick() {
    // A press on the open monster menu closes it. This test has to come before the one below,
    // which would otherwise ask for the same menu again.
    if (IsMonsterMenuOpen()) {
        SetStateFunc(State<&HomeMainController::DefaultState>());
        return;
    }
    // Tests only for a change under way, not for idle, so the monster menu can take over directly
    // from another open menu. The farm, shop and summon buttons work the same way.
    if (!IsChanging()) SetStateFunc(FeatureState(eHomeFeature::Monster));
}
void HomeMainController::OnBottomFarmButtonClick() {
    if (!IsChanging()) SetStateFunc(FeatureState(eHomeFeature::Farm));
}
void HomeMainController::OnBottomShopButtonClick() {
    if (!IsChanging()) SetStateFunc(FeatureState(eHomeFeature::Shop));
}
void HomeMainController::OnBottomSummonButtonClick() {
    if (IsChanging()) return;
    // Overwrites any summon id left by an earlier SummonShopDirectJump, so the button does not
    // repeat a banner's jump. It must come before the state is set, since the summon state uses
    // the stored id.
    m_Summon->SetDirectJump(-1);
    SetStateFunc(FeatureState(eHomeFeature::Summon));
}

// The banner hands a summon id: the unlock test takes the shop of that summon, and the summon
// state looks the id up as a summon (a summon the masters lack is answered there as ended).
void HomeMainController::SummonShopDirectJump(int summonID) {
    // Stricter than the summon button: a banner jump does not replace an open menu.
    if (!IsIdle()) return;
    auto player = PlayerDataManager::Instance()->GetPlayerInfo();
    // With no player info the unlock cannot be tested, so the jump is refused.
    if (!player || !PlayerLogic::IsPlayerUnlockFunction(*player, eFunction::Summon)) return;
    // For summon 12 sold in shop 3, the unlock test uses 3 while the id stored below is 12. An id
    // with no master row skips this test and still goes on to the summon state.
    if (auto summon = SummonDataManager::Instance()->GetSummonMasterInfo(summonID))
        if (!PlayerLogic::IsPlayerUnlockSummonShop(*player, summon->summonShopID)) return;
    m_Summon->SetDirectJump(summonID);
    SetStateFunc(FeatureState(eHomeFeature::Summon));
}
