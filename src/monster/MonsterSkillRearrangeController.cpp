#include "monster/MonsterSkillRearrangeController.h"

#include <algorithm>

#include "data/ActiveSkillMasterInfo.h"
#include "data/MonsterLogic.h"
#include "data/PlayerMonsterInfo.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "monster/DoravazUzuroViewParts.h"
#include "monster/MonsterEvolutionSkillSelectController.h"
#include "monster/MonsterPartyComponents.h"
#include "ui/UIFactory.h"
#include "ui/UIPopupWindowStacker.h"
#include "ui/UIUtil.h"

using party_view::FindDeep;
using party_view::Part;
using party_view::SetActive;
using party_view::SetText;

SkillRearrangeRowView SkillRearrangeRowView::Bind(engine::GameObject* root) {
    SkillRearrangeRowView v;
    v.root = root;
    v.button = root->GetComponent<engine::Button>();
    v.iconImage = Part<engine::Image>(root, "iconImage");
    v.nameText = Part<engine::Text>(root, "nameText");
    v.descriptionText = Part<engine::Text>(root, "descriptionText");
    v.growthText = Part<engine::Text>(root, "growthText");
    v.levelText = Part<engine::Text>(root, "levelText");
    v.targetText = Part<engine::Text>(root, "targetText");
    v.apText = Part<engine::Text>(root, "apText");
    v.orderText = Part<engine::Text>(root, "orderText");
    return v;
}

SkillRearrangeWindowView SkillRearrangeWindowView::Bind(engine::GameObject* root) {
    SkillRearrangeWindowView v;
    v.root = root;
    v.animator = root->GetComponent<engine::Animator>();
    v.titleText = Part<engine::Text>(root, "titleText");
    for (size_t i = 0; i < v.rows.size(); ++i)
        if (engine::GameObject* row = FindDeep(root, "row" + std::to_string(i)))
            v.rows[i] = SkillRearrangeRowView::Bind(row);
    return v;
}

// --- View ---

void MonsterSkillRearrangeViewController::Awake() {
    RegisterMonsterPartyComponents();
    using Self = MonsterSkillRearrangeViewController;
    if (engine::GameObject* s = engine::Template::Instantiate(prefStacker, transform()))
        popupWindowStacker = s->GetComponent<UIPopupWindowStacker>();
    engine::GameObject* go = popupWindowStacker ? popupWindowStacker->Push(prefView) : nullptr;
    if (!go) return;
    m_ViewRoot = go;
    m_Animator = go->GetComponent<engine::Animator>();
    m_GuideText = Part<engine::Text>(go, "guideText");
    m_CenterArrowRoot = FindDeep(go, "centerArrowRoot");
    m_BottomArrowRoot = FindDeep(go, "bottomArrowRoot");
    m_DecideButton = Part<engine::Button>(go, "decideButton");
    SetActive(m_BottomArrowRoot, false);
    SetActive(m_CenterArrowRoot, true);
    SetGuideText(TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeDialogTitle));
    UIUtil::SetButtonClickListener(m_DecideButton.Get(), engine::IfAlive(this, [](Self& s) {
                                       if (s.onDecide) s.onDecide();
                                   }));
    if (engine::GameObject* before = engine::Template::Instantiate(
            prefBeforeWindow, party_view::Node(go, "beforeSkillViewRoot").Get())) {
        m_Before = SkillRearrangeWindowView::Bind(before);
        SetText(m_Before.titleText,
                TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeBeforeSkillTitle));
        for (size_t i = 0; i < m_Before.rows.size(); ++i) {
            const int index = static_cast<int>(i);
            UIUtil::SetButtonClickListener(m_Before.rows[i].button.Get(),
                                           engine::IfAlive(this, [index](Self& s) {
                                               if (s.onSkillToggleChange) s.onSkillToggleChange(index, true);
                                           }));
        }
    }
    if (engine::GameObject* after = engine::Template::Instantiate(
            prefAfterWindow, party_view::Node(go, "afterSkillViewRoot").Get())) {
        m_After = SkillRearrangeWindowView::Bind(after);
        SetText(m_After.titleText,
                TextManager::GetText(AllText::HomeMonsterDescriptionSkillRearrangeAfterSkillTitle));
        // The after window only shows.
        for (const SkillRearrangeRowView& row : m_After.rows) party_view::SetInteractable(row.button, false);
    }
    for (size_t i = 0; i < skillInfoList.size(); ++i) {
        SetActive(m_Before.rows[i].root, false);
        SetActive(m_After.rows[i].root, false);
        skillInfoList[i] = SkillInfo(-1, 0, -1);
    }
    monsterElement = eElement::Void;
}

