/*
 * Fills one skill button with texts, an icon and a background, for either a skill or an item. The
 * constructor looks the child widgets up by name once; SetSkillInfo and SetItemInfo then share
 * SetCommon for the name, help, growth and target texts and add their own AP text, level and icon.
 * Both finish in Summary mode, and SetInfoMode decides which texts are visible. A widget that was
 * not found stays null, and each write checks for that.
 */
#include "battle/scene/BattleUISkillInfo.h"

#include "battle/engine/BattleSkillInfo.h"
#include "battle/engine/BattleUtil.h"
#include "battle/scene/BattleUIFactory.h"
#include "data/MonsterLogic.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/UIFactory.h"

namespace {

// Gives null both when no child has the name and when the child holds no text, so callers need
// only one check.
engine::Text* TextUnder(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Util::FindChild(root, name);
    return t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetShown(engine::Text* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

}  // namespace

BattleUISkillInfo::BattleUISkillInfo(engine::GameObject* button_obj) {
    // With no button object every widget stays null; the setters then still record messages, mode
    // and type but draw nothing.
    if (!button_obj) return;
    m_Btn = button_obj->GetComponentInChildren<engine::Button>(true);
    m_BtnImage = button_obj->GetComponentInChildren<engine::Image>(true);
    engine::Transform* root = button_obj->transform();
    if (engine::Transform* icon = Util::FindChild(root, "icon_skill"))
        m_IconImage = icon->gameObject()->GetComponentInChildren<engine::Image>(true);
    m_NameText = TextUnder(root, "Text_skill01");
    m_APText = TextUnder(root, "Text_skill02");
    m_HelpText = TextUnder(root, "Text_skill03");
    m_TargetText = TextUnder(root, "Text_skill04");
    m_LevelText = TextUnder(root, "Text_skill05");
    m_GrowthValueText = TextUnder(root, "Text_skill06");
}

// Dereferences p_skill unchecked: both callers return on null first.
void BattleUISkillInfo::SetCommon(const BattleSkillInfo* p_skill) {
    const ActiveSkillMasterInfo& master = p_skill->MasterInfo();
    // The messages are kept as the master data has them, while the help text on screen goes
    // through the line-break conversion.
    m_NameMessage = master.name;
    m_HelpMessage = master.description;
    if (m_NameText) m_NameText->text = master.name;
    if (m_HelpText) m_HelpText->text = BattleUtil::ConvMessageNewLine(master.description);
    if (m_GrowthValueText)
        m_GrowthValueText->text = MonsterLogic::CreateActiveSkillGrowthValueText(master, 1);
    // The first effect alone decides the target word and its colour, even if the skill has further
    // effects.
    const eActiveSkillTarget target = p_skill->GetEffectTargetType(0);
    if (m_TargetText) {
        m_TargetText->text = MonsterLogic::GetActiveSkillTargetText(target, true);
        m_TargetText->color = UIFactory::Instance()->GetActiveSkillTargetTextColor(target);
    }
}

void BattleUISkillInfo::SetSkillInfo(const BattleSkillInfo* p_skill, bool isSkillBoost) {
    if (!p_skill) return;
    SetCommon(p_skill);
    if (m_APText) {
        m_APText->text =
            engine::Format(TextManager::GetText(AllText::SkillInfo_APCostFormat), p_skill->m_Cost());
        // The flag marks a reduced cost: a rate of 0.5 passes true, a rate of exactly 1.0 passes
        // false.
        m_APText->color = BattleUIFactory::GetActiveSkillAPCostTextColor(p_skill->GetCostRate() < 1.0f);
    }
    if (m_LevelText) m_LevelText->text = engine::Format("Lv.{0}", p_skill->m_SkillLevel());
    // Returns the button to the summary, so a help or growth view opened for the previous skill
    // does not carry over.
    SetInfoMode(eMonsterSkillInfoMode::Summary);
    SetButtonType(isSkillBoost ? eButtonType::BoostSkill : eButtonType::Default);
    if (m_IconImage) m_IconImage->sprite = UIFactory::Instance()->GetSkillIconSprite(&p_skill->MasterInfo());
}

void BattleUISkillInfo::SetItemInfo(const BattleSkillInfo* p_skill, int num) {
    if (!p_skill) return;
    SetCommon(p_skill);
    if (m_APText) {
        // The text that shows the AP cost of a skill shows the number held for an item.
        m_APText->text = engine::Format(TextManager::GetText(AllText::CommonItemNumFormat), num);
        m_APText->color = BattleUIFactory::GetItemNumTextColor();
    }
    // A button can be reused, so the level of an earlier skill has to be wiped.
    if (m_LevelText) m_LevelText->text.clear();
    SetInfoMode(eMonsterSkillInfoMode::Summary);
    SetButtonType(eButtonType::Default);
    if (m_IconImage)
        m_IconImage->sprite = UIFactory::Instance()->GetSkillIconSprite(eSkillIconType::VoidHeal);
}

// The views exclude each other: Summary shows four texts, Detail only the help, GrowthValue only
// the growth text. A mode outside these three hides all six.
void BattleUISkillInfo::SetInfoMode(eMonsterSkillInfoMode info_mode) {
    m_InfoMode = info_mode;
    const bool summary = info_mode == eMonsterSkillInfoMode::Summary;
    SetShown(m_NameText.Get(), summary);
    SetShown(m_APText.Get(), summary);
    SetShown(m_TargetText.Get(), summary);
    SetShown(m_LevelText.Get(), summary);
    SetShown(m_HelpText.Get(), info_mode == eMonsterSkillInfoMode::Detail);
    SetShown(m_GrowthValueText.Get(), info_mode == eMonsterSkillInfoMode::GrowthValue);
}

void BattleUISkillInfo::SetButtonType(eButtonType buttonType) {
    m_ButtonType = buttonType;
    if (!m_BtnImage) return;
    // If the factory has no sprite for the type, the old background stays, although m_ButtonType
    // already holds the new type.
    if (auto sprite = BattleUIFactory::GetSkillInfoButtonSprite(buttonType)) m_BtnImage->sprite = sprite;
}
