/*
 * Feeds a list of paths to a few DownloadObj slots and counts what they finish. AddLoad filters
 * and queues; each Update then polls the slots, retries failures and hands free slots the next
 * path. m_Idx marks the next path to start and m_LoadedNum the files finished. Both run over one
 * list that is kept until the manager is destroyed, so later additions extend the same progress.
 * No transfer begins until Start has made the slots and FileVerMgr is ready.
 */
#include "net/DownloadMgr.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "frame/AllText.h"
#include "frame/Debug.h"
#include "frame/GlobalMgr.h"
#include "frame/TextManager.h"
#include "net/AssetBundleMgr.h"
#include "net/DownloadObj.h"
#include "net/FileCacheMgr.h"
#include "net/FileVerMgr.h"
#include "net/NetworkMgr.h"
#include "net/WebAct.h"

DownloadMgr* DownloadMgr::Instance() {
    if (DownloadMgr* inst = s_Inst.Get()) return inst;
    return engine::GameObject::Create("DownloadMgr")->AddComponent<DownloadMgr>();
}

void DownloadMgr::Awake() {
    // A second manager destroys its own object and leaves the first in charge.
    if (s_Inst && s_Inst.Get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    s_Inst = this;
}

void DownloadMgr::OnDestroy() {
    // A surplus copy on its way out must not clear the pointer to the manager in use.
    if (s_Inst.Get() != this) return;
    m_URLList.reset();
    s_Inst = nullptr;
}

void DownloadMgr::Start() {
    for (int i = 0; i < m_DownloadNum; ++i) {
        engine::GameObject* go = engine::GameObject::Create("DownloadObj_" + std::to_string(i), transform());
        m_ObjArray.emplace_back(go->AddComponent<DownloadObj>());
    }
    // One counter for each slot, at the same index as in m_ObjArray.
    m_RetryCnt.assign(static_cast<size_t>(m_DownloadNum), 0);
    m_Idx = 0;
}

void DownloadMgr::AddList(const std::vector<std::string>& urls) {
    DownloadMgr* inst = Instance();
    for (const std::string& url : urls) inst->AddLoad(url);
}

void DownloadMgr::AddList_Asb(const std::vector<std::string>& urls) {
    DownloadMgr* inst = Instance();
    for (const std::string& url : urls) inst->AddLoad(AssetBundleMgr::GetPlatformDirName() + url);
}

void DownloadMgr::AddLoad(const std::string& url) {
    if (!m_URLList) m_URLList.emplace();
    if (std::find(m_URLList->begin(), m_URLList->end(), url) != m_URLList->end()) return;
    // A path that could leave the download area never becomes an address or a cache name.
    if (!FileCacheMgr::IsSafePath(url)) {
        Debug::LogWarning("download path refused: " + url);
        return;
    }
    if (FileCacheMgr::isExist(url, FileVerMgr::GetVersionFromURL(url))) return;
    m_URLList->push_back(url);
}

bool DownloadMgr::isEnd() {
    DownloadMgr* inst = Instance();
    if (!inst->m_URLList || inst->m_URLList->empty()) return true;
    const int all = static_cast<int>(inst->m_URLList->size());
    // Both counts are needed: m_Idx reaches the end as soon as the last file is started, while
    // transfers may still be running. After Fail the finished count stays short, so this remains
    // false.
    return inst->m_Idx >= all && inst->m_LoadedNum == all;
}

float DownloadMgr::GetProgress() {
    DownloadMgr* inst = Instance();
    if (inst->m_ObjArray.empty()) return 0.0f;
    if (!inst->m_URLList || inst->m_URLList->empty()) return 1.0f;
    // Finished files count 1 each and running ones their fraction: with 8 listed, 3 finished and
    // two slots at half, (3 + 1) / 8 gives 0.5.
    float done = static_cast<float>(inst->m_LoadedNum);
    for (const auto& slot : inst->m_ObjArray)
        if (slot) done += slot->GetProgress();
    return done / static_cast<float>(inst->m_URLList->size());
}

int DownloadMgr::GetDoneNum() {
    DownloadMgr* inst = Instance();
    return inst->m_URLList ? inst->m_Idx : 0;
}

int DownloadMgr::GetAllNum() {
    DownloadMgr* inst = Instance();
    return inst->m_URLList ? static_cast<int>(inst->m_URLList->size()) : 0;
}

std::string DownloadMgr::CreateURL(const std::string& path) {
    return NetworkMgr::GetDLURLTop() + "/res/" + path;
}

DownloadObj* DownloadMgr::GetSlot(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_ObjArray.size()) return nullptr;
    return m_ObjArray[static_cast<size_t>(index)].Get();
}

void DownloadMgr::Update() {
    if (m_Failed || m_ObjArray.empty() || !m_URLList || !FileVerMgr::isReady()) return;
    for (size_t i = 0; i < m_ObjArray.size(); ++i) {
        DownloadObj* slot = m_ObjArray[i].Get();
        if (!slot) continue;
        if (slot->isError()) {
            // The count rises before the comparison, so with a limit of 5 the sixth error on one
            // file ends the download: its first try and five retries.
            if (++m_RetryCnt[i] > m_RetryNumMax) {
                Fail(*slot);
                return;
            }
            slot->Retry();
        } else if (slot->isLoaded()) {
            ++m_LoadedNum;
            // Puts the slot back to Init, so the same file is not counted again on the next pass
            // and the slot can take a new path just below.
            slot->Initialize();
        }
        if (slot->isWait() && m_Idx < static_cast<int>(m_URLList->size())) {
            slot->Load(CreateURL((*m_URLList)[static_cast<size_t>(m_Idx)]));
            // The counter belongs to the file in the slot, so a new file starts with its full
            // number of retries.
            m_RetryCnt[i] = 0;
            ++m_Idx;
        }
    }
}

// Nothing in this class sets m_Failed back, so Update stays idle for the rest of this manager's
// life and the remaining paths are not started.
void DownloadMgr::Fail(const DownloadObj& slot) {
    // The file failed its first try and every retry: stop here and let the player start over.
    m_Failed = true;
    Debug::LogWarning("download gave up: " + slot.GetUrl());
    WebAct::OpenWarnDialog(
        engine::Format(TextManager::GetText(AllText::NetError_Network), slot.GetErrorText()), "",
        [] { GlobalMgr::BackToTitle(); });
}