void MonsterSkillRearrangeViewController::Open(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_Animator, "window_in", std::move(onAnimationEnd));
    party_view::PlayAndCall(*this, m_Before.animator, "window_in", nullptr);
    party_view::PlayAndCall(*this, m_After.animator, "window_in", nullptr);
}

void MonsterSkillRearrangeViewController::Close(Action onAnimationEnd) {
    party_view::PlayAndCall(*this, m_Animator, "window_out", std::move(onAnimationEnd));
    party_view::PlayAndCall(*this, m_Before.animator, "window_out", nullptr);
    party_view::PlayAndCall(*this, m_After.animator, "window_out", nullptr);
}

bool MonsterSkillRearrangeViewController::IsAPCostReduced(const ActiveSkillMasterInfo& skill,
                                                          eElement element) {
    return MonsterLogic::CalcActiveSkillAPCost(skill.apCost, skill.actionType, skill.element, element) <
           skill.apCost;
}

void MonsterSkillRearrangeViewController::FillRow(const SkillRearrangeRowView& row,
                                                  const ActiveSkillMasterInfo* skill, int level,
                                                  bool colours) {
    if (!skill) {
        BlankRow(row);
        return;
    }
    const auto effects = MonsterLogic::GetActiveSkillEffectMasterInfoList(skill->activeSkillID);
    const ActiveSkillEffectMasterInfo* effect = effects.empty() ? nullptr : effects[0].get();
    if (engine::Image* icon = row.iconImage.Get())
        icon->sprite = UIFactory::Instance()->GetSkillIconSprite(skill);
    SetText(row.nameText, skill->name);
    SetText(row.descriptionText, skill->description);
    SetText(row.growthText, MonsterLogic::CreateActiveSkillGrowthValueText(*skill, 1));
    SetText(row.levelText, engine::Format(TextManager::GetText(AllText::CommonLevelFormat), level));
    SetText(row.targetText, effect ? MonsterLogic::GetActiveSkillTargetText(effect->targetType, true) : "");
    SetText(row.apText, MonsterEvolutionSkillSelectController::MakeAPCostText(*skill, monsterElement));
    if (colours) {
        if (engine::Text* t = row.targetText.Get())
            if (effect) t->color = UIFactory::Instance()->GetActiveSkillTargetTextColor(effect->targetType);
        if (engine::Text* t = row.apText.Get())
            t->color =
                UIFactory::Instance()->GetActiveSkillAPCostTextColor(IsAPCostReduced(*skill, monsterElement));
    }
    SetActive(row.root, true);
}

void MonsterSkillRearrangeViewController::BlankRow(const SkillRearrangeRowView& row) {
    if (engine::Image* icon = row.iconImage.Get()) icon->sprite = nullptr;
    for (const auto* text :
         {&row.nameText, &row.descriptionText, &row.growthText, &row.targetText, &row.apText})
        SetText(*text, "");
    SetText(row.levelText, engine::Format(TextManager::GetText(AllText::CommonLevelFormat), 0));
    if (engine::Text* t = row.targetText.Get()) t->color = engine::Color::white;
    if (engine::Text* t = row.apText.Get()) t->color = engine::Color::white;
}

void MonsterSkillRearrangeViewController::SetActiveSkillInfo(int index, int skillID, int skillLevel) {
    if (index < 0 || index >= static_cast<int>(skillInfoList.size())) return;
    SkillInfo& info = skillInfoList[static_cast<size_t>(index)];
    info.id = skillID;
    info.level = skillLevel;
    MasterRef<ActiveSkillMasterInfo> skill = MonsterLogic::GetActiveSkillMasterInfo(skillID);
    const SkillRearrangeRowView& row = m_Before.rows[static_cast<size_t>(index)];
    FillRow(row, skill.get(), skillLevel, false);
    SetText(row.orderText, "");
    SetActive(row.root, true);
}

