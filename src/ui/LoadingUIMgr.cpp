/*
 * Keeps at most one overlay holder per kind and counts its users. Open creates the holder for the
 * first user and only raises the count for later ones; Close only lowers the count, and Update
 * destroys the holder once it is zero. Because of this split, a Close followed by an Open before
 * the next Update keeps the same overlay. The text and progress setters pass through to the holder
 * of their kind.
 */
#include "ui/LoadingUIMgr.h"

#include "engine/core/Transform.h"
#include "ui/LoadingUI.h"
#include "ui/UISetupObject.h"

namespace {
// Call only with a type that passed Valid: None is -1 and would wrap to a huge index.
size_t Idx(LoadingUIMgr::eType type) {
    return static_cast<size_t>(type);
}
}  // namespace

void LoadingUIMgr::Awake() {
    // A second manager removes itself before it touches s_Inst, and the comparison in OnDestroy
    // keeps it from clearing the first one's entry.
    if (s_Inst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    RegisterUIComponents();
    s_Inst = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void LoadingUIMgr::OnDestroy() {
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void LoadingUIMgr::Open(eType type, float delaySec) {
    if (LoadingUIMgr* self = Instance(); self && Valid(type)) self->OpenCore(type, delaySec);
}

void LoadingUIMgr::OpenCore(eType type, float delaySec) {
    const size_t t = Idx(type);
    if (m_ObjList[t]) {
        // Nested use: after two Opens the count is 2, one Close leaves 1 and the overlay stays.
        // The delay of a later Open is ignored.
        m_OpenNumPrev[t] = m_OpenNum[t];
        ++m_OpenNum[t];
        return;
    }
    static const char* const c_Names[] = {"LoadingUI_Simple", "LoadingUI_Tips", "LoadingUI_ProgressBar"};
    engine::GameObject* holder = engine::GameObject::Create(c_Names[t], transform());
    LoadingUIBase* overlay = nullptr;
    if (type == eType::Simple)
        overlay = holder->AddComponent<LoadingUI_Simple>();
    else if (type == eType::Tips)
        overlay = holder->AddComponent<LoadingUI_Tips>();
    else
        overlay = holder->AddComponent<LoadingUI_ProgressBar>();
    // The template must be set before Init, because the progress bar builds its panel inside Init.
    overlay->panelTemplate = templates[t];
    overlay->Init(delaySec);
    m_ObjList[t] = holder;
    m_OpenNum[t] = 1;
    m_OpenNumPrev[t] = 0;
}

void LoadingUIMgr::Close(eType type) {
    if (LoadingUIMgr* self = Instance(); self && Valid(type)) self->CloseCore(type);
}

void LoadingUIMgr::CloseCore(eType type) {
    const size_t t = Idx(type);
    // A surplus Close is ignored, so the count never drops below zero and cannot cancel a later
    // Open.
    if (m_OpenNum[t] == 0) return;
    m_OpenNumPrev[t] = m_OpenNum[t];
    --m_OpenNum[t];
}

void LoadingUIMgr::Update() {
    for (int i = 2; i >= 0; --i) {
        const size_t t = static_cast<size_t>(i);
        engine::GameObject* holder = m_ObjList[t].Get();
        if (!holder) continue;
        if (m_OpenNum[t] == 0) {
            // The overlay's OnDestroy takes the panel down with the holder. Clearing the slot lets
            // the next Open create a new one.
            engine::Object::Destroy(holder);
            m_ObjList[t] = nullptr;
            m_OpenNumPrev[t] = 0;
        } else if (m_OpenNumPrev[t] == 0) {
            // Reached while the latest change was the Open from 0 to 1; a nested Open or a Close
            // sets the previous count to 1 or more.
            holder->SetActive(true);
        }
    }
}

void LoadingUIMgr::SetMarkText(eType type, const std::string& text) {
    LoadingUIMgr* self = Instance();
    if (!self || !Valid(type)) return;
    if (engine::GameObject* holder = self->m_ObjList[Idx(type)].Get())
        if (auto* overlay = holder->GetComponent<LoadingUIBase>()) overlay->SetMarkText(text);
}

void LoadingUIMgr::SetProgressBarDesc(const std::string& text) {
    LoadingUIMgr* self = Instance();
    if (!self) return;
    if (engine::GameObject* holder = self->m_ObjList[Idx(eType::ProgressBar)].Get())
        if (auto* bar = holder->GetComponent<LoadingUI_ProgressBar>()) bar->SetDesc(text);
}

void LoadingUIMgr::SetProgress(float progress, const std::string& text) {
    LoadingUIMgr* self = Instance();
    if (!self) return;
    if (engine::GameObject* holder = self->m_ObjList[Idx(eType::ProgressBar)].Get())
        if (auto* bar = holder->GetComponent<LoadingUI_ProgressBar>()) {
            // Stored only while a bar is open, so GetProgress gives the last value that reached
            // one.
            self->m_Progress = progress;
            bar->SetProgress(progress, text);
        }
}

int LoadingUIMgr::GetOpenNum(eType type) const {
    return Valid(type) ? m_OpenNum[Idx(type)] : 0;
}

const std::string& LoadingUIMgr::GetMarkText(eType type) const {
    // Static, so the returned reference stays valid when there is no overlay to read from.
    static const std::string s_None;
    if (!Valid(type)) return s_None;
    engine::GameObject* holder = m_ObjList[Idx(type)].Get();
    auto* overlay = holder ? holder->GetComponent<LoadingUIBase>() : nullptr;
    return overlay ? overlay->MarkText() : s_None;
}

engine::GameObject* LoadingUIMgr::GetHolder(eType type) const {
    return Valid(type) ? m_ObjList[Idx(type)].Get() : nullptr;
}

LoadingTipsInfo* LoadingUIMgr::GetPanel(eType type) const {
    engine::GameObject* holder = GetHolder(type);
    auto* overlay = holder ? holder->GetComponent<LoadingUIBase>() : nullptr;
    return overlay ? overlay->Panel() : nullptr;
}
