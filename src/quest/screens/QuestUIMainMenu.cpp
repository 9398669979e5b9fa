/*
 * Builds the quest HUD under its own object and routes the bar's button and toggle events to the
 * radar, the quest menu and the item menu. Init has to run first: it instantiates the templates
 * and fills the references that the other methods test before use, so a missing bar leaves its
 * features idle instead of failing. The radar shares the back-key stack with the item menu, so
 * opening it pushes a handler and closing it while open pops one. Update only moves the background
 * tint towards the colour last given to SetBGColor.
 */
#include "quest/screens/QuestUIMainMenu.h"

#include <algorithm>

#include "data/PlayerDataManager.h"
#include "data/PlayerInfo.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/IfAlive.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/screens/QuestHudParts.h"
#include "quest/screens/QuestUIMainMenu_ItemMenu.h"
#include "quest/screens/QuestUIMainMenu_Radar.h"
#include "quest/screens/QuestUIMainMenu_StateMenu.h"
#include "ui/BackBtnMgr.h"
#include "ui/SoundManager.h"
#include "ui/UISetupObject.h"

namespace {

// Anchors on opposite corners with a zero sizeDelta make the rect as large as its parent and keep
// it so when the parent resizes.
void Stretch(engine::GameObject* go) {
    auto* rect = go->GetComponent<engine::RectTransform>();
    if (!rect) rect = go->AddComponent<engine::RectTransform>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {0.0f, 0.0f};
}

template <class T>
T* MakeScreen(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent ? parent->GetTransform() : nullptr);
    Stretch(go);
    return go->AddComponent<T>();
}

}  // namespace

// Keeps a pointer to main_info and passes it on to the item menu, so it must outlive this HUD.
// Creation order is also sibling order, which puts the background behind the bar made after it.
void QuestUIMainMenu::Init(QuestMainInfo& main_info) {
    // 1
    m_MainInfo = &main_info;
    engine::GameObject* bg = engine::Template::Instantiate(prefUIBG, transform());
    if (!bg) bg = engine::GameObject::Create("BG", transform());
    Stretch(bg);
    m_BG = bg->GetComponent<engine::Image>();
    if (!m_BG) m_BG = bg->AddComponent<engine::Image>();
    m_BG->color = {0.0f, 0.0f, 0.0f, 0.0f};
    // The background spans the whole parent, so it must not catch touches meant for what lies
    // beneath.
    m_BG->raycastTarget = false;
    engine::Template::Instantiate(prefUIBorder, transform());
    // 2
    if (engine::GameObject* bar = engine::Template::Instantiate(prefUIMain, transform())) {
        m_UIMain = bar->GetComponent<UISetupObject>();
        m_Buttons = bar->GetComponentInChildren<engine::CanvasGroup>(true);
    }
    engine::GameObject* ui = m_UIMain ? m_UIMain->UIObject() : nullptr;
    if (UISetupObject* s = m_UIMain.Get()) {
        s->SetOnClick_Button(engine::IfAlive(this, &QuestUIMainMenu::OnClickButton));
        s->SetOnClick_Toggle(engine::IfAlive(this, &QuestUIMainMenu::OnClickToggle));
    }
    m_ToggleSkip = quest_hud::Part<engine::Toggle>(ui, "btn_skip");
    UpdateSkipMode();
    // 3
    if (auto* name = quest_hud::Part<engine::Text>(ui, "base_top3/Text_01"))
        if (auto player = PlayerDataManager::Instance()->GetPlayerInfo())
            if (auto master = QuestDataManager::Instance()->GetQuestMasterInfo(player->questID))
                name->text = master->questName;
    // 4
    m_EncounterWarningAnimator = quest_hud::Part<engine::Animator>(ui, "btn_map/btn/other_anim");
    // 5
    m_Radar = MakeScreen<QuestUIMainMenu_Radar>("QuestUIMainMenu_Radar", gameObject());
    m_Radar->Init(main_info);
    // 6
    engine::GameObject* full = main_info.canvasFull ? main_info.canvasFull : gameObject();
    m_QuestMenu = MakeScreen<QuestUIMainMenu_StateMenu>("QuestUIMainMenu_StateMenu", full);
    m_QuestMenu->Init();
    m_ItemMenu = MakeScreen<QuestUIMainMenu_ItemMenu>("QuestUIMainMenu_ItemMenu", full);
    m_ItemMenu->Init();
    // The item menu reads the support levels from here when it writes the snapshot after an item
    // is used.
    m_ItemMenu->MainInfo(&main_info);
    // 7
    if (main_info.dispRadar == 0) quest_hud::SetActive(ui, "btn_map", false);
}

engine::GameObject* QuestUIMainMenu::ButtonBar() const {
    return m_UIMain ? m_UIMain->UIObject() : nullptr;
}

engine::GameObject* QuestUIMainMenu::MainSetup() const {
    return m_UIMain ? m_UIMain->gameObject() : nullptr;
}

engine::GameObject* QuestUIMainMenu::MenuButton() const {
    return quest_hud::Child(ButtonBar(), "btn_menu");
}

// Hides through the canvas group instead of deactivating objects. Raycasts are switched along with
// the alpha, because a fully transparent button would still take clicks.
void QuestUIMainMenu::SetButtonVisible(bool visible) {
    m_ButtonVisible = visible;
    if (engine::CanvasGroup* group = m_Buttons.Get()) {
        group->alpha = visible ? 1.0f : 0.0f;
        group->blocksRaycasts = visible;
    }
}

