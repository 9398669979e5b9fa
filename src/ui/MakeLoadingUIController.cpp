/*
 * Drives a loading screen in two layers: the controller creates a view for the requested kind, and
 * the view creates its panel on Show. OpenLoading stores the kind and the percentage, and Update
 * repeats the call with the stored values, which is how a newly drawn tip reaches the panel.
 * DeleteLoading removes the panel and stops the updates but keeps the view, so a later OpenLoading
 * reuses it.
 */
#include "ui/MakeLoadingUIController.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/TextManager.h"
#include "ui/UISetupObject.h"

namespace {
void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void UILoading_Normal::Show() {
    // The controller calls this every frame while loading, so an existing panel has to be kept.
    if (!m_LoadingNormal) m_LoadingNormal = engine::Template::Instantiate(prefPanel, transform());
}

void UILoading_Normal::DeletePanel() {
    if (m_LoadingNormal) engine::Object::Destroy(m_LoadingNormal.Get());
    m_LoadingNormal = nullptr;
}

void UILoading_Tips::Show(int tipsID) {
    if (!m_LoadingNormalTips)
        if (engine::GameObject* panel = engine::Template::Instantiate(prefPanel, transform()))
            m_LoadingNormalTips = panel->GetComponent<LoadingTipsInfo>();
    auto info = TipsDataManager::Instance()->GetInfo(tipsID);
    // An unknown tip leaves the panel in place with the text it had.
    if (!info) return;
    m_LoadInfo = info;
    if (m_LoadingNormalTips) Write(m_LoadingNormalTips->tipsText, info->tipsText);
}

void UILoading_Tips::DeletePanel() {
    // The reference is to a component, so its object is destroyed to remove the whole panel.
    // Clearing it lets Show build another.
    if (m_LoadingNormalTips) engine::Object::Destroy(m_LoadingNormalTips->gameObject());
    m_LoadingNormalTips = nullptr;
}

void UILoading_ProgressBar::Show(int tipsID, float persent) {
    if (!m_LoadingDownloadTips) {
        if (engine::GameObject* panel = engine::Template::Instantiate(prefPanel, transform())) {
            m_LoadingDownloadTips = panel->GetComponent<LoadingTipsInfo>();
            // The bar is looked up by its path inside the panel and replaces a barRoot set in the
            // template. The cast gives null for a plain Transform, hence the check before scaling.
            if (LoadingTipsInfo* info = m_LoadingDownloadTips.Get())
                if (engine::Transform* bar = panel->transform()->Find("bar/bar"))
                    info->barRoot = dynamic_cast<engine::RectTransform*>(bar);
        }
    }
    auto info = TipsDataManager::Instance()->GetInfo(tipsID);
    LoadingTipsInfo* panel = m_LoadingDownloadTips.Get();
    // Tip, percentage and bar change together: with an unknown tip all three stay as they were.
    if (!info || !panel) return;
    m_LoadInfo = info;
    Write(panel->tipsText, info->tipsText);
    Write(panel->percentText,
          engine::Format(TextManager::GetText(AllText::LoadingPersent), static_cast<int>(persent)));
    bar_persent = persent;
    // Here persent runs from 0 to 100, unlike the fraction LoadingUIMgr::SetProgress takes: 45.7
    // shows 45 and scales the bar to 0.457.
    bar_scale = std::clamp(persent / 100.0f, 0.0f, 1.0f);
    if (panel->barRoot) panel->barRoot->SetLocalScale(engine::Vector3(bar_scale, 1.0f, 1.0f));
}

void UILoading_ProgressBar::DeletePanel() {
    if (m_LoadingDownloadTips) engine::Object::Destroy(m_LoadingDownloadTips->gameObject());
    m_LoadingDownloadTips = nullptr;
}

void MakeLoadingUIController::Awake() {
    RegisterUIComponents();
    // One of the first four tips to start with.
    m_TipsID = engine::Random::Range(0, 4);
}

// Returns the view in ref, creating it on first use. A template without the component gets one
// added with default fields; if nothing can be instantiated the result is null and the next call
// tries again.
template <class T>
T* MakeLoadingUIController::View(engine::Ref<T>& ref, const std::string& path) {
    if (!ref)
        if (engine::GameObject* go = engine::Template::Instantiate(path, transform())) {
            T* view = go->GetComponent<T>();
            ref = view ? view : go->AddComponent<T>();
        }
    return ref.Get();
}

// Serves both the caller who starts or advances the loading and Update, which refreshes it, so
// repeated calls must not build anything twice.
void MakeLoadingUIController::OpenLoading(int load_id, float persent) {
    m_Time = persent;
    m_LoadID = load_id;
    m_IsLoad = true;
    switch (static_cast<eLoading_Id>(load_id)) {
        case eLoading_Id::ProgressBar:
            // From 101 up Show is skipped and the cover keeps its last state; 100.5 still passes
            // and is clamped to a full bar.
            if (UILoading_ProgressBar* v = View(m_Load03, prefProgressBar); v && persent < 101.0f)
                v->Show(m_TipsID, persent);
            break;
        case eLoading_Id::Tips:
            if (UILoading_Tips* v = View(m_Load02, prefTips)) v->Show(m_TipsID);
            break;
        case eLoading_Id::Normal:
            if (UILoading_Normal* v = View(m_Load01, prefNormal)) v->Show();
            break;
    }
}

void MakeLoadingUIController::DrawTips() {
    // The upper bound is exclusive: five tips give an index from 0 to 4.
    m_TipsID = m_TipsNum > 0 ? engine::Random::Range(0, m_TipsNum) : 0;
}

void MakeLoadingUIController::Update() {
    if (!m_IsLoad) return;
    m_TipsNum = TipsDataManager::Instance()->GetTipsNum();
    // The draw in Awake does not know the table size, so an index past its end is drawn again and
    // shown from the next frame. With an empty table this returns every frame, until tips are
    // there.
    if (m_TipsID >= m_TipsNum) {
        DrawTips();
        return;
    }
    time += engine::Time::deltaTime();
    OpenLoading(m_LoadID, m_Time);
    if (time > TipsTerm) {
        const int previous = m_TipsID;
        DrawTips();
        // With four tips this lowers the chance of a repeat from 1 in 4 to 1 in 16.
        if (m_TipsID == previous) DrawTips();  // one more draw; a repeat then stands
        OpenLoading(m_LoadID, m_Time);
        time = 0.0f;
    }
}

void MakeLoadingUIController::DeleteLoading() {
    switch (static_cast<eLoading_Id>(m_LoadID)) {
        case eLoading_Id::Normal:
            if (m_Load01) m_Load01->DeletePanel();
            break;
        case eLoading_Id::Tips:
            if (m_Load02) m_Load02->DeletePanel();
            break;
        case eLoading_Id::ProgressBar:
            if (m_Load03) m_Load03->DeletePanel();
            break;
        default:
            return;
    }
    // Without this the next Update would call OpenLoading and bring the panel back.
    m_IsLoad = false;
}
