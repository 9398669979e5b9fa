#include "battle/scene/BattleUICommandSelect.h"
#include "battle/scene/BattleUIParts.h"

#include <algorithm>

#include "battle/engine/BattleDefine.h"
#include "battle/engine/BattleMonsterInfo.h"
#include "battle/engine/BattleSkillInfo.h"
#include "battle/scene/BattleContinueController.h"
#include "battle/scene/BattleMgr.h"
#include "battle/scene/BattleUIBar.h"
#include "battle/scene/BattleUIEnemyInfo.h"
#include "battle/scene/BattleUIFactory.h"
#include "battle/scene/BattleUIHeatGauge.h"
#include "battle/scene/BattleUIPlayerInfo.h"
#include "battle/scene/BattleUISkillInfo.h"
#include "battle/scene/BattleUITargetSelect.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/TextManager.h"
#include "frame/Util.h"
#include "monster/MonsterCompositionComponents.h"
#include "ui/BackBtnMgr.h"
#include "ui/SEManager.h"
#include "ui/UIUtil.h"

using engine::GameObject;
using engine::Ref;

using battle_ui_parts::FindIn;
using battle_ui_parts::FindPath;
using battle_ui_parts::FirstIn;

BattleUICommandSelect::BattleUICommandSelect() = default;

BattleUICommandSelect::BattleUICommandSelect(const BattleUICommandSelect& other)
    : Behaviour(other),
      m_UIEnemyInfoPref(other.m_UIEnemyInfoPref),
      m_UITargetSelectPref(other.m_UITargetSelectPref),
      m_CommandBtnPref(other.m_CommandBtnPref),
      m_UIRaidBossEnemyInfoPref(other.m_UIRaidBossEnemyInfoPref),
      m_UIRaidBossHeatGaugePref(other.m_UIRaidBossHeatGaugePref),
      m_TestDamageValuePref(other.m_TestDamageValuePref),
      m_TestResultMessagePref(other.m_TestResultMessagePref),
      m_TestEnemyNamePref(other.m_TestEnemyNamePref),
      m_UIDamagePref(other.m_UIDamagePref),
      m_UIDamageMissPref(other.m_UIDamageMissPref),
      m_UIDamageCriticalPref(other.m_UIDamageCriticalPref),
      m_UIDamageAilmentPref(other.m_UIDamageAilmentPref),
      m_UIDamageEffectPref(other.m_UIDamageEffectPref),
      m_UIFollowHPBarPref(other.m_UIFollowHPBarPref),
      m_UIEnemyPassiveSkillEffectPref(other.m_UIEnemyPassiveSkillEffectPref),
      m_UIPlayerPassiveSkillEffectPref(other.m_UIPlayerPassiveSkillEffectPref),
      m_UIContinuePref(other.m_UIContinuePref) {}