void MonsterSkillRearrangeViewController::SetActiveSkillOrder(int index, int skillOrder) {
    if (index < 0 || index >= static_cast<int>(skillInfoList.size())) return;
    SkillInfo& info = skillInfoList[static_cast<size_t>(index)];
    SetText(m_Before.rows[static_cast<size_t>(index)].orderText,
            skillOrder < 0 ? "" : std::to_string(skillOrder + 1));
    if (info.order >= 0 && info.order < static_cast<int>(m_After.rows.size()))
        BlankRow(m_After.rows[static_cast<size_t>(info.order)]);
    info.order = skillOrder;
    if (skillOrder < 0 || skillOrder >= static_cast<int>(m_After.rows.size())) return;
    MasterRef<ActiveSkillMasterInfo> skill = MonsterLogic::GetActiveSkillMasterInfo(info.id);
    FillRow(m_After.rows[static_cast<size_t>(skillOrder)], skill.get(), info.level, true);
}

void MonsterSkillRearrangeViewController::SetDecideButtonEnabled(bool enabled) {
    party_view::SetInteractable(m_DecideButton, enabled);
}

void MonsterSkillRearrangeViewController::SetGuideText(const std::string& text) {
    SetText(m_GuideText, text);
}
void MonsterSkillRearrangeViewController::SetGuideTextVisible(bool visible) {
    SetActive(m_GuideText, visible);
}

// --- Controller ---

void MonsterSkillRearrangeController::Init(const PlayerMonsterInfo& monsterInfo, FinishDelegate finish) {
    RegisterMonsterPartyComponents();
    using Self = MonsterSkillRearrangeController;
    if (!view)
        if (engine::GameObject* go = engine::Template::Instantiate(prefView, transform()))
            view = go->GetComponent<MonsterSkillRearrangeViewController>();
    MonsterSkillRearrangeViewController* v = view.Get();
    if (v && monsterInfo.monsterMaster()) v->monsterElement = monsterInfo.monsterMaster()->element;
    skillNum =
        static_cast<int>(std::count_if(monsterInfo.activeSkillIDList.begin(),
                                       monsterInfo.activeSkillIDList.end(), [](int id) { return id > 0; }));
    // The skills are packed at the front of the lists.
    for (int i = 0; i < skillNum && v; ++i) {
        const size_t at = static_cast<size_t>(i);
        const int level =
            at < monsterInfo.activeSkillLevelList.size() ? monsterInfo.activeSkillLevelList[at] : 0;
        v->SetActiveSkillInfo(i, monsterInfo.activeSkillIDList[at], level);
    }
    rearrangedSkillIndexList.fill(-1);
    onFinish = std::move(finish);
    if (!v) return;
    v->onSkillToggleChange = engine::IfAlive(this, &Self::OnSkillToggleChange);
    v->onDecide = engine::IfAlive(this, &Self::OnDecide);
    v->SetDecideButtonEnabled(false);
}

void MonsterSkillRearrangeController::Open(Action onAnimationEnd) {
    if (MonsterSkillRearrangeViewController* v = view.Get())
        v->Open(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}

void MonsterSkillRearrangeController::Close(Action onAnimationEnd) {
    if (MonsterSkillRearrangeViewController* v = view.Get())
        v->Close(std::move(onAnimationEnd));
    else if (onAnimationEnd)
        onAnimationEnd();
}

void MonsterSkillRearrangeController::OnSkillToggleChange(int skillIndex, bool) {
    auto& list = rearrangedSkillIndexList;
    int order = -1;
    auto at = std::find(list.begin(), list.end(), skillIndex);
    if (at == list.end()) {
        auto free = std::find(list.begin(), list.end(), -1);
        if (free == list.end()) return;
        *free = skillIndex;
        order = static_cast<int>(free - list.begin());
    } else {
        *at = -1;
    }
    MonsterSkillRearrangeViewController* v = view.Get();
    if (!v) return;
    v->SetActiveSkillOrder(skillIndex, order);
    const auto taken = std::count_if(list.begin(), list.end(), [](int i) { return i != -1; });
    v->SetDecideButtonEnabled(taken == skillNum);
}

void MonsterSkillRearrangeController::OnDecide() {
    if (onFinish) onFinish(rearrangedSkillIndexList);
}

std::vector<int> MonsterSkillRearrangeController::RequestSkillIndexList(
    const std::array<int, ConstData::MonsterActiveSkillNum>& list) {
    std::vector<int> sent;
    for (int index : list)
        if (index != -1) sent.push_back(index);
    return sent;
}