// Fewer moves left give a higher level: 6 or more moves give 0, 3 moves give 3, and 1 or fewer
// give 5.
int QuestUIMainMenu::EncounterWarningLevel(int move_count) {
    return std::clamp(6 - move_count, 0, ENCOUNTER_WARNING_LEVEL_MAX);
}

void QuestUIMainMenu::SetEncounterMoveCount(int count) {
    m_EncounterWarningLevel = EncounterWarningLevel(count);
    if (engine::Animator* a = m_EncounterWarningAnimator.Get()) {
        // The level is set before the trigger, so the transition started by "Change" already sees
        // the new value.
        a->SetInteger("Level", m_EncounterWarningLevel);
        a->SetTrigger("Change");
    }
}

// Restarts the fade from whatever tint is drawn at that moment, even in the middle of an earlier
// fade.
void QuestUIMainMenu::SetBGColor(engine::Color color) {
    m_BGColor = color;
    m_BGLerpSec = 0.0f;
}

engine::Color QuestUIMainMenu::BGColorNow() const {
    const engine::Image* bg = m_BG.Get();
    return bg ? bg->color : m_BGColor;
}

void QuestUIMainMenu::Update() {
    if (m_BGLerpSec >= BGCOLOR_LERP_SEC) return;
    m_BGLerpSec += GlobalMgr::GetDeltaTime();
    if (engine::Image* bg = m_BG.Get()) {
        // The elapsed seconds serve directly as the blend factor, which fits because
        // BGCOLOR_LERP_SEC is 1. The blend starts from the colour already drawn, not from a stored
        // start colour, so it runs ahead of a linear fade: with steps of 0.25 s, alpha going from
        // 0 to 1 passes 0.25, 0.625 and 0.906, and the last step has a factor of 1 and lands on
        // the target.
        const float t = std::min(m_BGLerpSec, 1.0f);
        const engine::Color a = bg->color;
        bg->color = {a.r + (m_BGColor.r - a.r) * t, a.g + (m_BGColor.g - a.g) * t,
                     a.b + (m_BGColor.b - a.b) * t, a.a + (m_BGColor.a - a.a) * t};
    }
}

void QuestUIMainMenu::UpdateSkipMode() {
    if (engine::Toggle* t = m_ToggleSkip.Get()) t->isOn = GlobalMgr::GetSkipModeFlag();
}

bool QuestUIMainMenu::IsOpenQuestMenu() const {
    const QuestUIMainMenu_StateMenu* m = m_QuestMenu.Get();
    return m && m->IsOpen();
}

bool QuestUIMainMenu::IsOpenRadar() const {
    const QuestUIMainMenu_Radar* r = m_Radar.Get();
    return r && r->IsOpen();
}

bool QuestUIMainMenu::IsOpenItemMenu() const {
    const QuestUIMainMenu_ItemMenu* m = m_ItemMenu.Get();
    return m && m->IsOpen();
}

bool QuestUIMainMenu::IsRequestRetire() const {
    const QuestUIMainMenu_StateMenu* m = m_QuestMenu.Get();
    return m && m->IsRequestRetire();
}

void QuestUIMainMenu::OnMenuOpenBackRequest() {
    if (IsOpenQuestMenu()) return;
    BackBtnMgr::Pop();
    OpenQuestMenu();
}

void QuestUIMainMenu::OpenQuestMenu() {
    if (QuestUIMainMenu_StateMenu* m = m_QuestMenu.Get()) m->Open();
}

void QuestUIMainMenu::CloseRadarForMenu() {
    QuestUIMainMenu_Radar* radar = m_Radar.Get();
    if (!radar) return;
    // Read before Close, since a handler is on the back stack only if the radar was open; popping
    // regardless would remove a handler that belongs to something else.
    const bool open = radar->IsOpen();
    radar->Close();
    if (open) BackBtnMgr::Pop();
}

void QuestUIMainMenu::OnClickButton(const std::string& value) {
    if (value == "map") {
        QuestUIMainMenu_Radar* radar = m_Radar.Get();
        if (!radar) return;
        if (radar->IsOpen()) {
            radar->Close();
            BackBtnMgr::Pop();
        } else {
            radar->Open();
            // Balanced by the Pop in the branch above, in CloseRadarForMenu or in
            // OnBackRaderClose, whichever closes the radar.
            BackBtnMgr::Push(engine::IfAlive(this, &QuestUIMainMenu::OnBackRaderClose));
        }
        SoundManager::PlaySE("QUEST_RADER_ONOFF", false);
    } else if (value == "menu") {
        CloseRadarForMenu();
        OpenQuestMenu();
    } else if (value == "item") {
        CloseRadarForMenu();
        if (QuestUIMainMenu_ItemMenu* m = m_ItemMenu.Get()) m->Open();
    }
}

void QuestUIMainMenu::OnClickToggle(const std::string& value) {
    if (value != "skip") return;
    if (engine::Toggle* t = m_ToggleSkip.Get()) GlobalMgr::SetSkipModeFlag(t->isOn);
}

void QuestUIMainMenu::OnBackRaderClose() {
    QuestUIMainMenu_Radar* radar = m_Radar.Get();
    if (!radar) return;
    radar->Close();
    BackBtnMgr::Pop();
    SoundManager::PlaySE("QUEST_RADER_ONOFF", false);
}