BattleUICommandSelect::~BattleUICommandSelect() {
    if (s_pInst == this) s_pInst = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void BattleUICommandSelect::Awake() {
    if (!s_pInst) s_pInst = this;
    m_InitSkipFlag = false;
    m_BtnHold = m_BtnTrig = m_BtnPrevHold = 0;
}

void BattleUICommandSelect::Start() {
    Construct();
}

void BattleUICommandSelect::OnDestroy() {
    if (m_Constructed) BackBtnMgr::Pop();
    if (s_pInst == this) s_pInst = nullptr;
}

void BattleUICommandSelect::Update() {
    if (IsTrig(eBattleButton::Help)) {
        if (m_SelectItemFlg)
            m_SkillInfoMode = m_SkillInfoMode == eMonsterSkillInfoMode::Summary
                                  ? eMonsterSkillInfoMode::Detail
                                  : eMonsterSkillInfoMode::Summary;
        else
            m_SkillInfoMode = MonsterUIUtil::GetNextMonsterSkillInfoMode(m_SkillInfoMode);
        RefreshSkillInfoMode();
    }
    UpdateDisplays();
}

void BattleUICommandSelect::LateUpdate() {
    LatchInput();
}

// ---------------------------------------------------------------------------------------------
// Input

void BattleUICommandSelect::LatchInput() {
    // A bit triggers when it is held now and was not at the last latch.
    const uint64_t all = (uint64_t{1} << static_cast<int>(eBattleButton::Max)) - 1;
    m_BtnTrig = m_BtnHold & ~m_BtnPrevHold & all;
    m_BtnPrevHold = m_BtnHold;
    m_BtnHold = 0;
    // Sources that stay on are raised again after the copy, so they are held through the next frame.
    if (m_TargetSelectMode != eTargetSelectMode::None && m_UITargetSelect && m_UITargetSelect->IsDecided()) {
        int idx = m_UITargetSelect->GetButtonIdx();
        if (idx >= 0 && idx < static_cast<int>(SkillTargetButtonList.size()))
            OnButton(SkillTargetButtonList[static_cast<size_t>(idx)]);
    }
    if (m_SkipToggle && m_SkipToggle->isOn) OnButton(eBattleButton::Skip);
}

bool BattleUICommandSelect::CheckInpTrig(eBattleButton button) {
    return s_pInst && s_pInst->IsTrig(button);
}

bool BattleUICommandSelect::CheckInpHold(eBattleButton button) {
    return s_pInst && (s_pInst->m_BtnHold & BattleButtonBit(button)) != 0;
}

int BattleUICommandSelect::GetInpCommandBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(CommandButtonList) : -1;
}
int BattleUICommandSelect::GetInpSkillBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(SkillButtonList) : -1;
}
int BattleUICommandSelect::GetInpSkillBoostBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(SkillBoostButtonList) : -1;
}
int BattleUICommandSelect::GetInpPlayerBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(PlayerButtonList) : -1;
}
int BattleUICommandSelect::GetInpEnemyBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(EnemyButtonList) : -1;
}
int BattleUICommandSelect::GetInpMonsterBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(MonsterButtonList) : -1;
}
int BattleUICommandSelect::GetInpSkillTargetBtnIdx() {
    return s_pInst ? s_pInst->FirstTrig(SkillTargetButtonList) : -1;
}

void BattleUICommandSelect::InitSkipMode(bool flg) {
    if (!s_pInst) return;
    s_pInst->m_InitSkipFlag = flg;
    if (s_pInst->m_SkipToggle) s_pInst->m_SkipToggle->SetIsOnWithoutNotify(flg);
}

void BattleUICommandSelect::OnBGPointerUp() {
    OnButton(eBattleButton::BG);
    if (m_UIMode == eUIMode::MonsterInfo) SEManager::Play("COMMON_CANCEL", false);
}

