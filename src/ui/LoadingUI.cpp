/*
 * Runs the overlays behind a loading screen: a holder counts down its delay, builds its panel from
 * a template on the UI canvas and fills in the texts. The panel is not a child of the holder, so
 * the holder unregisters and destroys it in OnDestroy. The tip overlays share one rotation, whose
 * position is loaded in Init and saved on destruction, so the next overlay goes on with the
 * following tip.
 */
#include "ui/LoadingUI.h"

#include <algorithm>

#include "data/PlayerDataStoreAccessor.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/TipsDataManager.h"
#include "ui/UIController.h"

namespace {
void Write(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->text = text;
}
}  // namespace

// Returns false and leaves no panel behind when the template yields none or the panel lacks a
// LoadingTipsInfo. The delayed overlays then try again on the next Update, since their delay has
// already run out.
bool LoadingUIBase::MakePanel() {
    engine::GameObject* canvas = UIController::GetUICanvas();
    engine::GameObject* panel =
        engine::Template::Instantiate(panelTemplate, canvas ? canvas->transform() : nullptr);
    if (!panel) return false;
    m_LoadingTipsInfo = panel->GetComponent<LoadingTipsInfo>();
    if (!m_LoadingTipsInfo) {
        engine::Object::Destroy(panel);
        return false;
    }
    UIController::RegisterSceneIndependentObject(panel);
    return true;
}

void LoadingUIBase::SetMarkText(const std::string& text) {
    // Stored even without a panel, so that a text set during the delay can be written once the
    // panel appears.
    m_MarkText = text;
    if (LoadingTipsInfo* p = Panel()) Write(p->markText, text);
}

void LoadingUIBase::OnDestroy() {
    if (LoadingTipsInfo* p = Panel()) {
        UIController::UnregisterSceneIndependentObject(p->gameObject());
        engine::Object::Destroy(p->gameObject());
    }
    m_LoadingTipsInfo = nullptr;
}

void LoadingUI_Simple::Init(float delaySec) {
    if (!Panel()) m_CntDelay = delaySec;
}

void LoadingUI_Simple::Update() {
    if (Panel()) return;
    m_CntDelay -= engine::Time::deltaTime();
    // A delay of 0.5 with frames of 0.2 seconds goes 0.3, 0.1, -0.1 and shows the panel in the
    // third frame; a delay of 0 shows it in the first.
    if (m_CntDelay > 0.0f) return;
    if (MakePanel()) Write(Panel()->markText, m_MarkText);
}

void LoadingUI_Tips::Init(float delaySec) {
    if (!Panel()) m_CntDelay = delaySec;
    m_TipsID = PlayerDataStoreAccessor::LoadLoadingTips();
    m_Cnt = Term;
}

void LoadingUI_Tips::Start() {
    m_TipsNum = TipsDataManager::Instance()->GetTipsNum();
}

void LoadingUI_Tips::ShowTips(int index) {
    LoadingTipsInfo* p = Panel();
    auto tip = TipsDataManager::Instance()->GetInfo(index);
    if (!p || !tip) return;
    Write(p->tipsText, tip->tipsText);
    m_TipsID = index;
}

void LoadingUI_Tips::Rotate() {
    m_Cnt -= engine::Time::deltaTime();
    if (m_Cnt > 0.0f) return;
    m_Cnt = Term;
    // Advances even when ShowTips finds no tip for the index, so one gap cannot stop the rotation.
    // With five tips, 3 is followed by 4 and 4 by 0.
    m_TipsID = NextTips();
    ShowTips(m_TipsID);
}

void LoadingUI_Tips::Update() {
    if (!Panel()) {
        m_CntDelay -= engine::Time::deltaTime();
        if (m_CntDelay > 0.0f) return;
        if (!MakePanel()) return;
        // A mark text given during the delay is kept for the panel, as the small overlay does.
        Write(Panel()->markText, m_MarkText);
        ShowTips(m_TipsID);
        // Rotate first runs in the next frame, so the delay takes nothing from the first tip's
        // time.
        return;
    }
    Rotate();
}

void LoadingUI_Tips::OnDestroy() {
    // Saves the tip after the current one, so the next overlay does not open with a tip just seen.
    PlayerDataStoreAccessor::SaveLoadingTips(NextTips());
    LoadingUIBase::OnDestroy();
}

void LoadingUI_ProgressBar::Init(float delaySec) {
    m_CntDelay = delaySec;  // kept, never used: the bar shows at once
    m_TipsID = PlayerDataStoreAccessor::LoadLoadingTips();
    m_Cnt = Term;
    m_TipsNum = TipsDataManager::Instance()->GetTipsNum();
    if (!Panel() && MakePanel()) {
        Write(Panel()->markText, m_MarkText);
        ShowTips(m_TipsID);
    }
}

void LoadingUI_ProgressBar::Update() {
    if (Panel()) Rotate();
}

void LoadingUI_ProgressBar::SetDesc(const std::string& text) {
    if (LoadingTipsInfo* p = Panel()) Write(p->descriptionText, text);
}

void LoadingUI_ProgressBar::SetProgress(float progress, const std::string& text) {
    LoadingTipsInfo* p = Panel();
    if (!p) return;
    if (engine::RectTransform* bar = p->barRoot.Get())
        bar->SetLocalScale({std::clamp(progress, 0.0f, 1.0f), 1.0f, 1.0f});
    std::string shown = text;
    // An empty text stands for the percentage, where progress is a fraction: 0.5 scales the bar to
    // half and shows 50.
    if (shown.empty())
        shown = engine::Format(TextManager::GetText(AllText::LoadingPersent),
                               static_cast<int>(progress * 100.0f));
    Write(p->percentText, shown);
}
