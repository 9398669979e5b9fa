/*
 * Shows event pictures one at a time from a fixed row of slots. SetInfo fills the current slot and
 * Open starts it; Update then takes it through Load, LoadWait and Disp, one state per call. Skip
 * ends a slot, whether its picture ran its course or failed, by moving the index on and returning
 * to Wait, which isLoopEnd reports. The index never goes back, so after five slots SetInfo and
 * Open do nothing.
 */
#include "quest/screens/QuestUIEventPictureManager.h"

#include <string>

#include "engine/assets/BundleAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "net/AssetBundleMgr.h"
#include "quest/runtime/QuestDataManager.h"
#include "quest/screens/QuestTalkComponents.h"
#include "quest/screens/QuestTalkContent.h"
#include "quest/screens/QuestUIEventPicture.h"

engine::Ref<QuestUIEventPictureManager> QuestUIEventPictureManager::s_Inst;

void QuestUIEventPictureManager::Initialize(engine::GameObject* rootCanvas) {
    if (s_Inst.Get()) return;
    // The types must be registered before a bundle is instantiated, as LoadWait looks for
    // QuestUIEventPicture on the instance.
    RegisterQuestTalkComponents();
    engine::GameObject* go = engine::GameObject::Create("QuestUIEventPictureManager",
                                                        rootCanvas ? rootCanvas->transform() : nullptr);
    s_Inst = go->AddComponent<QuestUIEventPictureManager>();
}

QuestUIEventPictureManager* QuestUIEventPictureManager::instance() {
    return s_Inst.Get();
}

void QuestUIEventPictureManager::OnDestroy() {
    // Pictures are placed beside this object, not below it, so they have to be destroyed
    // explicitly.
    CloseAll();
    // Closing a picture does not unload its bundle; that happens here. A loadId of -1 marks a slot
    // that never requested one.
    for (Slot& s : m_Slots)
        if (s.loadId >= 0) AssetBundleMgr::Unload(s.loadId, false);
    if (s_Inst.Get() == this) s_Inst = nullptr;
}

QuestUIEventPicture* QuestUIEventPictureManager::Picture(int slot) const {
    if (slot < 0 || slot >= PIC_NUM) return nullptr;
    return m_Slots[static_cast<std::size_t>(slot)].pic.Get();
}

void QuestUIEventPictureManager::SetInfo(int id, float loopSec) {
    // Accepted only between pictures, so a slot's id and time cannot change while it loads or
    // shows. Call this before Open.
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
        // A slot closed before ends the search.
        QuestUIEventPicture* pic = s.pic.Get();
        if (!pic) break;
        engine::Object::Destroy(pic->gameObject());
        // Clearing the reference lets the Disp state see the picture as gone and move on; picId
        // stays in the slot.
        s.pic = nullptr;
    }
}

void QuestUIEventPictureManager::CloseAll() {
    for (Slot& s : m_Slots) {
        if (QuestUIEventPicture* pic = s.pic.Get()) engine::Object::Destroy(pic->gameObject());
        s.pic = nullptr;
    }
}

void QuestUIEventPictureManager::Skip() {
    ++m_Idx;
    m_State = eState::Wait;
}

void QuestUIEventPictureManager::Update() {
    if (m_State == eState::Wait || m_Idx >= PIC_NUM) return;
    Slot& s = m_Slots[static_cast<std::size_t>(m_Idx)];
    switch (m_State) {
        case eState::Load: {
            MasterRef<QuestEventPictureMasterInfo> master =
                QuestDataManager::Instance()->GetQuestEventPictureMasterInfo(s.picId);
            // Nothing to show: the script goes on rather than waiting for ever.
            if (!master) {
                quest_talk::ContentError("event picture without master: " + std::to_string(s.picId));
                Skip();
                return;
            }
            // Checked before the name is joined to the folder. A FileName of "a" requests
            // "QuestPicture/a.asb".
            if (!quest_talk::IsUsableFileName(master->FileName)) {
                Skip();
                return;
            }
            // Bundles in the tree carry their extension; the masters name them without.
            s.loadId = AssetBundleMgr::LoadReq("QuestPicture/" + master->FileName + ".asb");
            m_State = eState::LoadWait;
            return;
        }
        case eState::LoadWait: {
            // The error test comes first so that a failed load leaves this state instead of being
            // polled as not yet loaded.
            if (AssetBundleMgr::isError(s.loadId)) {
                // A picture that cannot come is left out, so the script's wait ends.
                engine::Log::Warning("load assetbundle error");
                Skip();
                return;
            }
            if (!AssetBundleMgr::isLoaded(s.loadId)) return;
            engine::GameObject* prefab = engine::BundleAssets::Prefab(AssetBundleMgr::GetAsset(s.loadId));
            engine::GameObject* go =
                prefab ? engine::GameObject::Instantiate(*prefab, transform()->parent()) : nullptr;
            QuestUIEventPicture* pic = go ? go->GetComponent<QuestUIEventPicture>() : nullptr;
            if (!pic) {
                quest_talk::ContentError("event picture bundle without its picture: " +
                                         std::to_string(s.picId));
                // An instance without the expected component is held by no slot, so CloseAll could
                // not remove it later.
                if (go) engine::Object::Destroy(go);
                Skip();
                return;
            }
            // The picture copies this time into its countdown when it enters its own Loop state,
            // so it has to be set before then.
            pic->SetLoopSec(s.loopSec);
            s.pic = pic;
            m_State = eState::Disp;
            return;
        }
        // The end of the loop only frees the manager for the next slot. The picture itself stays
        // in its slot until Close, CloseAll or OnDestroy.
        case eState::Disp:
            // A picture closed while it shows ends its wait too.
            if (!s.pic || s.pic->isLoopEnd()) Skip();
            return;
        default:
            return;
    }
}
