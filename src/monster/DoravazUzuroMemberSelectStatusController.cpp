/*
 * Shows one monster on a status page and a skill page, with the status page in front at the start.
 * InitView has to run first: it stores the bound view, picks the page and makes the thumbnail that
 * SetMonsterInfo later fills. SetMonsterInfo can be repeated for another monster and leaves the
 * chosen page alone, which only ChangeInfoType switches. The text SetMonsterInfo writes into a
 * skill's name also decides whether OnSkillButtonClick touches that row.
 */
#include "monster/DoravazUzuroMemberSelectStatusController.h"

#include "data/MonsterDataManager.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/text/Format.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterThumbnailController.h"
#include "ui/UIFactory.h"
#include "ui/UIUtil.h"

using party_view::SetActive;
using party_view::SetText;

void DoravazUzuroMemberSelectStatusController::InitView(
    const DoravazUzuroMemberSelectStatusView& statusView) {
    view = statusView;
    SetActive(view.statusRoot, true);
    SetActive(view.skillRoot, false);
    panelController = party_view::MakeThumbnail(view.monsterPanelRoot.Get());
}

void DoravazUzuroMemberSelectStatusController::SetMonsterInfo(const PlayerMonsterInfo& monster) {
    if (MonsterThumbnailController* thumb = panelController.Get()) {
        thumb->Init();
        thumb->SetMonsterInfo(&monster);
        thumb->SetLevelVisible(false);
        thumb->SetSortText(std::to_string(monster.cost));
    }
    // The name comes from the master record and the numbers from the player's own record, so a
    // monster without master data still shows its values under an empty name.
    const MonsterMasterInfo* master = monster.monsterMaster().get();
    SetText(view.monsterNameText, master ? master->name : std::string());
    SetText(view.hpValueText, std::to_string(monster.hp));
    SetText(view.apValueText, std::to_string(monster.ap));
    SetText(view.atkValueText, std::to_string(monster.atk));
    SetText(view.defValueText, std::to_string(monster.def));
    SetText(view.spdValueText, std::to_string(monster.spd));
    SetText(view.wisValueText, std::to_string(monster.wis));
    SetText(view.gutValueText, std::to_string(monster.gut));
    // The loop runs over the rows of the view, not over the monster's skills, so rows beyond a
    // short skill list are emptied too.
    for (size_t i = 0; i < view.skillViewList.size(); ++i) {
        DoravazUzuroMemberSelectStatusView::SkillView& row = view.skillViewList[i];
        // The id and level lists are checked separately because their lengths may differ. With two
        // ids and one level, row 1 shows its skill at "Lv.0".
        const int id = i < monster.activeSkillIDList.size() ? monster.activeSkillIDList[i] : 0;
        const int level = i < monster.activeSkillLevelList.size() ? monster.activeSkillLevelList[i] : 0;
        MasterRef<ActiveSkillMasterInfo> skill = MonsterDataManager::Instance()->GetActiveSkillMasterInfo(id);
        if (skill) {
            SetText(row.nameText, skill->name);
            SetText(row.levelText, engine::Format("Lv.{0}", level));
            SetText(row.descriptionText, skill->description);
            if (engine::Button* b = row.infoButton.Get()) {
                // Listeners from an earlier monster go first, so repeated calls do not pile up on
                // the button.
                b->onClick.RemoveAllListeners();
                const int index = static_cast<int>(i);
                // The listener holds a bare this, so the controller must stay at its address for
                // as long as the button can be clicked.
                UIUtil::SetButtonClickListener(b, [this, index] { OnSkillButtonClick(index); });
            }
        } else {
            SetText(row.nameText, "");
            SetText(row.levelText, "");
        }
        if (engine::Image* icon = row.iconImage.Get())
            icon->sprite = skill ? UIFactory::Instance()->GetSkillIconSprite(skill.get()) : nullptr;
        // Each popup starts closed, otherwise one opened for the previous monster would remain
        // open over the new data.
        SetActive(row.popupRoot, false);
    }
}

void DoravazUzuroMemberSelectStatusController::ChangeInfoType() {
    engine::GameObject* status = view.statusRoot.Get();
    if (!status) return;
    status->SetActive(!status->activeSelf());
    // The flag is read after the flip above, so the skill page gets the opposite of the new
    // status: an active status page turns inactive and the skill page is shown.
    SetActive(view.skillRoot, !status->activeSelf());
}

void DoravazUzuroMemberSelectStatusController::OnSkillButtonClick(int skillIndex) {
    for (size_t i = 0; i < view.skillViewList.size(); ++i) {
        DoravazUzuroMemberSelectStatusView::SkillView& row = view.skillViewList[i];
        // An empty name marks a row without a skill, and such a row is passed over entirely.
        if (!row.nameText || row.nameText->text.empty() || !row.popupRoot) continue;
        if (static_cast<int>(i) == skillIndex)
            row.popupRoot->SetActive(!row.popupRoot->activeSelf());
        else
            row.popupRoot->SetActive(false);
    }
}
