#include "quest/screens/QuestUIEventPictureManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "frame/GlobalMgr.h"
#include "quest/runtime/QuestDataManager.h"

engine::Ref<QuestUIEventPictureManager> QuestUIEventPictureManager::s_Inst;

void QuestUIEventPictureManager::Initialize(engine::GameObject* rootCanvas) {
    if (s_Inst.Get()) return;
    engine::GameObject* go = engine::GameObject::Create("QuestUIEventPictureManager",
                                                        rootCanvas ? rootCanvas->transform() : nullptr);
    s_Inst = go->AddComponent<QuestUIEventPictureManager>();
}

QuestUIEventPictureManager* QuestUIEventPictureManager::instance() {
    return s_Inst.Get();
}

void QuestUIEventPictureManager::OnDestroy() {
    CloseAll();
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

engine::GameObject* QuestUIEventPictureManager::Picture(int slot) const {
    if (slot < 0 || slot >= PIC_NUM) return nullptr;
    return m_Slots[static_cast<std::size_t>(slot)].pic.Get();
}

void QuestUIEventPictureManager::SetInfo(int id, float loopSec) {
    if (m_State != eState::Wait || m_Idx >= PIC_NUM) return;
    Slot& s = m_Slots[static_cast<std::size_t>(m_Idx)];
    s.picId = id;
    s.loopSec = loopSec;
}

void QuestUIEventPictureManager::Open() {
    if (m_State != eState::Wait || m_Idx >= PIC_NUM) return;
    m_State = eState::Load;
}

void QuestUIEventPictureManager::Close(int picId) {
    for (Slot& s : m_Slots) {
        if (s.picId != picId) continue;
        // A slot closed before ends the search, as the shown ones come in order.
        engine::GameObject* pic = s.pic.Get();
        if (!pic) break;
        engine::Object::Destroy(pic);
        s.pic = nullptr;
    }
}

void QuestUIEventPictureManager::CloseAll() {
    for (Slot& s : m_Slots) {
        if (engine::GameObject* pic = s.pic.Get()) engine::Object::Destroy(pic);
        s.pic = nullptr;
    }
}

void QuestUIEventPictureManager::Update() {
    if (m_State == eState::Wait || m_Idx >= PIC_NUM) return;
    Slot& s = m_Slots[static_cast<std::size_t>(m_Idx)];
    switch (m_State) {
        case eState::Load: {
            MasterRef<QuestEventPictureMasterInfo> master =
                QuestDataManager::Instance()->GetQuestEventPictureMasterInfo(s.picId);
            if (!master) {
                // Nothing to show: the script goes on rather than waiting for ever.
                engine::Log::Error("event picture without master: " + std::to_string(s.picId));
                ++m_Idx;
                m_State = eState::Wait;
                return;
            }
            m_State = eState::LoadWait;
            engine::GameObject* go =
                engine::GameObject::Create("QuestPicture/" + master->FileName, transform()->parent());
            s.pic = go;
            s.cnt = s.loopSec;
            m_State = eState::Disp;
            return;
        }
        case eState::Disp:
            if (s.cnt > 0.0f) {
                s.cnt -= GlobalMgr::GetDeltaTime();
                return;
            }
            ++m_Idx;
            m_State = eState::Wait;
            return;
        default:
            return;
    }
}
