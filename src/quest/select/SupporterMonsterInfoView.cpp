/*
 * Fills a struct of references to the widgets of one supporter monster window by looking up its
 * objects by name under a given root. Bind takes the window-wide parts first, then walks the
 * numbered skill slots and looks up each slot's parts under that slot's own object. It only
 * gathers references; no text, image or listener is set here.
 */
#include "quest/select/SupporterMonsterInfoView.h"

#include "monster/DoravazUzuroViewParts.h"

namespace pv = party_view;

SupporterMonsterInfoView SupporterMonsterInfoView::Bind(engine::GameObject* root) {
    SupporterMonsterInfoView v;
    // A null root gives a view whose widget references were never assigned, so test a part before
    // using it.
    if (!root) return v;
    auto text = [root](const std::string& name) { return pv::Part<engine::Text>(root, name); };
    v.animator = root->GetComponent<engine::Animator>();
    v.supporterInfoView = SupporterInfoView::Bind(pv::FindDeep(root, "supporterInfoView"));
    v.statusHPText = text("statusHPText");
    v.statusAPText = text("statusAPText");
    v.statusAtkText = text("statusAtkText");
    v.statusDefText = text("statusDefText");
    v.statusSpdText = text("statusSpdText");
    v.statusWisText = text("statusWisText");
    v.statusGutText = text("statusGutText");
    v.activeSkillTitleText = text("activeSkillTitleText");
    v.passiveSkillTitleText = text("passiveSkillTitleText");
    v.activeSkillInfoButton = pv::Part<engine::Button>(root, "activeSkillInfoButton");
    v.passiveSkillInfoButton = pv::Part<engine::Button>(root, "passiveSkillInfoButton");
    for (int i = 0; i < kSkillNum; ++i) {
        // Slot names count from zero: with kSkillNum at 6 the lookups run from activeSkill0 to
        // activeSkill5.
        engine::GameObject* a = pv::FindDeep(root, "activeSkill" + std::to_string(i));
        ActiveSkillView& av = v.activeSkillViewList[i];
        av.root = a;
        // Names such as nameText repeat in each slot, so the search starts from the slot's object
        // and not from the window root. A slot missing from the layout keeps a null root and unset
        // parts, and the loop goes on.
        if (a) {
            av.iconImage = pv::Part<engine::Image>(a, "iconImage");
            av.nameText = pv::Part<engine::Text>(a, "nameText");
            av.descriptionText = pv::Part<engine::Text>(a, "descriptionText");
            av.growthValueText = pv::Part<engine::Text>(a, "growthValueText");
            av.skillLevelText = pv::Part<engine::Text>(a, "skillLevelText");
            av.targetTypeText = pv::Part<engine::Text>(a, "targetTypeText");
            av.apCostText = pv::Part<engine::Text>(a, "apCostText");
        }
        engine::GameObject* p = pv::FindDeep(root, "passiveSkill" + std::to_string(i));
        PassiveSkillView& ps = v.passiveSkillViewList[i];
        ps.root = p;
        if (p) {
            ps.nameText = pv::Part<engine::Text>(p, "nameText");
            ps.descriptionText = pv::Part<engine::Text>(p, "descriptionText");
            ps.growthValueText = pv::Part<engine::Text>(p, "growthValueText");
            ps.passiveLevelText = pv::Part<engine::Text>(p, "passiveLevelText");
        }
    }
    return v;
}
