#include "ui/LoadingUIMgr.h"

#include "engine/core/GameObject.h"

void LoadingUIMgr::Awake() {
    if (s_Inst) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Inst = this;
    if (!gameObject()->GetParent()) engine::GameObject::DontDestroyOnLoad(gameObject());
}

void LoadingUIMgr::OnDestroy() {
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

void LoadingUIMgr::Open(eType type, float /*delaySec*/) {
    LoadingUIMgr* self = Instance();
    if (!self || !Valid(type)) return;
    ++self->m_OpenNum[static_cast<size_t>(type)];
}

void LoadingUIMgr::Close(eType type) {
    LoadingUIMgr* self = Instance();
    if (!self || !Valid(type)) return;
    int& n = self->m_OpenNum[static_cast<size_t>(type)];
    if (n > 0) --n;
    if (n == 0) self->m_MarkText[static_cast<size_t>(type)].clear();
}

void LoadingUIMgr::SetMarkText(eType type, const std::string& text) {
    LoadingUIMgr* self = Instance();
    if (!self || !Valid(type) || self->m_OpenNum[static_cast<size_t>(type)] == 0) return;
    self->m_MarkText[static_cast<size_t>(type)] = text;
}

void LoadingUIMgr::SetProgressBarDesc(const std::string& text) {
    LoadingUIMgr* self = Instance();
    if (!self || self->GetOpenNum(eType::ProgressBar) == 0) return;
    self->m_ProgressDesc = text;
}

void LoadingUIMgr::SetProgress(float progress, const std::string&) {
    LoadingUIMgr* self = Instance();
    if (!self || self->GetOpenNum(eType::ProgressBar) == 0) return;
    self->m_Progress = progress;
}

int LoadingUIMgr::GetOpenNum(eType type) const {
    return Valid(type) ? m_OpenNum[static_cast<size_t>(type)] : 0;
}

const std::string& LoadingUIMgr::GetMarkText(eType type) const {
    static const std::string s_None;
    return Valid(type) ? m_MarkText[static_cast<size_t>(type)] : s_None;
}
