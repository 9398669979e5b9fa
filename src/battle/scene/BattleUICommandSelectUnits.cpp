#include "battle/scene/BattleUICommandSelect.h"

void BattleUICommandSelect::ConstructSkillButtons() {}
void BattleUICommandSelect::ConstructPlayerPanels() {}
void BattleUICommandSelect::ConstructMonsterDescription() {}
void BattleUICommandSelect::ConstructDisplays() {}
void BattleUICommandSelect::ConstructResultEffects() {}
void BattleUICommandSelect::ApplySkillInfoMode() {}
void BattleUICommandSelect::UpdateDisplays() {}
void BattleUICommandSelect::SetSkillInfo(int, const BattleSkillInfo*, bool) {}
void BattleUICommandSelect::SetItemInfo(int, const BattleSkillInfo*, int) {}
void BattleUICommandSelect::SetEnemyPartyInfo(int, bool) {}
void BattleUICommandSelect::InitMonsterInfo(int, const BattleMonsterInfo*) {}
void BattleUICommandSelect::SetMonsterActive(int, bool) {}
void BattleUICommandSelect::SetMonsterFocus(int) {}
void BattleUICommandSelect::SetMonsterActionTurn(int, bool) {}
void BattleUICommandSelect::UpdateMonsterStatus(int, int, int, int, int) {}
void BattleUICommandSelect::UpdateMonsterStatus(int, int, int) {}
void BattleUICommandSelect::UpdateMonsterBuff(int, eBuffType, int, int, int, int) {}
void BattleUICommandSelect::UpdateMonsterBuff(int, const BattleMonsterInfo*) {}
void BattleUICommandSelect::UpdateHeatPoint(int) {}
void BattleUICommandSelect::SetMonsterSkillInfo(int, const BattleMonsterInfo*, const BattleSkillInfo*,
                                                const BattleMonsterInfo*, int, bool) {}
void BattleUICommandSelect::UpdateMonsterSkillBoostInfo(int, const BattleMonsterInfo*) {}
void BattleUICommandSelect::ShowMonsterInfo(int, const BattleMonsterInfo*) {}
BattleUICommandButton* BattleUICommandSelect::MakeCommandBtn() {
    return nullptr;
}
void BattleUICommandSelect::DispChangeHP(int, int, BattleActionInfo::eChangeHPType,
                                         BattleActionInfo::eChangeHPAdditionalInfo,
                                         BattleActionInfo::eChangeHPAdditionalInfo, int) {}
void BattleUICommandSelect::DispMiss(int, int) {}
void BattleUICommandSelect::DispInflictBuffUI(int, eBuffType, int, int, int, int) {}
void BattleUICommandSelect::DispEraseBuffUI(int, eBuffType, int) {}
bool BattleUICommandSelect::IsDamageEffectFinished() {
    return true;
}
void BattleUICommandSelect::DispSkillGuide(int, const std::string&, const std::string&,
                                           std::shared_ptr<engine::Sprite>) {}
void BattleUICommandSelect::DispSkillGuides(int, const std::string&, const std::string&,
                                            std::shared_ptr<engine::Sprite>, const BattleSkillInfo*) {}
void BattleUICommandSelect::DispSkillBoostEffect(bool) {}
void BattleUICommandSelect::DispPassiveSkillGuide(const std::vector<PassiveSkillEffectGuideRequest>&,
                                                  std::function<void()> onHide) {
    if (onHide) onHide();
}
void BattleUICommandSelect::DispEncounterEffect() {}
void BattleUICommandSelect::ShowResultEffect(bool) {}
void BattleUICommandSelect::HideResultEffect(bool) {}
void BattleUICommandSelect::DispContinueUI(std::function<void(int)>) {}
void BattleUICommandSelect::SetMonsterFollowUIViewportPoint(int, engine::Vector3, engine::Vector3) {}
void BattleUICommandSelect::SetMonsterFollowUIVisible(int, bool) {}
std::string BattleUICommandSelect::GetTestResultMessagePref() {
    return {};
}
std::string BattleUICommandSelect::GetTestEnemyNamePref() {
    return {};
}
size_t BattleUICommandSelect::GetQueuedDamageCount(int) const {
    return 0;
}
BattleUIMonsterFollow* BattleUICommandSelect::GetMonsterFollow(int) const {
    return nullptr;
}
BattleUIPassiveSkillGuide* BattleUICommandSelect::GetPassiveSkillGuide(int, int) const {
    return nullptr;
}
BattleUISkillGuide* BattleUICommandSelect::GetSkillGuide(int) const {
    return nullptr;
}
