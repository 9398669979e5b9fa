#include "battle/scene/BattleUIMonsterDescription.h"

#include <string>

#include "battle/engine/BattleMonsterInfo.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "ui/SoundManager.h"
#include "ui/UIUtil.h"

namespace {

template <class T>
T* Named(engine::Transform* root, std::string_view name) {
    engine::Transform* t = Util::FindChild(root, name);
    return t ? t->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void BattleUIMonsterDescription::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::Transform* root = transform();
    m_PrevButton = Named<engine::Button>(root, "btn_prev");
    m_NextButton = Named<engine::Button>(root, "btn_next");
    m_NameText = Named<engine::Text>(root, "Text_name");
    m_BodyText = Named<engine::Text>(root, "Text_body");
    m_PageText = Named<engine::Text>(root, "Text_page");
    UIUtil::SetButtonClickListener(Named<engine::Button>(root, "btn_info_prev"), [this] { OnPrevInfo(); });
    UIUtil::SetButtonClickListener(Named<engine::Button>(root, "btn_info_next"), [this] { OnNextInfo(); });
    for (size_t i = 0; i < selectInfoMarkerList.size(); ++i)
        if (engine::Transform* m = Util::FindChild(root, engine::Format("marker0{0}", i)))
            selectInfoMarkerList[i] = m->gameObject();
}

void BattleUIMonsterDescription::SetMonsterInfo(int partyMemberIndex, const BattleMonsterInfo* monsterInfo) {
    Bind();
    m_PartyMemberIndex = partyMemberIndex;
    m_Monster = monsterInfo;
    Refresh();
}

void BattleUIMonsterDescription::StepInfo(int step) {
    const int n = static_cast<int>(infoModeList.size());
    infoModeIndex = ((infoModeIndex + step) % n + n) % n;
    SoundManager::PlaySE("COMMON_CHECK", false);
    Refresh();
}

void BattleUIMonsterDescription::Refresh() {
    for (size_t i = 0; i < selectInfoMarkerList.size(); ++i)
        if (selectInfoMarkerList[i]) selectInfoMarkerList[i]->SetActive(static_cast<int>(i) == infoModeIndex);
    const BattleMonsterInfo* m = m_Monster;
    if (!m) return;
    if (m_NameText)
        m_NameText->text =
            m->m_Name + "  " + engine::Format(TextManager::GetText(AllText::CommonLevelFormat), m->m_Level);
    std::string body;
    switch (infoModeList[static_cast<size_t>(infoModeIndex)]) {
        case eInfoMode::Status: {
            const auto& s = m->m_CurrentStatus;
            auto line = [&body](const char* key, const std::string& v) {
                body += TextManager::GetText(key) + "  " + v + "\n";
            };
            line(AllText::CommonMonsterMaxHP, std::to_string(s.m_HP) + " / " + std::to_string(s.m_HPMax));
            line(AllText::CommonMonsterMaxAP, std::to_string(s.m_AP) + " / " + std::to_string(s.m_APMax));
            line(AllText::CommonMonsterAtk, std::to_string(s.m_Atk));
            line(AllText::CommonMonsterDef, std::to_string(s.m_Def));
            line(AllText::CommonMonsterSpd, std::to_string(s.m_Spd));
            line(AllText::CommonMonsterWis, std::to_string(s.m_Wis));
            line(AllText::CommonMonsterGut, std::to_string(s.m_Gut));
            break;
        }
        case eInfoMode::ActiveSkill:
            for (int i = 0; i < BattleMonsterInfo::kSkillNum; ++i)
                if (const BattleSkillInfo* sk = m->GetSkillInfo(i))
                    body += sk->m_Name() + "  " + engine::Format("Lv.{0}", sk->m_SkillLevel()) + "\n";
            break;
        case eInfoMode::PassiveSkill:
            for (int i = 0; i < BattleMonsterInfo::kSkillNum; ++i)
                if (const PassiveSkillData* p = m->GetPassiveSkillData(i))
                    body += p->name() + "  " + engine::Format("Lv.{0}", p->skillLevel()) + "\n";
            break;
    }
    if (m_BodyText) m_BodyText->text = body;
}