void BattleUICommandSelect::OnBackKey() {
    switch (m_UIMode) {
        case eUIMode::Battle:
            if (m_SkipToggle) m_SkipToggle->SetIsOn(!m_SkipToggle->isOn);
            break;
        case eUIMode::MonsterInfo:
            OnButton(eBattleButton::BG);
            SEManager::Play("COMMON_CANCEL", false);
            break;
        case eUIMode::Select:
            OnButton(eBattleButton::Close);
            SEManager::Play("COMMON_CANCEL", false);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// Construction

void BattleUICommandSelect::Construct() {
    if (m_Constructed) return;
    m_Constructed = true;
    GameObject* root = gameObject();
    GameObject* canvas = FindIn(root, "Canvas");
    m_CanvasTransform = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!m_CanvasTransform) m_CanvasTransform = dynamic_cast<engine::RectTransform*>(transform());
    m_PanelTop = FindIn(root, "Panel_BG");
    m_PanelBattleRoot = FindIn(root, "battle_root");
    m_PanelDecide = FindIn(root, "battle_command_go");
    m_PanelPlayerStatus = FindIn(root, "battle2");
    m_PanelCommand = FindIn(root, "battle_command");
    m_PanelSkillCommand = FindIn(root, "battle_command02");
    m_PanelMenuCommand = FindIn(root, "battle_command03");
    m_PanelEneEx = FindIn(root, "battle_top");
    m_PanelPassiveSkill = FindIn(root, "battle_passive_guide");
    m_PanelMonsterInfo = FindIn(root, "monster_description");
    m_PanelMonsterFollow = FindIn(root, "battle_follow");
    m_TopUICanvasGroup = m_PanelTop ? m_PanelTop->GetComponent<engine::CanvasGroup>() : nullptr;
    m_BattleUICanvasGroup =
        m_PanelBattleRoot ? m_PanelBattleRoot->GetComponent<engine::CanvasGroup>() : nullptr;
    m_SkillPanelCanvasGroup =
        m_PanelSkillCommand ? m_PanelSkillCommand->GetComponent<engine::CanvasGroup>() : nullptr;
    m_UIBoostFinishText = FindIn(root, "battle_boost_fin_bonus");
    m_UIBoostAddText = FindIn(root, "battle_boost_percentage");
    if (m_UIBoostFinishText) m_UIBoostFinishText->SetActive(false);
    if (m_UIBoostAddText) m_UIBoostAddText->SetActive(false);
    m_PanelDecideUIAnimator = FirstIn<engine::Animator>(m_PanelDecide.Get());
    m_PanelSelectUIAnimatorBuf[0] = FirstIn<engine::Animator>(m_PanelPlayerStatus.Get());
    m_PanelSelectUIAnimatorBuf[1] = FirstIn<engine::Animator>(m_PanelSkillCommand.Get());
    m_PanelSelectUIAnimatorBuf[2] = FirstIn<engine::Animator>(m_PanelMenuCommand.Get());

    // Target window.
    if (GameObject* anchor = FindIn(m_PanelCommand.Get(), "link_battle_monsterselect_win2")) {
        if (GameObject* prefab = engine::Template::Load(m_UITargetSelectPref)) {
            m_PanelTargetSelect = Util::InstantiateChild(anchor->transform(), *prefab);
            m_UITargetSelect = m_PanelTargetSelect->AddComponent<BattleUITargetSelect>();
        }
    }
    m_TargetSelectMode = eTargetSelectMode::None;
    if (GameObject* guide = FindPath(m_PanelPlayerStatus.Get(), "battle2_anim/boost_guide"))
        m_SkillBoostGuideRoot = guide->transform();

    Wire(FirstIn<engine::Button>(m_PanelDecide.Get()), eBattleButton::Go);
    Wire(FirstIn<engine::Button>(FindIn(m_PanelTargetSelect.Get(), "btn_back2")), eBattleButton::Close);
    Wire(FirstIn<engine::Button>(FindIn(m_PanelPlayerStatus.Get(), "btn_back2")), eBattleButton::Close);

    ConstructSkillButtons();

    // Menu buttons.
    static constexpr std::array<const char*, 3> kFuncBtnNames = {"btn_skill", "btn_back", "item"};
    static constexpr std::array<eBattleButton, 3> kFuncBtnValues = {eBattleButton::Help, eBattleButton::Close,
                                                                    eBattleButton::Item};
    for (size_t i = 0; i < kFuncBtnNames.size(); ++i) {
        m_FuncBtnBuf[i] = FirstIn<engine::Button>(FindIn(m_PanelMenuCommand.Get(), kFuncBtnNames[i]));
        Wire(m_FuncBtnBuf[i].Get(), kFuncBtnValues[i]);
    }
    m_ItemBtn = m_FuncBtnBuf[FUNC_BTN_IDX_Item];
    if (auto* help = m_FuncBtnBuf[FUNC_BTN_IDX_Help].Get())
        m_HelpBtnText = FirstIn<engine::Text>(FindIn(help->gameObject(), "Text_00"));

    ConstructPlayerPanels();
    m_EnemyNum = 0;

    ConstructDisplays();
    ConstructMonsterDescription();
    ConstructResultEffects();

    if (GameObject* skip = FindPath(m_PanelPlayerStatus.Get(), "battle2_anim/btn_02")) {
        skip->SetActive(true);
        m_SkipToggle = FirstIn<engine::Toggle>(skip);
        if (m_SkipToggle) m_SkipToggle->SetIsOnWithoutNotify(m_InitSkipFlag);
    }
    if (GameObject* reset = FindPath(m_PanelPlayerStatus.Get(), "battle2_anim/btn_reset")) {
        reset->SetActive(true);
        m_ResetBtn = FirstIn<engine::Button>(reset);
        Wire(m_ResetBtn.Get(), eBattleButton::Reset);
    }

    BackBtnMgr::Clear();
    BackBtnMgr::Push([this] { OnBackKey(); });
    SetUIMode(eUIMode::Loading);
    RefreshSkillInfoMode();
}

// ---------------------------------------------------------------------------------------------
// Modes

void BattleUICommandSelect::SetSelectAnimatorTrigger(const char* trigger) {
    for (auto& a : m_PanelSelectUIAnimatorBuf) {
        if (!a) continue;
        a->ResetTrigger("Open");
        a->ResetTrigger("Close");
        a->SetTrigger(trigger);
    }
}

void BattleUICommandSelect::SetUIMode(eUIMode mode) {
    if (mode == m_UIMode) return;
    struct Row {
        bool monster, top, battle, decideOn, selectOpen, passive, description, follow;
    };
    Row r{};
    switch (mode) {
        case eUIMode::SkillWarning:
            r = {false, true, true, false, false, true, false, false};
            break;
        case eUIMode::Confirm:
            r = {false, true, true, true, false, false, false, false};
            break;
        case eUIMode::Select:
            r = {false, true, true, true, true, false, false, false};
            break;
        case eUIMode::MonsterInfo:
            r = {true, true, false, false, false, false, true, false};
            break;
        case eUIMode::Battle:
            r = {false, true, true, false, false, true, false, true};
            break;
        default:
            r = {false, false, true, false, false, false, false, false};
            break;  // Loading, Start
    }
    m_MonsterFlg = r.monster;
    if (m_TopUICanvasGroup) {
        m_TopUICanvasGroup->alpha = r.top ? 1.0f : 0.0f;
        m_TopUICanvasGroup->blocksRaycasts = r.top;
        m_TopUICanvasGroup->interactable = r.top;
    }
    if (m_BattleUICanvasGroup) {
        m_BattleUICanvasGroup->alpha = r.battle ? 1.0f : 0.0f;
        m_BattleUICanvasGroup->blocksRaycasts = r.battle;
    }
    if (m_PanelDecideUIAnimator) m_PanelDecideUIAnimator->Play(r.decideOn ? "on" : "off", 0, 0.0f);
    SetSelectAnimatorTrigger(r.selectOpen ? "Open" : "Close");
    if (m_PanelPassiveSkill) m_PanelPassiveSkill->SetActive(r.passive);
    if (m_PanelMonsterInfo) m_PanelMonsterInfo->SetActive(r.description);
    if (m_PanelMonsterFollow) m_PanelMonsterFollow->SetActive(r.follow);
    m_UIMode = mode;
}

void BattleUICommandSelect::SetTargetMode(eTargetSelectMode mode, bool in) {
    m_TargetSelectMode = mode;
    if (!m_UITargetSelect) return;
    if (in)
        m_UITargetSelect->In();
    else
        m_UITargetSelect->Out();
}

// Each argument: -1 leaves the control as it is, 0 turns it off, 1 on.
void BattleUICommandSelect::ApplyControls(int reset, int skill, int help, int item, int back) {
    auto set = [](engine::Button* b, int v) {
        if (b && v >= 0) b->interactable = v != 0;
    };
    set(m_ResetBtn.Get(), reset);
    if (m_SkillPanelCanvasGroup && skill >= 0) m_SkillPanelCanvasGroup->interactable = skill != 0;
    set(m_FuncBtnBuf[FUNC_BTN_IDX_Help].Get(), help);
    set(m_FuncBtnBuf[FUNC_BTN_IDX_Back].Get(), back);
    if (item >= 0 && m_ItemBtn) {
        // A battle without items hides the button for good.
        if (BattleMgr::GetItemEnabled())
            m_ItemBtn->interactable = item != 0;
        else
            m_ItemBtn->gameObject()->SetActive(false);
    }
}

void BattleUICommandSelect::SetMode_Start() {
    if (s_pInst) s_pInst->SetUIMode(eUIMode::Start);
}

void BattleUICommandSelect::SetMode_SkillWarning() {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::SkillWarning);
    s_pInst->ApplyControls(0, 0, 0, 0, 0);
}

