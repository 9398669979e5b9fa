/*
 * Fills one boss plate with name, finder, monster thumbnail and battle status. SetRaidBossInfo
 * stores the encounter and sets the fixed parts once, then UpdateBattleStatus sets the part that
 * depends on the clock. Update repeats that second step, so a plate turns from countdown to result
 * by itself when the escape time passes, without a new response.
 */
#include "events/RaidBossSelectListItemController.h"

#include "events/RaidBossMenuController.h"

#include "battle/scene/BattleUIBar.h"
#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/assets/Template.h"
#include "engine/core/IfAlive.h"
#include "engine/io/HttpForm.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "events/ArenaRankingTopController.h"
#include "events/RaidBossLogic.h"
#include "events/RaidBossTransactionManager.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "home/HomeWindowUtil.h"
#include "monster/MonsterThumbnailController.h"
#include "net/NetworkMgr.h"
#include "quest/runtime/QuestTransactionManager.h"
#include "quest/select/SupporterMenuController.h"
#include "social/EventLogic.h"
#include "ui/BackBtnMgr.h"
#include "ui/ScrollRectRingBuffer.h"
#include "ui/SoundManager.h"
#include "ui/UICommonMessageWindow.h"
#include "ui/UIController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using EncounterInfo = GetRaidBossBattleInfoTransaction::RaidBossEncounterInfo;
using EntryInfo = GetRaidBossBattleEntryInfoTransaction::RaidBossEntryPlayerInfo;

namespace {

std::string T(const char* key) {
    return TextManager::GetText(key);
}

engine::GameObject* Child(engine::GameObject* root, std::string_view path) {
    return root ? HomeWindowUtil::Child(root, path) : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, const std::string& text) {
    if (root) HomeWindowUtil::SetText(root, path, text);
}

// Does nothing when the path is missing from the template.
void Show(engine::GameObject* root, std::string_view path, bool shown) {
    if (engine::GameObject* go = Child(root, path)) go->SetActive(shown);
}

// Needs both the battle status and an escape time strictly later than now. With an escape time of
// 1000 ticks the boss is ongoing at 999 and over at 1000, even if its stored status still says
// battle.
bool Ongoing(const EncounterInfo& info) {
    return info.status == static_cast<int>(eRaidBossBattleStatus::Battle) &&
           info.escapeTime.Ticks() > GlobalMgr::GetNow().Ticks();
}

}  // namespace

// ---- boss row

void RaidBossSelectListItemController::SetRaidBossInfo(const EncounterInfo& info) {
    m_EncounterInfo = info;
    engine::GameObject* root = gameObject();
    // Either master lookup can fail. The name is then left blank and the thumbnail gets no
    // monster, but level, finder and status are still shown.
    auto master = RaidBossLogic::GetRaidBossMasterInfo(info.raidBossID);
    auto monster = master ? RaidBossLogic::GetRaidBossMonsterMasterInfo(master->raidBossMonsterID) : nullptr;
    SetText(root, "list/Text_monstername",
            engine::Format(T("RaidBossMenu_RaidBossName"), info.raidBossLevel, monster ? monster->name : ""));
    SetText(root, "list/Text_pc_name",
            engine::Format(T("RaidBossMenu_EncounterUserName"), info.encounterUserName));
    if (engine::GameObject* link = Child(root, "list/link_monster")) {
        // Looks for an existing thumbnail first, because a reused row already has one and a second
        // would pile up under the same link.
        MonsterThumbnailController* thumb = link->GetComponentInChildren<MonsterThumbnailController>(true);
        if (!thumb)
            if ((thumb = UIFactory::Instance()->MakeMonsterThumbnail()))
                thumb->transform()->SetParent(link->transform(), false);
        if (thumb) {
            // Runs before SetMonsterInfo and also when no monster was found.
            thumb->Init();
            if (monster)
                thumb->SetMonsterInfo(monster->modelName, monster->element, monster->rarity,
                                      info.raidBossLevel, info.raidBossID);
        }
    }
    // Sets the status at once, so the plate does not show the previous boss's state until the next
    // Update.
    UpdateBattleStatus();
}

void RaidBossSelectListItemController::UpdateBattleStatus() {
    engine::GameObject* root = gameObject();
    // Worked out again on each call, since time alone can end the battle.
    const bool ongoing = Ongoing(m_EncounterInfo);
    Show(root, "list/time", ongoing);
    Show(root, "list/result", !ongoing);
    if (ongoing) {
        SetText(root, "list/time/Text_03", T("QuestRaidBossEncounterEscapeText"));
        SetText(root, "list/time/Text_04",
                UIUtil::CreateTimeLimitString(m_EncounterInfo.escapeTime, GlobalMgr::GetNow()));
        return;
    }
    // Success alone selects the success icon. A boss whose status is still battle but whose escape
    // time has passed lands here too and gets the other one.
    if (engine::GameObject* icon = Child(root, "list/result/base_05"))
        if (auto* image = icon->GetComponent<engine::Image>())
            image->sprite = UIFactory::Instance()->GetRaidBossBattleResultIconSprite(
                m_EncounterInfo.status == static_cast<int>(eRaidBossBattleStatus::Success));
    SetText(root, "list/result/Text_05", T("CommonFinish"));
}

// Switches both the button under "list" and the plate's canvas group, each only if present. The
// sortie screen passes false so that its plate, made from the same template as the list rows,
// takes no clicks.
void RaidBossSelectListItemController::SetBlocksRaycasts(bool blocks) {
    if (engine::GameObject* list = Child(gameObject(), "list"))
        if (auto* button = list->GetComponent<engine::Button>()) button->interactable = blocks;
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = blocks;
}