void BattleUICommandSelect::SetMode_CommandConfirm() {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Confirm);
    s_pInst->ApplyControls(1, 0, 0, 0, 0);
}

void BattleUICommandSelect::SetMode_SkillSelect(int /*player_idx*/) {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->ApplyControls(1, 1, 1, 1, 1);
    s_pInst->SetSelectItemFlag(false);
}

void BattleUICommandSelect::SetMode_ItemSelect(int /*player_idx*/) {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->ApplyControls(1, 1, 1, 1, 1);
    s_pInst->SetSelectItemFlag(true);
}

void BattleUICommandSelect::SetMode_EnemySelect(int /*start_idx*/) {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::Enemy, true);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->ApplyControls(0, 0, 0, 0, 1);
}

void BattleUICommandSelect::SetMode_PlayerSelect(int /*start_idx*/) {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::Player, true);
    s_pInst->SetUIMode(eUIMode::Select);
    s_pInst->ApplyControls(0, 0, 0, 0, 1);
}

void BattleUICommandSelect::SetMode_MonsterInfo() {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::MonsterInfo);
}

void BattleUICommandSelect::SetMode_Battle() {
    if (!s_pInst) return;
    s_pInst->SetTargetMode(eTargetSelectMode::None, false);
    s_pInst->SetUIMode(eUIMode::Battle);
    s_pInst->ApplyControls(0, 0, 0, 0, 0);
}

bool BattleUICommandSelect::IsCommandUIClosed() {
    if (!s_pInst) return true;
    if (s_pInst->m_UIMode == eUIMode::Select) return false;
    for (auto& a : s_pInst->m_PanelSelectUIAnimatorBuf)
        if (a && !UIUtil::IsAnimationEnd(a.Get())) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Command panel

void BattleUICommandSelect::SetSelectItemFlag(bool flg) {
    m_SelectItemFlg = flg;
    if (m_ItemBtn && m_ItemBtn->gameObject()->activeInHierarchy()) {
        if (auto* label = FirstIn<engine::Text>(m_ItemBtn->gameObject()))
            label->text = TextManager::GetText(flg ? "CommonActiveSkill" : "CommonItem");
    }
    RefreshSkillInfoMode();
}

void BattleUICommandSelect::RefreshSkillInfoMode() {
    ApplySkillInfoMode();
    if (!m_HelpBtnText) return;
    eMonsterSkillInfoMode next;
    if (m_SelectItemFlg)
        next = m_SkillInfoMode == eMonsterSkillInfoMode::Summary ? eMonsterSkillInfoMode::Detail
                                                                 : eMonsterSkillInfoMode::Summary;
    else
        next = MonsterUIUtil::GetNextMonsterSkillInfoMode(m_SkillInfoMode);
    std::string key =
        engine::Format(TextManager::GetText("CommonMonsterSkillInfoModeFormat"), static_cast<int>(next));
    m_HelpBtnText->text = TextManager::GetText(key);
}

void BattleUICommandSelect::SetSkillButtonNum(int num) {
    if (!s_pInst) return;
    const int n = std::clamp(num, 1, 6);
    for (int i = 0; i < 6; ++i)
        if (auto* b = s_pInst->m_SkillBtnBuf[static_cast<size_t>(i)].Get()) b->gameObject()->SetActive(i < n);
}

void BattleUICommandSelect::SetSkillInfoMode(eMonsterSkillInfoMode info_mode) {
    if (!s_pInst) return;
    s_pInst->m_SkillInfoMode = info_mode;
    s_pInst->RefreshSkillInfoMode();
}

void BattleUICommandSelect::SetSkillBoostGuideVisible(bool visible) {
    if (!s_pInst || !s_pInst->m_SkillBoostGuideRoot) return;
    engine::Transform* root = s_pInst->m_SkillBoostGuideRoot.Get();
    for (int i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(visible);
}

void BattleUICommandSelect::EnableSkillSelect(int idx, bool flg) {
    engine::Button* b = s_pInst ? s_pInst->GetSkillButton(idx) : nullptr;
    if (!b) return;
    b->interactable = flg;
    if (flg)
        if (auto* a = b->gameObject()->GetComponent<engine::Animator>()) a->Play("Normal", 0, 0.0f);
}

void BattleUICommandSelect::EnablePlayerSelect(int player_idx, const BattleMonsterInfo* p_monster, bool flg) {
    if (!s_pInst || !s_pInst->m_UITargetSelect || player_idx < 0 || player_idx > 4) return;
    s_pInst->m_UITargetSelect->SetBattleMonsterInfo(player_idx, p_monster, true);
    s_pInst->m_UITargetSelect->SetEnable(player_idx, flg);
}

void BattleUICommandSelect::EnableEnemySelect(int enemy_idx, const BattleMonsterInfo* p_monster, bool flg) {
    if (!s_pInst || !s_pInst->m_UITargetSelect || enemy_idx < 0 || enemy_idx > 4) return;
    s_pInst->m_UITargetSelect->SetBattleMonsterInfo(enemy_idx, p_monster, false);
    s_pInst->m_UITargetSelect->SetEnable(enemy_idx, flg);
}

// ---------------------------------------------------------------------------------------------
// Accessors

BattleUIPlayerInfo* BattleUICommandSelect::GetPlayerInfo(int idx) const {
    return idx >= 0 && idx < 5 ? m_UIPlayerInfoBuf[static_cast<size_t>(idx)].get() : nullptr;
}
BattleUIEnemyInfo* BattleUICommandSelect::GetEnemyInfo(int idx) const {
    return idx >= 0 && idx < 5 ? m_UIEnemyInfoBuf[static_cast<size_t>(idx)].get() : nullptr;
}
BattleUISkillInfo* BattleUICommandSelect::GetSkillInfoWidget(int idx) const {
    return idx >= 0 && idx < 6 ? m_UISkillInfoBuf[static_cast<size_t>(idx)].get() : nullptr;
}
engine::Button* BattleUICommandSelect::GetSkillButton(int idx) const {
    return idx >= 0 && idx < 6 ? m_SkillBtnBuf[static_cast<size_t>(idx)].Get() : nullptr;
}
engine::Button* BattleUICommandSelect::GetFuncButton(int idx) const {
    return idx >= 0 && idx < 3 ? m_FuncBtnBuf[static_cast<size_t>(idx)].Get() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation

namespace {
// Registered before any scene loads the HUD's template.
[[maybe_unused]] const bool s_ComponentsRegistered = (BattleUICommandSelect::RegisterComponents(), true);
}  // namespace

void BattleUICommandSelect::RegisterComponents() {
    static bool s_Done = false;
    if (s_Done) return;
    s_Done = true;
    engine::ComponentRegistry::Register<BattleUICommandSelect>();
    engine::ComponentRegistry::Register<BattleUIFactory>();
    engine::ComponentRegistry::Register<BattleTimeLimitedObject>();
    engine::ComponentRegistry::Register<BattleUIBackgroundTouch>();
    engine::ComponentRegistry::Register<BattleContinueController>();
    // The unit description is the monster screens' status window.
    RegisterMonsterCompositionComponents();
}

BattleUICommandSelect* BattleUICommandSelect::Create(engine::Transform* parent) {
    RegisterComponents();
    GameObject* obj = engine::Template::Instantiate(kTemplatePath, parent, false);
    return obj ? obj->GetComponent<BattleUICommandSelect>() : nullptr;
}

void BattleUIBackgroundTouch::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (BattleUICommandSelect* hud = BattleUICommandSelect::Instantiate()) hud->OnBGPointerUp();
}
